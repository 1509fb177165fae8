#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace cs {

class Quorv1_Camera;

/// On the rig: slides its camera towards the pivot while something stands between the two.
class Quorv1_ProtectCameraFromWallClip : public Component {
 public:
  float clipMoveTime = 0;         // seconds, coming closer
  float returnTime = 0;           // seconds, moving back out
  float sphereCastRadius = 0.1f;  // metres
  float closestDistance = 0;      // metres
  std::string dontClipTag = "Player";

  void OnFirstFrame() override;
  void OnLateFrame() override;

  /// Something blocks the view now.
  bool protecting() const { return m_protecting; }

 private:
  std::optional<Vec3> NearestObstacle() const;
  bool Blocks(const Collider& collider) const;

  Ref<Quorv1_Camera> m_rig;
  Ref<SceneObject> m_camera;
  float m_OriginalDist = 0, m_CurrentDist = 0;
  float m_velocity = 0;
  bool m_protecting = false;
};

}  // namespace cs
