/*
 * Turns the race's figures into HUD text and runs the way out to another scene. The race managers
 * push values in; only the leaderboard reads the race itself, by walking the manager's car list. A
 * label, slider or loading panel that is not set is skipped, so a scene may carry part of the HUD.
 * Leaving goes through ChangeScene, which lets a single load through after two waits.
 */
#include "game/race/hud/player_canvas.h"

#include <cmath>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/hud/race_text.h"
#include "game/race/managers/game_manager.h"

namespace cs {
namespace {

constexpr float kBeforeLoading = 2, kLoadingShown = 3;  // seconds

void SetText(const Ref<UiText>& text, std::string value) {
  if (text) text->text = std::move(value);
}

// std::to_string writes six decimals, so trailing zeros go first and then a bare point: 12.5 goes
// from "12.500000" to "12.5", and 20 from "20.000000" to "20." to "20". The point stops the
// trimming, which keeps the zero of 20.
std::string Number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

Ref<PlayerCanvas> PlayerCanvas::Instance() {
  if (!instance) instance = FindOfType<PlayerCanvas>();
  return instance;
}

void PlayerCanvas::OnCreate() {
  instance = this;
  if (drifObject) hudDriftText = drifObject->GetInChildren<UiText>(Include::Inactive);
}

void PlayerCanvas::OnFirstFrame() {
  // Gameplay data is set up before the event, so listeners of OnSceneStart run after
  // InitializeGameplay.
  if (DataHandler::Instance) DataHandler::Instance->InitializeGameplay();
  OnSceneStart.Raise();
}

void PlayerCanvas::DisplayPlayerPosition(int pos, int maxCars, int laps, int maxLaps) {
  DisplayPlayerLaps(laps, maxLaps);
  SetText(playerPositionTxt, "POS\t\t" + std::to_string(pos) + "/" + std::to_string(maxCars));
}

void PlayerCanvas::DisplayPlayerLaps(int laps, int maxLaps) {
  SetText(playerLapTxt, "Laps " + std::to_string(laps) + "/" + std::to_string(maxLaps));
}

// Clamped because the countdowns can pass zero: -0.5 would floor to "-1:-1", whereas 0 gives
// "0:0".
void PlayerCanvas::DisplayTimeLeft(float time) { SetText(timerText, race_text::MinutesSeconds(std::max(time, 0.f))); }

void PlayerCanvas::ShowTimeTillStart(float time) { SetText(timeTillStart, race_text::ClockWithTenths(time)); }

void PlayerCanvas::UpdateBoostSlider(float val) {
  if (boostSlider) boostSlider->SetValue(val, Notify::No);
}

void PlayerCanvas::ShowDistancePrecentage(float maxVal, float currVal) {
  SetText(disPercentage, race_text::Percentage(maxVal, currVal));
}

void PlayerCanvas::ShowDriftAmountObjective(float currentDrift, float maxDrift) {
  SetText(playerLapTxt, Number(currentDrift) + "/" + Number(maxDrift));
}

void PlayerCanvas::ShowDrift(bool val, float currentDrift) { SetText(hudDriftText, val ? Number(currentDrift) : ""); }

void PlayerCanvas::ShowEndRaceDetail(float time, int pos, float levelScore, float takeDowns, float posScore) {
  SetText(timeText, ConvertToTime(time));
  SetText(positionText, std::to_string(pos));
  SetText(levelRewardText, Number(levelScore));
  SetText(positionReward, Number(posScore));
  // The 20 here and in the total is the same rate: 3 takedowns with rewards of 500 and 1200 read
  // "3x 20" and total 1760.
  SetText(takeDownText, Number(takeDowns) + "x 20");
  SetText(totalText, Number(levelScore + posScore + takeDowns * 20));
}

std::string PlayerCanvas::ConvertToTime(float time) { return race_text::MinutesSeconds(time); }

void PlayerCanvas::ShowLeaderboard() {
  const Ref<GameManager> manager = GameManager::Instance();
  if (!manager || !leaderboardContainer) return;
  const Template& row = RuntimeData::Instance().leaderboardPrefab;
  // Loops over a copy, since destroying a row may change the container's own list of children.
  for (SceneObject* old : std::vector(leaderboardContainer->Children())) old->Destroy();
  float leaderTime = 0;
  for (std::size_t i = 0; i < manager->cars.size(); ++i) {
    const Ref<Car> car = manager->cars[i];
    if (!car) continue;
    if (i == 0) leaderTime = car->totalLapTime;
    SceneObject& line = Instantiate(row, *leaderboardContainer);
    const std::vector<Ref<UiText>> texts = line.GetAllInChildren<UiText>(Include::Inactive);
    if (texts.size() < 5) continue;
    texts[0]->text = std::to_string(i + 1);
    texts[1]->text = car->Object().Name();
    // The times are worked out from rank, not measured: with a gap of 9 the second car shows 9 s
    // behind the leader and the fourth 18 s, as log2 of 1, 2 and 4 is 0, 1 and 2.
    texts[2]->text = ConvertToTime(leaderTime + kLeaderboardGap * std::log2(float(i + 1)));
    texts[4]->text = Number(car->movement ? car->movement->terminalVelocity : 0);
  }
}

void PlayerCanvas::Pause() {
  if (const Ref<GameManager> manager = GameManager::Instance()) manager->PuaseGame();
}

void PlayerCanvas::ChangeScene(std::string sceneName) {
  // Stays set once leaving starts, so a second press cannot start another load.
  if (m_leaving) return;
  m_leaving = true;
  Start(LoadScene(std::move(sceneName)));
}

Routine PlayerCanvas::LoadScene(std::string sceneName) {
  // On the real clock, so that leaving from the slow-motion pause takes no longer.
  co_await WaitUnscaled(kBeforeLoading);
  if (loading) loading->SetActive(true);
  co_await WaitUnscaled(kLoadingShown);
  async = Scenes::LoadAsync(sceneName);
  while (!async->done) co_await NextFrame();
}

}  // namespace cs
