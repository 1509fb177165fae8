/*
 * Finds where two fixtures touch, with Bullet's collision algorithms, and keeps the record of that
 * touch. FindPoints runs the algorithm with SmoothContacts as receiver, which drops or turns
 * contacts before they enter the manifold, then sets friction and bounce on the points that
 * remain. The first touch of a step is recorded there; RecordImpulse adds to it once the solver
 * has run, and reads the manifold that FindPoints left, so it must follow a call that returned
 * points.
 */
#include "engine/physics/sim/pair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/world.h"

namespace cs::sim {
namespace {

constexpr float kSeamReach = 0.35f;  // how far from a box's face a contact may still be owed to it
constexpr float kSeamSlant = 0.1f;   // of the contact's normal along that face's
// The probe for a neighbour starts 0.03 outside the face and must lie more than 0.005 deep in the
// other box, so a gap of up to nearly 0.025 still counts as a seam. The inset moves a contact on
// the very edge 0.015 inward, where an aligned neighbour covers it.
constexpr float kSeamInset = 0.015f, kSeamProbe = 0.03f, kSeamCover = 0.005f;

bool IsSceneryBox(const Fixture& fixture) { return !fixture.rigid && !fixture.isTrigger && fixture.shape->IsBox(); }

/// Whether a contact pushes out of a face of `box` that lies against another box near `slider`.
bool IsOnSeam(const Fixture& box, const Fixture& slider, Vec3 worldPoint, Vec3 worldNormal) {
  const Vec3 extent = box.shape->Extent();
  const Vec3 point = Relative(box.pose, {worldPoint}).position;
  const Vec3 normal = Inverse(box.pose.rotation) * worldNormal;
  for (int axis = 0; axis < 3; ++axis) {
    const float side = Sign(normal[axis]);
    // Extents are half sizes. On a face 1 from the middle, a contact at 0.7 is near enough and one
    // at 0.6 is not. Up to three faces may qualify for a slanted normal.
    if (normal[axis] * side < kSeamSlant || point[axis] * side < extent[axis] - kSeamReach) continue;
    Pose probe{glm::clamp(point, kSeamInset - extent, extent - kSeamInset)};
    probe.position[axis] = side * (extent[axis] + kSeamProbe);
    probe = Combine(box.pose, probe);
    // Only boxes that are paired with the slider too are looked at. The box itself is among them
    // but never matches, since the probe lies outside it.
    for (const Pair* pair : slider.pairs) {
      const Fixture& neighbour = pair->Other(slider);
      if (!IsSceneryBox(neighbour)) continue;
      const Vec3 depth = neighbour.shape->Extent() - glm::abs(Relative(neighbour.pose, probe).position);
      if (std::min({depth.x, depth.y, depth.z}) > kSeamCover) return true;
    }
  }
  return false;
}

/// Keeps a sliding body from snagging on the edges between triangles and on the seams of a wall of boxes.
class SmoothContacts : public btManifoldResult {
 public:
  SmoothContacts(const Pair& pair, const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b)
      : btManifoldResult(&a, &b), m_pair(pair) {}

  void addContactPoint(const btVector3& normal, const btVector3& pointOnB, btScalar gap) override {
    if (!m_pair.b.shape->IsConvex()) return AddFacingAsTriangle(normal, pointOnB, gap);
    // The face is covered by the neighbour, so the contact is dropped; kept, it would stop the
    // slider at an edge that is not exposed.
    if (IsSceneryBox(m_pair.b) && IsOnSeam(m_pair.b, m_pair.a, FromBullet(pointOnB), FromBullet(normal))) return;
    btManifoldResult::addContactPoint(normal, pointOnB, gap);
  }

