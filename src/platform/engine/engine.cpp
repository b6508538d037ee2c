/*
 * Drives the scene's life: each frame advances the clocks, then hands control in a fixed order to
 * systems, component hooks, coroutines, delayed calls and destruction. Work waiting for its moment
 * sits in plain vectors (starts, routines, invokes, destroys) that hooks may append to while they
 * are being walked, so the walks go by index and finished entries are emptied first and erased
 * afterwards. Objects enter play through Register, which lists their components by hook, and only
 * then run creation hooks. A scene change builds the new tree before the old one is torn down.
 */
#include "platform/engine/engine.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine_caches.h"
#include "platform/engine/load_context.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/scene_manager.h"

namespace sw {
namespace {

// Set by the constructor and cleared as the destructor's last step, so hooks run during teardown
// can still reach the engine.
Engine* gCurrent = nullptr;
// Due times are sums of float seconds; this keeps rounding from costing a whole frame.
constexpr double kDueSlack = 1e-5;
constexpr size_t kListRoom = 64;

// The given path wins, then the environment variable, then the built-in default. A variable set to
// an empty string counts as unset.
std::filesystem::path ResolveContentDir(const std::filesystem::path& given) {
  if (!given.empty()) return given;
  if (const char* env = std::getenv("STACKWAY_CONTENT_DIR"); env && *env) return env;
  return STACKWAY_DEFAULT_CONTENT_DIR;
}

// A missing file only warns and a LoadError is logged; either way the engine starts with default
// settings.
ProjectSettings LoadProject(const std::filesystem::path& contentDir) {
  auto file = contentDir / "project.json";
  if (!std::filesystem::exists(file)) {
    Debug::LogWarning(fmt::format("no project settings at {}; using defaults", file.string()));
    return {};
  }
  try {
    return ProjectSettings::Load(file);
  } catch (const LoadError& e) {
    Debug::LogError(e.what());
    return {};
  }
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(options),
      contentDir_(ResolveContentDir(options.contentDir)),
      caches_(std::make_unique<Caches>()) {
  if (gCurrent) std::abort();  // one engine at a time: the static facades reach it
  gCurrent = this;
  project_ = LoadProject(contentDir_);
  time_.fixedDeltaTime = project_.physicsStep;
  // Room for what a level has in flight at once, so that play does not grow these lists.
  routines_.reserve(kListRoom);
  invokes_.reserve(kListRoom);
  delayedDestroys_.reserve(kListRoom);
  destroyQueue_.reserve(kListRoom);
  destroyBatch_.reserve(kListRoom);
  pendingStarts_.reserve(kListRoom);
}

// Scene objects go first, then persistent roots; a root's children go with its tree. Coroutine
// frames are destroyed while the objects they may refer to still exist.
Engine::~Engine() {
  UnloadScene();
  // Persistent objects go last, with their hooks.
  for (auto& o : objects_)
    if (o && o->registered_ && !o->destroyed() && !o->transform().parent()) DestroyTree(*o);
  sceneServices_.Clear();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  objects_.clear();
  caches_.reset();
  gCurrent = nullptr;
}

Engine& Engine::current() {
  if (!gCurrent) std::abort();
  return *gCurrent;
}

bool Engine::exists() {
  return gCurrent != nullptr;
}

// The stable sort keeps systems of equal order in the sequence they were added.
void Engine::AddSystem(System* system) {
  systems_.push_back(system);
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](System* a, System* b) { return a->order() < b->order(); });
}

void Engine::RemoveSystem(System* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

GameObject* Engine::NewObject(std::string name, bool isTemplate) {
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), isTemplate));
  GameObject* raw = go.get();
  raw->engineIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  return raw;
}

// Records the slot of the component in each list it joins, so Unlist finds it without a search.
// The kind must be stamped before this call, since it decides which hook lists apply.
void Engine::RegisterComponent(Component& c) {
  c.engineIndex_ = components_.size();
  components_.push_back(&c);
  if (c.kind().hasFrame) {
    c.frameSlot_ = frameHooks_.size();
    frameHooks_.push_back(&c);
  }
  if (c.kind().hasPhysicsStep) {
    c.physicsStepSlot_ = physicsStepHooks_.size();
    physicsStepHooks_.push_back(&c);
  }
}

void Engine::Unlist(Component& c) {
  auto drop = [&c](std::vector<Component*>& list, size_t slot) {
    // The identity check matters: a component without a hook keeps slot 0 for that list, which may
    // belong to another component. The entry is nulled, not erased, so loops under way and the
    // other recorded slots stay valid.
    if (slot < list.size() && list[slot] == &c) list[slot] = nullptr;
  };
  drop(components_, c.engineIndex_);
  drop(frameHooks_, c.frameSlot_);
  drop(physicsStepHooks_, c.physicsStepSlot_);
  needsCompaction_ = true;
}

void Engine::QueueStart(Component& c) {
  pendingStarts_.push_back(Ref<Component>(&c));
  startsQueued_ = true;
}

