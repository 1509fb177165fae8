/*
 * Turns a collider and a scale into a kind, a middle and half extents, and later into a Bullet
 * shape. The constructor only measures; where there is nothing to measure the extent stays
 * negative, which IsEmpty reads. Solid() makes the Bullet shape on its first call and keeps it.
 * That shape has its origin at m_center, so an object's pose must go through PoseOn before it
 * suits the shape or BoundsAt.
 */
#include "engine/physics/sim/shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/sim/geometry.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain.h"

namespace cs::sim {
namespace {

constexpr float kThinnest = 0.005f;
constexpr float kHullMargin = 0.01f;

}  // namespace

// Bullet's mesh shape points into these lists instead of copying them. Members are destroyed from
// last to first, so the shape goes before what it reads.
struct Shape::Built {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btCollisionShape> solid;
};

Shape::Shape(const Collider& collider, Vec3 scale, bool solid) : m_scale(scale), m_solid(solid) {
  const Vec3 stretch = glm::abs(scale);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    m_center = box->center * scale;
    // A negative scale mirrors the centre but not the extent: size 2 at scale -3 gives an extent
    // of 3.
    m_extent = glm::max(glm::abs(box->size) * stretch / 2.f, kThinnest);
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    m_kind = Kind::Sphere;
    m_center = sphere->center * scale;
    m_extent = Vec3(std::max(sphere->radius * std::max({stretch.x, stretch.y, stretch.z}), kThinnest));
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    MeasureCapsule(*capsule);
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    MeasureMesh(*mesh);
  } else if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider)) {
    MeasureTerrain(*terrain);
  }
  // NaN or infinity in either vector makes the shape empty.
  if (!IsFinite(m_center + m_extent)) m_extent = Vec3(-1);
}

Shape::~Shape() = default;

void Shape::MeasureCapsule(const CapsuleCollider& capsule) {
  const Vec3 stretch = glm::abs(m_scale);
  m_kind = Kind::Capsule;
  m_axis = std::clamp(capsule.axis, 0, 2);
  m_center = capsule.center * m_scale;
  const float across = std::max(stretch[(m_axis + 1) % 3], stretch[(m_axis + 2) % 3]);
  m_extent = Vec3(std::max(capsule.radius * across, kThinnest));
  // Half the height is at least the radius, so BuildCapsule gets no negative shaft.
  m_extent[m_axis] = std::max(capsule.height * stretch[m_axis] / 2, m_extent[m_axis]);
}

void Shape::MeasureMesh(const MeshCollider& collider) {
  m_kind = m_solid || collider.convex ? Kind::Hull : Kind::Triangles;
  m_mesh = collider.mesh;
  if (!m_mesh || m_mesh->TriangleCount() == 0) return;
  Bounds bounds;
  for (const Vec3& position : m_mesh->positions) bounds.Add(position * m_scale);
  m_center = bounds.Center();
  m_extent = glm::max(bounds.Size() / 2.f, kThinnest);
}

void Shape::MeasureTerrain(const TerrainCollider& collider) {
  m_kind = Kind::Terrain;
  m_terrain = collider.data;
  if (!m_terrain || m_terrain->resolution < 2) return;
  const auto [lowest, highest] = std::ranges::minmax(m_terrain->heights);
  m_center = Vec3(m_terrain->size, lowest + highest, m_terrain->size) / 2.f;
  // The extra 1 leaves half a unit above and below, so flat ground has thickness too: heights 0 to
  // 10 give a middle of 5 and an extent of 5.5.
  m_extent = Vec3(m_terrain->size, highest - lowest + 1, m_terrain->size) / 2.f;
}

bool Shape::Suits(Vec3 scale, bool solid) const {
  // `solid` only changes how a mesh is built, so shapes without one ignore it.
  return LengthSquared(scale - m_scale) < 1e-9f && (solid == m_solid || !m_mesh);
}

Vec3 Shape::UnitInertia() const {
  const Vec3 squared = m_extent * m_extent;
  const Vec3 spread(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y);
  // In half extents a box has (y² + z²) / 3 about x, and a sphere 2r² / 5. The other kinds count
  // as their box.
  return spread / (m_kind == Kind::Sphere ? 5.f : 3.f);
}

