#include "engine/tween/tween_manager.h"

#include "engine/core/engine_service.h"

namespace engine {
namespace {

void Visit(TweenCore& core, const std::function<void(TweenCore&)>& visit) {
  visit(core);
  for (auto& item : core.items)
    if (item.tween) Visit(*item.tween, visit);
}

}  // namespace

TweenManager::TweenManager()
    : hook_(Engine::Current().AddFrameHook(FramePhase::Tweens, HookOrder::kTweens, [this] { Update(); })) {}

TweenManager& TweenManager::Get() {
  return EngineService<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
  core->createdFrame = Time::frameCount();
  tweens_.push_back(std::move(core));
}

void TweenManager::ForEach(const std::function<void(TweenCore&)>& visit) {
  auto snapshot = tweens_;  // a visit may start or kill tweens
  for (auto& core : snapshot)
    if (!core->nested) Visit(*core, visit);
}

void TweenManager::Update() {
  const long frame = Time::frameCount();
  size_t n = tweens_.size();  // tweens made by callbacks of this pass start next frame
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenCore> core = tweens_[i];
    if (core->nested || !core->Active()) continue;
    // A tween made during this frame takes its start value now and no time yet.
    double dt =
        core->createdFrame == frame ? 0 : (core->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    core->Advance(dt);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return c->nested || !c->Active(); });
}

}  // namespace engine
