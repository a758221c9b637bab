#pragma once
// A simple particle emitter: particles leave the object in a cone around its up axis, fly
// with gravity, fade out and die after their lifetime. The simulation runs in game time in
// the object's local space; renderers draw each particle as a camera-facing square.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

struct Particle {
  Vector3 position;  // local to the system's object
  Vector3 velocity;
  Color color;
  float size = 1;
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Renderer {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  float duration = 5;  // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::White();
  float gravityModifier = 0;  // times 9.81 units/s² downwards in world space
  float emissionRate = 10;    // particles per second while emitting
  int burstCount = 0;         // particles emitted at once when a cycle starts
  int maxParticles = 1000;
  float coneAngle = 25;   // degrees around the object's up axis
  float shapeRadius = 0;  // particles start within this distance of the object
  bool fadeOut = true;    // alpha falls to 0 over each particle's life
  bool useAutoRandomSeed = true;
  uint32_t randomSeed = 0;  // the seed of every play when useAutoRandomSeed is off
  std::shared_ptr<Material> material;
  ENGINE_FIELDS_WITH_BASE(ParticleSystem, Renderer, duration, loop, playOnAwake, startDelay, startLifetime,
                          startSpeed, startSize, startColor, gravityModifier, emissionRate, burstCount,
                          maxParticles, coneAngle, shapeRadius, fadeOut, useAutoRandomSeed, randomSeed,
                          material)

  // Starts emitting (resuming when paused). With children, every particle system below too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits `count` particles now.
  void Emit(int count);

  // Playing: emitting, or stopped emitting with particles still alive.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return cycleTime_; }  // seconds into the current cycle

  // Advances the simulation; the engine calls it each frame with the game time step.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Bounds bounds() const override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void PlaySelf();
  void SpawnOne();
  float Uniform(float lo, float hi);

  State state_ = State::Stopped;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float delayLeft_ = 0;
  float emitCarry_ = 0;
  bool burstDone_ = false;
  std::vector<Particle> particles_;
  std::mt19937 rng_;
};

}  // namespace engine
