/*
 * Carries the steps that the race kinds share, from placing cars to paying out. StartRace spawns
 * the player's car, picks the player and the targets out of `cars`, and starts the wreck check;
 * CountRoutine later enables the cars and sets gameStart, which UpdateGame waits for. In races
 * with opponents, GivePosition must sort `cars` before a rank is read from it. An ending goes
 * through FinishRace or FailRace, which write the shared PlayerRunTimeData before the HUD is given
 * its figures.
 */
#include "game/race/managers/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/player_input.h"
#include "game/race/car/track_path.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/hud/notification_manager.h"
#include "game/race/hud/player_canvas.h"
#include "game/race/managers/player_run_time_data.h"
#include "packages/camera_rig/virtual_camera.h"

namespace cs {

Ref<GameManager> GameManager::Instance() {
  if (!instance) instance = FindOfType<GameManager>();
  if (!instance) Log::Error("There is no GameManager in the scene active right now");
  return instance;
}

LevelData& GameManager::RunningLevel() {
  return RuntimeData::Instance().levels.at(DataHandler::Instance->selectedLevelIndex);
}

void GameManager::OnCreate() {
  instance = this;
  virtualCamera = FindOfType<StateDrivenCamera>();
  startPoints = FindOfType<StartPoints>();
  wayPointGroup = FindOfType<WaypointGroup>();
  if (const Ref<SceneObject> camera = FindWithTag("MainCamera")) camAnimator = camera->Get<Animator>();
}

void GameManager::StartRace() {
  // The player's car must exist before the loop below looks for it; kinds with opponents spawn
  // those before calling this.
  StartPlayerCar();
  gameover = false;
  for (const Ref<Car>& car : cars) {
    if (!car) continue;
    if (!playerCar && car->CarType == Car::type::player) playerCar = car;
    if (car->CarType == Car::type::target) enemyCars.push_back(car);
  }
  Every(kWreckCheckInterval, kWreckCheckInterval, &GameManager::CheckForDestroyedCars);
  // Rewards left from an earlier race are dropped, so the queue holds only this race's unlocks.
  RuntimeData::Instance().rewardQueue = {};
  // lapsCount keeps the value of the template that this manager was made from.
  SetupTraffic();
}

void GameManager::StartPlayerCar() {
  const DataHandler& handler = *DataHandler::Instance;
  const Template& recipe = RuntimeData::Instance().playerCars.at(handler.selectedCarIndex);
  // The player starts from the last point; opponents count from the front.
  const SceneObject& grid = *startPoints->points.back();
  SceneObject& car = Instantiate(recipe, grid.Position(), grid.Rotation());
  if (virtualCamera) {
    virtualCamera->follow = car;
    virtualCamera->lookAt = car;
  }
  // The same index picks the template and the saved figures, so playerCars and carData must keep
  // the same order.
  const CarData& stats = handler.data.carData.at(handler.selectedCarIndex);
  if (const Ref<VehicleMovement> movement = car.Get<VehicleMovement>()) {
    movement->driveForce = stats.carAccel;
    movement->terminalVelocity = stats.carSpeed;
    movement->turnAmount = stats.handelling;
    movement->maxNos = stats.nos;
  }
}

// With 0, templates 0 to 3 take points 1 to 4; with 1, templates 1 to 3 take points 1 to 3. No
// opponent gets point 0 either way, and at() throws if the scene has too few points.
void GameManager::StartEnemyCars(int firstTemplate) {
  const auto& templates = RuntimeData::Instance().enemyCars;
  for (int i = firstTemplate; i < 4; ++i) {
    // A full field starts behind the first point; a short one fills its templates' own points.
    const SceneObject& grid = *startPoints->points.at(firstTemplate == 0 ? i + 1 : i);
    SceneObject& car = Instantiate(templates.at(i), grid.Position(), grid.Rotation());
    if (const Ref<ShipAI> ai = car.Get<ShipAI>()) ai->wayPointGroup = wayPointGroup;
  }
}

void GameManager::SetupTraffic() {
  if (const Ref<SceneObject> traffic = FindObject("Traffic")) traffic->SetActive(RunningLevel().hasTraffic);
}

Routine GameManager::CountRoutine() {
  co_await Wait(kCountdown);
  // Walks a copy, so a change to `cars` while a car is enabled cannot upset the loop.
  for (const Ref<Car>& car : std::vector(cars)) {
    if (car) car->EnableCar();
  }
  gameStart = true;
}

void GameManager::CheckForDestroyedCars() {
  for (const Ref<Car>& car : enemyCars) {
    if (car && car->destroyed) car->ResetCar();
  }
}

void GameManager::UpdateGame() {
  if (!gameStart || !playerCar) return;
  timeTillStart += Clock::Delta();
  const Ref<PlayerCanvas> hud = PlayerCanvas::Instance();
  if (!hud) return;
  const VehicleMovement& movement = *playerCar->movement;
  hud->UpdateBoostSlider(movement.nosAmount);
  hud->ShowTimeTillStart(timeTillStart);
  hud->ShowDrift(movement.drifting, float(RoundToInt(movement.driftAmount)));
}

void GameManager::GivePosition() {
  // Gone cars are dropped first, so afterwards index 0 is the leader and index plus one is a rank.
  // The stable sort keeps level cars from swapping places between frames.
  std::vector<Ref<Car>> sorted;
  for (const Ref<Car>& car : cars) {
    if (car) sorted.push_back(car);
  }
  std::ranges::stable_sort(sorted, std::greater{}, [](const Ref<Car>& car) { return car->myTotalDistance(); });
  cars = std::move(sorted);
}

// Leaves playerPosition as it was when no player car is listed, so the endings still have the last
// known rank.
bool GameManager::FindPlayerPosition() {
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (cars[i] && cars[i]->CarType == Car::type::player) {
      playerPosition = int(i) + 1;
      return true;
    }
  }
  return false;
}

