#include "engine/physics/sim/pair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/world.h"

namespace cs::sim {
namespace {

/// Turns every contact with a triangle to face the way the triangle does, so that a sliding body does not snag on
/// the edges between triangles.
class SmoothContacts : public btManifoldResult {
 public:
  SmoothContacts(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, bool upwardsOnly)
      : btManifoldResult(&a, &b), m_upwardsOnly(upwardsOnly) {}

  void addContactPoint(const btVector3& normal, const btVector3& pointOnB, btScalar gap) override {
    const btCollisionShape& shape = *m_body1Wrap->getCollisionShape();
    if (shape.getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
      return btManifoldResult::addContactPoint(normal, pointOnB, gap);

    const btVector3* corners = static_cast<const btTriangleShape&>(shape).m_vertices1;
    btVector3 face =
        m_body1Wrap->getWorldTransform().getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (face.length2() < 1e-12f) return;
    face.normalize();
    const btVector3 toMiddle = m_body0Wrap->getWorldTransform().getOrigin() - pointOnB;
    if ((m_upwardsOnly ? face.y() : face.dot(toMiddle)) < 0) face = -face;

    const btScalar faceGap = gap > 0 ? gap : gap * face.dot(normal);
    btManifoldResult::addContactPoint(face, pointOnB + normal * gap - face * faceGap, faceGap);
  }

 private:
  bool m_upwardsOnly;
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
  const btCollisionObjectWrapper sideA(nullptr, &a.shape->Solid(), &solver.BodyOf(a.rigid), poseA, -1, -1);
  const btCollisionObjectWrapper sideB(nullptr, &b.shape->Solid(), &solver.BodyOf(b.rigid), poseB, -1, -1);
  if (!m_algorithm)
    m_algorithm = solver.Dispatcher().findAlgorithm(&sideA, &sideB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  SmoothContacts result(sideA, sideB, b.shape->IsTerrain());
  m_algorithm->processCollision(&sideA, &sideB, btDispatcherInfo(), &result);
  m_manifold = result.getPersistentManifold();
  if (!m_manifold || m_manifold->getNumContacts() == 0) return nullptr;

  const SurfaceMaterial &surfaceA = SurfaceOf(a), &surfaceB = SurfaceOf(b);
  const bool slick = surfaceA.friction == 0 || surfaceB.friction == 0;
  for (int i = 0; i < m_manifold->getNumContacts(); ++i) {
    btManifoldPoint& point = m_manifold->getContactPoint(i);
    point.m_combinedFriction = slick ? 0 : (surfaceA.friction + surfaceB.friction) / 2;
    point.m_combinedRestitution = (surfaceA.bounciness + surfaceB.bounciness) / 2;
  }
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
    impulse += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
  }
}

void Pair::ForgetPoints() {
  if (!m_algorithm) return;
  m_algorithm->~btCollisionAlgorithm();
  World::Get().solver.Dispatcher().freeCollisionAlgorithm(std::exchange(m_algorithm, nullptr));
  m_manifold = nullptr;
}

}  // namespace cs::sim
