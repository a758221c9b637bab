/*
 * Holds the parts of field reading that need no template: it words errors with their place,
 * resolves object paths, runs the postponed reference bindings and decodes colours. Readers push
 * and pop path steps on the context, and Fail reports the steps present when it throws.
 */
#include "engine/assets/fields.h"

#include <cctype>

#include "engine/core/engine.h"

namespace engine {

void ReadContext::Fail(const std::string& what) const {
  throw AssetError(Where() + ": " + what);
}

std::string ReadContext::Where() const {
  std::string pointer = JsonPathText(path_);
  return pointer.empty() ? source_ : source_ + " at " + pointer;
}

void ReadContext::RunDeferred() {
  // Taking the list out first lets a binding call Defer without disturbing this loop; such an
  // addition waits for the next call.
  auto work = std::move(deferred_);
  deferred_.clear();
  for (auto& bind : work) bind();
}

GameObject* ReadContext::Resolve(const std::string& path) const {
  if (sceneMode_) return Engine::Current().FindByPath(path);
  if (!root_) return nullptr;
  if (path == ".") return root_;
  Transform* t = root_->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

void FieldCodec<Color>::Read(const Json& j, Color& c, ReadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (s[0] != '#') ctx.Fail("expected a colour starting with #");
    auto hex = [&](size_t at) {
      // Both characters are tested because stoi alone would take "+5" or stop quietly after one
      // digit. For example, "80" gives 128 / 255, about 0.502.
      if (!std::isxdigit(static_cast<unsigned char>(s[at])) ||
          !std::isxdigit(static_cast<unsigned char>(s[at + 1])))
        ctx.Fail("bad hex digits in colour");
      return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f;
    };
    c = Color(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f);
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ctx.Fail("expected a colour [r, g, b(, a)]");
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    ctx.Push(std::to_string(i));
    v[i] = NumberAs<float>(j[i], ctx);
    ctx.Pop();
  }
  c = Color(v[0], v[1], v[2], v[3]);
}

}  // namespace engine