void GameManager::GivePlayerPosition() {
  // A knocked-out player keeps the place shown when the car dropped out.
  if (!FindPlayerPosition()) return;
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance(); hud && playerCar)
    hud->DisplayPlayerPosition(playerPosition, int(cars.size()), playerCar->currentLap, lapsCount);
}

void GameManager::ShowDistanceProgress() {
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance(); hud && playerCar)
    hud->ShowDistancePrecentage(playerCar->maxDistance() * float(playerCar->maxLaps), playerCar->myTotalDistance());
}

void GameManager::HandlePerfectRun() {
  const float seconds = Clock::Delta();
  perfectTimer += seconds;
  if (perfectTimer > kPerfectRunSeconds) {
    if (const Ref<NotificationManager_1> toasts = NotificationManager_1::Instance())
      toasts->SmallNotifNormal("Perfect Run");
    perfectTimer = 0;
  }
  // The lead must be held without a break: losing it for one frame restarts the ten seconds.
  if (!cars.empty() && cars.front() == playerCar) {
    postisionTimer += seconds;
    if (postisionTimer > kPositionHolderSeconds) {
      if (const Ref<NotificationManager_1> toasts = NotificationManager_1::Instance())
        toasts->SmallNotifNormal("Position Holder");
      postisionTimer = 0;
    }
  } else {
    postisionTimer = 0;
  }
}

// timeLeft belongs to the kind and may drop below zero here; the caller tests it and ends the
// race.
void GameManager::HandleTime(float& timeLeft) {
  timeLeft -= Clock::Delta();
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance()) hud->DisplayTimeLeft(timeLeft);
}

void GameManager::DisableEveryCar() {
  for (const Ref<Car>& car : std::vector(cars)) {
    if (car) car->DisableCar();
  }
}

void GameManager::EndRace() {
  const Ref<PlayerCanvas> hud = PlayerCanvas::Instance();
  if (!hud) return;
  const Ref<SceneObject> panel = DataHandler::Instance->freeMode ? hud->DetailPanel : hud->endLevelPanel;
  if (!panel) return;
  panel->SetActive(true);
  if (const Ref<Animator> animator = panel->Get<Animator>()) animator->Play("FadeOut");
  if (const Ref<UiGroup> group = panel->Get<UiGroup>()) {
    group->interactable = true;
    group->blocksPointer = true;
  }
}

void GameManager::ShowEndLevelPanel() {
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance(); hud && hud->endLevelPanel)
    hud->endLevelPanel->SetActive(true);
}

void GameManager::ShowEndRaceDetails() {
  const PlayerRunTimeData& result = PlayerRunTimeData::Instance();
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance())
    hud->ShowEndRaceDetail(timeTillStart, playerPosition, float(result.levelScore), float(result.takeDowns),
                           float(result.pos));
}

