#pragma once

#include "engine/scene/component.h"

namespace cs {

class HudMarker;
class UiSlider;

/// The chase car's side of a chase; it also gives a simulated one a fresh start.
class AiCar : public Component {
 public:
  static inline Ref<AiCar> instance;

  Ref<SceneObject> Ai_Car;
  Ref<SceneObject> BlastPartical;
  Ref<SceneObject> target;  // what the arrow points at

  void OnFirstFrame() override;

 private:
  Routine ResetDriver();
};

/// The health of an arcade chase car, shown on its HUD marker.
class AIHealth : public Component {
 public:
  static constexpr int kHitsToWreck = 7;

  Ref<HudMarker> HNE;
  float HealthValue = 1.f / kHitsToWreck;  // of the slider, a hit
  Ref<SceneObject> ExplosionParticles;

  void OnEnable() override;
  void OnFirstFrame() override;

  void HealthDecrease(int hits);

 private:
  void SetSlider();

  Ref<UiSlider> HealthSlider;
};

/// An arrow that keeps pointing at the chase car.
class ArrowControll : public Component {
 public:
  static inline Ref<ArrowControll> instance;

  Ref<SceneObject> Target;

  void OnFirstFrame() override { instance = this; }
  void OnFrame() override;

 private:
  void GetTarget();
};

/// On a chase's trigger: the sign that goes when the chase begins.
class ChaseMissionObject : public Component {
 public:
  Ref<SceneObject> chaseObject;
};

/// Sets the drag of a car's body, and of a second body on its first child. No car is no matter.
void SetCarDrag(const Ref<SceneObject>& car, float drag);

}  // namespace cs
