/*
 * Builds the drift mode: the levels, their HUD, the instruction, win and lose panels, the clock
 * and the loading screen. MainMenuManager is the hub, as the builders store their widgets in its
 * fields and most buttons call back into it. Levels start inactive; activating one lets its
 * LevelTrack place the fuel gates, the car and the camera. Panels read the current level when they
 * are shown, so they can be built before one is chosen. The clock and the drift counter are tied
 * to the HUD that is passed in, which must exist first.
 */
#include "content/driving/drift_levels.h"

#include "content/driving/effects.h"
#include "content/driving/fuel.h"
#include "content/driving/hud/hud.h"
#include "content/driving/pictures.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "engine/animation/animator.h"
#include "engine/math/format.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/drift_levels/disable_image.h"
#include "game/missions/drift_levels/level_stats.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/missions/drift_levels/timer.h"

namespace cs {
namespace {

using namespace ui;

/// Sets the level's track up when the level turns out to be the chosen one.
class LevelTrack : public Component {
 public:
  explicit LevelTrack(const world::Track& track) : m_track(track) {}

  // Level objects are built inactive, so this waits for the level to be activated. The player's
  // vehicle and the main camera must exist by then, because both are used without a check.
  void OnFirstFrame() override {
    // The gates become children of the level's object and so are switched on and off with it.
    Instantiate({"FuelGates", [this](SceneObject& root) { AddFuelGates(root, m_track); }}, Object());
    // Set down a quarter of a metre above the start, so that the wheels do not begin inside the
    // road.
    PlayerVehicle::Find()->Place({m_track.start.position + 0.25f * kUp, m_track.start.rotation});
    // Measured from the track's own height: a start at 12 gives a camera height of 22.
    FindOn<CameraMove>("Main Camera")->currentHeight = m_track.start.position.y + 10;
  }

