#include "content/race/race_hud.h"

#include "content/driving/effects.h"
#include "content/sound/sounds.h"
#include "content/ui/confetti.h"
#include "content/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/race/car/car.h"
#include "game/race/hud/notification_manager.h"
#include "game/race/hud/player_canvas.h"
#include "game/race/managers/game_manager.h"
#include "game/race/managers/player_run_time_data.h"
#include "game/race/props/sound_manager.h"

namespace cs::race {
namespace {

constexpr float kSmallToastSeconds = 1.6f, kMainToastSeconds = 2.2f;
constexpr float kHelpAfterStart = 3;                          // seconds the controls stay told after "GO!"
constexpr float kToastFadeInRate = 3, kToastFadeOutRate = 8;  // of the alpha, a second
constexpr float kToastOverlapShown = 0.8f;                    // of its height: a toast any nearer another is hidden

/// Whether the race under way is of that kind.
template <class Kind>
bool RaceIs() {
  return dynamic_cast<const Kind*>(GameManager::instance.Pointer()) != nullptr;
}

/// How far a toast stands clear of the ones that it gives way to, from 0 (right over one) to 1. Toasts slide over each
/// other: a new one rises from the bottom place over the older ones, and one that has had its time stays a moment
/// while the next slides into its place. Of two that overlap, the one going and else the younger is the one hidden,
/// so that two texts are never read over each other.
float ToastClearance(const SceneObject& toast) {
  const Ref<SceneObject> container = toast.Parent();
  const Ref<GameplayNotification> self = toast.Get<GameplayNotification>();
  const Ref<UiRect> rect = toast.Get<UiRect>();
  if (!container || !self || !rect) return 1;
  float clearance = 1;
  bool theyAreOlder = true;  // the siblings come in the order that they were made
  for (const SceneObject* other : container->Children()) {
    if (other == &toast) {
      theyAreOlder = false;
      continue;
    }
    const Ref<GameplayNotification> them = other->Get<GameplayNotification>();
    const Ref<UiRect> theirs = other->Get<UiRect>();
    if (!them || !theirs || !other->IsActiveSelf()) continue;
    const bool givesWay = self->ended != them->ended ? self->ended : theyAreOlder;
    if (!givesWay) continue;
    const float apart = std::abs(rect->position.y - theirs->position.y) / rect->size.y;
    clearance = std::min(clearance, Clamp01((apart - kToastOverlapShown) / (1 - kToastOverlapShown)));
  }
  return clearance;
}

Template Toast(bool main) {
  return {main ? "MainNotification" : "SmallNotification", [main](SceneObject& root) {
            const Vec2 size = main ? Vec2(520, 96) : Vec2(330, 56);
            ui::Put(root, {.anchorMin = Vec2(main ? 0.5f : 0, 0.5f),
                           .anchorMax = Vec2(main ? 0.5f : 0, 0.5f),
                           .pivot = Vec2(main ? 0.5f : 0, 0.5f),
                           .size = size});
            SceneObject& face = ui::Panel(root, "Face", ui::Fill(), main ? ui::kAccent.WithAlpha(0.92f) : ui::kGlass);
            const ui::TextStyle style = main ? ui::kTitle.Colored(ui::kOnAccent) : ui::kStrong;
            UiText& text = ui::Label(face, "", ui::Fill(16, 4, 16, 4), style);
            GameplayNotification& toast =
                main ? static_cast<GameplayNotification&>(root.Add<MainNotification>()) : root.Add<SmallNotification>();
            toast.lifeTime = main ? kMainToastSeconds : kSmallToastSeconds;
            toast.notifText = text;
            ui::PopIn(face);
            auto& group = root.Add<UiGroup>();
            group.alpha = 0;
            ui::EachFrame(root, [&root, &toast, &group, fade = 0.f]() mutable {
              const float step = Clock::UnscaledDelta();
              fade = toast.ended ? std::max(0.f, fade - kToastFadeOutRate * step)
                                 : std::min(1.f, fade + kToastFadeInRate * step);
              group.alpha = fade * ToastClearance(root);
            });
          }};
}

/// The big number that the grid waits under, then "GO!".
void AddCountdown(SceneObject& canvas) {
  UiText& number = ui::Label(canvas, "", ui::At(Align::Center, {0, 150}, {400, 140}), ui::kTitle.Sized(120).Shadowed());
  UiText& caption = ui::Label(canvas, "", ui::At(Align::Center, {0, 70}, {600, 40}), ui::kStrong.Shadowed());
  ui::EachFrame(number.Object(), [&number, &caption] {
    const float left = GameManager::kCountdown - Clock::SceneTime();
    const Ref<GameManager> manager = GameManager::instance;
    const bool started = manager && manager->gameStart;
    number.text = !started && left > 0 ? std::to_string(int(std::ceil(std::min(left, 5.f)))) : left > -1 ? "GO!" : "";
    if (!started && left > 5) number.text = "";
    caption.text = !started && left > 5 ? "Get ready: " + std::to_string(int(std::ceil(left))) + " s" : "";
  });
  // How to drive, while the grid waits and a little after the start. On a phone the car runs flat out by itself.
  SceneObject& help =
      ui::Panel(canvas, "Controls Help", ui::At(Align::Bottom, {0, ui::kMargin}, {560, 70}), ui::kGlass);
  UiText& lines = ui::Label(help, "", ui::Fill(14, 6, 14, 6), ui::kBody.Sized(21));
  lines.text =
      Platform::IsAndroid()
          ? "<b>Tilt</b> the phone to steer, hold the <b>left half</b> to brake\nor back up, tap the <b>right half</b> "
            "for nitro"
          : "<b>Arrow keys</b> or <b>W A S D</b> to drive\n<b>Space</b> brakes and drifts, <b>Shift</b> fires the "
            "nitro";
  auto& group = help.Add<UiGroup>();
  ui::EachFrame(help, [&group] {
    const float sinceStart = Clock::SceneTime() - GameManager::kCountdown;
    group.alpha = Clamp01(1 - (sinceStart - kHelpAfterStart));
  });
}

constexpr float kTwoLines = 116, kOneLine = 62;  // a panel's height

SceneObject& AddStandings(SceneObject& canvas, PlayerCanvas& hud) {
  SceneObject& panel =
      ui::Panel(canvas, "Standings", ui::At(Align::TopLeft, Vec2(ui::kMargin), {250, kTwoLines}), ui::kGlass);
  UiText& position = ui::Label(panel, "", ui::Fill(18, 10, 18, 62), ui::kNumber.Left());
  UiText& laps = ui::Label(panel, "", ui::Fill(18, 62, 18, 12), ui::kStrong.Left());
  hud.playerPositionTxt = position;
  hud.playerLapTxt = laps;
  position.richText = false;
  // A drift race shows its points where the laps would be, which says nothing without a name.
  UiText& driftCaption = ui::Label(panel, "DRIFT POINTS", ui::Fill(18, 8, 16, 8), ui::kCaption.Right());
  auto& driftGroup = driftCaption.Object().Add<UiGroup>();
  // Empty until the race gives the first standings, after the countdown; a race run alone has laps and no position.
  auto& group = panel.Add<UiGroup>();
  UiRect& rect = *panel.Get<UiRect>();
  UiRect& lapsRect = *laps.Object().Get<UiRect>();
  const ui::Place twoLines = ui::Fill(18, 62, 18, 12), oneLine = ui::Fill(18, 8, 18, 8);
  ui::EachFrame(panel, [&group, &driftGroup, &position, &laps, &rect, &lapsRect, twoLines, oneLine] {
    group.alpha = position.text.empty() && laps.text.empty() ? 0.f : 1.f;
    driftGroup.alpha = RaceIs<DriftManagers>() ? 1.f : 0.f;
    const bool alone = position.text.empty();
    rect.size.y = alone ? kOneLine : kTwoLines;
    lapsRect.position = (alone ? oneLine : twoLines).position;
    lapsRect.size = (alone ? oneLine : twoLines).size;
  });
  return panel;
}

void AddClocks(SceneObject& canvas, PlayerCanvas& hud) {
  SceneObject& panel = ui::Panel(canvas, "Clocks", ui::At(Align::Top, {0, ui::kMargin}, {260, kTwoLines}), ui::kGlass);
  UiText& clock = ui::Label(panel, "0:0:0", ui::At(Align::Top, {0, 8}, {232, kOneLine - 12}), ui::kNumber);
  UiText& timer = ui::Label(panel, "", ui::At(Align::Top, {0, kOneLine}, {232, kTwoLines - kOneLine - 12}),
                            ui::kStrong.Colored(ui::kGold));
  hud.timeTillStart = clock;
  hud.timerText = timer;
  // A lap race has no time limit: the panel holds the race clock alone. A knockout's countdown to the next
  // elimination stops at nought until a car clears the lap; a nought that nothing follows is left out.
  // The time that a time trial or a drift race has left is named; the knockout's countdown ends in nothing.
  UiText& caption =
      ui::Label(panel, "TIME LEFT", ui::At(Align::TopLeft, {14, kOneLine}, {90, kTwoLines - kOneLine - 12}),
                ui::kCaption.Sized(15).Left());
  UiRect& rect = *panel.Get<UiRect>();
  auto& timerGroup = timer.Object().Add<UiGroup>();
  auto& captionGroup = caption.Object().Add<UiGroup>();
  ui::EachFrame(panel, [&rect, &timer, &timerGroup, &captionGroup] {
    const bool shown = !timer.text.empty() && timer.text != "0:0";
    rect.size.y = shown ? kTwoLines : kOneLine;
    timerGroup.alpha = shown ? 1.f : 0.f;
    captionGroup.alpha = shown && !RaceIs<KnockoutManager>() ? 1.f : 0.f;
  });
}

void AddProgress(SceneObject& canvas, PlayerCanvas& hud) {
  SceneObject& panel =
      ui::Panel(canvas, "Progress", ui::At(Align::TopRight, {ui::kMargin + 90, ui::kMargin}, {150, 68}), ui::kGlass);
  hud.disPercentage = ui::Label(panel, "0%", ui::Fill(10, 6, 10, 6), ui::kNumber);
  // A knockout ends on the eliminations, not on a share of the distance, and never fills this in.
  auto& group = panel.Add<UiGroup>();
  ui::EachFrame(panel, [&group] { group.alpha = RaceIs<KnockoutManager>() ? 0.f : 1.f; });
  ui::IconButton(canvas, "Pause", "pause", ui::At(Align::TopRight, Vec2(ui::kMargin), {68, 68}))
      .OnClick(hud, &PlayerCanvas::Pause)
      .OnBackKey();
}

void AddBoost(SceneObject& canvas, PlayerCanvas& hud) {
  SceneObject& panel = ui::Panel(canvas, "Boost", ui::At(Align::BottomLeft, Vec2(ui::kMargin), {320, 70}), ui::kGlass);
  ui::Label(panel, "NITRO", ui::At(Align::Left, {16, 0}, {90, 40}), ui::kCaption.Left());
  hud.boostSlider = ui::SliderBar(panel, "Boost Bar", ui::Fill(110, 24, 18, 24), ui::kCool);
  hud.boostSlider->maxValue = 2;
  hud.boostSlider->interactable = false;
  SceneObject& drift = ui::Node(canvas, "Drift", ui::At(Align::Top, {0, 160}, {300, 60}));
  ui::Label(drift, "", ui::Fill(), ui::kNumber.Colored(ui::kAccent).Shadowed());
  hud.drifObject = drift;
}

/// The way home takes a few seconds before the loading screen comes up; the button says at once that it was heard.
void LeadsToTheMenu(const ui::ButtonParts& button, PlayerCanvas& hud) {
  button.OnClick([&hud, &button = button.button, &label = button.label] {
    label.text = "Leaving...";
    button.interactable = false;
    hud.ChangeScene("MainMenu");
  });
}

void AddPauseNote(SceneObject& canvas, PlayerCanvas& hud) {
  SceneObject& note = ui::Node(canvas, "Paused");
  note.SetActive(false);
  // Low on the screen, between the car and the bottom panels: slow motion is there to be watched.
  SceneObject& bar = ui::Panel(note, "Pause Bar", ui::At(Align::Bottom, {0, 106}, {560, 150}), ui::kPanel);
  ui::Label(bar, "SLOW MOTION", ui::At(Align::Top, {0, 14}, {500, 44}), ui::kHeading);
  SceneObject& buttons = ui::EvenRow(bar, "Buttons", ui::Fill(20, 70, 20, 16));
  ui::Button(buttons, "Resume", ui::Sized(240, ui::kButtonHeight), ui::Look::Primary)
      .OnClick(hud, &PlayerCanvas::Pause)
      .Hides(note);
  LeadsToTheMenu(ui::Button(buttons, "Menu", ui::Sized(240, ui::kButtonHeight)).Named("Leave"), hud);
  ui::EachFrame(canvas, [&note] {
    const Ref<GameManager> manager = GameManager::instance;
    note.SetActive(manager && manager->pause && !manager->gameover);
  });
}

/// The card says how the race ended, and paper flies only for a win: a player timed out or knocked out is told so,
/// not shown a first place among the figures of a race that earned nothing. Late in the frame, after the race has
/// written its result, so that the panel's first frame already reads right.
class EndVerdict : public Component {
 public:
  Ref<UiText> title;
  Ref<SceneObject> confetti;
  Ref<SceneObject> positionRow;  // a place means nothing once the time is up