Pose Shape::PoseOn(const Pose& object) const { return Combine(object, {m_center}); }

Bounds Shape::BoundsAt(const Pose& pose) const {
  if (IsEmpty()) return {};
  if (m_kind == Kind::Sphere) return {pose.position - m_extent, pose.position + m_extent};
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const Vec3 reach = glm::abs(axes[0]) * m_extent.x + glm::abs(axes[1]) * m_extent.y + glm::abs(axes[2]) * m_extent.z;
  return {pose.position - reach, pose.position + reach};
}

Vec3 Shape::Vertex(std::size_t index) const { return m_mesh->positions[index] * m_scale - m_center; }

// Not for an empty shape: the mesh and terrain builders read their data without checking for null.
const btCollisionShape& Shape::Solid() const {
  if (m_built) return *m_built->solid;
  m_built = std::make_unique<Built>();
  switch (m_kind) {
    case Kind::Box:
      m_built->solid = std::make_unique<btBoxShape>(ToBullet(m_extent));
      break;
    case Kind::Sphere:
      m_built->solid = std::make_unique<btSphereShape>(m_extent.x);
      break;
    case Kind::Capsule:
      BuildCapsule();
      break;
    case Kind::Hull:
      BuildHull();
      break;
    case Kind::Triangles:
      BuildTriangles();
      break;
    case Kind::Terrain:
      BuildTerrain();
      break;
  }
  return *m_built->solid;
}

void Shape::BuildCapsule() const {
  const float radius = m_extent[(m_axis + 1) % 3];
  // Bullet measures a capsule between the centres of its caps: height 2 and radius 0.5 give a
  // shaft of 1.
  const float shaft = 2 * (m_extent[m_axis] - radius);
  if (m_axis == 0) m_built->solid = std::make_unique<btCapsuleShapeX>(radius, shaft);
  if (m_axis == 1) m_built->solid = std::make_unique<btCapsuleShape>(radius, shaft);
  if (m_axis == 2) m_built->solid = std::make_unique<btCapsuleShapeZ>(radius, shaft);
}

void Shape::BuildHull() const {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  // `false` puts off the bounds, which are worked out once after the last point.
  for (std::size_t i = 0; i < m_mesh->positions.size(); ++i) hull->addPoint(ToBullet(Vertex(i)), false);
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  m_built->solid = std::move(hull);
}

void Shape::BuildTriangles() const {
  auto& [vertices, indices, triangles, solid] = *m_built;
  vertices.reserve(m_mesh->positions.size());
  for (std::size_t i = 0; i < m_mesh->positions.size(); ++i) vertices.push_back(Vertex(i));
  indices.assign(m_mesh->indices.begin(), m_mesh->indices.end());
  // An odd number of negative axes turns the triangles inside out, and rays skip back faces.
  // Swapping two corners turns them back and keeps each triangle's number, which UvAt relies on.
  if (const bool mirrored = m_scale.x * m_scale.y * m_scale.z < 0; mirrored) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
  triangles = std::make_unique<btTriangleIndexVertexArray>(m_mesh->TriangleCount(), indices.data(), 3 * sizeof(int),
                                                           int(vertices.size()), &vertices[0].x, sizeof(Vec3));
  // Must come before the shape is made, whose constructor would otherwise walk the vertices for
  // their bounds.
  triangles->setPremadeAabb(ToBullet(-m_extent), ToBullet(m_extent));
  solid = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

void Shape::BuildTerrain() const {
  const int samples = m_terrain->resolution;
  constexpr int kUpAxis = 1;
  // Bullet keeps a pointer to the heights, which m_terrain holds alive. It centres the field
  // midway between the two limits given, which is m_center.y.
  m_built->solid = std::make_unique<btHeightfieldTerrainShape>(
      samples, samples, m_terrain->heights.data(), m_center.y - m_extent.y, m_center.y + m_extent.y, kUpAxis, false);
  m_built->solid->setLocalScaling({m_terrain->CellSize(), 1, m_terrain->CellSize()});
}

}  // namespace cs::sim
