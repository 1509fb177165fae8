/*
 * Runs Bullet's impulse solver on hand-picked contacts and joints, without a Bullet world. For
 * each piece, BodyOf enlists the bodies, Add collects what acts on them, and Solve works out the
 * new motion and empties the lists for the next piece. A body's world array index marks whether it
 * is enlisted.
 */
#include "engine/physics/sim/solver.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/sim/rigid.h"

namespace cs::sim {
namespace {

constexpr int kPooledContacts = 512;
constexpr int kOutside = -1;
/// Deeper overlaps are undone by moving the bodies, which gives them no speed.
constexpr float kSoftOverlap = 0.005f;
constexpr float kSlowestBounce = 1;  // m/s

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

}  // namespace

// The dispatcher takes the configuration's address, so it must come after it. The ground has zero
// mass, which Bullet treats as immovable.
struct Solver::Library {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btSequentialImpulseConstraintSolver impulses;
  btRigidBody ground{0, nullptr, nullptr};
};

Solver::Solver() : m_library(std::make_unique<Library>()) {
  // By default the gap at which a contact ends comes from the body's one shape, and ours have several.
  m_library->dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

Solver::~Solver() = default;

btDispatcher& Solver::Dispatcher() { return m_library->dispatcher; }

btRigidBody& Solver::BodyOf(Rigid* rigid) {
  if (!rigid) return m_library->ground;
  // Further contacts on an enlisted body must not copy its state or list it again.
  if (rigid->solverBody.getWorldArrayIndex() == kOutside) {
    rigid->WriteToSolver();
    rigid->solverBody.setWorldArrayIndex(int(m_rigids.size()));
    m_rigids.push_back(rigid);
    m_bodies.push_back(&rigid->solverBody);
  }
  return rigid->solverBody;
}

void Solver::Solve(float seconds, int iterations) {
  if (!m_contacts.empty() || !m_joints.empty()) {
    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_numIterations = iterations;
    // Bullet counts overlap as negative distance: one of 0.01 is -0.01, below -0.005, and is
    // undone by moving.
    info.m_splitImpulsePenetrationThreshold = -kSoftOverlap;
    info.m_restitutionVelocityThreshold = kSlowestBounce;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    m_library->impulses.solveGroup(m_bodies.data(), int(m_bodies.size()), m_contacts.data(), int(m_contacts.size()),
                                   m_joints.data(), int(m_joints.size()), info, nullptr, &m_library->dispatcher);
    for (Rigid* rigid : m_rigids) {
      if (rigid->IsAwake()) rigid->ReadFromSolver();
    }
  }
  // Needed even when nothing was solved: a body left marked would be missing from the next piece's
  // lists.
  for (btCollisionObject* body : m_bodies) body->setWorldArrayIndex(kOutside);
  m_rigids.clear();
  m_bodies.clear();
  m_contacts.clear();
  m_joints.clear();
}

}  // namespace cs::sim
