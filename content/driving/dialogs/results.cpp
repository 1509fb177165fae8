/*
 * Builds the two cards that end a mission, won or lost. Labels, stars and sounds are created blank
 * or idle and stored in WinGui and LostGui, which supply the results. Retry goes to the dialog's
 * own controller, while Continue and Abort go to the mission hub. The win card also hands over a
 * builder for the coins that fall into the balance.
 */
#include "content/driving/dialogs/dialogs.h"
#include "content/driving/effects.h"
#include "content/driving/pictures.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "engine/animation/tween.h"
#include "game/core/config.h"
#include "game/missions/dialogs/lost_gui.h"
#include "game/missions/dialogs/win_gui.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

using namespace ui;

/// A coin that drops into the balance.
void BuildFallingCoin(SceneObject& root) {
  constexpr float kSeconds = 0.55f;
  UiRect& rect = Put(root, At(Align::Center, {}, {40, 40}));
  UiImage& coin = Picture(root, "Coin", Fill(), CoinSprite());
  // The sideways motion is even while the drop speeds up, which gives a thrown arc. From (170,
  // 130) the coin is at (85, 97.5) halfway and at (0, 0) at the end. It fades over the last fifth.
  const auto fall = [&rect, &coin](float progress) {
    rect.position = Vec2(170 * (1 - progress), 130 * (1 - progress * progress));
    coin.alpha = 1 - SmoothStep(0.8f, 1, progress);
  };
  // Puts the coin at its starting point straight away, so that it is not seen at the centre before
  // the tween first runs.
  fall(0);
  // Linear easing keeps progress equal to elapsed time; another ease would bend the arc that fall
  // already shapes.
  Tween(root, kSeconds, fall, {.ease = Ease::Linear});
  // Uses the same length as the tween, so the coin goes just as it has faded out.
  root.Destroy(kSeconds);
}

// Builds one row and passes its two blank labels back through the references. The insets keep the
// columns apart: the stars end at 14 + 92 = 106 and the goal starts at 116; the coin takes 42 on
// the right and the prize stops at 52.
void AddGoalRow(Card& card, int stars, Ref<UiText>& goal, Ref<UiText>& prize) {
  SceneObject& line = card.Line(kRowHeight, "Goal");
  Rounded(line, "Band", Fill(), kWhite.WithAlpha(0.05f), 10);
  Stars(line, At(Align::Left, {14, 0}, {92, 28}), stars);
  goal = Label(line, "", Fill(116, 0, 150, 0), kStrong.Sized(24).Left());
  prize = Label(line, "", Fill(0, 0, 52, 0), kNumber.Sized(28).Right());
  Picture(line, "Coin", At(Align::Right, {14, 0}, {28, 28}), CoinSprite());
}

}  // namespace

void BuildWinDialog(SceneObject& panel, WinGui& win, ManageMission& hub) {
  Card card(panel, "MISSION COMPLETE", 660);
  SceneObject& stars = Row(card.Line(92), "Stars", Fill(), 10);
  for (Ref<UiImage>* star : {&win.Star1, &win.Star2, &win.Star3}) *star = Picture(stars, "Star", Sized(92, 92));
  win.StarOn = LitStar();
  win.StarOff = UnlitStar();
  win.myScore = Label(card.Line(48), "", Fill(), kNumber.Sized(40));

  // Hardest goal first. The star count must agree with the number in the field names, or a row
  // would show another goal's score and prize.
  AddGoalRow(card, 3, win.goalScore3, win.coinScore3);
  AddGoalRow(card, 2, win.goalScore2, win.coinScore2);
  AddGoalRow(card, 1, win.goalScore1, win.coinScore1);
  win.colorGray = kMuted.Shaded(0.7f);
  win.totalCoins = CoinBadge(card.Line(52), Sized(230, 52));
  // Only the recipe is stored; WinGui can instantiate as many coins as it needs, and they clean up
  // after themselves.
  win.AddCoinsObj = {"FallingCoin", BuildFallingCoin};

  card.Button("Continue", hub, &ManageMission::onClickWinEndMission).OnKey(Key::Return);
  card.Button("Retry", win, &WinGui::OnClickRetryMission);
  // Three separate sources on the controller's object, so the jingle, stars and coins can overlap
  // and do not depend on the panel staying visible.
  win.audioWin = AddChildSound(win.Object(), sounds::WinJingle());
  win.audioStar = AddChildSound(win.Object(), sounds::Star());
  win.audioCoins = AddChildSound(win.Object(), sounds::Purchase());
}

void BuildLostDialog(SceneObject& panel, LostGui& lost, ManageMission& hub) {
  Card card(panel, "MISSION FAILED", 700);
  UiText& icon = Icon(card.Line(84), "car_crash", Sized(84, 84), kBad);
  lost.textFailedExplication = card.Paragraph("", kBody.Sized(28));
  // Keeps the label and not the button, so LostGui can reword it.
  lost.myRetry = card.Button("Retry", lost, &LostGui::OnClickRetryMission).OnKey(Key::Return).label;
  card.BreakButtons();
  lost.myBTAbortMission = card.Button("Abort", hub, &ManageMission::onClickLostEndAbort).object;
  card.Button("Main menu", lost, &LostGui::onClick_Home);
  AddSound(lost.Object(), sounds::LoseJingle());

  UiText& title = card.Title();
  // Decided at each showing, since one card serves several kinds of defeat. The Abort button's own
  // active flag tells them apart: on means a failed mission, off a wreck outside one. That flag
  // must therefore be set before the panel is shown.
  WhenShown(panel, [&title, &icon, &lost] {
    title.text = lost.myBTAbortMission->IsActiveSelf() ? "MISSION FAILED" : "WIPED OUT";
    // The font has no helicopter: a struck-out aircraft stands for one brought down.
    icon.text = Config::MyPlayer ? "car_crash" : "airplanemode_inactive";
  });
}

}  // namespace cs
