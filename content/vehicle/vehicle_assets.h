#pragma once

namespace cs {

/// The vehicle settings, the ground materials and the tuning panel's wheels.
void RegisterVehicleAssets();

}  // namespace cs
