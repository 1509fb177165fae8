#pragma once

#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace cs {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
  Vec2 uv{};  // of a mesh collider's triangle
};

enum class Triggers { Ignore, Hit };

/// Casts see objects where they stand now, and miss a collider that they start inside. Directions need not be unit.
namespace Physics {

inline const Vec3 kGravity{0, -9.81f, 0};

std::optional<RayHit> Raycast(const Ray& ray, float distance, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::Ignore);
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers = kAllLayers,
                                 Triggers triggers = Triggers::Ignore);
/// One hit a collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float distance, LayerMask layers = kAllLayers,
                               Triggers triggers = Triggers::Ignore);
std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                         Triggers triggers = Triggers::Ignore);

/// All layers meet until told otherwise. Holds for triggers and wheels too, until the engine stops.
void SetLayersCollide(int layerA, int layerB, bool collide);

}  // namespace Physics
}  // namespace cs
