#pragma once

#include "engine/math/color.h"
#include "game/vehicle/settings.h"

namespace cs {

class Light;
class ParticleSystem;
class Quorv1_CarControllerV3;

/// A tail pipe: the smoke on its object while the engine runs, and a flame on the overrun or under boost.
class Quorv1_Exhaust : public Component, private ReadsVehicleSettings {
 public:
  Ref<ParticleSystem> flame;
  Color flameColor{1, 0, 0, 1};
  Color boostFlameColor{0, 0, 1, 1};
  bool previewFlames = false;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool IsBackfiring() const;
  void ShowFlame(bool burning, Color color);

  Ref<Quorv1_CarControllerV3> carController;
  Ref<ParticleSystem> m_smoke;
  Ref<Light> flameLight;
  float m_flameIntensity = 0;
  float flameTime = 0;  // seconds that this flame has burnt
};

}  // namespace cs
