#pragma once

#include "engine/physics/sim/shape.h"

struct btDbvt;
struct btDbvtNode;

namespace cs::sim {

class Pair;
class Rigid;

/// The simulated side of a collider.
class Fixture {
 public:
  explicit Fixture(Collider& collider) : collider(collider) {}
  ~Fixture() { Leave(); }
  static Fixture& Of(const Collider& collider) { return *collider.m_fixture; }

  /// Each takes effect when the world next syncs.
  void NotePlacement();
  void NoteChange();
  void Leave();

  /// Reads the collider: its body, shape, layer and place on that body or in the world.
  void Read();
  /// Moves with its body. With `repair`, also looks again at whom it may meet.
  void Follow(bool repair = false);
  void WakeNeighbours() const;
  bool IsDynamic() const;

  Collider& collider;
  std::uint64_t serial = 0;
  Rigid* rigid = nullptr;  // none for scenery
  std::optional<Shape> shape;
  int layer = 0;
  bool isTrigger = false;
  Pose localPose;  // on the body's object; in the world for scenery
  Pose pose;
  Bounds bounds;
  Bounds reach;  // the bounds with room to move; there is a pair for each two reaches that overlap
  std::vector<Pair*> pairs;
  btDbvt* tree = nullptr;
  btDbvtNode* leaf = nullptr;

 private:
  void JoinBody(Rigid* body);
  void ResetContacts();

  bool m_noted = false;
  bool m_changed = false;
};

}  // namespace cs::sim
