/*
 * Answers ray casts, sphere casts and overlap tests against a Shape. Casts are first cut to the
 * stretch that passes through the bounding box, so a miss costs little and Bullet gets a short
 * segment. Boxes and spheres have direct answers where the sums are simple; the rest goes to the
 * Bullet shape from Solid(), which may be built at that moment. Hits are then turned back to world
 * space.
 */
#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/sim/geometry.h"
#include "engine/physics/sim/shape.h"
#include "engine/render/mesh.h"

// Queries run in the shape's own space, where the numbers are small wherever in the world it stands.

namespace cs::sim {
namespace {

// Widens the stretch given to Bullet, so that rounding can't cut off a surface that lies right on
// the bounding box.
constexpr float kRaySlack = 0.05f;

/// Bullet's single-shape casts want an object, only to hand it back.
btCollisionObject* NoObject() {
  static btCollisionObject object;
  return &object;
}

// Turning and moving keep lengths, so a distance found along the local ray holds for the world ray
// too.
Ray RayInSpaceOf(const Pose& pose, const Ray& ray) {
  const Quat back = Inverse(pose.rotation);
  return {back * (ray.origin - pose.position), back * ray.direction};
}

struct NearestRayHit : btCollisionWorld::RayResultCallback {
  // The returned fraction shortens the rest of the cast, so later calls bring nearer hits only.
  // The triangle stays -1 for convex shapes, which come without shape info.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
    normal = FromBullet(result.m_hitNormalLocal);
    if (result.m_localShapeInfo) triangle = result.m_localShapeInfo->m_triangleIndex;
    // hasHit() tests this pointer, so without it each hit would count as a miss.
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction = result.m_hitFraction;
  }

  Vec3 normal{};
  int triangle = -1;
};

std::optional<RayHit> RaycastSphere(float radius, const Ray& ray, float distance) {
  // Needs a unit direction. With radius 1, origin (0, 0, -3) and direction +z, the closest point
  // is at 3, half the chord is 1 and the entry is at 2. A ray that starts inside has a negative
  // entry and misses.
  const float closest = -Dot(ray.origin, ray.direction);
  const float halfChordSquared = Square(radius) - LengthSquared(ray.At(closest));
  if (halfChordSquared < 0) return {};
  const float entry = closest - std::sqrt(halfChordSquared);
  if (entry < 0 || entry > distance) return {};
  return RayHit{.normal = ray.At(entry) / radius, .distance = entry};
}

bool BoxesTouch(const btBoxShape& own, const btBoxShape& other, const btTransform& otherPose) {
  struct Found : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar) override { any = true; }
    bool any = false;
  } found;
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA.setIdentity();
  input.m_transformB = otherPose;
  btBoxBoxDetector(&own, &other).getClosestPoints(input, found, nullptr);
  return found.any;
}

bool ConvexesTouch(const btConvexShape& own, const btConvexShape& other, const btTransform& otherPose) {
  if (own.getShapeType() == BOX_SHAPE_PROXYTYPE && other.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return BoxesTouch(static_cast<const btBoxShape&>(own), static_cast<const btBoxShape&>(other), otherPose);
  }
  // This measures between the cores; a sphere or a capsule is all margin.
  btGjkEpaSolver2::sResults gap;
  // False means that the cores overlap or that no distance was found; both count as touching.
  if (!btGjkEpaSolver2::Distance(&own, btTransform::getIdentity(), &other, otherPose, {1, 0, 0}, gap)) return true;
  // Two spheres of radius 1 whose centres are 1.9 apart have a gap of 1.9 between cores and
  // margins of 2, so they touch.
  return gap.distance <= own.getMargin() + other.getMargin();
}

bool SolidsTouch(const btCollisionShape& own, const btConvexShape& other, const btTransform& otherPose) {
  if (own.isConvex()) return ConvexesTouch(static_cast<const btConvexShape&>(own), other, otherPose);

  struct Search : btTriangleCallback {
    Search(const btConvexShape& other, const btTransform& otherPose) : other(other), otherPose(otherPose) {
      other.getAabb(otherPose, low, high);
    }
    void processTriangle(btVector3* corners, int, int) override {
      // Bullet's walk can't be stopped, so after a find the remaining triangles return at once. It
      // may also offer triangles outside the box, which this drops before the costlier test.
      if (any || !TestTriangleAgainstAabb2(corners, low, high)) return;
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // Bullet's default margin would thicken the triangle.
      triangle.setMargin(0);
      any = ConvexesTouch(triangle, other, otherPose);
    }
    const btConvexShape& other;
    const btTransform& otherPose;
    btVector3 low, high;
    bool any = false;
  } search(other, otherPose);
  static_cast<const btConcaveShape&>(own).processAllTriangles(&search, search.low, search.high);
  return search.any;
}

}  // namespace

