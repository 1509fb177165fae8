#pragma once

namespace cs::dev {

/// Flat ground, slopes, a ramp and a wall, with the selected car, its controls and an AI car on a circuit.
void BuildTestPad();
/// A yard with cars to walk up to, drive by keyboard, tune and film.
void BuildWorkshop();
/// "DevTools", the open world under the makers' overlays, and "DevTools/TestCar", a car on bare engine wheels.
void RegisterDevTools();
/// "DevTools/Bench": the small effects, loading bars and quality pieces side by side, each doing its job.
void RegisterBench();

}  // namespace cs::dev
