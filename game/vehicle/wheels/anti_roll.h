#pragma once

namespace cs {

class Body;
class WheelCollider;

/// For one step, pushes the body at two wheels so that their suspensions even out. `stiffness` is the force, in
/// newtons, when they are a whole travel apart.
void ApplyAntiRollBar(Body& body, const WheelCollider& first, const WheelCollider& second, float stiffness);

}  // namespace cs
