#pragma once

#include "engine/render/lighting.h"
#include "game/vehicle/settings.h"

namespace cs {

class Quorv1_CarControllerV3;

/// One lamp of a car: it drives the lens flare on its object, and a patch of light on the road, from the car's state.
class Quorv1_Light : public Component, private ReadsVehicleSettings {
 public:
  enum class LightType { HeadLight, BrakeLight, ReverseLight, Indicator };

  LightType lightType = LightType::HeadLight;
  float inertia = 1;  // higher responds faster

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetUpProjector();
  void UpdateProjector();
  void ShowHeadLight();
  float BrakeBrightness() const;
  void Blink();
  void Lighting(float input);
  void Lighting(float input, float range, float spotAngle);

  Ref<Quorv1_CarControllerV3> carController;
  Ref<LensFlare> _light;
  Ref<Projector> projector;
  Ref<AudioSource> indicatorSound;
};

}  // namespace cs