void GameManager::FinishRace(const Ending& ending) {
  EndSlowMotion();
  // Qualified, because a virtual call would reach the kind's own EndRace, which calls FinishRace
  // again without end.
  if (ending.fadePanel) GameManager::EndRace();
  DisableEveryCar();
  if (ending.logPosition) Log::Info("Position is ", playerPosition);
  gameover = true;
  PlayerRunTimeData& result = PlayerRunTimeData::Instance();
  if (ending.alwaysWins || playerPosition == 1) {
    result.pos = PlayerRunTimeData::kWinReward;
    UpdateLevel();
  } else {
    result.pos = PlayerRunTimeData::kFinishReward;
  }
  result.levelScore = RunningLevel().levelScore;
  if (!ending.fadePanel) ShowEndLevelPanel();
  ShowEndRaceDetails();
  // Comes last, because DisableEveryCar above would otherwise stop the car that the AI takes over.
  HandOverToAI(ending.afterwards);
}

// Neither sets gameover nor stops the cars: a caller that ends the race does both itself, and the
// knockout leaves them so that the others race on.
void GameManager::FailRace(bool activatePanel) {
  // A lost race shows what this one earned, which is nothing, and not the last one's rewards.
  EndSlowMotion();
  PlayerRunTimeData& result = PlayerRunTimeData::Instance();
  result.pos = 0;
  result.levelScore = 0;
  if (activatePanel) ShowEndLevelPanel();
  ShowEndRaceDetails();
}

void GameManager::EndSlowMotion() {
  // Without a pause the time scale is left alone, as the player car's effects may be driving it.
  if (!pause) return;
  pause = false;
  Clock::SetScale(1);
  Clock::SetPhysicsStep(kPhysicsStep);
}

void GameManager::HandOverToAI(Afterwards afterwards) {
  if (!playerCar || afterwards == Afterwards::StaysDisabled) return;
  SceneObject& car = playerCar->Object();
  ShipAI& ai = car.Get<ShipAI>() ? *car.Get<ShipAI>() : car.Add<ShipAI>();
  ai.wayPointGroup = wayPointGroup;
  if (afterwards == Afterwards::BrakesToAStop) {
    ai.currentWaypoint = playerCar->currentWayPoint + 2;
    playerCar->DisableCar();
    return;
  }
  // The car was disabled with the rest, so it is enabled again once the AI has been switched on.
  playerCar->playerInput->EnableAI();
  playerCar->EnableCar();
}

void GameManager::UpdateLevel() {
  DataHandler& handler = *DataHandler::Instance;
  if (handler.freeMode) return;
  GameData& data = handler.data;
  auto& chapter = data.chapters.at(handler.selectedChapterIndex);
  chapter.completeLevels.at(handler.selectedChapterLevel) = 1;
  int done = 0;
  for (const int level : chapter.completeLevels) done += level;
  // Each finished level holds 1, so a sum of 3 means three levels done. The next chapter wraps
  // round: with 4 chapters, index 3 opens index 0. The car with the same index opens with it.
  if (done == 3) {
    const int next = (handler.selectedChapterIndex + 1) % int(data.chapters.size());
    data.chapters.at(next).unlocked = true;
    data.carData.at(next).unlocked = true;
    auto& rewards = RuntimeData::Instance().rewardQueue;
    rewards.push({"CarReward", "New Car Unlocked"});
    rewards.push({"ChapterReward", "New Chapter Unlocked"});
  }
  handler.Save();
  handler.Load();
}

void GameManager::UnlockNewCar() {
  DataHandler& handler = *DataHandler::Instance;
  GameData& data = handler.data;
  data.carData.at((handler.selectedChapterIndex + 1) % int(data.chapters.size())).unlocked = true;
}

void GameManager::PuaseGame() {
  pause = !pause;
  if (pause) Clock::SetScale(kPauseScale);
  // Once racing, the player car's effects bring the speed back; a car still held on the grid runs none of them.
  if (!pause && !gameStart) Clock::SetScale(1);
  // The step shrinks with the scale, 0.1 x 0.02 = 0.002, so slow motion keeps the same number of
  // physics steps per real second.
  Clock::SetPhysicsStep(Clock::Scale() * kPhysicsStep);
}

void GameManager::ChangeVirtualCameraState(int index) {
  if (virtualCamera) virtualCamera->priority = index;
}

}  // namespace cs
