#pragma once

#include <memory>

#include "engine/physics/joint.h"

class btGeneric6DofSpring2Constraint;

namespace cs::sim {

/// The simulated side of a joint.
class Link {
 public:
  explicit Link(Joint& joint);
  ~Link();

  void Enter();
  void Leave();
  /// Takes hold if it has none, or if the joint now names another body.
  void ReadOrders();
  void Release();
  /// Hands itself to the solver, when one of its bodies moves.
  void Constrain();

  /// None for the world.
  Rigid* Other(const Rigid& one) const { return &one == m_own ? m_connected : m_own; }
  /// Awake, and on a body that has further joints.
  bool IsInMovingChain() const;

 private:
  void TakeHold(Rigid& own, Rigid* connected);
  void CreateConstraint();
  bool IsMoving() const;

  Joint& m_joint;
  bool m_entered = false;
  Rigid* m_own = nullptr;
  Rigid* m_connected = nullptr;
  Pose m_ownFrame, m_connectedFrame;  // on the bodies' objects
  std::unique_ptr<btGeneric6DofSpring2Constraint> m_constraint;
};

}  // namespace cs::sim
