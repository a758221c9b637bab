/*
 * Runs the frame loop and carries out the activation and destruction of objects. Tick delivers
 * queued platform events, then runs frame hooks and component passes in a fixed order; scheduled
 * destruction and a pending scene change come after LateUpdate, before rendering. Destroying
 * something runs its hooks and marks it dead at once, but its memory waits in the graveyard lists
 * until FlushGraveyard. Hooks may add or destroy things at nearly every step, so the loops work on
 * snapshots, fixed counts or indexes, and flags are set before the hook they describe is called.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/application_events.h"
#include "engine/core/guard.h"
#include "engine/core/hierarchy_version.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// A function-local static exists from its first use, so hooks can be registered during static
// initialization, before any Engine is made.
std::vector<std::function<void()>>& AfterFirstSceneHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

}  // namespace

// `due` is measured on time_, so a delayed destruction waits longer while the game is paused or
// slowed.
struct Engine::PendingDestroy {
  Ref<Object> target;
  double due;
};

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  // When this throws, the destructor does not run for the failed object, so g_current keeps naming
  // the first engine.
  if (g_current) throw std::logic_error("only one Engine may exist at a time");
  g_current = this;
}

Engine::~Engine() {
  // Tear down with hooks still reachable: objects see OnDisable/OnDestroy as at a quit.
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    while (!scene->roots_.empty()) DestroyObjectNow(*scene->roots_.back());
  }
  // Objects are freed while the services still exist, so their destructors can reach them.
  FlushGraveyard();
  while (!services_.empty()) {
    // Taken off the list before it is released, so the vector is not in the middle of a pop_back
    // when the service's destructor runs.
    auto last = std::move(services_.back());  // ending a service may reach the list
    services_.pop_back();
    last.reset();
  }
  FlushGraveyard();
  // Cleared last: hooks and destructors above may still call Engine::Current().
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no Engine exists");
  return *g_current;
}

bool Engine::Exists() {
  return g_current != nullptr;
}

FrameHook Engine::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
  auto& hooks = hooks_->hooks;
  int id = hooks_->nextId++;
  // Goes before the first hook with a larger order, so equal orders keep the order of adding: a
  // second 100 added to 100, 200 lands between them. All phases share this one list, and RunHooks
  // picks out its own.
  auto at = std::find_if(hooks.begin(), hooks.end(), [order](const Hook& h) { return h.order > order; });
  hooks.insert(at, Hook{id, phase, order, std::move(hook)});
  // The handle holds the table weakly, so it may outlive the engine; its removal then does
  // nothing.
  return FrameHook([table = std::weak_ptr<HookTable>(hooks_), id] {
    if (auto alive = table.lock()) std::erase_if(alive->hooks, [id](const Hook& h) { return h.id == id; });
  });
}

void Engine::RegisterAfterFirstSceneLoad(std::function<void()> hook) {
  AfterFirstSceneHooks().push_back(std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
  // Copy: a hook may add or remove hooks.
  std::vector<Hook> snapshot;
  for (auto& h : hooks_->hooks)
    if (h.phase == phase) snapshot.push_back(h);
  for (auto& h : snapshot) {
    auto& now = hooks_->hooks;
    // A hook removed by an earlier one in this pass is skipped, while one added during the pass
    // first runs the next time the phase comes round.
    if (std::none_of(now.begin(), now.end(), [&](const Hook& x) { return x.id == h.id; })) continue;
    Guard("frame hook", h.fn);
  }
}

void Engine::Tick(float dt) {
  inTick_ = true;
  unscaledDeltaTime_ = dt;
  realtime_ += dt;
  // Events come before the paused check, so a posted pause already stops this frame and a posted
  // resume lets it run.
  for (auto& event : ApplicationEvents::Drain()) {
    if (event.kind == ApplicationEvents::Kind::Focus)
      SendApplicationFocus(event.value);
    else
      SendApplicationPause(event.value);
  }
  // This phase runs even while paused; the phases below do not.
  RunHooks(FramePhase::PlatformEvents);
  if (paused_) {
    // A paused application runs no frames: game time stands still.
    deltaTime_ = 0;
    inTick_ = false;
    return;
  }
  ++frameCount_;
  deltaTime_ = dt * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += dt;

  RunHooks(FramePhase::Input);
  RunStarts();
  RunFixedUpdates();
  RunUpdates();
  RunHooks(FramePhase::AfterUpdate);
  RunHooks(FramePhase::Tweens);
  RunLateUpdates();
  RunHooks(FramePhase::AfterLateUpdate);
  ProcessDestroys();
  if (pendingScene_) {
    // The request is taken out first and inTick_ lowered, because ReplaceActiveScene would
    // otherwise queue it again instead of loading it.
    PendingScene next = std::move(*pendingScene_);
    pendingScene_.reset();
    inTick_ = false;
    ReplaceActiveScene(std::move(next.name), std::move(next.build));
    inTick_ = true;
  }
  RunHooks(FramePhase::Render);
  RunHooks(FramePhase::EndOfFrame);
  // Dead entries are dropped only here, after the passes, which walk these lists by index and
  // would skip components if they shrank midway.
  std::erase_if(behaviours_, [](const Ref<Component>& r) { return !r; });
  std::erase_if(frameBehaviours_, [](const Ref<Component>& r) { return !r; });
  FlushGraveyard();
  inTick_ = false;
}

void Engine::Call(Component& c, const char* hook, void (Component::*fn)()) {
  Guard(
      [&] {
        std::string where = c.TypeName() + "." + hook;
        // gameObject() throws for a component that is no longer alive, so the path is added only
        // while it can be read.
        if (c.IsAlive() && !c.destroyed_) where += " on " + c.gameObject().transform().HierarchyPath();
        return where;
      },
      [&] { (c.*fn)(); });
}
void Engine::RunStarts() {
  // Components created by a Start wait for the next frame.
  std::vector<Ref<Component>> batch;
  batch.swap(pendingStart_);
  for (auto& ref : batch) {
    Component* c = ref.get();
    if (!c || c->destroyed_) continue;
    if (c->started_) continue;
    if (!c->awoken_ || !c->isActiveAndEnabled()) {
      // Still inactive or disabled: it stays queued, and Start comes in the first frame that finds
      // it ready.
      pendingStart_.push_back(ref);
      continue;
    }
    // Set before the call, so Start is not repeated, whatever it does.
    c->started_ = true;
    Call(*c, "Start", &Component::Start);
  }
}

void Engine::RunFixedUpdates() {
  // Uses scaled time, so a time scale of 0 gives no steps. A frame of 0.05 s runs two steps of
  // 0.02 and carries about 0.01 over to the next.
  fixedAccumulator_ += deltaTime_;
  // The small tolerance keeps rounding in the running sum from delaying a step that is due.
  while (fixedAccumulator_ >= fixedDeltaTime_ - 1e-7) {
    fixedAccumulator_ -= fixedDeltaTime_;
    size_t n = frameBehaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      // Looked up by index each time: a hook may add components, and the growing vector would
      // invalidate an iterator.
      Component* c = frameBehaviours_[i].get();
      if (c && c->started_ && c->isActiveAndEnabled()) Call(*c, "FixedUpdate", &Component::FixedUpdate);
    }
  }
}

void Engine::RunUpdates() {
  RunOnStartedBehaviours("Update", &Component::Update);
}

void Engine::RunLateUpdates() {
  RunOnStartedBehaviours("LateUpdate", &Component::LateUpdate);
}

void Engine::RunOnStartedBehaviours(const char* hook, void (Component::*fn)()) {
  size_t n = frameBehaviours_.size();  // components made during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = frameBehaviours_[i].get();
    if (c && c->started_ && c->isActiveAndEnabled()) Call(*c, hook, fn);
  }
}

void Engine::OnComponentAttached(Component& c) {
  // Transforms stay out of these lists, so they get no Start, per-frame calls or application
  // events.
  if (dynamic_cast<Transform*>(&c)) return;
  behaviours_.emplace_back(&c);
  if (c.wantsFrameUpdates()) frameBehaviours_.emplace_back(&c);
  pendingStart_.emplace_back(&c);
}

void Engine::ActivateTree(GameObject& root) {
  if (root.activeInHierarchy()) RunActivationChange(root, true);
}

// Works from the parent down, and each component gets both Awake and OnEnable before the next one
// is visited. The awoken_ and enableCalled_ flags make a repeated call harmless: a component
// already in the right state is passed over.
void Engine::RunActivationChange(GameObject& object, bool nowActive) {
  if (!object.IsAlive() || object.activeInHierarchy() != nowActive) return;
  // Index loops: a hook may add components or children.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    // Checked again for each component, since an earlier hook may have switched the object back or
    // destroyed a component.
    if (c->destroyed_ || object.activeInHierarchy() != nowActive) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        Call(*c, "Awake", &Component::Awake);
      }
      // Awake may have disabled or destroyed this component or deactivated its object, so
      // everything is tested anew before OnEnable.
      if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && object.activeInHierarchy()) {
        c->enableCalled_ = true;
        Call(*c, "OnEnable", &Component::OnEnable);
      }
    } else if (c->enableCalled_) {
      c->enableCalled_ = false;
      Call(*c, "OnDisable", &Component::OnDisable);
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    GameObject* child = object.children_[i].get();
    // A child switched off itself was inactive before and remains so; its whole subtree is left
    // alone.
    if (child->activeSelf_) RunActivationChange(*child, nowActive);
  }
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (dynamic_cast<Transform*>(&c)) {
    Log::Error("A Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  // Both hooks run before the component is marked destroyed, so they can still use gameObject()
  // and transform().
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    Call(c, "OnDisable", &Component::OnDisable);
  }
  if (c.awoken_) Call(c, "OnDestroy", &Component::OnDestroy);
  c.destroyed_ = true;
  c.MarkDestroyed();
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Moved rather than freed, because a component may be destroying itself from inside one of its
    // own hooks.
    graveyardComponents_.push_back(std::move(*it));
    list.erase(it);
  }
  HierarchyVersion::Bump();
}

void Engine::DestroyObjectNow(GameObject& object) {
  if (!object.IsAlive()) return;
  if (object.activeInHierarchy()) {
    // A separate pass, so OnDisable has run across the whole tree before the first OnDestroy, with
    // all of its objects still alive.
    std::function<void(GameObject&)> disable = [&](GameObject& o) {
      for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->enableCalled_) {
          c->enableCalled_ = false;
          Call(*c, "OnDisable", &Component::OnDisable);
        }
      }
      for (size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeSelf_) disable(*o.children_[i]);
    };
    object.destroyPending_ = true;
    disable(object);
  }
  std::function<void(GameObject&)> destroy = [&](GameObject& o) {
    o.destroyPending_ = true;
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      if (c->awoken_ && !c->destroyed_) Call(*c, "OnDestroy", &Component::OnDestroy);
    }
    // Children finish before this object is marked dead, so their OnDestroy can still reach the
    // parent.
    for (size_t i = 0; i < o.children_.size(); ++i) destroy(*o.children_[i]);
    for (auto& c : o.components_) {
      c->destroyed_ = true;
      c->MarkDestroyed();
    }
    o.MarkDestroyed();
  };
  destroy(object);
  // Take the object out of the hierarchy; memory is freed at the end of the frame.
  auto& list = object.parent_ ? object.parent_->children_ : object.scene()->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
  if (it != list.end()) {
    // Only the top object changes hands; its children are still owned through it and are freed
    // along with it.
    graveyardObjects_.push_back(std::move(*it));
    list.erase(it);
  }
  HierarchyVersion::Bump();
}

void Engine::ScheduleDestroy(Object& object, float delay) {
  // Marked at once, although the object lives on until ProcessDestroys reaches it.
  if (auto* go = dynamic_cast<GameObject*>(&object)) go->destroyPending_ = true;
  pendingDestroys_.push_back(
      std::make_unique<PendingDestroy>(PendingDestroy{Ref<Object>(&object), time_ + delay}));
}

void Engine::ProcessDestroys() {
  // Only what was due when this pass began; destruction hooks may schedule more.
  std::vector<std::unique_ptr<PendingDestroy>> due;
  // Keeps what is not yet due at the front and moves the rest to the back, both in scheduling
  // order. At time_ 10, dues of 12, 10, 9 become 12 | 10, 9, and the last two are destroyed now.
  auto split = std::stable_partition(pendingDestroys_.begin(), pendingDestroys_.end(),
                                     [&](auto& p) { return p->due > time_ + 1e-9; });
  for (auto it = split; it != pendingDestroys_.end(); ++it) due.push_back(std::move(*it));
  pendingDestroys_.erase(split, pendingDestroys_.end());
  for (auto& p : due) {
    Object* target = p->target.get();
    // Already gone, for example destroyed twice or along with its parent earlier in this pass.
    if (!target) continue;
    if (auto* go = dynamic_cast<GameObject*>(target))
      DestroyObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(target))
      DestroyComponentNow(*c);
  }
}

void Engine::FlushGraveyard() {
  // Freeing may destroy more objects (children); loop until quiet.
  while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
    // Emptied into locals that are freed at the end of each round, so a destructor that adds to
    // the graveyard writes to the member lists, not to the ones being freed.
    auto objects = std::move(graveyardObjects_);
    auto components = std::move(graveyardComponents_);
    graveyardObjects_.clear();
    graveyardComponents_.clear();
  }
}

void Engine::SetPaused(bool paused) {
  SendApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool hasFocus) {
  // Components added by a handler are not told of this event. started_ is not tested here, so the
  // call can come before Start.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i].get();
    if (c && c->isActiveAndEnabled())
      Guard([c] { return c->TypeName() + ".OnApplicationFocus"; }, [&] { c->OnApplicationFocus(hasFocus); });
  }
}

void Engine::SendApplicationPause(bool paused) {
  // Set before the handlers run, so paused() already gives them the new state.
  paused_ = paused;
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i].get();
    if (c && c->isActiveAndEnabled())
      Guard([c] { return c->TypeName() + ".OnApplicationPause"; }, [&] { c->OnApplicationPause(paused); });
  }
}

std::vector<GameObject*> Engine::AllRoots() const {
  auto roots = activeScene_->GetRootGameObjects();
  auto kept = persistentScene_->GetRootGameObjects();
  roots.insert(roots.end(), kept.begin(), kept.end());
  return roots;
}

GameObject* Engine::FindByPath(const std::string& path) const {
  std::string_view p = path;
  if (!p.empty() && p.front() == '/') p.remove_prefix(1);
  size_t slash = p.find('/');
  // "UIStart/bg/btnStart" gives the root name "UIStart" and leaves "bg/btnStart" for
  // Transform::Find. Without a slash the whole path is the root name.
  std::string rootName(p.substr(0, slash));
  for (GameObject* root : AllRoots()) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // If the rest is not found here, the search goes on, since another root may have the same
    // name.
    if (Transform* t = root->transform().Find(p.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void Engine::ReplaceActiveScene(std::string name, std::function<void()> build) {
  if (inTick_) {
    // A second request in the same frame replaces the first, so only the last scene is built.
    pendingScene_ = PendingScene{std::move(name), std::move(build)};
    return;
  }
  while (!activeScene_->roots_.empty()) DestroyObjectNow(*activeScene_->roots_.back());
  // The Scene object itself is reused, so references from activeScene() stay valid across a load.
  activeScene_->name_ = std::move(name);
  build();
  FinishSceneLoad();
}

void Engine::FinishSceneLoad() {
  if (firstSceneLoaded_) return;
  // Set before the hooks run, so a hook that loads another scene does not set them off again.
  firstSceneLoaded_ = true;
  for (auto& hook : AfterFirstSceneHooks()) Guard("after-first-scene hook", hook);
}

void Destroy(GameObject* object, float delay) {
  if (object) Engine::Current().ScheduleDestroy(*object, delay);
}
void Destroy(Component* component, float delay) {
  if (component) Engine::Current().ScheduleDestroy(*component, delay);
}
// Runs the hooks and unlinks the object during this call, unlike Destroy, which waits for
// ProcessDestroys; in both cases the memory is freed later.
void DestroyImmediate(GameObject* object) {
  if (object) Engine::Current().DestroyObjectNow(*object);
}
void DestroyImmediate(Component* component) {
  if (component) Engine::Current().DestroyComponentNow(*component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // MoveRoot only finds objects in a scene's root list, so a child has to be detached first.
  if (object->parentObject()) object->transform().SetParent(nullptr, true);
  Engine& engine = Engine::Current();
  engine.MoveRoot(*object, engine.persistentScene());
}

void Engine::MoveRoot(GameObject& root, Scene& to) {
  Scene* from = root.scene_;
  if (!from || from == &to) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == &root; });
  if (it == from->roots_.end()) return;
  // Only the owning pointer moves, so existing pointers to the object stay good. It becomes the
  // last root of the new scene.
  to.roots_.push_back(std::move(*it));
  from->roots_.erase(it);
  root.scene_ = &to;
  HierarchyVersion::Bump();
}

// Time, as game code reads it.
float Time::deltaTime() {
  // Already multiplied by the time scale, and 0 in a paused frame.
  return Engine::Current().deltaTime_;
}
float Time::unscaledDeltaTime() {
  return Engine::Current().unscaledDeltaTime_;
}
double Time::time() {
  return Engine::Current().time_;
}
double Time::unscaledTime() {
  // Ignores the time scale but stands still while paused; realtime_ below advances in paused ticks
  // too.
  return Engine::Current().unscaledTime_;
}
double Time::realtimeSinceStartup() {
  return Engine::Current().realtime_;
}
float Time::fixedDeltaTime() {
  return Engine::Current().fixedDeltaTime_;
}
float Time::timeScale() {
  return Engine::Current().timeScale_;
}
void Time::SetTimeScale(float scale) {
  // Takes effect when Tick next computes deltaTime_; the value already computed for a frame does
  // not change.
  Engine::Current().timeScale_ = scale;
}
long Time::frameCount() {
  return Engine::Current().frameCount_;
}

}  // namespace engine
