#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cs {

class Animator;
class Car;
class StartPoints;
class StateDrivenCamera;
class VirtualCamera;
class WaypointGroup;
struct LevelData;

/// Runs one race: places the cars, counts down, orders them, keeps the clock and the HUD, and ends it as its kind
/// says. The kinds hold only what sets them apart.
class GameManager : public Component {
 public:
  static constexpr float kCountdown = 16;  // seconds, while the camera tours the grid
  static constexpr float kWreckCheckInterval = 2;
  static constexpr float kPerfectRunSeconds = 20, kPositionHolderSeconds = 10;
  static constexpr float kPauseScale = 0.1f, kPhysicsStep = 0.02f;

  static inline Ref<GameManager> instance;
  /// The scene's, found again when the cached one is gone.
  static Ref<GameManager> Instance();

  int lapsCount = 1;
  int playerPosition = 0;
  Ref<WaypointGroup> wayPointGroup;
  Ref<StartPoints> startPoints;
  std::vector<Ref<Car>> cars;  // every car in the race, leader first once racing
  Ref<Car> playerCar;
  std::vector<Ref<Car>> enemyCars;
  bool gameover = false;
  bool gameStart = false;
  Ref<StateDrivenCamera> virtualCamera;
  Ref<VirtualCamera> currentCamera;
  int currentCamIndex = 0;
  Ref<Animator> camAnimator;
  bool pause = false;
  float timeTillStart = 0;  // the race clock
  float postisionTimer = 0;
  float perfectTimer = 0;

  void OnCreate() override;
  void OnFirstFrame() override { StartRace(); }

  /// The start-of-race set-up.
  virtual void StartRace();
  /// Fades the end panel in.
  virtual void EndRace();
  virtual void CountDown() { Start(CountRoutine()); }

  void StartPlayerCar();
  void SetupTraffic();
  void CheckForDestroyedCars();
  void UpdateLevel();
  void UnlockNewCar();
  void PuaseGame();
  bool IsActiveGame() const { return false; }
  void ChangeVirtualCameraState(int index);
  void HandlePerfectRun();
  /// Ranks the player in `cars` and shows the laps and the position.
  void GivePlayerPosition();
  /// Orders `cars` by distance, leader first; equals keep their order.
  void GivePosition();

 protected:
  /// What becomes of the player's car once the race is over.
  enum class Afterwards { DrivesOnUnderAI, StaysDisabled, BrakesToAStop };
  struct Ending {
    bool fadePanel = true;  // else the panel just appears
    bool logPosition = true;
    bool alwaysWins = false;
    Afterwards afterwards = Afterwards::DrivesOnUnderAI;
  };

  static LevelData& RunningLevel();
  /// The base per-frame update: clock, boost, drift number.
  void UpdateGame();
  /// Reaching the laps: the result, the career and the panel.
  void FinishRace(const Ending& ending);
  /// Time up or knocked out: nothing is won.
  void FailRace(bool activatePanel);
  void StartEnemyCars(int firstTemplate);
  void ShowDistanceProgress();
  /// False when the player's car is no longer in the race.
  bool FindPlayerPosition();
  void HandleTime(float& timeLeft);
  void DisableEveryCar();
  void ShowEndLevelPanel();
  void ShowEndRaceDetails();
  void HandOverToAI(Afterwards afterwards);
  /// The player's race is over: a slow-motion pause still on would leave the rest of the race, and the end panel,
  /// crawling behind a pause note that the panel covers.
  void EndSlowMotion();

  Routine CountRoutine();
};

/// A lap race against four opponents.
class RaceManager : public GameManager {
 public:
  static Ref<RaceManager> Instance();

  void StartRace() override;
  void EndRace() override;
  void CountDown() override { GameManager::CountDown(); }
  void OnFrame() override;
};

/// A lap race against three opponents in which the last car drops out at every lap.
class KnockoutManager : public GameManager {
 public:
  static constexpr float kKnockOutSeconds = 20;

  /// Searches as a lap race, so it never finds this one; nothing reads it.
  static Ref<RaceManager> Instance();

  float knockOutTime = 0;

  void OnEnable() override;
  void OnDisable() override;
  void StartRace() override;
  void EndRace();
  void CountDown() override { GameManager::CountDown(); }
  void OnFrame() override;

  void HandleKnockOutTime();
  void OnLapCleared(Car& car);
};

/// The player alone against the level's time.
class TimeTrailManager : public GameManager {
 public:
  static Ref<TimeTrailManager> Instance();

  float timeFoRace = 1000;  // seconds left

  void StartRace() override;
  void EndRace() override;
  void CountDown() override { GameManager::CountDown(); }
  void OnFrame() override;

  /// The player's rank, which alone is always first; the HUD shows the laps only.
  void GivePlayerPosition();
  void HandleTime();
  void TimeTrailFail();
};

/// The player alone: drift points must reach the target before the time runs out.
class DriftManagers : public GameManager {
 public:
  static constexpr float kDriftPointsPerSecond = 20;

  static Ref<DriftManagers> Instance();

  float timeFoRace = 1000;
  float targetDrifAmount = 0;
  float currentDriftAmount = 0;

  void StartRace() override;
  void EndRace();
  void CountDown() override { GameManager::CountDown(); }
  void OnFrame() override;

  void HandleTime();
  void GetDriftUpdate();
};

}  // namespace cs
