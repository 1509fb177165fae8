/*
 * Builds the touch controls for driving and wires them to a Quorv1_MobileButtons. AddControl makes
 * each button from a ControlStyle and gives it a PressGlow, which reads the button's input every
 * frame to colour it. AddSteeringWheel makes the wheel, hidden at first. SteeringModes picks the
 * stored mode at the start, then passes steering keys on to the wheel or the tilt feed, whichever
 * is chosen.
 */
#include "content/vehicle/driving_panel.h"

#include "content/ui/kit.h"
#include "content/vehicle/driving_icons.h"
#include "game/core/config.h"
#include "game/vehicle/input/mobile_buttons.h"

namespace cs {
namespace {

constexpr Color kRestingFace = ui::kGlass.WithAlpha(0.5f);
constexpr Color kRestingIcon = ui::kText.WithAlpha(0.88f);
constexpr float kCornerRadius = 30;
constexpr float kThumb = 148;  // the side of a square control

/// Lights a control up as far as it is pressed.
class PressGlow : public Component {
 public:
  Ref<Quorv1_UIController> control;
  Ref<UiImage> face, icon;

  void OnFrame() override {
    // A held control shows at least 0.6 at once, even while its input is still at 0.2. After
    // release the glow follows the input down.
    const float pressed = control->pressing ? std::max(control->input, 0.6f) : control->input;
    face->color = Lerp(kRestingFace, ui::kAccent.WithAlpha(0.85f), pressed);
    icon->color = Lerp(kRestingIcon, ui::kOnAccent, pressed);
  }
};

/// Starts the panel in the stored control mode, and lets the steering keys turn the wheel or tilt the phone while
/// their buttons are hidden.
class SteeringModes : public Component, private ReadsVehicleSettings {
 public:
  Ref<Quorv1_MobileButtons> panel;

  // Uses the panel reference, which BuildDrivingPanel assigns after adding this component, so it
  // relies on running later than that.
  void OnCreate() override { panel->ChangeController(SteeringForPadMode(Config::PadMode)); }

  void OnFrame() override {
    const float keys = Input::Axis("Horizontal");
    // Lets one frame with 0 through after the keys are released, to centre the steering. From then
    // on it returns early, leaving the wheel or tilt to the player. For keys of 1, 0, 0 it acts,
    // acts, then returns.
    if (keys == 0 && std::exchange(m_lastKeys, 0) == 0) return;
    m_lastKeys = keys;
    const Quorv1_MobileButtons::Steering steering = Quorv1_MobileButtons::ChosenSteering(QuorvSettings());
    if (steering == Quorv1_MobileButtons::kTilt) {
      // Divides by the sensitivity so that tilt times sensitivity gives the key value again: 1 at
      // a sensitivity of 2 feeds 0.5. The sensitivity must not be 0.
      InputFeed::Tilt({keys / QuorvSettings().gyroSensitivity, 0, 0});
    } else if (steering == Quorv1_MobileButtons::kWheel) {
      // With no finger on it, the wheel is about to spring back by one step.
      Quorv1_UISteeringWheelController& wheel = *panel->steeringWheel;
      // With the settings below, a full key gives 120 + 12 = 132, and one step of 12 back leaves
      // exactly the maximum of 120.
      wheel.steeringWheelAngle = keys * (wheel.steeringWheelMaximumsteerAngle + wheel.steeringWheelResetPosSpeed);
    }
  }

