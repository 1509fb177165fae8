#pragma once

#include <memory>
#include <vector>

class btCollisionObject;
class btDispatcher;
class btPersistentManifold;
class btRigidBody;
class btTypedConstraint;

namespace cs::sim {

class Rigid;

/// Bullet's contact algorithms and impulse solver. It sees only the bodies that touch or hang on something in one
/// piece of a step, which is why scenery and sleeping bodies cost nothing.
class Solver {
 public:
  Solver();
  ~Solver();

  btDispatcher& Dispatcher();
  /// Takes the body into this piece, and gives its counterpart; the immovable ground for none.
  btRigidBody& BodyOf(Rigid* rigid);
  void Add(btPersistentManifold& points) { m_contacts.push_back(&points); }
  void Add(btTypedConstraint& joint) { m_joints.push_back(&joint); }
  /// Changes the bodies' motion to suit what was added, and ends the piece.
  void Solve(float seconds, int iterations);

 private:
  struct Library;

  std::unique_ptr<Library> m_library;
  std::vector<Rigid*> m_rigids;
  std::vector<btCollisionObject*> m_bodies;
  std::vector<btPersistentManifold*> m_contacts;
  std::vector<btTypedConstraint*> m_joints;
};

}  // namespace cs::sim
