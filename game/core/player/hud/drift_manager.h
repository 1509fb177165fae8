#pragma once

#include "engine/scene/component.h"

namespace cs {

class Animator;
class AudioSource;
class UiImage;
class UiRect;
class UiText;

/// The drift HUD: the running drift, its result, the coin balance, and the race panel of a track mission.
class DriftManager : public Component {
 public:
  Ref<SceneObject> canvasWheelAll;  // the gauge group
  Ref<UiImage> imgWheel;
  Ref<UiText> textFactor, textPoint, textPointEnd;
  Ref<AudioSource> audioCoin, audio4x;

  Ref<SceneObject> FreeFlight;
  Ref<UiText> totalCoins;
  Ref<UiText> M_BonusCoinCount;  // a drift level's running total

  Ref<SceneObject> Race;
  Ref<UiText> textPointTotalRace, textPointPercent, raceDriftPointLeft;
  Ref<UiText> textRaceTime, textRaceLap;
  Ref<SceneObject> imgWrongWay, carDamage;
  Ref<UiImage> imgDamageFill;
  Ref<UiRect> myRadar;
  Ref<SceneObject> QuorvControllerInputs, QuorvControllerInputss;

  void OnCreate() override;
  void OnFrame() override;

  void UpdateWheel(float /*gauge*/) {}
  void UpdatePoint(float points);
  void UpdateFactor(int factor);
  void UpdatePointEnd(bool ok);
  /// Pays a coin for every ten points.
  void UpdatePointFreeFlight(int points);
  void UpdateCoinsTotal();

  void UpdatePointTotalRace(int points, int percent);
  void UpdateRaceTime(float seconds, bool forceWhite);
  void UpdateRaceLap(int lap, int maxlap);
  void UpdateWrongWay(bool on);
  void UpdateCarDamage(float fraction);
  void ShowCarDamage(bool show);
  void StartRace();
  void StopRace();

 private:
  enum class CoinStep { Idle, Waiting, Counting };

  void WaitForCountUp();
  void CountUp();

  Ref<Animator> animPointEnd;
  CoinStep StepDrawCoins = CoinStep::Idle;
  int lastCoins = 0;
  float lastCoinsCount = 0;  // seconds while waiting, then the count-up's progress
  int m_shownBalance = 0;
};

}  // namespace cs
