#pragma once

#include <map>

#include "engine/physics/sim/pair.h"

namespace cs::sim {

class Rigid;

/// Keeps the pairs, tests those of moving things, and tells the game who met and who parted.
class Contacts {
 public:
  /// Makes the fixture's pairs match its reach, body and layer.
  void Repair(Fixture& fixture);
  void Unpair(Fixture& fixture);
  /// Has a piece of scenery that was added or moved looked at in the next step.
  void Review(const Fixture& fixture);

  void BeginPiece() { ++m_piece; }
  /// Hands the body's contact points to the solver.
  void Collide(Rigid& rigid);
  void RecordImpulses();
  void TestTriggers(const Fixture& fixture);
  void TestReviewed();
  /// Ends the step with the calls. The game may change anything in them.
  void Report();

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Call {
    Phase phase;
    bool isTrigger;
    Ref<SceneObject> listener;
    Collision collision;
  };

  bool Claim(Pair& pair);
  void Drop(Pair& pair);
  void Queue(const Pair& pair, Phase phase);
  void QueueFor(const Fixture& own, const Pair& pair, Phase phase);
  static void Make(const Call& call);

  std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> m_pairs;  // by the fixtures' serials
  std::uint64_t m_piece = 0;
  std::vector<Pair*> m_tested;    // in this step
  std::vector<Pair*> m_solved;    // in this piece
  std::vector<Pair*> m_occupied;  // triggers that have been entered
  std::vector<Ref<Collider>> m_reviewed;
  std::vector<Call> m_calls;
};

}  // namespace cs::sim
