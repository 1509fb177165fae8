#pragma once

/// The engine's side of physics.
namespace cs::Simulation {

void Start();
/// After the last object is gone.
void Stop();
/// Moves the bodies on, writes their poses to the scene and makes the contact calls.
void Step(float seconds);

}  // namespace cs::Simulation
