/*
 * Checks template calls while they are read and runs them later by name, looking the method and
 * component up again on each Invoke.
 */
#include "engine/ui/template_event.h"

#include "engine/assets/component_registry.h"

namespace engine {

const TemplateMethods::Method* TemplateCall::Method() const {
  return TemplateMethods::Find(component.empty() ? "GameObject" : component, method);
}

void TemplateCall::Invoke() const {
  GameObject* go = target.get();
  const TemplateMethods::Method* run = Method();
  if (!go || !run) return;
  if (component.empty()) {
    (*run)(*go, argument);
    return;
  }
  for (auto& c : go->components()) {
    // Only the first live component with exactly this registered name is called; without one the
    // call does nothing.
    if (c->IsAlive() && ComponentRegistry::NameOf(*c) == component) {
      (*run)(*c, argument);
      return;
    }
  }
}

void FieldCodec<TemplateCall>::Read(const Json& j, TemplateCall& out, ReadContext& ctx) {
  ReadDeclaredFields(j, out, ctx);
  if (out.method.empty()) ctx.Fail("a call needs a \"method\"");
  if (!out.component.empty() && !ComponentRegistry::Find(out.component))
    ctx.Fail("unknown component type \"" + out.component + "\"");
  // Reported at load time because Invoke silently skips a method it cannot find.
  if (!out.Method())
    ctx.Fail("\"" + (out.component.empty() ? std::string("GameObject") : out.component) +
             "\" has no method \"" + out.method + "\" for templates");
}

}  // namespace engine