 private:
  // The last key value passed on, kept to notice the release.
  float m_lastKeys = 0;
};

struct ControlStyle {
  const char* name;
  ui::Place place;
  Sprite icon;
  Vec2 iconSize;
  // Any number of keys for the same control, such as an arrow and a letter.
  std::vector<Key> keys;
  float iconTurn = 0;  // degrees
};

Quorv1_UIController& AddControl(SceneObject& panel, const ControlStyle& style) {
  // Face and icon start in the colours that PressGlow gives at zero input, so nothing jumps on the
  // first frame.
  UiImage& face = ui::Rounded(panel, style.name, style.place, kRestingFace, kCornerRadius);
  SceneObject& object = face.Object();
  ui::Outline(object, "Rim", ui::Fill(), ui::kText.WithAlpha(0.22f), kCornerRadius);
  UiImage& icon = ui::Picture(object, "Icon", ui::Sized(style.iconSize.x, style.iconSize.y), style.icon, kRestingIcon);
  icon.Object().SetLocalEulerAngles({0, 0, style.iconTurn});

  auto& control = object.Add<Quorv1_UIController>();
  control.keys = style.keys;
  auto& glow = object.Add<PressGlow>();
  glow.control = control;
  glow.face = face;
  glow.icon = icon;
  return control;
}

Quorv1_UISteeringWheelController& AddSteeringWheel(SceneObject& panel) {
  constexpr float kDiameter = 270;
  // The hub is at (179, 159), so the wheel spans 44 to 314 across and 24 to 294 up, measured from
  // the corner.
  const Vec2 hub(ui::kMargin + 20 + kDiameter / 2, ui::kMargin + kDiameter / 2);
  const ui::Place place{.anchorMin = Vec2(0), .anchorMax = Vec2(0), .position = hub, .size = Vec2(kDiameter)};
  SceneObject& wheel = ui::Picture(panel, "SteeringWheel", place, driving_icons::SteeringWheel()).Object();
  wheel.SetActive(false);
  wheel.Add<UiGroup>();
  wheel.Add<UiPointerEvents>();
  auto& controller = wheel.Add<Quorv1_UISteeringWheelController>();
  controller.steeringWheelMaximumsteerAngle = 120;  // as far as a thumb reaches
  controller.steeringWheelResetPosSpeed = 12;
  return controller;
}

}  // namespace

Quorv1_MobileButtons& BuildDrivingPanel(SceneObject& parent) {
  using ui::kGap, ui::kMargin;
  // Below an existing canvas a plain node is enough; otherwise the panel brings a canvas of its
  // own.
  SceneObject& root = parent.GetInParents<UiCanvas>() ? ui::Node(parent, "QuorvCanvas")
                                                      : ui::Canvas(parent, "QuorvCanvas", ui::kOrderControls);
  auto& panel = root.Add<Quorv1_MobileButtons>();
  root.Add<SteeringModes>().panel = panel;

  // 24 + 148 + 14 = 186. It also serves as the handbrake's height above the edge, since the brake
  // below it is square.
  constexpr float kSecondColumn = kMargin + kThumb + kGap;
  constexpr float kHandbrakeHeight = 100;
  const auto left = [](float x) { return ui::At(Align::BottomLeft, {x, kMargin}, Vec2(kThumb)); };
  const auto right = [](Vec2 inset, float height) { return ui::At(Align::BottomRight, inset, {kThumb, height}); };
  const Sprite arrow = driving_icons::Arrow();
  panel.leftButton = AddControl(root, {"SteerLeft", left(kMargin), arrow, Vec2(84), {Key::Left, Key::A}, 180});
  panel.rightButton = AddControl(root, {"SteerRight", left(kSecondColumn), arrow, Vec2(84), {Key::Right, Key::D}});
  panel.steeringWheel = AddSteeringWheel(root);

  // As tall as the brake, the gap and the handbrake together, 262, so both columns end at 286.
  const ui::Place gas = right({kMargin, kMargin}, kThumb + kGap + kHandbrakeHeight);
  const ui::Place brake = right({kSecondColumn, kMargin}, kThumb);
  const ui::Place handbrake = right({kSecondColumn, kSecondColumn}, kHandbrakeHeight);
  panel.gasButton = AddControl(root, {"Gas", gas, driving_icons::GasPedal(), {68, 136}, {Key::Up, Key::W}});
  panel.brakeButton = AddControl(root, {"Brake", brake, driving_icons::BrakePedal(), {96, 64}, {Key::Down, Key::S}});
  panel.handbrakeButton =
      AddControl(root, {"Handbrake", handbrake, driving_icons::Handbrake(), Vec2(70), {Key::Space}});
  return panel;
}

void AddBoostButton(Quorv1_MobileButtons& panel) {
  // The gas pedal ends at 286, and 300 leaves one gap above it. Change it along with the heights
  // in BuildDrivingPanel.
  const ui::Place aboveGas = ui::At(Align::BottomRight, {ui::kMargin, 300}, {kThumb, 84});
  panel.NOSButton = AddControl(panel.Object(), {"Boost", aboveGas, ui::IconSprite("flash_on"), Vec2(56), {Key::F}});
}

int SteeringForPadMode(int padMode) {
  // Any mode other than tilt or wheel falls back to the buttons.
  if (padMode == Config::padTilt) return Quorv1_MobileButtons::kTilt;
  return padMode == Config::padWheel ? Quorv1_MobileButtons::kWheel : Quorv1_MobileButtons::kButtons;
}

}  // namespace cs
