#pragma once

#include "engine/physics/body.h"

namespace cs {

namespace sim {
class Link;
}

/// Ties its object's body to another, or to the world when `connectedBody` is empty. It takes hold in the next step,
/// in the pose the two have then, and again whenever `connectedBody` changes. The two do not collide.
class Joint : public Component {
 public:
  Ref<Body> connectedBody;
  Vec3 anchor{};  // in the own object's space
  bool autoConnectedAnchor = true;
  Vec3 connectedAnchor{};  // in the connected object's space, when not automatic

  ~Joint() override;

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint();

 private:
  std::unique_ptr<sim::Link> m_link;
};

class FixedJoint : public Joint {};

/// Lets the two bodies turn about one axis only.
class HingeJoint : public Joint {
 public:
  Vec3 axis = kRight;
  bool useLimits = false;
  float minAngle = 0, maxAngle = 0;  // degrees
  float spring = 0, damper = 0;      // towards the starting angle, per radian
};

/// Each of the six freedoms, along and about the own object's axes, is locked, limited or free.
class ConfigurableJoint : public Joint {
 public:
  struct Freedom {
    enum class Motion { Locked, Limited, Free } motion = Motion::Locked;
    float limit = 0;               // metres or degrees, each way
    float spring = 0, damper = 0;  // towards the rest pose, per metre or radian
  };
  Freedom x, y, z, pitch, yaw, roll;
};

}  // namespace cs
