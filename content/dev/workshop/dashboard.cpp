/*
 * Builds the workshop's dashboard: dials, warning lamps, switches and a gear lever. AddDashboard
 * puts the components for inputs, display and colours on one object, then passes them by reference
 * to helpers that create the widgets under another and store each needle, label and lamp in the
 * matching field. The faces of the dials and the lettered lamps are painted in code. The switches
 * take no part in that wiring: each has its own button component, told apart by its type.
 */
#include "content/dev/workshop/workshop_parts.h"
#include "content/modelling/painter.h"
#include "content/ui/kit.h"
#include "game/vehicle/dashboard/dashboard_colors.h"
#include "game/vehicle/dashboard/dashboard_inputs.h"
#include "game/vehicle/dashboard/ui_dashboard_button.h"
#include "game/vehicle/dashboard/ui_dashboard_display.h"

namespace cs::dev {
namespace {

using Kind = Quorv1_UIDashboardButton::ButtonType;

/// A dial's scale, which is symmetrical about the top.
struct Scale {
  const char* name;
  float sweep;     // degrees
  int divisions;   // between its long marks
  int figureStep;  // what each of them adds; 0 for no figures
};

// Refers to objects that the scene owns: the whole disc, and the node that turns.
struct Dial {
  SceneObject& object;
  SceneObject& needle;
};

Sprite FaceOf(const Scale& scale) {
  constexpr int kSide = 384;
  // Takes its own copy of the scale, because the callers pass temporaries that are gone after
  // AddDial.
  return {Texture::Painted(kSide, kSide, [scale] {
    const Vec2 hub(kSide / 2);
    Painter face(kSide, kSide, kWhite.WithAlpha(0));
    face.Arc(hub, 176, 90 - scale.sweep / 2, 90 + scale.sweep / 2, 6, kWhite);
    // Goes clockwise from the left end, with a short mark between each two long ones. The
    // speedometer, with a sweep of 280 and 7 divisions, has marks 0 to 14: mark 0 is at 230
    // degrees, mark 7 at the top and mark 14 at -50.
    for (int mark = 0; mark <= 2 * scale.divisions; ++mark) {
      const float angle = (90 + scale.sweep * (0.5f - float(mark) / float(2 * scale.divisions))) * kDegToRad;
      const Vec2 outwards(std::cos(angle), std::sin(angle));
      const bool isLong = mark % 2 == 0;
      face.Line(hub + outwards * 174.f, hub + outwards * (isLong ? 152.f : 163.f), isLong ? 6 : 3, kWhite);
      if (isLong && scale.figureStep > 0) {
        // Mark 14 of the speedometer gives 14 / 2 * 40 = 280.
        face.Text(std::to_string(mark / 2 * scale.figureStep), hub + outwards * 120.f, 32, kWhite);
      }
    }
    return face.Take();
  })};
}

Dial AddDial(SceneObject& parent, const Scale& scale, Vec2 inset, float diameter, Quorv1_DashboardColors& tint) {
  const ui::Place place = ui::At(Align::BottomRight, inset, Vec2(diameter));
  SceneObject& dial = ui::Picture(parent, scale.name, place, ui::DiscSprite(), ui::kGlass.WithAlpha(0.82f)).Object();
  // Only the scale joins the tinted images; the pointer and the hub keep their own colours.
  tint.huds.emplace_back(ui::Picture(dial, "Scale", ui::Fill(), FaceOf(scale)));

  // Turns the needle's rest position to the first mark, so that a needle with no rotation of its
  // own reads zero. For the speedometer that is 140 degrees to the left of the top.
  SceneObject& zero = ui::Node(dial, "Zero");
  zero.SetLocalEulerAngles({0, 0, scale.sweep / 2});
  SceneObject& needle = ui::Node(zero, "Needle");
  // Goes from 0.1 to 0.52 of the diameter, a little past the centre. The hub is added afterwards,
  // so it covers that inner end.
  ui::Rounded(needle, "Pointer", ui::At(Align::Top, {0, diameter * 0.1f}, {5, diameter * 0.42f}), ui::kAccent, 2);
  ui::Picture(dial, "Hub", ui::Sized(diameter / 9, diameter / 9), ui::DiscSprite(), ui::kRaised);
  return {dial, needle};
}

void AddDials(SceneObject& parent, Quorv1_DashboardInputs& inputs, Quorv1_UIDashboardDisplay& display,
              Quorv1_DashboardColors& tint) {
  // A sweep of 280 degrees for figures up to 280 makes one degree per unit. The tachometer below
  // has 20 degrees per figure, from 0 to 8.
  const Dial speed = AddDial(parent, {"Speedometer", 280, 7, 40}, {ui::kMargin, 68}, 220, tint);
  inputs.KMHNeedle = speed.needle;
  display.KMHLabel = ui::Label(speed.object, "", ui::At(Align::Bottom, {0, 12}, {80, 58}), ui::kNumber.Sized(24));

  const Dial revs = AddDial(parent, {"Tachometer", 160, 8, 1}, {250, 68}, 190, tint);
  inputs.RPMNeedle = revs.needle;
  display.GearLabel = ui::Label(revs.object, "", ui::At(Align::Bottom, {0, 38}, {60, 46}), ui::kTitle.Sized(42));
  display.RPMLabel = ui::Label(revs.object, "", ui::At(Align::Bottom, {0, 16}, {80, 24}), ui::kCaption);

  // The small dials share a row at 294, just above the speedometer, whose top is at 68 + 220 =
  // 288. They have no figures, so the name is their only lettering.
  const auto small = [&](const char* name, float x) {
    const Dial dial = AddDial(parent, {name, 270, 3, 0}, {x, 294}, 92, tint);
    ui::Label(dial.object, name, ui::At(Align::Bottom, {0, 8}, {48, 18}), ui::kCaption.Sized(15));
    return dial;
  };
  const Dial turbo = small("Turbo", 128), nitrous = small("NOS", ui::kMargin);
  // The inputs get the whole dial as well as its needle, for both small gauges.
  inputs.turboGauge = turbo.object;
  inputs.BoostNeedle = turbo.needle;
  inputs.NOSGauge = nitrous.object;
  inputs.NoSNeedle = nitrous.needle;
}

void AddLamps(SceneObject& parent, Quorv1_UIDashboardDisplay& display) {
  SceneObject& strip =
      ui::Panel(parent, "Lamps", ui::At(Align::BottomRight, Vec2(ui::kMargin, 20), {416, 42}), ui::kGlass);
  SceneObject& row = ui::Row(strip, "Row", ui::Fill(), 24);
  const auto icon = [&](const char* name) -> UiImage& {
    return ui::Picture(row, name, ui::Sized(30, 30), ui::IconSprite(name));
  };
  const auto word = [&](const char* text) -> UiImage& {
    // Painted at 96 by 48 and shown at 52 by 26, both two to one, so the letters aren't stretched.
    const auto paint = [text] { return Painter(96, 48, kWhite.WithAlpha(0)).Text(text, {48, 24}, 40, kWhite).Take(); };
    return ui::Picture(row, text, ui::Sized(52, 26), {Texture::Painted(96, 48, paint)});
  };
  // Each call adds its picture to the row, so the order of these lines is the order on screen,
  // with the indicators at the two ends. Four icons, two words and the gaps take 344 of the
  // strip's 416.
  display.leftIndicator = icon("arrow_back");
  display.ABS = word("ABS");
  display.ESP = word("ESP");
  display.Park = icon("local_parking");
  display.Headlights = icon("highlight");
  display.rightIndicator = icon("arrow_forward");
}

/// Its frame is the image that shows whether it is on.
void AddSwitch(SceneObject& grid, const char* label, Kind kind) {
  SceneObject& cell = ui::Panel(grid, "Cell", {}, ui::kGlass, 10);
  SceneObject& object = ui::Outline(cell, label, ui::Fill(), ui::kRaised, 10).Object();
  ui::Label(object, label, ui::Fill(6), ui::kStrong.Sized(20));
  // Sits on the same object as the outline, and its type decides what a click does. The button is
  // put together by hand here, so the click sound has to be added too.
  auto& action = object.Add<Quorv1_UIDashboardButton>();
  action._buttonType = kind;
  auto& button = object.Add<UiButton>();
  button.onClick.Add(ui::PlayClick);
  button.onClick.Add(action, &Quorv1_UIDashboardButton::OnClicked);
}

void AddSwitches(SceneObject& parent) {
  // Fills the grid row by row, three at a time, which keeps Left, Hazard and Right side by side.
  constexpr std::pair<const char*, Kind> kSwitches[] = {
      {"Engine", Kind::Start},
      {"Lights", Kind::Headlights},
      {"Slow", Kind::SlowMo},
      {"Left", Kind::LeftIndicator},
      {"Hazard", Kind::HazardLights},
      {"Right", Kind::RightIndicator},
      {"ABS", Kind::ABS},
      {"ESP", Kind::ESP},
      {"TCS", Kind::TCS},
      {"Helper", Kind::SH},
      {"Gear -", Kind::GearDown},
      {"Gear +", Kind::GearUp},
      {"Low", Kind::Low},
      {"Medium", Kind::Med},
      {"High", Kind::High},
  };
  // Three cells and two gaps make 288. The 15 switches need five rows, 5 * 44 + 4 * 6 = 244, so a
  // sixteenth would need a taller grid.
  constexpr float kWidth = 3 * 92 + 2 * 6;
  SceneObject& grid =
      ui::Grid(parent, "Switches", ui::At(Align::BottomLeft, {ui::kMargin, 88}, {kWidth, 244}), 3, {92, 44}, 6);
  for (const auto& [label, kind] : kSwitches) AddSwitch(grid, label, kind);

  // Ends at 20 + 62 = 82, which leaves a gap of 6 below the switches.
  SceneObject& gate = ui::Node(parent, "Gear", ui::At(Align::BottomLeft, {ui::kMargin, 20}, {kWidth, 62}));
  gate.Add<Quorv1_UIDashboardButton>()._buttonType = Kind::Gear;
  ui::Panel(gate, "Plate", ui::Fill(), ui::kGlass, 10);
  for (const auto& [letter, align] : {std::pair{"D", Align::Left}, {"N", Align::Center}, {"R", Align::Right}}) {
    ui::Label(gate, letter, ui::Fill(20, 2, 20, 36), ui::kCaption.Aligned(align));
  }
  // Three steps, one under each letter, so the lever's positions from left to right are D, N and
  // R. The letters take the upper part of the gate, down to 26, where the lever begins.
  ui::Slider(gate, "Gear Lever", ui::Fill(10, 26, 10, 2)).steps = 3;
}

}  // namespace

Quorv1_DashboardColors& AddDashboard(SceneObject& dashboard, SceneObject& instruments) {
  // The three components come first because the helpers below write into them; the display is
  // filled in two parts, by the dials and by the lamps.
  auto& inputs = dashboard.Add<Quorv1_DashboardInputs>();
  auto& display = dashboard.Add<Quorv1_UIDashboardDisplay>();
  auto& tint = dashboard.Add<Quorv1_DashboardColors>();
  tint.hudColor = ui::kText;
  AddDials(instruments, inputs, display, tint);
  AddLamps(instruments, display);
  AddSwitches(instruments);
  return tint;
}

}  // namespace cs::dev
