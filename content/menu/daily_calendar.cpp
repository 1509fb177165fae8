/*
 * Assembles the daily reward calendar: the logic component, the window with a cell for each day,
 * the prize panel and the reminder dot on the home screen's button. A single table supplies both
 * the rewards and the cells. The builders mostly create widgets and store them in
 * DailyRewardsInterface fields, through which that component drives them. The caller passes in the
 * opening button and gets back the layer holding the window.
 */
#include "content/menu/menu_pieces.h"
#include "content/menu/prizes.h"
#include "engine/animation/animator.h"
#include "game/core/config.h"
#include "game/frontend/menu/menu46.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/frontend/rewards/daily_rewards_interface.h"

namespace cs {
namespace {

struct Day {
  int coins;
  int heap;
};
// BuildWindow makes one cell per entry and BuildDailyRewards one reward per entry, so the two
// lists keep the same length and order. Add or remove days here only.
constexpr std::array<Day, 7> kWeek{{{200, 1}, {300, 2}, {500, 2}, {750, 3}, {1000, 4}, {1500, 5}, {3000, 6}}};

DailyRewardCell& BuildCell(SceneObject& row) {
  SceneObject& object = ui::Panel(row, "Day", ui::Fill(), ui::kRaised);
  auto& cell = object.Add<DailyRewardCell>();
  cell.availableMark = ui::Panel(object, "Available", ui::Fill(), ui::kAccent.WithAlpha(0.3f));
  ui::Outline(*cell.availableMark, "Frame", ui::Fill(-3), ui::kAccent, 18);
  cell.dayText = ui::Label(object, "", ui::Strip(Align::Top, 30, 12), ui::kStrong.Sized(22));
  cell.picture = ui::Picture(object, "Heap", ui::Sized(96, 96));
  cell.amountText = ui::Label(object, "", ui::Strip(Align::Bottom, 38, 10, 6), ui::kNumber.Colored(ui::kGold));
  // Added after the texts and the picture so that its dark veil and tick lie over them; the
  // available mark comes first so that it stays behind them.
  cell.claimedMark = ui::Panel(object, "Claimed", ui::Fill(), ui::kInk.WithAlpha(0.7f));
  ui::Icon(*cell.claimedMark, "check_circle", ui::Sized(64, 64), ui::kGood);
  return cell;
}

void BuildDebugButtons(SceneObject& window, DailyRewardsInterface& calendar) {
  SceneObject& row = ui::EvenRow(window, "Debug", ui::At(Align::Bottom, {0, 12}, {720, 48}));
  const auto button = [&row](const char* label) -> UiButton& { return ui::Button(row, label, ui::Fill()).button; };
  // The row is built whatever the setting; the flag and the panel are both handed to the calendar,
  // which has what it needs to show or hide it.
  calendar.isDebug = Config::DEBUG;
  calendar.panelDebug = row;
  calendar.buttonAdvanceDay = button("+1 day");
  calendar.buttonAdvanceHour = button("+1 hour");
  calendar.buttonReset = button("Reset");
  calendar.buttonReloadScene = button("Reload");
}

void BuildWindow(SceneObject& window, DailyRewardsInterface& calendar) {
  ui::Card card(window, "DAILY REWARD", 1120);
  calendar.buttonCloseWindow = card.CloseButton().OnBackKey().button;
  card.Paragraph("Come back every day: the prize grows all week.", ui::kBody.Colored(ui::kMuted));
  SceneObject& days = ui::EvenRow(card.Line(216), "Days", ui::Fill(0, 8, 0, 8), 12);
  for (std::size_t day = 0; day < kWeek.size(); ++day) calendar.dailyRewardsUI.emplace_back(BuildCell(days));

  SceneObject& footer = card.Line(ui::kButtonHeight);
  ui::Icon(footer, "schedule", ui::At(Align::Left, {}, {36, 36}), ui::kAccent);
  // The right inset of 320 keeps the countdown clear of the 300 wide buttons, with 20 to spare.
  calendar.textTimeDue = ui::Label(footer, "", ui::Fill(48, 0, 320, 0), ui::kNumber.Left());
  // Claim and close share this one place, so only one of them should be visible at a time.
  const ui::Place place = ui::Strip(Align::Right, 300);
  calendar.buttonClaim =
      ui::Button(footer, "CLAIM", place, ui::Look::Primary).Named("ClaimDaily").OnKey(Key::Return).button;
  calendar.buttonClose = ui::Button(footer, "SEE YOU SOON", place).button;
  BuildDebugButtons(window, calendar);
}

/// A dot on the home screen's button that hops while a prize waits.
void AddReminder(SceneObject& button, DailyRewards& core) {
  SceneObject& dot =
      ui::Picture(button, "Reminder", ui::At(Align::TopRight, {-6, -6}, {22, 22}), ui::DiscSprite(), ui::kBad).Object();
  const auto hop = std::make_shared<AnimationClip>();
  // The empty path aims the track at the dot itself. Its scale peaks at 1.5 a quarter and three
  // quarters of the way through, giving two hops per run.
  hop->tracks = {
      {"", AnimationClip::Channel::Scale, Curve::Smooth({{0, 1}, {0.25f, 1.5f}, {0.5f, 1}, {0.75f, 1.5f}, {1, 1}})}};
  // The state is registered under BuyWarning's own clip name, so that the component added next can
  // refer to it. Keep the two in step.
  dot.Add<Animator>().AddState(BuyWarning::kClip, hop);
  dot.Add<BuyWarning>();
  // Runs on the button, not on the dot, so the check does not depend on the object that it
  // switches off. The dot shows only while AvailableDay is above zero.
  ui::EachFrame(button, [&dot, &core] { dot.SetActive(core.AvailableDay() > 0); });
}

}  // namespace

SceneObject& BuildDailyRewards(const MenuFrame& frame, const ui::ButtonParts& opener) {
  // Both logic components sit on an object under the menu, apart from the window, so hiding the
  // window does not switch them off. The reminder relies on this, since it queries core while the
  // window is closed.
  SceneObject& owner = frame.menu.Object().AddChild("DailyRewards");
  auto& core = owner.Add<DailyRewards>();
  for (const Day& day : kWeek) core.rewards.push_back({"COINS", day.coins, CoinHeap(day.heap)});
  auto& calendar = owner.Add<DailyRewardsInterface>();

  SceneObject& holder = ui::Node(frame.dialogs, "DailyLayer");
  SceneObject& window = ui::Node(holder, "DailyWindow");
  calendar.canvas = window;
  BuildWindow(window, calendar);
  AddReminder(opener.Shows(window).object, core);

  // Created after the window's card so that it lies on top, and hidden until a prize is to be
  // shown.
  calendar.panelReward = ui::Node(window, "DailyPrize");
  calendar.panelReward->SetActive(false);
  const PrizeCard prize = BuildPrizeCard(*calendar.panelReward, "TODAY'S PRIZE", "DOUBLE");
  calendar.imageReward = prize.picture;
  calendar.textReward = prize.message;
  calendar.RewardTextBtn = prize.number;
  calendar.buttonCloseReward = prize.close.button;
  calendar.RewardBtn = prize.video.button;
  calendar.counterAudio = prize.ticking;
  return holder;
}

}  // namespace cs
