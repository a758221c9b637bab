#pragma once
// The engine: scenes, the frame loop and object creation and destruction.
//
// One Engine::Tick(dt) runs, in order: platform events, pointer events, Start of new
// components, FixedUpdate steps (0.02 s, accumulated), Update, timed sequences, tweens,
// LateUpdate, deferred destruction, render. The engine's services (input, events, canvases,
// sequences, tweens, sound, rendering) and the game plug into the loop through AddFrameHook.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/installation.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

enum class FramePhase { PlatformEvents, Input, AfterUpdate, Tweens, AfterLateUpdate, Render, EndOfFrame };

// Where a frame hook stands within its phase: lower orders run first, equal orders in the
// order they were added.
struct HookOrder {
  static constexpr int kSimulatedPlatform = 100;  // PlatformEvents: the phone SDK's clock
  static constexpr int kInputState = 100;         // Input: touches and keys advance,
  static constexpr int kEventSystem = 200;        //   then the event system reads them
  static constexpr int kSequences = 100;          // AfterUpdate and EndOfFrame
  static constexpr int kTweens = 100;             // Tweens
  static constexpr int kCanvasLayout = 100;       // AfterLateUpdate: canvases lay out,
  static constexpr int kAudio = 200;              //   then the playing sounds advance
  static constexpr int kRender = 100;             // Render
  static constexpr int kGame = 500;               // the game's and the front ends' hooks
};

// A frame hook stays installed while its handle lives.
using FrameHook = Installation;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine. Exactly one exists at a time.
  static Engine& Current();
  static bool Exists();

  void Tick(float dt);

  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  // Destroys the active scene's objects and makes a new scene called `name` whose root
  // objects `build` makes (LoadScene in engine/assets/scene_loading.h builds them from a
  // scene prefab). Called during a frame, it happens at the end of that frame.
  void ReplaceActiveScene(std::string name, std::function<void()> build);

  // Runs `hook` at `phase`, placed by `order` (HookOrder), until the handle ends.
  FrameHook AddFrameHook(FramePhase phase, int order, std::function<void()> hook);
  // Keeps a service (EngineService) until the engine ends; services end in reverse order,
  // after the scenes have been torn down.
  void AdoptService(std::shared_ptr<void> service) { services_.push_back(std::move(service)); }

  // Runs once after the first scene has loaded (after its Awake calls, before any Start).
  static void RegisterAfterFirstSceneLoad(std::function<void()> hook);

  // Application state, fed by the platform layer (any thread through the Application queue).
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);

  // Every root object of both scenes, in order (active scene first).
  std::vector<GameObject*> AllRoots() const;
  // An object by path from a root, "UIStart/bg/btnStart"; inactive objects too.
  GameObject* FindByPath(const std::string& path) const;

  // Frame time is read through Time (time.h).

 private:
  // The object model's bookkeeping: objects, components, prefabs and the object-life calls
  // below reach it; nothing else does.
  friend class GameObject;
  friend class Transform;
  friend class Prefab;
  friend struct Time;
  friend void Destroy(GameObject* object, float delay);
  friend void Destroy(Component* component, float delay);
  friend void DestroyImmediate(GameObject* object);
  friend void DestroyImmediate(Component* component);
  friend void DontDestroyOnLoad(GameObject* object);
  friend GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays);

  void OnComponentAttached(Component& c);
  void ActivateTree(GameObject& root);
  void RunActivationChange(GameObject& object, bool nowActive);
  bool constructing() const { return constructing_ > 0; }
  // Objects made inside one (a prefab, a copy) wake up together when the outermost ends.
  struct ConstructionScope {
    ConstructionScope() { ++Engine::Current().constructing_; }
    ~ConstructionScope() { --Engine::Current().constructing_; }
  };
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ScheduleDestroy(Object& object, float delay);
  void MoveRoot(GameObject& root, Scene& to);

  struct PendingDestroy;
  void RunHooks(FramePhase phase);
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void RunOnStartedBehaviours(const char* hook, void (Component::*fn)());
  void ProcessDestroys();
  void FlushGraveyard();
  void FinishSceneLoad();
  void Call(Component& c, const char* hook, void (Component::*fn)());

  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::vector<Ref<Component>> behaviours_;  // creation order
  // Those of them that want FixedUpdate, Update and LateUpdate, in the same order: the frame's
  // passes visit these only (renderers, colliders and the like do nothing per frame).
  std::vector<Ref<Component>> frameBehaviours_;
  std::vector<Ref<Component>> pendingStart_;
  struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
  };
  struct HookTable {
    std::vector<Hook> hooks;  // by phase order, then by when they were added
    int nextId = 1;
  };
  std::shared_ptr<HookTable> hooks_ = std::make_shared<HookTable>();
  std::vector<std::shared_ptr<void>> services_;
  std::vector<std::unique_ptr<PendingDestroy>> pendingDestroys_;
  std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
  std::vector<std::unique_ptr<Component>> graveyardComponents_;
  struct PendingScene {
    std::string name;
    std::function<void()> build;
  };
  std::optional<PendingScene> pendingScene_;
  bool firstSceneLoaded_ = false;
  bool paused_ = false;
  bool inTick_ = false;
  int constructing_ = 0;
  double fixedAccumulator_ = 0;

  float fixedDeltaTime_ = 0.02f;
  float timeScale_ = 1.0f;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  long frameCount_ = 0;
};

// Object life, as game code calls it.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(GameObject* object);
// Makes a copy of an object and its children under `parent` (nullptr: scene root).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& originalComponent,
                                                        Transform* parent = nullptr) {
  GameObject* copy = Instantiate(originalComponent.gameObject(), parent);
  return copy->template GetComponent<T>();
}

// Every component of type T on active objects of both scenes, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* root : Engine::Current().AllRoots()) {
    auto found = root->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