  void OnLateFrame() override {
    const int reward = PlayerRunTimeData::Instance().pos;
    const bool knockout = RaceIs<KnockoutManager>();
    const bool timeUp =
        reward != PlayerRunTimeData::kWinReward && reward != PlayerRunTimeData::kFinishReward && !knockout;
    if (title)
      title->text = reward == PlayerRunTimeData::kWinReward      ? "YOU WIN!"
                    : reward == PlayerRunTimeData::kFinishReward ? "RACE OVER"
                    : knockout                                   ? "KNOCKED OUT"
                                                                 : "TIME UP";
    if (positionRow && positionRow->IsActiveSelf() == timeUp) positionRow->SetActive(!timeUp);
    if (confetti && reward != PlayerRunTimeData::kWinReward && confetti->IsActiveSelf()) confetti->SetActive(false);
  }
};

SceneObject& AddEndPanel(SceneObject& canvas, PlayerCanvas& hud, SceneObject& leaderboard) {
  SceneObject& panel = ui::Node(canvas, "End Level Panel", ui::Fill());
  panel.SetActive(false);
  panel.Add<UiGroup>();
  // Paper flies once the card has settled.
  auto& celebration = panel.Add<DelayInParticles>();
  celebration.particles = ui::Confetti(panel);
  celebration.timer = 0.6f;
  ui::Card card(panel, "RACE OVER");
  auto& verdict = canvas.Add<EndVerdict>();
  verdict.title = card.Title();
  verdict.confetti = celebration.particles;
  hud.positionText = card.Row("Position");
  verdict.positionRow = hud.positionText->Object().Parent();
  hud.timeText = card.Row("Race time");
  hud.levelRewardText = card.Row("Level score");
  hud.positionReward = card.Row("Position reward");
  hud.takeDownText = card.Row("Take-downs");
  hud.totalText = card.Row("Total");
  LeadsToTheMenu(card.Button("Menu").OnBackKey(), hud);
  card.Button("Leaderboard").Shows(leaderboard).Hides(panel);
  return panel;
}

SceneObject& AddLeaderboard(SceneObject& canvas, PlayerCanvas& hud) {
  SceneObject& panel = ui::Node(canvas, "Detail Panel", ui::Fill());
  panel.SetActive(false);
  panel.Add<UiGroup>();
  ui::Card card(panel, "LEADERBOARD", 720);
  // Over the rows' columns (LeaderboardRow).
  SceneObject& heads = ui::Node(card.Line(26, "Headings"), "Columns", ui::Sized(680, 26));
  ui::Label(heads, "DRIVER", ui::Fill(70, 0, 330, 0), ui::kCaption.Sized(16).Left());
  ui::Label(heads, "LAP TIME", ui::Fill(360, 0, 170, 0), ui::kCaption.Sized(16));
  ui::Label(heads, "TOP SPEED", ui::Fill(520, 0, 16, 0), ui::kCaption.Sized(16).Right());
  SceneObject& rows = card.Line(5 * 50, "Rows");
  hud.leaderboardContainer = ui::Column(rows, "Leaderboard", ui::Fill(), 6);
  LeadsToTheMenu(card.Button("Menu").Named("Back To Menu").OnBackKey(), hud);
  ui::WhenShown(panel, [&hud] { hud.ShowLeaderboard(); });
  return panel;
}

void AddLoading(SceneObject& canvas, PlayerCanvas& hud) {
  SceneObject& loading = ui::Backdrop(canvas, "Loading", ui::kInk.WithAlpha(0.95f));
  ui::Label(loading, "LOADING...", ui::At(Align::Center, {}, {600, 80}), ui::kTitle);
  loading.SetActive(false);
  hud.loading = loading;
}

void AddToasts(SceneObject& canvas) {
  auto& toasts = canvas.Add<NotificationManager_1>();
  toasts.smallNotifPrefab = Toast(false);
  toasts.mainNotifPrefab = Toast(true);
  toasts.smallNotifContainer = ui::Node(canvas, "Small Toasts", ui::At(Align::Left, {ui::kMargin, -60}, {330, 56}));
  toasts.mainNotifContainer = ui::Node(canvas, "Main Toasts", ui::At(Align::Top, {0, 190}, {520, 96}));
}

/// Plays the race's own sounds where they belong: the line of the player's last lap, and each car knocked out.
class RaceSoundCues : public Component {
 public:
  void OnEnable() override { Car::OnLapCleared->Add(*this, &RaceSoundCues::LapCleared); }
  void OnDisable() override { Car::OnLapCleared->Remove(*this); }

