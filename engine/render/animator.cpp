/*
 * Runs a state machine whose current state is a name plus the seconds spent in it. OnEnable, Play
 * and a fired transition all go through Enter, while Update calls Advance, which moves time on,
 * takes at most one transition and refreshes the emission pulse on the object's material. States
 * are looked up by name on each use, so an unknown name or a missing controller is tolerated.
 * Controllers come from JSON through a loader registered at the bottom.
 */
#include "engine/render/animator.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

const AnimatorState* AnimatorController::Find(const std::string& state) const {
  for (auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                 const std::string& source) {
  auto controller = std::make_shared<AnimatorController>();
  ReadContext ctx(source, nullptr);
  ReadDeclaredFields(json, *controller, ctx, {"name"});
  // The name is not among the controller's declared fields, so it is read separately here.
  if (auto it = json.find("name"); it != json.end()) ReadField(*it, controller->name, ctx);
  if (controller->defaultState.empty() && !controller->states.empty())
    controller->defaultState = controller->states.front().name;
  return controller;
}

void Animator::OnEnable() {
  // Like a real animator, enabling starts the controller over from its default state.
  if (runtimeAnimatorController) Enter(runtimeAnimatorController->defaultState, 0);
}

void Animator::Update() {
  Advance(Time::deltaTime());
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
  Enter(stateName, normalizedTime);
}

void Animator::Enter(const std::string& state, float normalizedTime) {
  state_ = state;
  const AnimatorState* s = CurrentState();
  float length = s ? s->length : 1.0f;
  // Turns a fraction of the state into seconds: 0.5 in a state of length 2 starts at 1 second.
  stateTime_ = normalizedTime * length;
  ApplyPulse();
}

const AnimatorState* Animator::CurrentState() const {
  return runtimeAnimatorController ? runtimeAnimatorController->Find(state_) : nullptr;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
}
void Animator::ResetTrigger(const std::string& name) {
  triggers_.erase(name);
}
bool Animator::GetTrigger(const std::string& name) const {
  return triggers_.count(name) > 0;
}
void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
}
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
void Animator::SetFloat(const std::string& name, float value) {
  floats_[name] = value;
}
float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}
void Animator::SetInteger(const std::string& name, int value) {
  ints_[name] = value;
}
int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  const AnimatorState* s = CurrentState();
  AnimatorStateInfo info;
  info.name = state_;
  info.length = s ? s->length : 1.0f;
  info.loop = s && s->loop;
  info.normalizedTime = info.length > 0 ? stateTime_ / info.length : 1.0f;
  return info;
}

void Animator::Advance(float dt) {
  stateTime_ += dt * speed;
  if (runtimeAnimatorController) {
    const AnimatorState* s = CurrentState();
    // A state the controller does not know counts as ended at once, so an atEnd transition can
    // lead out of it.
    bool ended = !s || stateTime_ >= s->length;
    for (auto& t : runtimeAnimatorController->transitions) {
      if (!t.from.empty() && t.from != state_) continue;
      bool fires = (!t.trigger.empty() && GetTrigger(t.trigger)) ||
                   (!t.boolean.empty() && GetBool(t.boolean) == t.value) || (t.atEnd && ended);
      // Transitions are tried in list order and the first that fires wins. One that leads to the
      // current state is skipped before its trigger is reset, so that trigger stays set.
      if (!fires || t.to == state_) continue;
      if (!t.trigger.empty()) ResetTrigger(t.trigger);
      Enter(t.to, 0);
      // Enter has already applied the new state's pulse, and the new state starts at 0 whatever
      // time the old one overran.
      return;
    }
  }
  ApplyPulse();
}

void Animator::ApplyPulse() {
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  if (!renderer) return;
  const AnimatorState* s = CurrentState();
  bool pulsing = s && s->emissionPulse.a > 0;
  // With no pulse to show and no colour to put back, the material is left alone.
  if (!pulsing && !pulseTouched_) return;
  auto material = renderer->material();
  if (!material) return;
  if (!pulseTouched_) {
    // Saved only when a pulse begins. Saving on every frame would take the glowing colour as the
    // base, and the glow would add up.
    emissionBeforePulse_ = material->emissionColor;
    pulseTouched_ = true;
  }
  if (!pulsing) {
    material->emissionColor = emissionBeforePulse_;
    pulseTouched_ = false;
    return;
  }
  // Rises from nothing to the full pulse colour and back once per pass of the state.
  float phase = s->length > 0 ? stateTime_ / s->length : 0;
  // Phase 0 gives 0, phase 0.5 the full alpha and phase 1 gives 0 again. The cosine repeats, so
  // stateTime_ need not wrap for later passes.
  float k = s->emissionPulse.a * (0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase));
  const Color& c = s->emissionPulse;
  material->emissionColor = {emissionBeforePulse_.r + c.r * k, emissionBeforePulse_.g + c.g * k,
                             emissionBeforePulse_.b + c.b * k, 1};
}

namespace {

const bool registered = [] {
  Resources::RegisterLoader<AnimatorController>(
      [](const std::string& path) -> std::shared_ptr<AnimatorController> {
        auto file = Resources::FindFile(path, {".json", ".controller"});
        if (!file) return nullptr;
        std::ifstream in(*file);
        // With exceptions off, bad input gives a discarded value, so the error thrown next can
        // carry the file's path.
        Json json = Json::parse(in, nullptr, false);
        if (json.is_discarded()) throw AssetError(file->string() + ": not valid JSON");
        auto controller = AnimatorController::FromJson(json, file->string());
        // "ui/Glow" gives "Glow". Without a slash, npos + 1 wraps to 0 and the whole path becomes
        // the name.
        if (controller->name.empty()) controller->name = path.substr(path.find_last_of('/') + 1);
        return controller;
      });
  return true;
}();

}  // namespace
}  // namespace engine
