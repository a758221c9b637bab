#pragma once
// An event that a template can wire as well as code: its "calls" run the named methods of
// objects in the same prefab (see TemplateMethods), then the listeners that code added run.
// In a prefab it is an array of calls:
//   "eventComplete": [ { "target": "Panel", "method": "SetActive", "argument": "false" },
//                      { "target": "Star", "component": "UIAnimator", "method": "StartEffect" } ]
// The calls are template fields, copied with the object; the listeners are not.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/template_methods.h"
#include "engine/ui/ui_event.h"

namespace engine {

struct TemplateCall {
  Ref<GameObject> target;
  std::string component;  // the component's registered type name; "" for the object itself
  std::string method;
  std::string argument;
  ENGINE_FIELDS(TemplateCall, target, component, method, argument)

  // Runs the method on the target, when the target (and its component) still exist.
  void Invoke() const;
  // The registered method, or nullptr.
  const TemplateMethods::Method* Method() const;
};

template <class... Args>
class TemplateEvent : public UIEvent<Args...> {
 public:
  std::vector<TemplateCall> calls;

  void Invoke(Args... args) {
    for (const TemplateCall& call : calls) Guard("template event call", [&] { call.Invoke(); });
    UIEvent<Args...>::Invoke(args...);
  }
};

template <>
struct FieldCodec<TemplateCall> {
  static void Read(const Json& j, TemplateCall& out, ReadContext& ctx);
  static void Remap(TemplateCall& call, const CloneMap& map) { RemapDeclaredFields(call, map); }
};

template <class... Args>
struct FieldCodec<TemplateEvent<Args...>> {
  static void Read(const Json& j, TemplateEvent<Args...>& out, ReadContext& ctx) {
    FieldCodec<std::vector<TemplateCall>>::Read(j, out.calls, ctx);
  }
  static void Remap(TemplateEvent<Args...>& event, const CloneMap& map) {
    FieldCodec<std::vector<TemplateCall>>::Remap(event.calls, map);
  }
};

}  // namespace engine
