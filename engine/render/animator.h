#pragma once
// An animation state machine that holds no skeletal or key-frame data: a
// controller names states (with a length, looping, and an optional emission pulse that makes
// the object's material glow and fade) and the transitions between them, fired by triggers,
// booleans or the end of a state. Controllers are JSON files loaded by resource path:
//   { "defaultState": "Glow",
//     "states": [ { "name": "Glow", "length": 1, "loop": true, "emissionPulse": [0, 0.6, 0, 1] } ],
//     "transitions": [ { "from": "Glow", "to": "Idle", "trigger": "stop" } ] }
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = false;
  Color emissionPulse = Color::Clear();  // alpha 0: no pulse
  ENGINE_FIELDS(AnimatorState, name, length, loop, emissionPulse)
};

struct AnimatorTransition {
  std::string from;  // "" from any state
  std::string to;
  std::string trigger;  // fires when this trigger is set (and consumes it)
  std::string boolean;  // or when this bool parameter equals `value`
  bool value = true;
  bool atEnd = false;  // or when `from` has played to its end
  ENGINE_FIELDS(AnimatorTransition, from, to, trigger, boolean, value, atEnd)
};

class AnimatorController {
 public:
  std::string name;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  ENGINE_FIELDS(AnimatorController, defaultState, states, transitions)

  const AnimatorState* Find(const std::string& state) const;
  static std::shared_ptr<AnimatorController> FromJson(const Json& json, const std::string& source);
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // 1 per completed pass
  float length = 0;
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1;
  ENGINE_FIELDS(Animator, runtimeAnimatorController, speed)

  // Jumps to a state; a name the controller does not know still becomes the current state
  // (with a length of 1 second), so that code that plays clips by name works without one.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  const std::string& currentStateName() const { return state_; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Advances by dt seconds of game time: plays the state on, follows transitions and applies
  // the state's pulse. The engine calls it every frame.
  void Advance(float dt);

  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorState* CurrentState() const;
  void ApplyPulse();
  void Enter(const std::string& state, float normalizedTime);

  std::string state_;
  float stateTime_ = 0;  // seconds in the current state
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  bool pulseTouched_ = false;
  Color emissionBeforePulse_ = Color::Black();
};

}  // namespace engine
