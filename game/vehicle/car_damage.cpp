/*
 * Turns collisions into sparks, sound, camera shake and dented meshes, and later eases the dents
 * out again. The undented vertices are copied per mesh, and originalMeshData and
 * deformableMeshFilters belong together by index, so neither list may change without the other.
 * Dents are measured against that copy, which limits their depth and gives the repair its goal. A
 * dent clears repaired; once repairNow is set, Damage works on each frame until every mesh it can
 * still match is back in shape.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/core/player/car_physics.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/impact.h"

namespace cs {
namespace {

constexpr float kDentPerSpeed = 1.f / 50;   // metres for each m/s
constexpr float kCrumpleDepth = 1.f / 500;  // metres
constexpr float kRepairRate = 2;            // a second

/// A direction that looks random but is the same for vertices in the same place, so that seams stay shut.
Vec3 Crumple(Vec3 vertex) {
  return Normalized(Vec3(std::sin(1000 * vertex.y), std::sin(1000 * vertex.z), std::sin(100 * vertex.x)));
}

void Reshape(MeshRenderer& filter, std::vector<Vec3> vertices) {
  if (vertices == filter.mesh->positions) return;
  Mesh& mesh = filter.OwnMesh();
  mesh.positions = std::move(vertices);
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  mesh.Changed();
}

}  // namespace

void Quorv1_CarControllerV3::OnCollisionEnter(const Collision& collision) {
  // The empty check also protects contacts.front() below.
  if (collision.contacts.empty() || Length(collision.relativeVelocity) < minimumCollisionForce) return;
  // A car that rides on what it is parented to does not crash into its carrier.
  const bool onCarrier = collision.own && Object().Parent() == &collision.own->Object();
  // Holds back only the sound and the carPhysics call; sparks, dents and camera shake follow for a
  // carrier too.
  if (!crashClips().empty() && !onCarrier) {
    PlayCrashSound();
    if (carPhysics) carPhysics->NewCarDamage();
  }
  CollisionParticles(collision.contacts.front().point);
  if (useDamage) Dent(collision);
  if (!AIController) ShakeCamera(collision);
}

void Quorv1_CarControllerV3::CreateSparkPool() {
  allContactParticles = Object().AddChild("All Contact Particles");
  // Without a template the pool stays empty, and CollisionParticles then has nothing to play.
  if (!contactSparkle()) return;
  for (int i = 0; i < maximumContactSparkle; ++i) {
    contactSparkeList.push_back(Instantiate(contactSparkle(), *allContactParticles).Get<ParticleSystem>());
  }
}

void Quorv1_CarControllerV3::CollisionParticles(Vec3 contactPoint) {
  for (const Ref<ParticleSystem>& sparks : contactSparkeList) {
    if (sparks->IsPlaying()) return;
    sparks->Object().SetPosition(contactPoint);
    sparks->Play();
  }
}

// A list filled in beforehand is taken as it is. Otherwise it collects the meshes outside the four
// wheels, since a dented wheel would no longer look round as it turns.
void Quorv1_CarControllerV3::DamageInit() {
  if (deformableMeshFilters.empty()) {
    const std::array wheels{FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                            RearRightWheelTransform};
    Object().ForEach<MeshRenderer>([&](MeshRenderer& filter) {
      const auto holdsIt = [&](const Ref<SceneObject>& wheel) { return wheel && filter.Object().IsUnder(*wheel); };
      if (filter.mesh && std::ranges::none_of(wheels, holdsIt)) deformableMeshFilters.emplace_back(filter);
    });
  }
  LoadOriginalMeshData();
}

// Has to run while the meshes are undented, because whatever shape it copies becomes the one that
// repairs return to.
void Quorv1_CarControllerV3::LoadOriginalMeshData() {
  originalMeshData.clear();
  for (const Ref<MeshRenderer>& filter : deformableMeshFilters) originalMeshData.push_back({filter->mesh->positions});
}

void Quorv1_CarControllerV3::Dent(const Collision& collision) {
  const Impact impact = SidewaysImpact(collision, Object().Up());
  // A second threshold, on the strength that SidewaysImpact reports, so a hit that made sparks may
  // still leave no dent.
  if (impact.Strength() < minimumCollisionForce) return;

  repaired = false;
  // With a damageMultiplier of 1, an impact of 10 m/s gives a push of 0.2 m before distance and
  // squareness reduce it.
  localVector = Object().DirectionToLocal(impact.velocity) * (damageMultiplier * kDentPerSpeed);
  // Covers a car whose useDamage was switched on after OnCreate.
  if (originalMeshData.empty()) DamageInit();
  for (std::size_t i = 0; i < originalMeshData.size(); ++i) {
    if (const Ref<MeshRenderer>& filter = deformableMeshFilters[i]) {
      DeformMesh(*filter, originalMeshData[i].meshVerts, collision, impact.squareness);
    }
  }
}

void Quorv1_CarControllerV3::DeformMesh(MeshRenderer& filter, const std::vector<Vec3>& original,
                                        const Collision& collision, float squareness) {
  std::vector<Vec3> vertices = filter.mesh->positions;
  if (vertices.size() != original.size()) return;  // it has been given another mesh since
  for (const ContactPoint& contact : collision.contacts) {
    const Vec3 point = filter.Object().PointToLocal(contact.point);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      Vec3& vertex = vertices[i];
      // The push fades evenly with distance: with a radius of 0.5 m, a vertex 0.1 m from the
      // contact gets 0.8 of it, and one at 0.5 m or beyond is left alone.
      const float closeness = (damageRadius - Distance(point, vertex)) / damageRadius;
      if (closeness <= 0) continue;
      vertex += localVector * (closeness * squareness) + Crumple(vertex) * (randomizeVertices * kCrumpleDepth);
      // Limits the total shift from the undented place, so repeated hits cannot stretch a mesh
      // without end. A maximumDamage of 0 lifts the limit.
      if (maximumDamage > 0) vertex = original[i] + ClampLength(vertex - original[i], maximumDamage);
    }
  }
  Reshape(filter, std::move(vertices));
}

void Quorv1_CarControllerV3::Damage() {
  if (repaired || !repairNow) return;
  // Assumed done until a vertex proves otherwise. Meshes that are gone or have been swapped are
  // skipped and so cannot hold the repair open.
  repaired = true;
  for (std::size_t mesh = 0; mesh < originalMeshData.size(); ++mesh) {
    const Ref<MeshRenderer>& filter = deformableMeshFilters[mesh];
    const std::vector<Vec3>& original = originalMeshData[mesh].meshVerts;
    if (!filter || filter->mesh->positions.size() != original.size()) continue;
    std::vector<Vec3> vertices = filter->mesh->positions;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // Closes a share of the remaining gap: at 0.02 s a frame that is 4%, so 100 mm becomes 96
      // mm. The gap only shrinks and never quite closes, hence the small distance that counts as
      // repaired.
      vertices[i] = Lerp(vertices[i], original[i], kRepairRate * Clock::Delta());
      if (Distance(vertices[i], original[i]) >= minimumVertDistanceForDamagedMesh) repaired = false;
    }
    Reshape(*filter, std::move(vertices));
  }
  if (repaired) repairNow = false;
}

void Quorv1_CarControllerV3::ShakeCamera(const Collision& collision) {
  if (!carCamera) {
    carCamera = FindOfType<Quorv1_Camera>();
  } else if (carCamera->playerCar == &Object()) {
    carCamera->Collision(collision);
  }
}

}  // namespace cs
