/*
 * Builds the confirmation, coin shortfall, reward and loading panels of the race menus and hands
 * them, with the parts that change at run time, to one MainMenu. Buttons here either hide their
 * own panel, call back into that manager or are stored in it. BuildRaceManager creates the manager
 * before the panels because every builder writes into its fields, and it leaves the first XP
 * update and reward check to scene start, when those fields are filled.
 */
#include "content/menu/menu_pieces.h"
#include "engine/math/format.h"
#include "engine/scene/resources.h"
#include "game/core/save/data_handler.h"
#include "game/race/menus/main_menu.h"

namespace cs {
namespace {

void BuildConfirmation(const MenuFrame& frame, MainMenu& manager) {
  SceneObject& panel = frame.AddDialog("Confirmation");
  manager.confirmationPanel = panel;
  ui::Card card(panel, "CONFIRM");
  card.Paragraph("Spend your coins on this?");
  manager.confirmationText = card.Paragraph({}, ui::kHeading);
  // YES gets neither a click action nor a Hides here, unlike NO. Its action has to be attached
  // through okBtn.
  manager.okBtn = card.Button("YES").Named("Confirm").OnKey(Key::Return).button;
  card.Button("NO").Named("Cancel").Hides(panel).OnBackKey();
  // The heading above starts out empty, so its text depends on this call when the panel shows. The
  // lambda holds the manager by reference, which must therefore outlive the panel.
  ui::WhenShown(panel, [&manager] { manager.UpdateConfirmationString(); });
}

void BuildShortfall(const MenuFrame& frame, MainMenu& manager) {
  SceneObject& panel = frame.AddDialog("NotEnoughCoins");
  manager.insuffecientPanel = panel;
  ui::Card card(panel, "NOT ENOUGH COINS");
  ui::Icon(card.Line(80), "savings", ui::Sized(72, 72), ui::kGold);
  card.Paragraph("Win races, missions and the lucky wheel to earn more.");
  card.Button("OK").Named("NotEnoughOk").Hides(panel).OnBackKey();
}

void BuildRewardPopUp(const MenuFrame& frame, MainMenu& manager) {
  SceneObject& panel = frame.AddDialog("RewardPanel");
  manager.rewardPanel = panel;
  panel.Add<UiGroup>();
  ui::Card card(panel, "YOU WON");
  manager.rewardImage = ui::Picture(card.Line(120), "RewardImage", ui::Sized(200, 120));
  manager.rewardImage->keepAspect = true;
  manager.rewardText = card.Paragraph({}, ui::kHeading);
  card.Button("COLLECT").Named("CollectReward").Hides(panel).OnBackKey().OnClick(manager, &MainMenu::CheckForRewards);
}

void BuildRaceLoading(const MenuFrame& frame, MainMenu& manager) {
  SceneObject& panel = ui::Backdrop(frame.top, "RaceLoading", Rgb(0x2b2c66));
  panel.Get<UiImage>()->bottomTint = Rgb(0x60506a);
  panel.SetActive(false);
  manager.loading = panel;
  ui::Icon(panel, "sports_score", ui::At(Align::Center, {0, 90}, {120, 120}), ui::kAccent);
  ui::Label(panel, "TO THE GRID", ui::At(Align::Center, {0, -10}, {800, 60}), ui::kTitle);
  // Not interactable, so the slider serves as a progress display that the player cannot drag.
  ui::SliderBar(panel, "RaceLoadingBar", ui::At(Align::Bottom, {0, 90}, {720, 18})).interactable = false;
}

/// The reward sprites that a won chapter names.
void RegisterRewardImages() {
  constexpr std::pair<const char*, const char*> kImages[] = {{"CarReward", "directions_car"},
                                                             {"ChapterReward", "lock_open"}};
  for (const auto& [icon, glyph] : kImages) {
    // The lambda copies the glyph pointer, which points to a string literal, so it stays valid
    // after this function returns.
    Resources::Register(Concat("Images/", icon), [glyph] { return std::make_shared<Sprite>(ui::IconSprite(glyph)); });
  }
}

}  // namespace

MainMenu& BuildRaceManager(const MenuFrame& frame) {
  RegisterRewardImages();
  MainMenu& manager = SceneObject::Create("RaceMenus").Add<MainMenu>();
  BuildConfirmation(frame, manager);
  BuildShortfall(frame, manager);
  BuildRewardPopUp(frame, manager);
  BuildRaceLoading(frame, manager);
  manager.OnSceneStart.Add(manager, [&manager] {
    // The stored XP is 64 bits wide. Clamping before the cast turns 3,000,000,000 into
    // 2,147,483,647 instead of a wrapped, negative number.
    manager.UpdateXP(int(std::min<std::int64_t>(DataHandler::Instance->data.playerXp, INT32_MAX)));
    manager.CheckForRewards();
  });
  return manager;
}

}  // namespace cs
