/*
 * Turns an arm about one local axis by how far its wheel has moved since the first frame.
 */
#include "game/vehicle/visuals/suspension_arm.h"

#include "engine/physics/wheel_collider.h"

namespace cs {

void Quorv1_SuspensionArm::OnFirstFrame() {
  m_restRotation = Object().LocalRotation();
  totalSuspensionDistance = Travel();
}

void Quorv1_SuspensionArm::OnFrame() {
  Vec3 swing;
  // A wheel 0.1 m above its first position gives 0.1 * 150 - 30, or -15 degrees; at the first
  // position the arm stands at -30.
  swing[int(axis)] = (Travel() - totalSuspensionDistance) * angleFactor - offsetAngle;
  Object().SetLocalRotation(m_restRotation * Euler(swing));
}

float Quorv1_SuspensionArm::Travel() const {
  return wheelcollider->Object().PointToLocal(wheelcollider->WorldPose().position).y;
}

}  // namespace cs
