#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/order.h"

namespace cs {

class UiText;
class WaypointCircuit;

/// The challenges that free roam offers by itself: the cash run, the chases and the new-car run. It also lends its
/// countdown and its music to the missions.
class TrackComponents : public Component {
 public:
  static constexpr float kRunSeconds = 45;
  static inline Ref<TrackComponents> instance;

  bool isHighway = false;
  bool isBigMission = false;  // no cash run is offered

  // The screen.
  Ref<SceneObject> CanvasMenu;
  Ref<SceneObject> Objective, MissionObjective, ChaseMissionObjective;
  Ref<SceneObject> MissionWin, MissionChaseWin;
  Ref<SceneObject> three, two, one, Go;
  Ref<SceneObject> timer, TimerGameObject;
  Ref<UiText> timeText, CollectedCash;
  Ref<SceneObject> Quorv_Canvas;  // the driving controls
  Ref<SceneObject> GuiControls;   // the free-roam buttons, away during a challenge

  // The world.
  Ref<SceneObject> Checkpoints, ChaseMissionpoints, Coins;
  Ref<SceneObject> ItsSpwaner;  // the traffic
  Ref<SceneObject> rampBlocks;
  std::vector<Ref<SceneObject>> rampPowerUps;

  // The chases, by id.
  std::vector<Template> MissionChaseCars;
  std::vector<Ref<SceneObject>> PosForMsissionChase;
  std::vector<Ref<WaypointCircuit>> WaypointsMsissionChase2;
  Ref<SceneObject> playerPosForChasing;  // optional
  Ref<SceneObject> ChaseMissionObject;

  // The new-car run.
  Ref<SceneObject> Car1Dummy;
  Ref<SceneObject> QuorvCameraObject, MainCamera;

  Ref<AudioSource> DriftingMusic, GamePlayAudio;
  AudioClipPtr DriftAudio;

  Ref<SceneObject> PlayerCar, AICar;
  float timeRemaining = kRunSeconds;
  bool timerIsRunning = false;

  int Order() const override { return CallOrder::kTrackComponents; }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Free roam, with no dialog, mission, challenge or drift level under way. No offer opens otherwise.
  bool CanOffer() const;
  /// An offer or a challenge's result is open, with the game waiting for the player's answer.
  bool IsAsking() const { return m_isAsking; }
  void Reject();

  void ShowObjective();
  void Accept();
  void StartMission() { Start(DelayCar()); }
  void CollectingCash();
  void Next();

  void ShowChaseMissionObjective();
  void ChaseMissionAccept();
  void ChaseMissionStartMission() { Start(ChaseMissionDelayCar()); }
  /// The chase's clock is running, so hits count.
  bool IsChasing() const;
  /// The quarry is beaten: the clock stops, and the result follows.
  void EndChase();
  void ChaseCompleted();
  void ChaseNext();

  void ShowMissionObjective();
  /// Swaps the player's car for the race mode's hover car for 45 s, then gives it back where it was left.
  void AcceptCarMisison();
  void SelectNewCar();
  void StartCarsMission() { Start(DelayNewCarMission()); }

  /// A mission's 3-2-1-Go.
  void StartGameMission();
  /// Drops that countdown, for a mission that is left before it ends.
  void CancelGameMission();
  void PlayMusic();
  void StopMusic();

  void stopTime() { timerIsRunning = false; }
  void startTime() { timerIsRunning = true; }
  void ResetTime() { timeRemaining = kRunSeconds; }
  void ActivatingCoins() {}

 private:
  enum class Stage { Roaming, Offering, CashRun, Chase, ChaseOver, NewCarRun };

  static constexpr float kHoldingDrag = 100, kResultDrag = 5;

  static void Show(const Ref<SceneObject>& optional, bool show);
  std::vector<Ref<SceneObject>> CountdownImages() const { return {three, two, one, Go}; }
  void FindingPlayer();
  void Dialogue();
  bool OpenOffer(SceneObject& panel);
  void OpenPanel(SceneObject& panel);
  void BeginChallenge(Stage challenge, SceneObject& offer);
  void ReturnToRoaming();
  void CloseChallenge();
  void WipeOut();
  void ShowChaseScenery(bool chasing);
  void StopChaseClock();
  void PutChaseAway();
  void TimerStartHere();
  void EndNewCarRun();

  Routine CountDown();
  Routine DelayCarMission();
  Routine DelayCar();
  Routine ChaseMissionDelayCar();
  Routine DelayNewCarMission();
  Routine delay();
  Routine RunAgainstTheClock();

  Stage m_stage = Stage::Roaming;
  bool m_isAsking = false;
  bool m_isOfferDue = false;      // the cash run's first offer, waiting for the screen to be free
  Ref<SceneObject> m_roamingCar;  // put away during the new-car run
};

}  // namespace cs
