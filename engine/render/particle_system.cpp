/*
 * Runs the particle simulation as a small state machine. PlaySelf resets the emission cycle, and
 * Update feeds the game time step to Simulate, which ages and moves the living particles, then
 * emits new ones through Emit and SpawnOne. The state and emitting_ are separate, so a system can
 * stay Playing after emission ends until its last particle dies.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/platform/random.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
  // Resuming keeps the cycle time, the emission carry and the random sequence where they were.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  // A system that is still emitting is not restarted. One that has stopped emitting begins a new
  // cycle, and its living particles stay.
  if (state_ == State::Playing && emitting_) return;
  state_ = State::Playing;
  emitting_ = true;
  cycleTime_ = 0;
  emitCarry_ = 0;
  burstDone_ = false;
  delayLeft_ = startDelay;
  rng_.seed(useAutoRandomSeed ? static_cast<uint32_t>(Random::Range(0, 0x7fffffff)) : randomSeed);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
    ps.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) ps.particles_.clear();
    // Simulate does nothing while paused, so a paused system could never age out its particles; it
    // stops at once and drops them. A playing one with live particles stays Playing until Simulate
    // removes the last.
    if (ps.particles_.empty() || ps.state_ == State::Paused) ps.state_ = State::Stopped;
    if (ps.state_ == State::Stopped) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    ps.particles_.clear();
    if (ps.state_ == State::Playing && !ps.emitting_) ps.state_ = State::Stopped;
  });
}

float ParticleSystem::Uniform(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void ParticleSystem::SpawnOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  // A direction within the cone around local up, uniform over the cone's cap.
  float half = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
  // Picking the cosine evenly, not the angle, keeps directions from crowding around the axis. With
  // coneAngle 90 it runs from 0 to 1, which covers half a sphere.
  float cosTheta = Uniform(std::cos(half), 1);
  float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  float phi = Uniform(0, 2 * std::numbers::pi_v<float>);
  Vector3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
  Particle p;
  p.position = shapeRadius > 0 ? dir * Uniform(0, shapeRadius) : Vector3(0);
  p.velocity = dir * startSpeed;
  p.color = startColor;
  p.size = startSize;
  // The floor keeps the division by lifetime in Simulate's fade valid.
  p.lifetime = std::max(startLifetime, 1e-3f);
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
  // Simulate skips a stopped system, so particles emitted by hand need the Playing state to move.
  // emitting_ is left alone, so no cycle starts; a paused system stays paused.
  if (count > 0 && state_ == State::Stopped) state_ = State::Playing;
}

void ParticleSystem::Simulate(float dt) {
  if (state_ != State::Playing || dt <= 0) return;
  // Age and move the living particles; gravity pulls down in world space.
  Vector3 gravity = glm::inverse(transform().rotation()) * Vector3(0, -9.81f * gravityModifier, 0);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.color.a = fadeOut ? startColor.a * std::max(0.0f, 1 - p.age / p.lifetime) : startColor.a;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  // Emission follows the movement above, so new particles begin at age 0 and first move in the
  // next step.
  if (emitting_) {
    float step = dt;
    if (delayLeft_ > 0) {
      // Only the rest of the step after the delay counts for emission: with 0.3 s of delay left
      // and a step of 0.5 s, 0.2 s remain.
      float used = std::min(delayLeft_, step);
      delayLeft_ -= used;
      step -= used;
    }
    if (delayLeft_ <= 0 && step > 0) {
      if (!burstDone_) {
        Emit(burstCount);
        burstDone_ = true;
      }
      float before = cycleTime_;
      cycleTime_ += step;
      float active = step;
      // The last step of a single cycle emits only up to duration: from 4.9 with a step of 0.25
      // and a duration of 5, 0.1 s counts.
      if (!loop && cycleTime_ >= duration) active = std::max(0.0f, duration - before);
      // Fractions of a particle carry over between steps. At 10 per second and steps of 0.016 s
      // each adds 0.16, so from zero the seventh reaches 1.12, emits one and leaves 0.12.
      emitCarry_ += active * emissionRate;
      int n = static_cast<int>(emitCarry_ + 1e-4f);  // steps that add up to a whole count emit it
      emitCarry_ -= static_cast<float>(n);
      Emit(n);
      if (cycleTime_ >= duration) {
        if (loop) {
          // Keeping the overshoot stops cycles from drifting: 5.1 in a cycle of 5 goes on at 0.1.
          // The next burst comes with the following step.
          cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
          burstDone_ = false;
        } else {
          cycleTime_ = duration;
          emitting_ = false;
        }
      }
    }
  }
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  state_ = State::Stopped;
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

Bounds ParticleSystem::bounds() const {
  // Starting from the object's position gives a system without particles a box too. Particle
  // positions are local, so each is taken to world space first.
  Vector3 origin = transform().position();
  Bounds b(origin, {0, 0, 0});
  for (auto& p : particles_) b.Encapsulate(transform().TransformPoint(p.position));
  b.extents += Vector3(startSize / 2);
  return b;
}

}  // namespace engine
