#pragma once

#include <cstdint>

/// Game time, in seconds.
namespace cs::Clock {

/// The scaled length of this frame, or of the step during a physics step.
float Delta();
float UnscaledDelta();
/// Scaled time since the engine started.
float Now();
float UnscaledNow();
/// Scaled time since the scene was loaded.
float SceneTime();

float Scale();
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);

}  // namespace cs::Clock
