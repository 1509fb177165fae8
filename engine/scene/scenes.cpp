/*
 * Keeps the register of scenes and carries out the changes between them. A request only fills the
 * one pending slot. SceneLoader::EnterPending polls that slot and, once preparation is over and
 * the load is not held, clears the old scene and builds the new one. The shared SceneLoad brings
 * progress to the caller and the caller's hold back here.
 */
#include "engine/scene/scenes.h"

#include <future>

#include "engine/platform/log.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/stage.h"
#include "engine/scene/timeline.h"

namespace cs {
namespace {

using Scenes::Definition;

constexpr float kReady = 0.9f;

struct PendingLoad {
  Definition scene;
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
  std::future<void> preparation{};
};

struct State {
  std::vector<Definition> scenes;
  Definition active;
  std::optional<PendingLoad> pending;
  bool background = false;
  std::function<void()> betweenScenes;
};
RunState<State> state;

template <class Value>
const Definition* Lookup(auto Definition::*field, const Value& value) {
  for (const Definition& scene : state->scenes) {
    if (scene.*field == value) return &scene;
  }
  return nullptr;
}

template <class Value>
const Definition* Require(auto Definition::*field, const Value& value) {
  const Definition* scene = Lookup(field, value);
  if (!scene) Log::Error("Unknown scene \"", value, "\"");
  return scene;
}

std::shared_ptr<SceneLoad> Request(const Definition* scene, bool asynchronous) {
  // An unknown scene yields a status that stays at progress 0 and is not completed here, so
  // callers need no null check.
  if (!scene) return std::make_shared<SceneLoad>();
  // A bar that is full may ask again in every frame.
  if (asynchronous && state->pending && state->pending->scene.name == scene->name) return state->pending->status;
  // Replaces an earlier request, whose status then stays unfinished. If that one was preparing on
  // another thread, destroying its future waits for it.
  PendingLoad& load = state->pending.emplace(PendingLoad{*scene});
  if (asynchronous && scene->prepare && state->background) {
    // Emptying `prepare` keeps Enter from running it a second time.
    load.preparation = std::async(std::launch::async, std::exchange(load.scene.prepare, {}));
  }
  return load.status;
}

bool IsPrepared(PendingLoad& load) {
  if (!load.preparation.valid()) return true;
  if (load.preparation.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // get() rethrows what the preparation threw and leaves the future invalid, so later calls return
  // at the first test.
  Guarded(nullptr, [&] { load.preparation.get(); });
  return true;
}

void Enter(const Definition& scene) {
  Stage::Get().Clear(false);
  Timeline::Get().BeginScene();
  state->betweenScenes();
  state->active = scene;
  if (scene.prepare) Guarded(nullptr, scene.prepare);
  Stage::Get().BuildAsleep(scene.build);
}

}  // namespace

void Scenes::Register(Definition scene) {
  std::erase_if(state->scenes, [&](const Definition& old) { return old.name == scene.name; });
  state->scenes.push_back(std::move(scene));
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const Definition& scene : state->scenes) names.push_back(scene.name);
  return names;
}

bool Scenes::Exists(std::string_view name) { return Lookup(&Definition::name, name); }
void Scenes::Load(std::string_view name) { Request(Require(&Definition::name, name), false); }
void Scenes::Load(int index) { Request(Require(&Definition::index, index), false); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  return Request(Require(&Definition::name, name), true);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) { return Request(Require(&Definition::index, index), true); }

void Scenes::LoadNow(std::string_view name) {
  // A plain Load starts no thread and its fresh status is not held, so EnterPending enters at
  // once.
  Load(name);
  SceneLoader::EnterPending();
}

const std::string& Scenes::ActiveName() { return state->active.name; }
void Scenes::Build(const std::function<void()>& build) { Stage::Get().BuildAsleep(build); }

void SceneLoader::Start(bool background, std::function<void()> betweenScenes) {
  state->background = background;
  state->betweenScenes = std::move(betweenScenes);
}

void SceneLoader::EnterPending() {
  if (!state->pending) return;
  SceneLoad& status = *state->pending->status;
  const bool prepared = IsPrepared(*state->pending);
  // Until then progress creeps towards 0.855, short of kReady: from 0, a delta of 0.1 gives
  // 0.0855.
  status.progress = prepared ? kReady : Lerp(status.progress, 0.95f * kReady, Clock::UnscaledDelta());
  if (!prepared || status.held) return;
  // The slot is emptied first, so a load requested while the new scene is built stays pending for
  // the next call.
  const PendingLoad load = *std::exchange(state->pending, std::nullopt);
  Enter(load.scene);
  *load.status = {.progress = 1, .done = true};
}

// Destroying a future from std::async blocks until its task has finished, which provides the wait.
void SceneLoader::Abandon() { state->pending.reset(); }

}  // namespace cs