void Engine::Activate(GameObject& root) {
  Register(root);
  if (root.activeInHierarchy()) root.ActivateSubtree();
}

// Marks and lists the whole tree before activity is refreshed from the root, so no part of it is
// still unregistered at that point.
void Engine::Register(GameObject& root) {
  std::vector<GameObject*> all = TreeOf(root);
  for (GameObject* go : all) {
    go->registered_ = true;
    for (auto& c : go->components_)
      RegisterComponent(*c);
  }
  GiveBack(std::move(all));
  root.RefreshActivity();
}

void Engine::Frame() {
  Frame(options_.frameTime);
}

void Engine::Frame(double realSeconds) {
  time_.frameCount++;
  time_.realtime += realSeconds;
  time_.unscaledDeltaTime = static_cast<float>(realSeconds);
  // Only game time is capped and scaled. With the default cap, a 2 second stall at scale 1
  // advances game time by a third of a second, while realtime and unscaledTime take the full 2
  // seconds.
  double gameStep = std::min(realSeconds, options_.maxFrameTime) * time_.timeScale;
  time_.deltaTime = static_cast<float>(gameStep);
  time_.time += gameStep;
  time_.unscaledTime += realSeconds;

  ApplyPendingScene();
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->BeginFrame();
  RunStarts();

  // What is left after the steps carries over. With a step of 0.02 and frames of 1/60, the first
  // frame holds about 0.0167 and runs no step; the second holds about 0.0333, runs one and leaves
  // about 0.0133, a stepFraction near 0.67.
  accumulator_ += gameStep;
  const double step = time_.fixedDeltaTime;
  // A small tolerance keeps float drift from dropping a step that is due.
  while (accumulator_ + 1e-9 >= step && step > 0) {
    accumulator_ -= step;
    PhysicsStepOnce();
  }
  time_.stepFraction = step > 0 ? static_cast<float>(std::clamp(accumulator_ / step, 0.0, 1.0)) : 0;

  // Components queued during the physics steps get OnStart here, in time for this frame's OnFrame.
  RunStarts();
  FrameHooks();
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->Frame();
  ResumeRoutines(false);
  RunInvokes();
  // Due targets only move to the destroy queue; ProcessDestroys handles them after Render, at the
  // end of the frame.
  for (auto& d : delayedDestroys_) {
    if (d.target && d.due <= time_.time + kDueSlack) {
      if (Object* o = d.target.get()) destroyQueue_.push_back(Ref<Object>(o));
      d.target.reset();
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->LateFrame();
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->Render();
  ProcessDestroys();
  Compact();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i)
    Frame();
}

// Tests before each frame and once more after the last, so maxFrames of 0 runs nothing and just
// reports the condition.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void Engine::RunStarts() {
  // A waiting component becomes ready only as it is queued again (enabled, activated or
  // attached), so a pass with nothing queued since the last one would start nothing.
  if (!startsQueued_) return;
  // Cleared before the walk, so a start queued during it raises the flag again and the next pass
  // is not skipped.
  startsQueued_ = false;
  // Starting may queue more starts (a Start that creates objects); those run in this pass too.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c || c->started_) {
      pendingStarts_[i].reset();
      continue;
    }
    if (c->isActiveAndEnabled()) {
      // Marked and emptied before the hook runs: a duplicate entry for the same component is then
      // dropped by the started_ test. Components not yet active keep their entry and wait.
      c->started_ = true;
      pendingStarts_[i].reset();
      c->OnStart();
    }
  }
  std::erase_if(pendingStarts_, [](const Ref<Component>& r) { return !r.wasSet(); });
}

// The flag covers hooks, systems and routines alike. Hooks run before the systems' step, so the
// systems see what the hooks changed in this same step.
void Engine::PhysicsStepOnce() {
  time_.inPhysicsStep = true;
  time_.physicsSteps++;
  time_.fixedTime += time_.fixedDeltaTime;
  // Components registered by a hook wait for the next step.
  size_t count = physicsStepHooks_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = physicsStepHooks_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->OnPhysicsStep();
  }
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->PhysicsStep(time_.fixedDeltaTime);
  ResumeRoutines(true);
  time_.inPhysicsStep = false;
}

void Engine::FrameHooks() {
  // Components registered by a hook during this walk land past the count and get their first
  // OnFrame next frame at the earliest.
  size_t count = frameHooks_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = frameHooks_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->OnFrame();
  }
}

// Takes the coroutine over from the Routine and runs it at once up to its first wait. One that
// finishes in that run is destroyed here and never listed.
void Engine::StartRoutine(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  if (!owner.gameObject().activeInHierarchy()) {
    h.destroy();  // a routine cannot start on an inactive object
    return;
  }
  h.resume();
  if (h.done()) {
    h.destroy();
    return;
  }
  routines_.push_back({h, Ref<Component>(&owner)});
}

