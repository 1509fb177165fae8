#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

#include "engine/math/shapes.h"

namespace cs::sim {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// `inner`, given in the space of `outer`, in the space that `outer` is given in.
inline Pose Combine(const Pose& outer, const Pose& inner) {
  return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

/// `pose` as seen from `origin`.
inline Pose Relative(const Pose& origin, const Pose& pose) {
  const Quat back = Inverse(origin.rotation);
  return {back * (pose.position - origin.position), back * pose.rotation};
}

/// The same but for rounding.
inline bool IsSame(const Pose& a, const Pose& b) {
  const Quat turn = a.rotation * Inverse(b.rotation);
  return LengthSquared(a.position - b.position) < 1e-9f && LengthSquared(Vec3(turn.x, turn.y, turn.z)) < 1e-11f;
}

inline Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

inline bool Encloses(const Bounds& outer, const Bounds& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// The stretch of a ray that lies in a box.
struct Passage {
  float enter = 0, leave = 0;
  int axis = -1;  // of the face that it enters by; none when it starts inside
};

inline std::optional<Passage> PassageThrough(const Bounds& box, const Ray& ray, float distance) {
  Passage passage{0, distance};
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - ray.origin[axis];
    const float toMax = box.max[axis] - ray.origin[axis];
    const float pace = ray.direction[axis];
    if (pace == 0) {
      if (toMin > 0 || toMax < 0) return {};
      continue;
    }
    const float enter = (pace > 0 ? toMin : toMax) / pace;
    if (enter >= passage.enter) {
      passage.enter = enter;
      passage.axis = axis;
    }
    passage.leave = std::min(passage.leave, (pace > 0 ? toMax : toMin) / pace);
    if (passage.enter > passage.leave) return {};
  }
  return passage;
}

}  // namespace cs::sim
