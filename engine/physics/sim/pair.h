#pragma once

#include "engine/physics/collider.h"

class btCollisionAlgorithm;
class btPersistentManifold;

namespace cs::sim {

class Fixture;

/// Two fixtures near enough to meet. One made of triangles is `b`; failing that, scenery is.
class Pair {
 public:
  Pair(Fixture& a, Fixture& b) : a(a), b(b) {}
  ~Pair() { ForgetPoints(); }
  Pair(const Pair&) = delete;

  Fixture& Other(const Fixture& own) const { return &own == &a ? b : a; }
  bool IsTrigger() const;
  /// Finds where two solid fixtures touch; null when they do not. Both bodies must have been written to the solver.
  btPersistentManifold* FindPoints();
  void ForgetPoints();
  /// Adds what the solver did at the points to the record.
  void RecordImpulse();

  Fixture& a;
  Fixture& b;
  std::uint64_t testedInPiece = 0;
  bool listed = false;   // among those tested in this step
  bool touched = false;  // in this step
  bool entered = false;  // as far as the game has been told

  // The record of this step's touch, as `a` sees it.
  Vec3 relativeVelocity{};
  Vec3 impulse{};
  std::vector<ContactPoint> points;

 private:
  void RecordTouch();

  btCollisionAlgorithm* m_algorithm = nullptr;
  btPersistentManifold* m_manifold = nullptr;
};

}  // namespace cs::sim