std::optional<RayHit> Shape::Raycast(const Pose& pose, const Ray& ray, float distance) const {
  const Ray local = RayInSpaceOf(pose, ray);
  const std::optional<Passage> passage = PassageThrough({-m_extent, m_extent}, local, distance);
  if (!passage) return {};

  std::optional<RayHit> hit;
  if (m_kind == Kind::Box) {
    // Without an axis there is no entry face to give a normal, so there is no hit.
    if (passage->axis < 0) return {};
    hit = RayHit{.distance = passage->enter};
    hit->normal[passage->axis] = -Sign(local.direction[passage->axis]);
  } else if (m_kind == Kind::Sphere) {
    hit = RaycastSphere(m_extent.x, local, distance);
  } else {
    // A passage from 2 to 5 with a distance of 4 is cast from 1.95 to 4.
    hit =
        RaycastSolid(local, std::max(passage->enter - kRaySlack, 0.f), std::min(passage->leave + kRaySlack, distance));
  }
  if (!hit) return {};
  hit->point = ray.At(hit->distance);
  hit->normal = pose.rotation * hit->normal;
  return hit;
}

std::optional<RayHit> Shape::RaycastSolid(const Ray& ray, float from, float to) const {
  NearestRayHit nearest;
  nearest.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  if (m_kind == Kind::Triangles) nearest.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  btCollisionWorld::rayTestSingle(ToBullet(Pose{ray.At(from)}), ToBullet(Pose{ray.At(to)}), NoObject(), &Solid(),
                                  btTransform::getIdentity(), nearest);
  // A convex shape hit at fraction zero already held the start of the ray.
  const bool startsInside = IsConvex() && nearest.m_closestHitFraction <= 0;
  // Bullet turns a triangle's normal towards the start of the ray, so a downward one means that
  // the terrain was struck from underneath.
  const bool fromBelow = IsTerrain() && nearest.normal.y < 0;
  if (!nearest.hasHit() || startsInside || fromBelow) return {};

  // The fraction is of the shortened segment, not of the whole ray.
  RayHit hit{.normal = Normalized(nearest.normal), .distance = Lerp(from, to, nearest.m_closestHitFraction)};
  if (m_kind == Kind::Triangles) hit.uv = UvAt(nearest.triangle, ray.At(hit.distance));
  return hit;
}

Vec2 Shape::UvAt(int triangle, Vec3 point) const {
  if (m_mesh->uvs.empty() || triangle < 0 || triangle >= m_mesh->TriangleCount()) return {};
  const std::uint32_t* corners = &m_mesh->indices[3 * triangle];
  Vec2 sum;
  float totalArea = 0;
  for (int i = 0; i < 3; ++i) {
    // Twice the area of the triangle opposite this corner, which is the corner's weight. At corner
    // 0 the other two areas vanish, leaving that corner's uv alone.
    const float area = Length(Cross(Vertex(corners[(i + 1) % 3]) - point, Vertex(corners[(i + 2) % 3]) - point));
    sum += m_mesh->uvs[corners[i]] * area;
    totalArea += area;
  }
  return totalArea > 0 ? sum / totalArea : Vec2();
}

std::optional<RayHit> Shape::SphereCast(const Pose& pose, const Ray& ray, float radius, float distance) const {
  const Ray local = RayInSpaceOf(pose, ray);
  const auto passage = PassageThrough(Grown({-m_extent, m_extent}, radius + kRaySlack), local, distance);
  // A sphere that touches at the start gives no hit. The test takes the world origin, as it does
  // its own change of space.
  if (!passage || TouchesSphere(pose, ray.origin, radius)) return {};

  const btSphereShape sphere(radius);
  const btTransform from = ToBullet(Pose{local.At(passage->enter)});
  const btTransform to = ToBullet(Pose{local.At(passage->leave)});
  btCollisionWorld::ClosestConvexResultCallback nearest(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, NoObject(), &Solid(), btTransform::getIdentity(), nearest, 0);
  if (!nearest.hasHit()) return {};
  // What Bullet calls world here is the shape's space, because the shape was cast against at
  // identity.
  return RayHit{.point = pose.position + pose.rotation * FromBullet(nearest.m_hitPointWorld),
                .normal = pose.rotation * FromBullet(nearest.m_hitNormalWorld),
                .distance = Lerp(passage->enter, passage->leave, nearest.m_closestHitFraction)};
}

bool Shape::TouchesSphere(const Pose& pose, Vec3 center, float radius) const {
  const Pose local = Relative(pose, {center});
  // The clamp gives the box's nearest point, which is the centre itself when that lies inside.
  if (m_kind == Kind::Box) return Distance(local.position, glm::clamp(local.position, -m_extent, m_extent)) <= radius;
  return SolidsTouch(Solid(), btSphereShape(radius), ToBullet(local));
}

bool Shape::Touches(const Pose& pose, const Shape& other, const Pose& otherPose) const {
  if (other.m_kind == Kind::Sphere) return TouchesSphere(pose, otherPose.position, other.m_extent.x);
  // Swapping puts a sphere or the convex shape second, as the other branches need. Two concave
  // shapes would swap for ever.
  if (m_kind == Kind::Sphere || !other.IsConvex()) return other.Touches(otherPose, *this, pose);
  return SolidsTouch(Solid(), static_cast<const btConvexShape&>(other.Solid()), ToBullet(Relative(pose, otherPose)));
}

}  // namespace cs::sim
