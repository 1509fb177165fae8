#pragma once

#include "engine/scene/component.h"

namespace cs {

class AudioSource;
class Body;
class WheelCollider;

/// A test car that needs nothing but the engine: front-wheel drive on the input axes, in one gear.
class CarControl : public Component {
 public:
  Ref<WheelCollider> frontLeftWheel, frontRightWheel, rearWheel;
  float EngineTorque = 230;  // N m, over the gear's ratio
  std::vector<float> gearRatios{1};
  int currentGear = 0;
  float lowSpeedSteerAngle = 30, highSpeedSteerAngle = 12;  // degrees
  bool showSpeed = false;
  Ref<AudioSource> engineSound, slipSound;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;

 private:
  void Drive(float speed) const;
  void Sound(float speed) const;

  Ref<Body> m_body;
};

}  // namespace cs
