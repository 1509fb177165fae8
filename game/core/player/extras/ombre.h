#pragma once

#include "engine/scene/component.h"
#include "game/core/layers.h"

namespace cs {

class AudioSource;
class ParticleSystem;

/// Keeps the contact shadow "OmbrePlane" under the player's car, and the spray "SlipWater" at its wheels.
class Ombre : public Component {
 public:
  enum Side : int { kLeftSide, kRightSide };

  LayerMask layerMask = MaskOf(Layer::World, Layer::SmallObject, Layer::MediumObject, Layer::LargeObject);

  float distance = 10;  // to the ground, from a metre above the car
  bool activeWaterSlipL = false, activeWaterSlipR = false;

  void OnFirstFrame() override;
  void OnFrame() override;

  void UpdateSlipWater(int side, bool on);
  static bool isHorizontale(Vec3 normal);

 private:
  void PlaceShadow();
  void Spray();
  void StopSpray();

  Ref<SceneObject> ombrePlane, waterSlip;
  Ref<ParticleSystem> waterSlipL, waterSlipR;
  Ref<AudioSource> audioWater;
};

}  // namespace cs
