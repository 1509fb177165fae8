#pragma once

#include "engine/physics/collider.h"

namespace cs {

/// How hard a collision strikes a car.
struct Impact {
  Vec3 velocity;
  float squareness = 0;  // 1 head-on, 0 glancing

  float Strength() const { return Length(velocity) * squareness; }
};

/// The impact at the first contact, counting the less the more it comes from above or below.
inline Impact SidewaysImpact(const Collision& collision, Vec3 up) {
  const Vec3 normal = collision.contacts.at(0).normal;
  const Vec3 velocity = collision.relativeVelocity * (1 - std::abs(Dot(up, normal)));
  return {velocity, std::abs(Dot(normal, Normalized(velocity)))};
}

}  // namespace cs
