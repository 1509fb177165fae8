/*
 * Builds the dialog root, its hidden canvas and the panels on it, and pairs the panels with the
 * objects that run them. BuildDialogs makes an inactive panel for a field of ManageDialog, then
 * hands it to a builder that fills in the widgets and wires their buttons. The low-frame-rate
 * dialog is built here too, as are three short-lived overlays that are registered as templates and
 * so built on request. Buttons and closures hold references to the mission hub, the Fps object and
 * the layout's users, so those must outlive the dialogs.
 */
#include "content/driving/dialogs/dialogs.h"

#include "content/adverts/adverts.h"
#include "content/driving/effects.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "engine/animation/tween.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/effects/timed.h"
#include "game/core/player/hud/fps.h"
#include "game/core/quality/manage_quality.h"
#include "game/frontend/adverts/banner_swaps.h"
#include "game/frontend/profile/achievement.h"
#include "game/missions/dialogs/loading_mission_gui.h"
#include "game/missions/dialogs/lost_gui.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/dialogs/missions_gui.h"
#include "game/missions/dialogs/pause_gui.h"
#include "game/missions/dialogs/win_gui.h"

namespace cs {
namespace {

using namespace ui;

// Fps answers both buttons itself, so this dialog has no controller of its own among the boxes
// that BuildDialogs makes.
void BuildLowFpsDialog(SceneObject& panel, Fps& fps) {
  Card card(panel, "RUNNING SLOWLY");
  card.Paragraph("The game is struggling on this device. Lower the graphics for a smoother drive?");
  // The choice goes to three places: Config for code that reads it now, the settings store so that
  // it outlasts this run, and ManageQuality to apply it. Leaving one out would let them disagree.
  const auto lowerQuality = [&fps] {
    Config::Quality = Config::qualityLow;
    SettingsStore::SetInt("quality", Config::Quality);
    fps.Get<ManageQuality>()->SetQuality(0);
  };
  card.Button("Lower graphics", fps, &Fps::onClick_FpsIncreasePerf).OnClick(lowerQuality);
  card.Button("No thanks", fps, &Fps::onClick_FpsNo);
}

// The node hangs from the canvas and not from a panel, so that several dialogs can share one
// banner.
SceneObject& AddPromotion(SceneObject& canvas) {
  SceneObject& promotion = Node(canvas, "VemboAdvertWinLost", At(Align::Left, {kMargin, 0}, {200, 200}));
  AddCatalogueBanner(promotion);
  return promotion;
}

// Turns the given root itself into a canvas, since a template is built as a root of its own, and
// returns it so that calls can be chained.
SceneObject& MakeOverlay(SceneObject& root, int order = kOrderOverlay) {
  root.Add<UiCanvas>().sortOrder = order;
  return root;
}

void BuildFade(SceneObject& root) {
  MakeOverlay(root).Add<FadeIn>().img = Picture(root, "Black", Fill(), {}, kClear);
  root.Add<DestroyTime>().timeDestroy = 1;  // as the briefing opens
}

// The notice removes itself after half a second, so whoever requests it has nothing to close.
void BuildAdvertNotice(SceneObject& root) {
  SceneObject& pill = Panel(MakeOverlay(root), "Notice", At(Align::Bottom, {0, 110}, {200, 40}), kGlass);
  Label(pill, "Loading...", Fill(), kCaption);
  root.Add<DestroyTime>().timeDestroy = 0.5f;
}

/// A ring of sparks that flies apart each time it is shown.
SceneObject& AddFirework(SceneObject& parent, Vec2 position, Color color) {
  constexpr int kSparks = 12;
  SceneObject& firework = Node(parent, "Firework", At(Align::Center, position, {}));
  for (int spark = 0; spark < kSparks; ++spark) {
    // Twelve sparks stand 30 degrees apart. Sine gives x and cosine y, so spark 0 is at (0, 80)
    // and spark 3 at (80, 0).
    const float angle = kTwoPi * float(spark) / kSparks;
    Picture(firework, "Spark", At(Align::Center, 80.f * Vec2(std::sin(angle), std::cos(angle)), {11, 11}), DiscSprite(),
            color);
  }
  auto& group = firework.Add<UiGroup>();
  WhenShown(firework, [&firework, &group] {
    // Scaling the parent node from 0 to 1 carries the sparks outwards together. The group stays
    // opaque up to a progress of 0.7, is half faded at 0.85 and gone at 1.
    Tween(firework, 0.9f, [&firework, &group](float progress) {
      firework.SetLocalScale(Vec3(progress));
      group.alpha = 1 - SmoothStep(0.7f, 1, progress);
    });
  });
  // Hidden last, once the handler is in place, so the burst waits until something activates the
  // node.
  firework.SetActive(false);
  return firework;
}

void BuildAchievement(SceneObject& root) {
  // Under the dialogs, so that it never covers one that the player has opened since.
  auto& achievement = MakeOverlay(root, kOrderMenu).Add<Achievement>();
  AddSound(root, sounds::Fanfare());
  SceneObject& toast = Panel(root, "Toast", At(Align::Top, {0, kMargin}, {620, 100}));
  SlideIn(toast, {0, 120});
  Icon(toast, "emoji_events", At(Align::Left, {18, 0}, {64, 64}), kGold);
  Label(toast, "ACHIEVEMENT", At(Align::TopLeft, {96, 14}, {300, 40}), kHeading.Colored(kGold).Left());
  Label(toast, "Your fortune is growing!", At(Align::BottomLeft, {96, 16}, {300, 30}), kBody.Sized(22).Left());
  Button(toast, "Menu", At(Align::Right, {88, 0}, {120, 56})).OnClick(achievement, &Achievement::GarageBT);
  IconButton(toast, "Close", "close", At(Align::Right, {18, 0}, {56, 56}), Look::Plain)
      .OnClick(achievement, &Achievement::RetourBT);
  // Offsets run from the toast's centre. The toast is 100 high, so a drop of 110 or more puts a
  // burst's middle below its lower edge, in view of the player.
  achievement.Firework1 = AddFirework(toast, {-250, -110}, kGold);
  achievement.Firework2 = AddFirework(toast, {250, -120}, kCool);
  achievement.Firework3 = AddFirework(toast, {0, -150}, palette::kPink);
}

}  // namespace

// Fills the fields of ManageDialog as it goes and returns it with the canvas and its six panels
// inactive.
ManageDialog& BuildDialogs(const world::Layout& layout, ManageMission& hub, Fps& fps) {
  SceneObject& root = SceneObject::Create("GuiManager");
  auto& dialogs = root.Add<ManageDialog>();
  SceneObject& canvas = Canvas(root, "Canvas", kOrderDialog + 10);
  canvas.SetActive(false);
  // Both fields name the same object, so hiding it through one hides it for the other.
  dialogs.Canvas = dialogs.Canvas_ = canvas;
  // Creates a panel, stores it in the field and hides it before its contents are built, so
  // handlers added with WhenShown wait for a real showing.
  const auto panel = [&](Ref<SceneObject>& field, const char* name) -> SceneObject& {
    field = Node(canvas, name);
    field->SetActive(false);
    return *field;
  };

  // The controllers sit under the root and not on the canvas, so they stay active while their
  // panels are hidden.
  auto& win = root.AddChild("WinBox").Add<WinGui>();
  auto& lost = root.AddChild("LostBox").Add<LostGui>();
  auto& pause = root.AddChild("PauseBox").Add<PauseGui>();
  BuildMissionList(panel(dialogs.MissionsUI, "MissionsUI"), root.AddChild("MissionsBox").Add<MissionsGui>(), hub,
                   layout);
  BuildBriefing(panel(dialogs.LoadingMission, "LoadingMission"),
                root.AddChild("LoadingMissionBox").Add<LoadingMissionGui>(), hub, layout);
  BuildWinDialog(panel(dialogs.WinUI, "WinUI"), win, hub);
  BuildLostDialog(panel(dialogs.LostUI, "LostUI"), lost, hub);
  BuildPauseDialog(panel(dialogs.PauseUI, "PauseUI"), pause);
  BuildLowFpsDialog(panel(dialogs.PauseLowFpsUI, "PauseLowFpsUI"), fps);
  // Only the three panels at the end of or during a drive get the big banner; the mission list,
  // the briefing and the low-frame-rate dialog do not.
  for (const auto& each : {dialogs.WinUI, dialogs.LostUI, dialogs.PauseUI}) each->Add<ShowBigBanner>();
  // One promotion serves three controllers, so a change made through one is seen by the others. It
  // is added after the panels, as the canvas's last child.
  win.Vemboi6 = lost.Vemboi6 = pause.Vemboi6 = AddPromotion(canvas);
  return dialogs;
}

// Registers builders by name and builds nothing yet. The names are the keys for the lookup, so a
// rename here must be matched wherever a template is requested.
void RegisterDialogResources() {
  Resources::RegisterTemplate("Fade", BuildFade);
  Resources::RegisterTemplate("LoadingAds", BuildAdvertNotice);
  Resources::RegisterTemplate("Achievement", BuildAchievement);
}

}  // namespace cs
