/*
 * Answers the game's ray, sphere and overlap questions. A query with usable input syncs the world,
 * takes candidates from the broadphase, filters them by layer and trigger, and puts the exact
 * question to their shapes. The four casts share one routine, in which a ray is a sphere of radius
 * 0.
 */
#include "engine/physics/physics.h"

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/world.h"

namespace cs::Physics {
namespace {

constexpr float kLongestCast = 20000;

bool IsWanted(const sim::Fixture& fixture, LayerMask layers, Triggers triggers) {
  return (layers & MaskOf(fixture.layer)) && (triggers == Triggers::Hit || !fixture.isTrigger);
}

/// Every collider's first hit, nearest first; a radius of 0 casts a ray.
std::vector<RayHit> Cast(Ray ray, float radius, float distance, LayerMask layers, Triggers triggers) {
  std::vector<RayHit> hits;
  ray.direction = Normalized(ray.direction);
  // An infinite distance becomes 20000, so that the end point checked below can be finite. NaN
  // passes through this std::min and is caught by that check.
  distance = std::min(distance, kLongestCast);
  if (!IsFinite(ray.At(distance)) || ray.direction == Vec3() || distance <= 0) return hits;

  sim::World& world = sim::World::Get();
  // Fixtures take in noted moves and changes only at a sync, so this must come before the search.
  world.Sync();
  for (sim::Fixture* fixture : world.broadphase.Along(ray, distance, radius)) {
    if (!IsWanted(*fixture, layers, triggers)) continue;
    std::optional<RayHit> hit = radius > 0 ? fixture->shape->SphereCast(fixture->pose, ray, radius, distance)
                                           : fixture->shape->Raycast(fixture->pose, ray, distance);
    if (!hit) continue;
    hit->collider = fixture->collider;
    // Candidates come oldest first, not by distance. A tie goes behind its equals: distances 5, 2,
    // 5 end as 2, 5, 5, with the older collider's 5 first.
    hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RayHit::distance), std::move(*hit));
  }
  return hits;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float distance, LayerMask layers, Triggers triggers) {
  return SphereCast(ray, 0, distance, layers, triggers);
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers, Triggers triggers) {
  const std::vector<RayHit> hits = Cast(ray, radius, distance, layers, triggers);
  if (hits.empty()) return {};
  return hits.front();
}

std::vector<RayHit> RaycastAll(const Ray& ray, float distance, LayerMask layers, Triggers triggers) {
  return Cast(ray, 0, distance, layers, triggers);
}

std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers, Triggers triggers) {
  return Cast(ray, radius, distance, layers, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
  std::vector<Ref<Collider>> inside;
  // The sum is finite only if center and radius both are, so one check covers the two.
  if (!IsFinite(center + radius)) return inside;

  sim::World& world = sim::World::Get();
  world.Sync();
  for (sim::Fixture* fixture : world.broadphase.Within(Bounds::Around(center, Vec3(2 * radius)))) {
    if (IsWanted(*fixture, layers, triggers) && fixture->shape->TouchesSphere(fixture->pose, center, radius)) {
      inside.emplace_back(fixture->collider);
    }
  }
  return inside;
}

void SetLayersCollide(int layerA, int layerB, bool collide) {
  sim::World::Get().SetLayersCollide(layerA, layerB, collide);
}

}  // namespace cs::Physics