  void OnFrame() override {
    const Ref<GameManager> race = GameManager::instance;
    if (!race || !race->gameStart) return;
    // Before the start the cars come on to the list; once racing a knockout alone takes them off.
    const std::size_t racing = race->cars.size();
    if (RaceIs<KnockoutManager>() && racing < m_racing) Play(&SoundManager::carEliminated);
    m_racing = racing;
  }

 private:
  void LapCleared(Car& car) {
    const Ref<GameManager> race = GameManager::instance;
    if (!race || car.CarType != Car::type::player || RaceIs<DriftManagers>()) return;
    if (car.currentLap == race->lapsCount) Play(&SoundManager::finishLine);
  }

  void Play(Ref<AudioSource> SoundManager::*source) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayAudio((*sounds).*source);
  }

  std::size_t m_racing = 0;
};

}  // namespace

Template LeaderboardRow() {
  return {"LeaderboardRow", [](SceneObject& root) {
            ui::Put(root, ui::Sized(680, 44));
            SceneObject& face = ui::Panel(root, "Face", ui::Fill(), ui::kRaised, 10);
            ui::Label(face, "", ui::Fill(12, 4, 620, 4), ui::kNumber.Sized(26).Colored(ui::kAccent));
            ui::Label(face, "", ui::Fill(70, 4, 330, 4), ui::kStrong.Left());
            ui::Label(face, "", ui::Fill(360, 4, 170, 4), ui::kBody);
            ui::Label(face, "", ui::Fill(520, 4, 140, 4), ui::kCaption);
            ui::Label(face, "", ui::Fill(540, 4, 16, 4), ui::kBody.Right());
          }};
}