 private:
  void AddFacingAsTriangle(const btVector3& normal, const btVector3& pointOnB, btScalar gap) {
    // Bullet hands over a mesh one triangle at a time as the second shape. The cast relies on the
    // fixture made of triangles being `b`.
    const btVector3* corners = static_cast<const btTriangleShape*>(m_body1Wrap->getCollisionShape())->m_vertices1;
    btVector3 face =
        m_body1Wrap->getWorldTransform().getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    // A triangle without area has no facing, and normalizing would divide by zero.
    if (face.length2() < 1e-12f) return;
    face.normalize();
    const btVector3 toMiddle = m_body0Wrap->getWorldTransform().getOrigin() - pointOnB;
    // Terrain faces up, even for a body that has sunk below it. Other triangles face the middle of
    // the first shape, so they hold from both sides.
    if ((m_pair.b.shape->IsTerrain() ? face.y() : face.dot(toMiddle)) < 0) face = -face;

    // Depth is measured along the new normal: 0.02 deep along a normal 60 degrees off the face
    // becomes 0.01.
    const btScalar faceGap = gap > 0 ? gap : gap * face.dot(normal);
    // Bullet finds the point on the first shape as point plus normal times gap. Shifting the point
    // on the triangle keeps that one where it was.
    btManifoldResult::addContactPoint(face, pointOnB + normal * gap - face * faceGap, faceGap);
  }

  const Pair& m_pair;
};

const SurfaceMaterial& SurfaceOf(const Fixture& fixture) {
  static const SurfaceMaterial kPlain;
  return fixture.collider.material ? *fixture.collider.material : kPlain;
}

Vec3 VelocityOf(const Fixture& fixture) { return fixture.rigid ? fixture.rigid->motion.linear : Vec3(); }

}  // namespace

bool Pair::IsTrigger() const { return a.isTrigger || b.isTrigger; }

btPersistentManifold* Pair::FindPoints() {
  Solver& solver = World::Get().solver;
  const btTransform poseA = ToBullet(a.pose), poseB = ToBullet(b.pose);
  // The shapes are placed by the fixture's pose, not by the body's, whose origin is the centre of
  // mass.
  const btCollisionObjectWrapper sideA(nullptr, &a.shape->Solid(), &solver.BodyOf(a.rigid), poseA, -1, -1);
  const btCollisionObjectWrapper sideB(nullptr, &b.shape->Solid(), &solver.BodyOf(b.rigid), poseB, -1, -1);
  // Kept from call to call, so its manifold can carry points over from one look to the next.
  if (!m_algorithm)
    m_algorithm = solver.Dispatcher().findAlgorithm(&sideA, &sideB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  SmoothContacts result(*this, sideA, sideB);
  m_algorithm->processCollision(&sideA, &sideB, btDispatcherInfo(), &result);
  m_manifold = result.getPersistentManifold();
  if (!m_manifold || m_manifold->getNumContacts() == 0) return nullptr;

  const SurfaceMaterial &surfaceA = SurfaceOf(a), &surfaceB = SurfaceOf(b);
  // One frictionless side is enough: 0 and 0.8 give 0, where the mean would be 0.4. Otherwise the
  // mean is used, so 0.2 and 0.8 give 0.5.
  const bool slick = surfaceA.friction == 0 || surfaceB.friction == 0;
  for (int i = 0; i < m_manifold->getNumContacts(); ++i) {
    btManifoldPoint& point = m_manifold->getContactPoint(i);
    point.m_combinedFriction = slick ? 0 : (surfaceA.friction + surfaceB.friction) / 2;
    point.m_combinedRestitution = (surfaceA.bounciness + surfaceB.bounciness) / 2;
  }
  // Later pieces of the step leave the record alone, so it holds the velocity and points of the
  // first touch.
  if (!touched) RecordTouch();
  return m_manifold;
}

void Pair::RecordTouch() {
  touched = true;
  relativeVelocity = VelocityOf(b) - VelocityOf(a);
  impulse = {};
  points.clear();
  for (int i = 0; i < m_manifold->getNumContacts(); ++i) {
    const btManifoldPoint& point = m_manifold->getContactPoint(i);
    points.push_back({FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
  }
}

void Pair::RecordImpulse() {
  for (int i = 0; i < m_manifold->getNumContacts(); ++i) {
    const btManifoldPoint& point = m_manifold->getContactPoint(i);
    // Adds the push along the normals, which point towards `a`; friction is left out. The sum
    // grows over the pieces of a step until RecordTouch clears it.
    impulse += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
  }
}

void Pair::ForgetPoints() {
  if (!m_algorithm) return;
  // The dispatcher owns the memory, so the destructor is called by hand before the block goes
  // back. The manifold goes with the algorithm, hence the pointer is cleared as well.
  m_algorithm->~btCollisionAlgorithm();
  World::Get().solver.Dispatcher().freeCollisionAlgorithm(std::exchange(m_algorithm, nullptr));
  m_manifold = nullptr;
}

}  // namespace cs::sim
