#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/run_state.h"

namespace cs {

/// On the player's car: turns the drift world's tagged triggers into coins, offers and hits on the chase car.
class OnTriggerCash : public Component {
 public:
  static constexpr int kChaseCount = 5;
  static inline Ref<OnTriggerCash> instance;
  static inline RunState<int> TotalGiftBox;

  Ref<AudioSource> audioSource;
  AudioClipPtr audioclip;   // a jump
  AudioClipPtr MAudioClip;  // a chase's offer
  AudioClipPtr audioclip1;  // a gift box

  int MissionId = 0;  // the chase on offer
  int index = 0;      // hits on the chase car
  bool IsEnter = false;
  Ref<SceneObject> chaseObject;

  /// The tag of a chase's trigger.
  static std::string ChaseTag(int id);

  void OnCreate() override { instance = this; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider&) override { IsEnter = false; }

 private:
  void TakeCoin(SceneObject& coin);
  void TakeGiftBox(SceneObject& box);
  void Jump(SceneObject& ramp);
  void Offer(SceneObject& trigger);
  void OfferChase(SceneObject& trigger, int id);
  bool CountHit();
  void HitSimulatedCar();
  void HitArcadeCar();

  float m_nextHitTime = 0;
};

}  // namespace cs
