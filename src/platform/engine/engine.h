// The engine: owns every object, runs the frame loop and the systems plugged into it.
//
// One frame, in this order:
//  1. a requested scene load happens (old scene destroyed, then its scene services, new scene
//     created, the physics accumulator emptied so a scene's steps always fall on the same
//     frames);
//  2. systems' BeginFrame (input);
//  3. pending OnStart hooks of components that are active and enabled;
//  4. physics steps, while the accumulator of scaled time holds one: OnPhysicsStep hooks,
//     systems' PhysicsStep (tweens in the physics step, then the physics world with its trigger
//     and contact events), then routines waiting for a physics step;
//  5. pending OnStart hooks again, OnFrame hooks, systems' Frame, routines waiting for a frame
//     or for seconds, delayed method calls, delayed destroys that fall due;
//  6. systems' LateFrame, then Render;
//  7. destruction takes effect: disable and destroy hooks run, references empty.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/expected.h"
#include "platform/engine/game_object.h"
#include "platform/engine/project.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_services.h"

namespace sw {

class Behaviour;

// A room that takes part in the frame (input, tweens, physics, audio, UI, renderer).
class System {
 public:
  virtual ~System() = default;
  // Lower runs first within each phase.
  [[nodiscard]] virtual int order() const { return 0; }
  virtual void BeginFrame() {}
  virtual void PhysicsStep(float) {}
  virtual void Frame() {}
  virtual void LateFrame() {}
  virtual void Render() {}
  // After the old scene's objects are gone and before the new scene's are created.
  virtual void SceneUnloaded() {}
};

// Conventional orders within a phase.
namespace SystemOrder {
constexpr int Input = -100;
constexpr int Tween = 0;
constexpr int Physics = 100;
constexpr int Audio = 200;
constexpr int Ui = 300;
constexpr int Render = 1000;
}  // namespace SystemOrder

struct EngineOptions {
  // Empty: $STACKWAY_CONTENT_DIR, else the source tree's content/.
  std::filesystem::path contentDir;
  // Real seconds per headless frame.
  double frameTime = 1.0 / 60.0;
  // Longest game time a single frame may advance (keeps a stalled frame from flooding physics).
  double maxFrameTime = 1.0 / 3.0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine& current();
  [[nodiscard]] static bool exists();

  // One frame on the simulated clock (options.frameTime of real time).
  void Frame();
  // One frame advancing real time by `realSeconds` (the desktop loop's measured time).
  void Frame(double realSeconds);
  void RunFrames(int count);
  // Runs frames until `done` holds or `maxFrames` ran; true when `done` held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);

  void AddSystem(System* system);
  void RemoveSystem(System* system);
  template <class S>
  [[nodiscard]] S* FindSystem() const {
    for (System* s : systems_)
      if (auto* t = dynamic_cast<S*>(s)) return t;
    return nullptr;
  }
  // Owns a system for the engine's lifetime and plugs it in.
  template <class S, class... Args>
  S& Install(Args&&... args) {
    auto s = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *s;
    ownedSystems_.push_back(std::move(s));
    AddSystem(&ref);
    return ref;
  }

  // The current scene's plain objects (scene_services.h); emptied as a scene unloads.
  [[nodiscard]] SceneServices& sceneServices() { return sceneServices_; }

  [[nodiscard]] const ProjectSettings& project() const { return project_; }
  [[nodiscard]] const std::filesystem::path& contentDir() const { return contentDir_; }

  // Loads a scene now, outside the frame (tests and start-up). A scene that does not load is
  // logged and the one before stays.
  [[nodiscard]] Expected<> LoadSceneNow(const std::string& name);
  void RequestScene(const std::string& name) { pendingScene_ = name; }
  [[nodiscard]] const std::string& activeSceneName() const { return sceneName_; }
  // How many scenes were loaded so far (a reload of the same scene counts too).
  [[nodiscard]] int sceneLoads() const { return sceneLoads_; }

  // Every live object of the scene (and persistent ones), in creation order.
  template <class F>
  void ForEachObject(F&& f) const {
    for (auto& o : objects_)
      if (o && o->registered_ && !o->destroyed()) f(*o);
  }

  struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int frameCount = 0;
    long long physicsSteps = 0;
    // How far game time has run past the last physics step, in steps: 0 at a step, under 1.
    float stepFraction = 0;
    bool inPhysicsStep = false;
  };
  TimeState& time() { return time_; }

  // Destroys a never-activated tree at once, without hooks (a failed load).
  void DiscardTree(GameObject& root);

 private:
  // The object bookkeeping below is the engine room's own: its files reach it through
  // EngineInternals (engine_internals.h); everything else creates, clones and destroys objects
  // through game_object.h and behaviour.h.
  friend struct EngineInternals;
  struct Caches;

  GameObject* NewObject(std::string name, bool isTemplate);
  // Makes a built but not yet live tree part of the scene and runs its creation hooks.
  void Activate(GameObject& root);
  // Makes a built tree part of the scene without running hooks yet.
  void Register(GameObject& root);
  void DestroyLater(Object& object, float delay);
  void StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void InvokeLater(Component& target, std::string method, float delay);
  void CancelInvokes(const Component& target);
  [[nodiscard]] bool HasInvokes(const Component& target) const;
  void QueueStart(Component& c);
  void RegisterComponent(Component& c);
  // Takes a destroyed component out of the engine's lists (they close up in Compact).
  void Unlist(Component& c);
  Caches& caches() { return *caches_; }

  struct RoutineEntry {
    Routine::Handle handle;
    Ref<Component> owner;
  };
  struct InvokeEntry {
    Ref<Component> target;
    std::string method;
    double due;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    double due;
  };

  void RunStarts();
  void PhysicsStepOnce();
  void FrameHooks();
  void ResumeRoutines(bool physicsPoint);
  void RunInvokes();
  void ProcessDestroys();
  void DestroyNow(Object& object);
  void DestroyTree(GameObject& root);
  void DestroyComponent(Component& c);
  // `root` and everything under it, parents before children, children in order, in one of the
  // kept lists; GiveBack returns the list with its room. A walk inside a walk (a hook that
  // clones) takes a list of its own.
  std::vector<GameObject*> TreeOf(GameObject& root);
  void GiveBack(std::vector<GameObject*> list);
  void ApplyPendingScene();
  void UnloadScene();
  void Compact();

  EngineOptions options_;
  std::filesystem::path contentDir_;
  ProjectSettings project_;
  TimeState time_;
  double accumulator_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  // The components whose class has the hook, in the order of components_.
  std::vector<Component*> frameHooks_;
  std::vector<Component*> physicsStepHooks_;
  std::vector<Ref<Component>> pendingStarts_;
  bool startsQueued_ = false;  // since the last start pass
  std::vector<RoutineEntry> routines_;
  std::vector<InvokeEntry> invokes_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Object>> destroyBatch_;  // the queue's other room, being destroyed
  std::vector<std::vector<GameObject*>> spareTreeLists_;
  bool needsCompaction_ = false;

  std::vector<System*> systems_;
  std::vector<std::unique_ptr<System>> ownedSystems_;
  std::unique_ptr<Caches> caches_;

  SceneServices sceneServices_;

  std::optional<std::string> pendingScene_;
  std::string sceneName_;
  int sceneLoads_ = 0;

  friend class GameObject;
  friend class Transform;
};

// The current engine's scene's T (made on first ask): cache it where it is read often.
template <class T>
[[nodiscard]] T& SceneService() {
  return Engine::current().sceneServices().Get<T>();
}

}  // namespace sw