 private:
  // A reference into the layout, which must outlive the level.
  const world::Track& m_track;
};

// Keeps DriftMissions in the order of kDriftLevels, so one index serves both; the instruction card
// relies on this.
void AddLevels(MainMenuManager& levels, const world::Layout& layout) {
  for (const DriftLevelTerms& level : kDriftLevels) {
    // The size is read before the push, so names run from Level1 to Level10.
    SceneObject& object = levels.Object().AddChild(Concat("Level", levels.DriftMissions.size() + 1));
    auto& stats = object.Add<LevelStats>();
    stats.DriftPoints = level.points;
    stats.Timer = level.seconds;
    object.Add<LevelTrack>(layout.TrackOf(level.track));
    object.SetActive(false);
    levels.DriftMissions.push_back(object);
  }
  // Handed over after the loop, when the list is complete.
  levels.Object().Add<MissionManager>().M_levels = levels.DriftMissions;
}

SceneObject& HiddenPanel(SceneObject& canvas, const char* name) {
  SceneObject& panel = Node(canvas, name);
  panel.SetActive(false);
  return panel;
}

// Captures the destination by value, as the parameter is gone by the time of the click, and the
// manager by reference.
ButtonParts LeaveButton(Card& card, std::string label, MainMenuManager& levels, MainMenuManager::Destination to) {
  return card.Button(std::move(label)).OnClick([&levels, to] { levels.Loading(to); });
}

void AddLevelHud(MainMenuManager& levels, const Hud& hud) {
  SceneObject& canvas = Canvas(hud.layer, "DriftCanvas", kOrderControls + 1);
  levels.DriftCanvas = canvas;
  SceneObject& buttons = Node(canvas, "LevelButtons");
  levels.pauseBtn = IconButton(buttons, "Pause", "pause", At(Align::TopLeft, Vec2(kMargin), {64, 64})).button;
  levels.garageBtn = IconButton(buttons, "Home", "home", At(Align::TopLeft, {102, kMargin}, {64, 64})).button;
  // This condition and the next are exact opposites, so the level's buttons and the ordinary pause
  // button take turns and never show together.
  ShowWhile(buttons, MainMenuManager::IsPlayingLevel);
  ShowWhile(hud.pauseButton, [] { return !MainMenuManager::IsPlayingLevel(); });

  SceneObject& target = Panel(canvas, "DriftPointPopUp", At(Align::Top, {120, kMargin}, {280, 82}), kGlass);
  target.SetActive(false);
  levels.DriftPointPopUp = target;
  Label(target, "DRIFT POINTS", Strip(Align::Top, 24, 7), kCaption.Sized(17));
  // The running count belongs to the HUD's drift manager, while the target beside it belongs to
  // the levels. In a panel 280 wide the count ends at 124 and the target starts at 152, which
  // leaves 28 for the slash.
  hud.drift.M_BonusCoinCount = Label(target, "0", Fill(10, 29, 156, 3), kNumber.Sized(40).Colored(kAccent).Right());
  Label(target, "/", Strip(Align::Bottom, 50, 3), kNumber.Colored(kMuted));
  levels.TotalDriftPoint = Label(target, "", Fill(152, 29, 10, 3), kNumber.Sized(40).Left());
}

// The terms card is built before the welcome card, although it is seen second, because the welcome
// card's Continue button needs it as the panel to show.
void AddInstructions(SceneObject& canvas, MainMenuManager& levels) {
  SceneObject& terms = HiddenPanel(canvas, "InstructionPopUp");
  levels.InstructionPopUp = terms;
  Card card(terms, "");
  UiText& track = card.Row("Track");
  UiText& points = card.Row("Drift points to beat");
  UiText& time = card.Row("Time");
  card.Button("Accept", levels, &MainMenuManager::Accepts).Hides(terms).OnKey(Key::Return);
  // Filled in at each showing, when the level is known. Index 0 gives "DRIFT LEVEL 1" with 800
  // points and 90 seconds. Points and time come from the level's LevelStats, the track from
  // kDriftLevels.
  WhenShown(terms, [&levels, &title = card.Title(), &track, &points, &time] {
    title.text = Concat("DRIFT LEVEL ", levels.LevelIndex() + 1);
    track.text = world::Island().TrackOf(kDriftLevels[levels.LevelIndex()].track).name;
    points.text = Utils::FormatSpaceNumber(levels.Level().DriftPoints);
    time.text = Utils::FormatSeconds(levels.Level().Timer);
  });

  SceneObject& welcome = HiddenPanel(canvas, "DriftModeMissionPopUp");
  levels.DriftModeMissionPopUp = welcome;
  Card intro(welcome, "DRIFT LEVELS");
  intro.Paragraph(
      "Beat the target before the clock runs out. A drift counts when it ends cleanly, and the longer you hold it, the "
      "faster it scores.");
  intro.Button("Continue").Hides(welcome).Shows(terms).OnKey(Key::Return);
}

void AddWinPanel(SceneObject& canvas, MainMenuManager& levels) {
  SceneObject& panel = HiddenPanel(canvas, "DriftMisisonCompletePopUp");
  levels.DriftMisisonCompletePopUp = panel;
  Card card(panel, "LEVEL COMPLETE", 680);
  Icon(card.Line(76), "emoji_events", Sized(76, 76), kGold);
  levels.GainDriftPoints = card.Row("Target beaten");
  levels.GainDriftPointsShowInRewards = card.Row("Coins won");
  levels.TotalDriftPoints = card.Row("Balance");
  // The object's name is set apart from its label: it reads "Next" but is found as "Continue".
  LeaveButton(card, "Next", levels, MainMenuManager::kNext).Named("Continue").OnKey(Key::Return);
  const ButtonParts bonus = card.Button("2x bonus", levels, &MainMenuManager::Get2xReward).WithIcon("play_circle");
  // The button hides itself when pressed, so the bonus is not asked for again by a second press.
  bonus.Hides(bonus.object);
  card.BreakButtons();
  LeaveButton(card, "Retry", levels, MainMenuManager::kRestart);
  LeaveButton(card, "Garage", levels, MainMenuManager::kHome);
  // The panel is inactive while it is built, so the jingle sounds when it is shown and not now.
  AddSound(panel, sounds::WinJingle()).playOnEnable = true;
}

// Splits the clock over two canvases: the plate and the warning go on the HUD layer, the lose
// panel among the level panels.
void AddClock(SceneObject& canvas, MainMenuManager& levels, const Hud& hud) {
  SceneObject& hudCanvas = Canvas(hud.layer, "TimerCanvas");
  SceneObject& plate = Panel(hudCanvas, "Timer", At(Align::Top, {0, kMargin}, {226, 82}), kGlass);
  plate.SetActive(false);
  levels.TimerGameObject = plate;
  // Makes room for the drift target during a level. The clock, 226 wide, then spans -260 to -34
  // and the target -20 to 260, so the pair is centred with a gap of 14. Outside a level the clock
  // stands alone in the middle.
  WhenShown(plate, [&plate] { plate.Get<UiRect>()->position.x = MainMenuManager::IsPlayingLevel() ? -147 : 0; });
  auto& timer = plate.Add<Timer>();
  Label(plate, "TIME", Strip(Align::Top, 24, 7), kCaption.Sized(17));
  timer.TimerText = Label(plate, "", Fill(26, 29, 6, 3), kNumber.Sized(40).Left());
  // A child of the canvas and not of the plate, so it can be placed mid-screen and switched
  // separately.
  timer.timeUpPoUpHurry =
      Label(hudCanvas, "HURRY!", At(Align::Center, {0, 100}, {300, 60}), kTitle.Colored(kBad).Shadowed()).Object();
  timer.timeUpPoUpHurry->SetActive(false);
  Pulse(*timer.timeUpPoUpHurry, 0.12f);

  timer.LosePanel = HiddenPanel(canvas, "LosePanel");
  Card card(*timer.LosePanel, "", 680);
  // The title is left blank for Timer to fill, so it can name the reason for the failure.
  timer.MissionFailedText = card.Title();
  Icon(card.Line(84), "timer_off", Sized(84, 84), kBad);
  LeaveButton(card, "Retry", levels, MainMenuManager::kRestart).OnKey(Key::Return);
  card.Button("More time", timer, &Timer::ShowRewardVideo).WithIcon("play_circle");
  card.BreakButtons();
  LeaveButton(card, "Garage", levels, MainMenuManager::kHome);
  AddSound(*timer.LosePanel, sounds::LoseJingle()).playOnEnable = true;
}

/// Shows for a moment over a result, and counts the new balance up as it goes.
void AddCongratulation(SceneObject& canvas, MainMenuManager& levels) {
  SceneObject& popUp = Panel(canvas, "CongratulationPopUp2xReward", Sized(520, 130), kAccent);
  popUp.SetActive(false);
  levels.CongratulationPopUp2xReward = popUp;
  PopIn(popUp);
  Label(popUp, "BONUS PAID!", Fill(), kTitle.Colored(kOnAccent));
  auto& cues = popUp.Add<DisableImage>();
  cues.isGamePlay = true;
  // The source sits on the manager's object, so the sound can play on after the pop-up is hidden.
  // It has no clip of its own; the sound is given separately as audioClip.
  cues.audioS = AddChildSound(levels.Object(), nullptr);
  cues.audioClip = sounds::Purchase();
  cues.Particles = Picture(popUp, "Coin", At(Align::Left, {26, 0}, {64, 64}), CoinSprite()).Object();
  cues.Particles->SetActive(false);

  auto& animator = popUp.Add<Animator>();
  // Runs on unscaled time, so the pop-up still plays out and closes when game time is slowed or
  // stopped.
  animator.unscaledTime = true;
  animator.defaultState = "Show";
  // The coin appears at 0.2 seconds and the fade is called at 1.5, just inside the clip's length
  // of 1.6; a cue must stay within that length.
  const AnimationClip show{.length = 1.6f,
                           .cues = {{0.2f, [&cues](SceneObject&) { cues.ShowParticles(); }},
                                    {1.5f, [&cues](SceneObject&) { cues.FadeDisable(); }}}};
  animator.AddState(animator.defaultState, std::make_shared<AnimationClip>(show));
}

// This canvas is created without a parent, unlike the other level canvases, and is reached through
// LoadingScreen.
void AddLoadingScreen(MainMenuManager& levels) {
  SceneObject& canvas = Canvas("LevelLoading", kOrderOverlay);
  canvas.SetActive(false);
  levels.LoadingScreen = canvas;
  SceneObject& screen = Backdrop(canvas, "Backdrop", kInk);
  Label(screen, "LOADING", At(Align::Center, {0, 40}, {500, 60}), kTitle);
  levels.loadingFiller = Bar(screen, "Progress", At(Align::Center, {0, -24}, {520, 14}));
}

}  // namespace

// The order of the panel calls sets the order of siblings on the canvas: the congratulation comes
// after the win and lose panels because it shows over a result.
MainMenuManager& BuildDriftLevels(const world::Layout& layout, const Hud& hud) {
  SceneObject& root = SceneObject::Create("DriftLevels");
  auto& levels = root.Add<MainMenuManager>();
  levels.counterAudio = AddChildSound(root, sounds::Counter(), 0.5f);
  // Loops for as long as a count runs, so whoever starts it must also stop it.
  levels.counterAudio->loop = true;
  AddLevels(levels, layout);
  AddLevelHud(levels, hud);

  // One step above the dialog order, and so below the canvas in dialogs.cpp, which uses ten.
  SceneObject& canvas = Canvas(root, "LevelPanels", kOrderDialog + 1);
  AddInstructions(canvas, levels);
  AddWinPanel(canvas, levels);
  AddClock(canvas, levels, hud);
  AddCongratulation(canvas, levels);
  AddLoadingScreen(levels);
  return levels;
}

}  // namespace cs