// Leaves emptied entries in place, so indexes held by a ResumeRoutines pass stay right; that pass
// erases them at its end.
void Engine::StopRoutines(const Component& owner) {
  for (auto& r : routines_) {
    if (r.handle && r.owner.rawTarget() == &owner) {
      r.handle.destroy();
      r.handle = {};
    }
  }
}

// Called with true inside a physics step and with false once per frame. A routine whose owner is
// gone is destroyed without being resumed.
void Engine::ResumeRoutines(bool physicsPoint) {
  // Only routines that were waiting before this pass began; new waits are seen next time.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& r = routines_[i];
    if (!r.handle) continue;
    if (!r.owner) {
      r.handle.destroy();
      r.handle = {};
      continue;
    }
    auto& p = r.handle.promise();
    bool due = false;
    switch (p.wait) {
      case WaitKind::PhysicsStep:
        due = physicsPoint;
        break;
      case WaitKind::Frame:
        // The stamp test keeps a wait from ending in the frame it is stamped with: one stamped 10
        // comes due in frame 11 at the earliest.
        due = !physicsPoint && time_.frameCount > p.stamp;
        break;
      case WaitKind::GameSeconds:
        due = !physicsPoint && time_.frameCount > p.stamp && time_.time + kDueSlack >= p.until;
        break;
      case WaitKind::RealSeconds:
        due = !physicsPoint && time_.frameCount > p.stamp && time_.realtime + kDueSlack >= p.until;
        break;
      case WaitKind::None:
        due = !physicsPoint;
        break;
    }
    if (!due) continue;
    Routine::Handle h = r.handle;
    h.resume();
    // The vector may have grown while the routine ran; re-find the entry by index.
    if (h.done() && routines_[i].handle == h) {
      h.destroy();
      routines_[i].handle = {};
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

// The due time is in scaled game time. A delay of 0 asked for in OnFrame runs later in the same
// frame; asked for by an invoked method, it falls past the count in RunInvokes and runs next
// frame.
void Engine::InvokeLater(Component& target, std::string method, float delay) {
  invokes_.push_back({Ref<Component>(&target), std::move(method), time_.time + delay});
}

void Engine::CancelInvokes(const Component& target) {
  for (auto& inv : invokes_)
    if (inv.target.rawTarget() == &target) inv.target.reset();
}

bool Engine::HasInvokes(const Component& target) const {
  for (auto& inv : invokes_)
    if (inv.target && inv.target.get() == &target) return true;
  return false;
}

void Engine::RunInvokes() {
  size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!invokes_[i].target || invokes_[i].due > time_.time + kDueSlack) continue;
    Component* target = invokes_[i].target.get();
    // The name is moved out and the entry emptied before the call, since the method may queue
    // another invoke and move the vector. It also means HasInvokes no longer counts this call
    // while it runs.
    std::string method = std::move(invokes_[i].method);
    invokes_[i].target.reset();
    if (!CallMethod(*target, method))
      Debug::LogError(
          fmt::format("cannot call '{}' on {}: no such method", method, target->name()));
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.target; });
}

// Roots are gathered first because destroy hooks may change the object list, and each is tested
// again because an earlier root's hooks may have destroyed it. Unregistered objects are passed
// over, which is how a newly built scene survives the unloading of the old one.
void Engine::UnloadScene() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o && o->registered_ && !o->destroyed() && !o->persistent_ && !o->transform().parent())
      roots.push_back(o.get());
  for (GameObject* r : roots)
    if (!r->destroyed()) DestroyTree(*r);
  ProcessDestroys();
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
  Compact();
  sceneServices_.Clear();
}

// Building comes first, so a LoadError returns with the old scene still in place. Registration of
// every root precedes activation of any, so a creation hook can find objects under later roots.
Expected<> Engine::LoadSceneNow(const std::string& name) {
  std::vector<GameObject*> roots;
  try {
    roots = SceneLoader::BuildScene(name);
  } catch (const LoadError& e) {
    Debug::LogError(fmt::format("scene \"{}\" not loaded: {}", name, e.what()));
    Compact();
    return Fail(e.what());
  }
  UnloadScene();
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->SceneUnloaded();
  sceneName_ = name;
  ++sceneLoads_;
  // The new scene's physics steps fall on the same frames whatever the last scene left over, so
  // a scene plays the same after a menu, an ad or a wait of any length.
  accumulator_ = 0;
  // Every object of the scene exists before the first creation hook runs.
  for (GameObject* r : roots)
    Register(*r);
  for (GameObject* r : roots)
    if (r->activeInHierarchy()) r->ActivateSubtree();
  return {};
}

void Engine::ApplyPendingScene() {
  if (!pendingScene_) return;
  // The request is taken out before loading, so a scene requested by a hook during the load is
  // kept for the next frame instead of being cleared.
  std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  if (Expected<> loaded = LoadSceneNow(name); !loaded)
    SceneManager::ReportLoadFailure(name, loaded.error().message);
}

}  // namespace sw
