/*
 * Drives particle systems, animators and clip animations with fixed time steps and checks their
 * state after known amounts of time. Components are set up on an inactive object and then
 * activated, because activation is the moment at which they read settings such as play on awake,
 * the controller or the default clip. After that, each test alternates calls such as Play, Stop or
 * SetTrigger with ticks. Some effects must show at once, without a tick, and the tests check those
 * directly after the call.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/animation.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

using namespace engine;

namespace {

constexpr float kStep = 0.05f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Keeps the object inactive until the fields are set, so that playOnAwake has its final value
  // when activation reads it. With a lifetime of 1 s and 20 particles per second, one particle is
  // due per step and 20 are alive in a steady state.
  ParticleSystem* Make(bool playOnAwake = false, Transform* parent = nullptr) {
    auto* go = GameObject::Create("ps", parent);
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->startLifetime = 1;
    ps->emissionRate = 20;
    go->SetActive(true);
    return ps;
  }
  void Run(float seconds) {
    // The small margin absorbs rounding in the summed float: ten steps of 0.05 may add up to just
    // under 0.5, and without the margin Run(0.5f) could tick an eleventh time.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) engine.Tick(kStep);
  }
  Engine engine;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
  auto* ps = Make();
  EXPECT_TRUE(ps->isStopped());
  ps->burstCount = 5;
  ps->Play();
  Run(0.5f);
  EXPECT_TRUE(ps->isPlaying());
  // The burst of 5 comes with Play, and half a second at 20 per second adds 10.
  EXPECT_EQ(ps->particleCount(), 5 + 10);
  // At 1.5 s the burst and the first 10 emitted particles have outlived their second, so 20 of the
  // 30 emitted remain.
  Run(1.0f);
  EXPECT_EQ(ps->particleCount(), 20) << "one second of particles alive at a time";
}

TEST_F(ParticleSystemTest, StopKeepsParticlesUntilTheyDieUnlessCleared) {
  auto* ps = Make();
  ps->Play();
  Run(0.5f);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  // Still playing, because living particles keep the system going after emission ends; it counts
  // as stopped only once the last one has died.
  EXPECT_TRUE(ps->isPlaying());
  Run(1.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  Run(0.5f);
  // Clearing takes effect within the call: the count is 0 with no tick in between.
  ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsAfterItsDuration) {
  auto* ps = Make();
  ps->loop = false;
  // Emission lasts 0.5 s x 20 = 10 particles; the last of them dies within the second that
  // follows.
  ps->duration = 0.5f;
  ps->Play();
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_FALSE(ps->isEmitting());
  Run(1.0f);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PlayWithChildrenAndPlayOnAwake) {
  auto* parent = Make();
  auto* child = Make(false, &parent->transform());
  // With false the call leaves child systems alone, while the plain Play below starts them too.
  parent->Play(false);
  EXPECT_TRUE(child->isStopped());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  auto* auto_ = Make(true);
  EXPECT_TRUE(auto_->isPlaying());
  auto_->gameObject().SetActive(false);
  EXPECT_TRUE(auto_->isStopped());
}

TEST_F(ParticleSystemTest, AFixedSeedRepeatsTheSameParticles) {
  // Each run builds a fresh system with the same seed and takes its particles before the object is
  // destroyed, so the two results can be compared afterwards.
  auto run = [&] {
    auto* ps = Make();
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 42;
    ps->startSpeed = 3;
    ps->Play();
    Run(0.3f);
    auto p = ps->particles();
    Destroy(&ps->gameObject());
    return p;
  };
  auto a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  for (auto& p : a) EXPECT_GT(p.velocity.y, 0) << "the cone opens upwards";
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // Idle goes to Open on the trigger, Open falls back to Idle once its 0.5 s are over, and the
    // bool glowing leads to Glow, whose green is the colour of the pulse.
    controller->defaultState = "Idle";
    controller->states = {{"Idle", 1, true, Color::Clear()},
                          {"Open", 0.5f, false, Color::Clear()},
                          {"Glow", 1, true, Color(0, 1, 0, 1)}};
    controller->transitions = {{"Idle", "Open", "open", "", true, false},
                               {"Open", "Idle", "", "", true, true},
                               {"", "Glow", "", "glowing", true, false}};
  }
  Engine engine;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
};

TEST_F(AnimatorTest, TriggersBoolsAndStateEnds) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  auto* animator = go->AddComponent<Animator>();
  animator->runtimeAnimatorController = controller;
  go->SetActive(true);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetTrigger("open");
  // SetTrigger only records the request; the transition is taken in the tick.
  engine.Tick(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Open");
  EXPECT_FALSE(animator->GetTrigger("open")) << "a transition consumes its trigger";
  engine.Tick(0.3f);
  EXPECT_EQ(animator->currentStateName(), "Open");
  // The state has now run 0.6 s, past its length of 0.5 s, so the end transition fires.
  engine.Tick(0.3f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // Starts Open at half its length, and the state info shows it without a tick.
  animator->Play("Open", -1, 0.5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
  // A name that the controller does not know still becomes the current state.
  animator->Play("clip without state");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("clip without state"));
}

TEST_F(AnimatorTest, PulseBrightensItsOwnMaterialAndRestoresIt) {
  auto* go = GameObject::Create("target");
  go->SetActive(false);
  auto shared = std::make_shared<Material>();
  go->AddComponent<MeshRenderer>()->materials = {shared};
  auto* animator = go->AddComponent<Animator>();
  animator->runtimeAnimatorController = controller;
  go->SetActive(true);
  animator->SetBool("glowing", true);
  engine.Tick(0.1f);  // enters Glow
  // Glow lasts 1 s and was entered at time 0 by the tick before, so 0.5 s is exactly the peak of
  // the pulse.
  engine.Tick(0.5f);  // half a pass: the brightest
  auto* renderer = go->GetComponent<MeshRenderer>();
  // By now sharedMaterial() returns a material of this renderer's own, which is why the one
  // assigned above stays black.
  EXPECT_NEAR(renderer->sharedMaterial()->emissionColor.g, 1, 1e-4f);
  EXPECT_EQ(shared->emissionColor, Color::Black()) << "the shared material does not glow";
  animator->SetBool("glowing", false);
  // Leaving the state puts the emission back within Play itself; no tick follows before the check.
  animator->Play("Idle");
  EXPECT_EQ(renderer->sharedMaterial()->emissionColor, Color::Black());
}

}  // namespace

namespace {

TEST(AnimationTest, PlaysClipsByNameForTheirLength) {
  engine::Engine engine;
  // The local variable does not hide the namespace here: a name before :: is looked up among
  // namespaces and types only.
  auto* go = engine::GameObject::Create("panel");
  go->SetActive(false);
  auto* animation = go->AddComponent<engine::Animation>();
  // Each clip has a name, a length in seconds and whether it loops.
  animation->clips = {{"Show", 0.5f, false}, {"Idle", 1, true}};
  animation->clip = "Idle";
  go->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying("Idle")) << "plays its default clip when shown";
  EXPECT_TRUE(animation->Play("Show"));
  EXPECT_FALSE(animation->IsPlaying("Idle"));
  engine.Tick(0.3f);
  EXPECT_TRUE(animation->IsPlaying("Show"));
  // 0.6 s in total, beyond the 0.5 s of Show.
  engine.Tick(0.3f);
  EXPECT_FALSE(animation->isPlaying()) << "a clip that does not loop ends";
  EXPECT_FALSE(animation->Play("Missing"));
  animation->Play("Idle");
  // The looping clip is 1 s long, so 1.25 s wraps round to 0.25.
  engine.Tick(1.25f);
  EXPECT_TRUE(animation->IsPlaying("Idle"));
  EXPECT_NEAR(animation->time(), 0.25f, 1e-4f);
  go->SetActive(false);
  EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
