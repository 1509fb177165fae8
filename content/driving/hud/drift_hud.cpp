/*
 * Lays out the drift display: the running drift's points and multiplier, the result that flies off
 * afterwards, the coin total, and the race panel. The code here creates the widgets and hands them
 * to DriftManager, which holds them all on one canvas. Just a few things run by themselves, namely
 * the gauge's fill and colour and the pulsing warning. The result's look lives in two animation
 * clips, one for a banked drift and one for a lost one.
 */
#include "content/driving/effects.h"
#include "content/driving/hud/hud.h"
#include "content/driving/pictures.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "engine/animation/animator.h"
#include "game/core/config.h"
#include "game/core/effects/timed.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/core/player/my_player_manager.h"

namespace cs {
namespace {

using namespace ui;
using Channel = AnimationClip::Channel;

constexpr float kDriftTop = 122;  // below the race panel
constexpr float kResultSeconds = 1.5f;
constexpr TextStyle kDriftPoints = kNumber.Sized(58).Shadowed();

// Starts at double size, dips to 0.9 after 0.2 seconds and settles at 1. The empty path aims the
// track at the animator's own object.
AnimationClipPtr PopClip() {
  return std::make_shared<AnimationClip>(AnimationClip{
      .length = 0.35f, .tracks = {{"", Channel::Scale, Curve::Smooth({{0, 2}, {0.2f, 0.9f}, {0.35f, 1}})}}});
}

/// The drift's points take a colour, move up or down by `rise` and fade.
AnimationClipPtr ResultClip(Color color, float rise, AnimationClip::Track flourish) {
  const auto fade = [color, rise](SceneObject& result, float progress) {
    // The text stays solid for 65% of the clip, just under a second, and is gone at its end.
    result.Get<UiText>()->color = color.WithAlpha(1 - SmoothStep(0.65f, 1, progress));
    // This replaces the height given when the label was placed. The text starts at -212; a good
    // result, with a rise of 24, ends at -188, and a bad one, with -60, at -272.
    result.Get<UiRect>()->position.y = -kDriftTop - 90 + rise * progress;
  };
  return std::make_shared<AnimationClip>(
      AnimationClip{.length = kResultSeconds,
                    .tracks = {std::move(flourish)},
                    .customTracks = {{Curve::Linear({{0, 0}, {kResultSeconds, 1}}), fade}}});
}

void AddRunningDrift(SceneObject& canvas, DriftManager& hud) {
  SceneObject& gauge = Node(canvas, "DriftGauge", At(Align::Top, {0, kDriftTop}, {220, 80}));
  hud.canvasWheelAll = gauge;
  hud.textPoint = Label(gauge, "", Strip(Align::Top, 64), kDriftPoints);
  hud.textFactor = Label(gauge, "", At(Align::TopRight, {-66, 10}, {76, 52}), kDriftPoints.Sized(42).Colored(kAccent));
  auto& pop = hud.textFactor->Object().Add<Animator>();
  pop.defaultState = "Pop";
  pop.AddState(pop.defaultState, PopClip());

  UiImage& bar = Bar(gauge, "Gauge", Strip(Align::Bottom, 10, 2, 16));
  hud.imgWheel = bar;
  // Runs on the gauge, so Config::MyPlayer and its carPhysics must be set whenever the gauge
  // shows. The accent colour marks a drift that is scoring.
  EachFrame(gauge, [&bar] {
    const CarPhysics& car = *Config::MyPlayer->carPhysics;
    bar.SetFillAmount(car.delayDrift);
    bar.color = car.isDriftScoring ? kAccent : kText;
  });
}

void AddDriftResult(SceneObject& canvas, DriftManager& hud) {
  hud.textPointEnd = Label(canvas, "", At(Align::Top, {0, kDriftTop}, {320, 64}), kDriftPoints.Sized(48));
  SceneObject& result = hud.textPointEnd->Object();
  // The label switches itself off again, so it has to be activated for each new result.
  result.Add<AutoDesactive>();
  auto& animator = result.Add<Animator>();
  animator.AddState("PointGood",
                    ResultClip(kGood, 24, {"", Channel::Scale, Curve::Smooth({{0, 1}, {0.15f, 1.35f}, {0.4f, 1.1f}})}));
  animator.AddState(
      "PointBad",
      ResultClip(kBad, -60, {"", Channel::Roll, Curve::Smooth({{0, 0}, {0.1f, 8}, {0.3f, -6}, {1.5f, -18}})}));
}

void AddCoins(SceneObject& canvas, DriftManager& hud) {
  hud.FreeFlight = Node(canvas, "FreeFlight");
  hud.totalCoins = CoinBadge(*hud.FreeFlight, At(Align::TopLeft, {kMargin, 102}, {246, 52}));
}

/// A plate of the race panel with a caption over a number; returns the number.
UiText& AddReading(SceneObject& race, std::string caption, float x, float width) {
  // The caption also names the plate. It is passed on here before the next line moves it away, so
  // the two lines cannot trade places.
  SceneObject& plate = Panel(race, caption, At(Align::Top, {x, kMargin}, {width, 82}), kGlass);
  Label(plate, std::move(caption), Strip(Align::Top, 24, 7), kCaption.Sized(17));
  return Label(plate, "", Strip(Align::Bottom, 50, 3), kNumber.Sized(42));
}

void AddRacePanel(SceneObject& canvas, DriftManager& hud) {
  SceneObject& race = Node(canvas, "Race");
  hud.Race = race;
  // Offsets are measured between centres: the middle plate reaches to 140 and the outer ones begin
  // at 224 - 75 = 149, which leaves a gap of 9.
  hud.textRaceTime = AddReading(race, "TIME", -224, 150);
  hud.textPointTotalRace = AddReading(race, "DRIFTPOINT LEFT", 0, 280);
  hud.textRaceLap = AddReading(race, "LAP", 224, 150);

  SceneObject& points = *hud.textPointTotalRace->Object().Parent();
  // The search meets the caption first, because AddReading adds it before the number.
  // raceDriftPointLeft therefore holds the words, and textPointTotalRace the points.
  hud.raceDriftPointLeft = points.GetInChildren<UiText>();
  hud.textPointPercent =
      Label(points, "", At(Align::BottomRight, {10, 12}, {68, 30}), kNumber.Sized(24).Colored(kGood).Right());

  SceneObject& radar =
      Picture(race, "Radar", At(Align::TopRight, Vec2(kMargin), {112, 112}), DiscSprite(), kGlass).Object();
  hud.myRadar = Picture(radar, "Arrow", Sized(72, 72), {ArrowPicture(kAccent)}).Get<UiRect>();

  hud.carDamage = Panel(race, "CarDamage", At(Align::TopRight, {kMargin, 150}, {200, 44}), kGlass);
  Icon(*hud.carDamage, "build", At(Align::Left, {12, 0}, {26, 26}));
  hud.imgDamageFill = Bar(*hud.carDamage, "Health", Fill(48, 15, 14, 15), kGood);

  // A child of the race node, so hiding the race panel hides the warning with it.
  hud.imgWrongWay = Panel(race, "WrongWay", At(Align::Center, {0, 70}, {400, 76}), kBad.WithAlpha(0.92f));
  Icon(*hud.imgWrongWay, "do_not_disturb_on", At(Align::Left, {22, 0}, {50, 50}));
  Label(*hud.imgWrongWay, "WRONG WAY", Fill(74, 0, 14, 0), kTitle);
  Pulse(*hud.imgWrongWay);
}

}  // namespace

DriftManager& BuildDriftHud(SceneObject& parent) {
  SceneObject& canvas = Canvas(parent, "CanvasDrift");
  auto& hud = canvas.Add<DriftManager>();
  AddSound(canvas, sounds::DriftBanked(), 0.6f);
  // The canvas already carries the sound for banked points, so these two get children with sources
  // of their own.
  hud.audioCoin = AddChildSound(canvas, sounds::Coin(), 0.6f);
  hud.audio4x = AddChildSound(canvas, sounds::TopMultiplier());
  AddRunningDrift(canvas, hud);
  AddDriftResult(canvas, hud);
  AddCoins(canvas, hud);
  AddRacePanel(canvas, hud);
  return hud;
}

}  // namespace cs
