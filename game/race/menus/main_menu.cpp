/*
 * Keeps the menu's balance texts current, shows queued rewards one at a time, and lends one
 * confirmation button to whichever component sets its action. The way onto the highway spans
 * several frames: HighwayMode shows the loading screen and starts its bar, and OnFrame polls the
 * bar and requests the scene once it is full enough. Rewards, titles and save data are read from
 * the shared RuntimeData and DataHandler.
 */
#include "game/race/menus/main_menu.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/core/scene_index.h"
#include "game/frontend/menu/menu46.h"

namespace cs {
namespace {

constexpr float kRewardDelay = 1;  // seconds
constexpr float kBarSeconds = 7;
constexpr float kFillThatStartsLoad = 0.8f;
constexpr int kFirstLevel = 2;
constexpr double kLevelBase = 12;  // each level needs this many times the experience of the one four below
constexpr float kLevelsPerPower = 4;

}  // namespace

Ref<MainMenu> MainMenu::Instance() {
  if (!_instance) _instance = FindOfType<MainMenu>();
  if (!_instance) Log::Error("There is no main menu instnace in the scene");
  return _instance;
}

void MainMenu::OnFirstFrame() {
  // A won chapter queues its rewards in the race scene, before this one is entered: they are kept for showing.
  OnSceneStart.Raise();
  currentLevel = kFirstLevel;
}

void MainMenu::OnFrame() {
  const GameData& data = DataHandler::Instance->data;
  const std::string balance = ToText(data.balance);
  if (balanceTxt) balanceTxt->text = balance;
  if (balanceTxt_2) balanceTxt_2->text = balance;
  if (gemsTxt) gemsTxt->text = ToText(data.gems);
  const Ref<Menu46> menu = Menu46::instance;
  if (isLoading && menu && menu->loadingFiller->FillAmount() >= kFillThatStartsLoad) {
    m_highwayLoad = Scenes::LoadAsync(SceneIndex::kHighway);
    // Cleared at once, or the next frame would request the scene again.
    isLoading = false;
  }
}

void MainMenu::CheckForRewards() { Start(RewardRoutine()); }

Routine MainMenu::RewardRoutine() {
  co_await Wait(kRewardDelay);
  // The queue is looked at after the wait, so rewards added meanwhile count too.
  if (!RuntimeData::Instance().rewardQueue.empty()) ShowNextReward();
}

void MainMenu::ShowNextReward() {
  std::queue<Reward>& queue = RuntimeData::Instance().rewardQueue;
  if (queue.empty()) return;
  rewardPanel->SetActive(true);
  if (const Ref<Animator> animator = rewardPanel->Get<Animator>()) animator->Play("Open");
  if (const Ref<UiGroup> group = rewardPanel->Get<UiGroup>()) {
    group->interactable = true;
    group->blocksPointer = true;
  }
  // Copied before the pop, which destroys the element that front() refers to.
  const Reward reward = queue.front();
  queue.pop();
  rewardText->text = reward.rewardString;
  // When no sprite has this name, the image keeps the one it had.
  if (const auto sprite = Resources::Find<Sprite>("Images/" + reward.rewardIcon)) rewardImage->sprite = *sprite;
}

bool MainMenu::ShowsRewards() const {
  return (rewardPanel && rewardPanel->IsActiveSelf()) || !RuntimeData::Instance().rewardQueue.empty();
}

void MainMenu::UpdateConfirmationString() { confirmationText->text = confirmationString; }

void MainMenu::SetConfirmAction(Component& owner, std::function<void()> action) {
  okBtn->onClick.Clear();
  okBtn->onClick.Add(owner, [this, action = std::move(action)] {
    // The panel is hidden before the action runs, so an action that shows it again leaves it open.
    confirmationPanel->SetActive(false);
    action();
  });
}

void MainMenu::ExitPanel() {
  SetConfirmAction(*this, [this] { Exit(); });
}

void MainMenu::Exit() { Platform::Requested().quit = true; }

void MainMenu::UpdateXP(int xp) {
  // Below one point the logarithm has no level to give.
  const int level = xp < 1 ? 0 : int(kLevelsPerPower * float(std::log(double(xp)) / std::log(kLevelBase)));
  currentLevel = level;
  levTxt->text = Concat("Lev ", level);
  const std::vector<std::string>& titles = RuntimeData::Instance().titles;
  // Levels past the end of the list keep the last title: with five titles, level 7 takes index 4.
  if (!titles.empty()) titleTxt->text = titles[std::min<std::size_t>(level, titles.size() - 1)];
}

void MainMenu::LoadingScene() {
  Menu46::instance->loadingFiller->TweenFill(1, kBarSeconds);
  isLoading = true;
}

void MainMenu::HighwayMode() {
  Menu46::instance->uiLoading->SetActive(true);
  isLoading = true;
  LoadingScene();
}

}  // namespace cs
