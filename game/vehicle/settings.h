#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "game/vehicle/lazy_asset.h"

namespace cs {

/// The one asset that every vehicle component reads, live: behaviour, controls, templates and shared sounds.
struct Quorv1_Settings {
  enum class BehaviorType { Simulator, Racing, SemiArcade, Drift, Fun, Custom };
  enum class ControllerType { Keyboard, Mobile, Custom };
  enum class Units { KMH, MPH };
  enum class UIType { UI, AltUI, None };

  static constexpr auto kPath = "QuorvAssets/Quorv1_Settings";
  /// Null while the resource is missing.
  static const std::shared_ptr<Quorv1_Settings>& Instance() { return LoadOnce(instance, kPath); }

  // Simulation.
  bool overrideFixedTimeStep = true;
  float fixedTimeStep = 0.02f;                          // seconds
  float maxAngularVelocity = 6;                         // rad/s
  BehaviorType behaviorType = BehaviorType::Simulator;  // a car takes its preset once, when it is created
  bool useAutomaticGear = true;
  bool runEngineOnCreation = true;
  bool keepEnginesAlive = true;
  bool autoReverse = true;
  bool autoReset = true;
  bool useTelemetry = false;

  // Keyboard.
  ControllerType controllerType = ControllerType::Keyboard;
  std::string verticalInput = "Vertical";
  std::string horizontalInput = "Horizontal";
  Key handbrakeKB = Key::Space;
  Key startEngineKB = Key::I;
  Key lowBeamHeadlightsKB = Key::L;
  Key highBeamHeadlightsKB = Key::K;
  Key rightIndicatorKB = Key::E;
  Key leftIndicatorKB = Key::Q;
  Key hazardIndicatorKB = Key::Z;
  Key shiftGearUp = Key::LeftShift;
  Key shiftGearDown = Key::LeftControl;
  Key NGear = Key::N;
  Key boostKB = Key::F;
  Key changeCameraKB = Key::C;
  Key enterExitVehicleKB = Key::E;

  // Touch controls and dashboard.
  bool useAccelerometerForSteering = false;
  bool useSteeringWheelForSteering = false;
  float UIButtonSensitivity = 3;  // input a second, while held
  float UIButtonGravity = 5;      // input a second, once released
  float gyroSensitivity = 2;
  Units units = Units::KMH;
  UIType uiType = UIType::UI;

  // Looks.
  bool useLightsAsVertexLights = true;
  bool useLightProjectorForLightingEffect = false;
  bool dontUseAnyParticleEffects = false;
  bool dontUseChassisJoint = false;
  bool dontUseSkidmarks = false;
  Template contactParticles;
  Template chassisJoint;
  Template skidmarksManager;
  Template projector;
  LayerMask projectorIgnoreLayer = 0;

  // Sounds.
  std::vector<AudioClipPtr> gearShiftingClips, crashClips, blowoutClip;
  AudioClipPtr reversingClip, windClip, brakeClip, indicatorClip, NOSClip, turboClip;
  bool useSharedAudioSources = true;
  float maxGearShiftingSoundVolume = 0.25f;
  float maxCrashSoundVolume = 1;
  float maxWindSoundVolume = 0.1f;
  float maxBrakeSoundVolume = 0.1f;

 private:
  static inline RunState<std::shared_ptr<Quorv1_Settings>> instance;
};

/// Gives a component its cached way to the settings asset.
class ReadsVehicleSettings {
 protected:
  Quorv1_Settings& QuorvSettings() const { return *QuorvSettingsInstance; }

 private:
  LazyAsset<Quorv1_Settings> QuorvSettingsInstance;
};

}  // namespace cs
