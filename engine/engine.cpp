/*
 * Starts the engine's systems, runs each frame in a fixed order and shuts everything down. A frame
 * takes in a pending scene, time and input, then runs the physics steps that are due, the
 * components' phases, audio and GUI. Drawing is a separate call. Settings are saved on pause as
 * well as at the end.
 */
#include "engine/engine.h"

#include "engine/animation/tween.h"
#include "engine/audio/mixer.h"
#include "engine/gui/gui_pass.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/simulation.h"
#include "engine/platform/platform.h"
#include "engine/render/lighting.h"
#include "engine/render/paintings.h"
#include "engine/render/renderer.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/stage.h"
#include "engine/scene/timeline.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui_system.h"

namespace cs {
namespace {

/// What each scene finds at its defaults.
void ResetBetweenScenes() {
  Environment::Current() = {};
  // Over 0 seconds, so the mixer takes the defaults whole on its next Advance.
  Audio::TransitionTo({}, 0);
}

void RunPhysicsSteps(Stage& stage, Timeline& time) {
  stage.interpolator.BeginSteps();
  time.inPhysicsStep = true;
  while (time.IsStepDue()) {
    time.unstepped -= time.step;
    stage.interpolator.BeginStep();
    stage.Run(Component::kPhysicsStep);
    // Components act before the bodies move; the scheduler's work after the step sees the result.
    Simulation::Step(time.step);
    stage.scheduler.RunAfterPhysicsStep();
  }
  time.inPhysicsStep = false;
  stage.interpolator.EndSteps(time.StepFraction());
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
  RunReset::RunAll();
  Timeline::Get() = {};
  Random::Shared() = Random(options.seed);
  Platform::Start(options);
  SettingsStore::Open();
  Mixer::Get().Open(options.sound);
  Simulation::Start();
  SceneLoader::Start(options.backgroundLoading, ResetBetweenScenes);
}

Engine::~Engine() {
  SceneLoader::Abandon();
  Paintings::Finish();
  // Components hear of the end while they still exist, and before the save, so settings they
  // change here are still written.
  Stage::Get().Broadcast([](Component& component) { component.OnApplicationQuit(); });
  Stage::Get().Clear(true);
  Simulation::Stop();
  SettingsStore::Save();
  SettingsStore::Settle();
  RunReset::RunAll();
}

void Engine::RunFrame(float seconds) {
  Stage& stage = Stage::Get();
  Timeline& time = Timeline::Get();

  SceneLoader::EnterPending();
  time.BeginFrame(seconds);
  InputFeed::BeginFrame(time.unscaledDelta);

  stage.RunFirstFrames();
  UiSystem::RouteInput();
  RunPhysicsSteps(stage, time);

  stage.Run(Component::kFrame);
  stage.scheduler.RunFrame();
  // Before the late phase, so components there see this frame's tweened values.
  AdvanceTweens();

  stage.Run(Component::kLateFrame);
  stage.DestroyDoomed();
  // After the late phase, when sources and camera have moved. Unscaled time keeps sounds at their
  // own speed when game time is slowed.
  Mixer::Get().Advance(time.unscaledDelta);

  GuiPass::Begin();
  stage.Run(Component::kGui, GuiPass::BeginComponent);
  GuiPass::End();
}

void Engine::Draw() {
  DrawList overlay;
  UiSystem::Draw(overlay);
  Renderer::Draw(overlay);
}

void Engine::SetPaused(bool paused) {
  if (paused) InputFeed::ReleaseAll();
  Mixer::Get().SetSuspended(paused);
  // Before the save, so that it includes what components change on a pause.
  Stage::Get().Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
  if (paused) {
    // The process may be stopped any time after this returns.
    SettingsStore::Save();
    SettingsStore::Settle();
  }
}

}  // namespace cs