void BuildRaceHud() {
  SceneObject& canvas = ui::Canvas("PlayerCanvas");
  auto& hud = canvas.Add<PlayerCanvas>();
  AddStandings(canvas, hud);
  AddClocks(canvas, hud);
  AddProgress(canvas, hud);
  AddBoost(canvas, hud);
  AddCountdown(canvas);
  AddToasts(canvas);
  AddPauseNote(canvas, hud);
  SceneObject& leaderboard = AddLeaderboard(canvas, hud);
  hud.DetailPanel = leaderboard;
  hud.endLevelPanel = AddEndPanel(canvas, hud, leaderboard);
  AddLoading(canvas, hud);

  SceneObject& sounds = SceneObject::Create("SoundManager");
  auto& manager = sounds.Add<SoundManager>();
  manager.notificationSmall = AddChildSound(sounds, sounds::Notification(), 0.5f);
  manager.notificationMain = AddChildSound(sounds, sounds::Checkpoint(), 0.7f);
  manager.finishLine = AddChildSound(sounds, sounds::WinJingle());
  manager.carEliminated = AddChildSound(sounds, sounds::Refusal());
  manager.carCrash = AddChildSound(sounds, sounds::Crashes().front());
  manager.carImapact = AddChildSound(sounds, sounds::Thud());
  manager.BGM = AddMusic(sounds, {});
  sounds.Add<RaceSoundCues>();
}

}  // namespace cs::race
