/*
 * Builds the on-screen flight controls and connects them to a pilot component. ControlsOf turns a
 * pilot into a set of callbacks, and BuildHelicopterPanel hands these to two sticks and, when
 * there is an action, to a button. Each stick reads its finger or its keys once a frame and pushes
 * both axes, zeros included, so a release reaches the pilot as an ordinary value. The sprites are
 * painted in code and shared by both sticks.
 */
#include "content/helicopter/helicopter_panel.h"

#include "content/modelling/painter.h"
#include "content/ui/kit.h"
#include "content/vehicle/driving_icons.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "game/core/player/helicopter/copter_physique.h"
#include "game/core/player/helicopter/player_move_copter2.h"

namespace cs {
namespace {

constexpr Color kRestingFace = ui::kGlass.WithAlpha(0.5f);
constexpr Color kRestingIcon = ui::kText.WithAlpha(0.88f);
constexpr float kStickSide = 230;
constexpr float kKnobSide = 92;
constexpr float kButtonSide = 148;

constexpr int kPictureSide = 256;

Sprite Painted(float ringWidth) {
  // White on clear, so that the colour given where the sprite is placed decides how it looks. The
  // ring's radius and width add up to 128, half the picture, which keeps the rim from being cut
  // off: a width of 3 gives a radius of 125.
  return {Texture::Painted(kPictureSide, kPictureSide, [ringWidth] {
    Painter painter(kPictureSide, kPictureSide, kWhite.WithAlpha(0));
    const Vec2 middle(kPictureSide / 2.f);
    if (ringWidth > 0) {
      painter.Ring(middle, kPictureSide / 2.f - ringWidth, ringWidth, kWhite);
    } else {
      painter.Circle(middle, kPictureSide / 2.f - 2, kWhite);
    }
    return painter.Take();
  })};
}

const Sprite& Disc() {
  static const Sprite disc = Painted(0);
  return disc;
}

const Sprite& Rim() {
  static const Sprite rim = Painted(3);
  return rim;
}

/// A thumb stick: the finger's offset from the middle, or four keys, as two axes in -1..1 handed on each frame.
class HeliStick : public UiControl {
 public:
  std::function<void(float)> onX, onY;
  Key left{}, right{}, down{}, up{};
  Ref<UiRect> knob;
  Ref<UiImage> knobFace;

  void OnPointerDown(const PointerEvent& pointer) override {
    m_held = true;
    Aim(pointer.position);
  }
  void OnDrag(const PointerEvent& pointer) override { Aim(pointer.position); }
  void OnPointerUp(const PointerEvent& /*pointer*/) override {
    m_held = false;
    m_finger = {};
  }
  // A stick that is hidden in mid-drag lets go here, or it would come back still held at its last
  // offset.
  void OnDisable() override { OnPointerUp({}); }

  void OnFrame() override {
    const Vec2 value = m_held ? m_finger : Keys();
    // The knob travels (230 - 92) / 2 = 69 units, so at full tilt to one side its edge, 69 + 46 =
    // 115 from the middle, just meets the rim.
    knob->position = value * ((kStickSide - kKnobSide) / 2);
    // The factor 1.5 brings the full accent colour at two thirds of the travel.
    knobFace->color = Lerp(ui::kText.WithAlpha(0.75f), ui::kAccent, std::min(Length(value) * 1.5f, 1.f));
    if (onX) onX(value.x);
    if (onY) onY(value.y);
  }

 private:
  Vec2 Keys() const {
    // Opposite keys held together cancel out to 0.
    const auto axis = [](Key minus, Key plus) { return float(Input::IsHeld(plus)) - float(Input::IsHeld(minus)); };
    return {axis(left, right), axis(down, up)};
  }

  void Aim(Vec2 pixels) {
    const Rect area = Get<UiRect>()->ScreenRect();
    // Dividing by half the size on screen makes the value independent of the resolution. A finger
    // on the edge gives 1; one dragged twice as far gives 2, which is cut back to 1 with its
    // direction kept.
    const Vec2 offset = (pixels - area.Center()) / (area.Size() / 2.f);
    m_finger = ClampLength(Vec3(offset, 0), 1);
  }

  bool m_held = false;
  Vec2 m_finger{};
};

HeliStick& AddStick(SceneObject& panel, const char* name, Align corner, const char* caption) {
  const ui::Place place = ui::At(corner, Vec2(ui::kMargin + 10, ui::kMargin), Vec2(kStickSide));
  SceneObject& object = ui::Picture(panel, name, place, Disc(), kRestingFace).Object();
  ui::Picture(object, "Rim", ui::Fill(), Rim(), ui::kText.WithAlpha(0.3f));
  const Sprite arrow = driving_icons::Arrow();
  for (int quarter = 0; quarter < 4; ++quarter) {
    // 0, 90, 180 and 270 degrees place the hints right, up, left and down. The same angle turns
    // the icon, so the arrow sprite has to point right when unturned.
    const float angle = 90.f * float(quarter);
    const Vec2 towards(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
    const ui::Place hint{.anchorMin = Vec2(0.5f),
                         .anchorMax = Vec2(0.5f),
                         .position = towards * (kStickSide / 2 - 24),
                         .size = Vec2(30)};
    UiImage& icon = ui::Picture(object, "Hint", hint, arrow, ui::kText.WithAlpha(0.4f));
    icon.Object().SetLocalEulerAngles({0, 0, angle});
  }
  UiImage& knob = ui::Picture(object, "Knob", ui::Sized(kKnobSide, kKnobSide), Disc(), ui::kText);
  ui::Label(object, caption, ui::At(Align::Top, {0, -30}, {kStickSide, 26}), ui::kCaption.Colored(ui::kText));

  // The stick goes on the disc's own object, because Aim measures that object's rect. Its keys and
  // callbacks are left for the caller to set.
  auto& stick = object.Add<HeliStick>();
  stick.knob = knob.Object().Get<UiRect>();
  stick.knobFace = knob;
  return stick;
}

void AddActionButton(SceneObject& panel, const std::function<void()>& action) {
  const ui::Place place =
      ui::At(Align::BottomRight, {ui::kMargin + 40, ui::kMargin + kStickSide + 60}, Vec2(kButtonSide * 0.75f));
  // The side is 148 * 0.75 = 111 and the corner radius 148 * 0.375 = 55.5, exactly half, which
  // makes the square a circle. Change the two factors together.
  UiImage& face = ui::Rounded(panel, "Action", place, kRestingFace, kButtonSide * 0.375f);
  SceneObject& object = face.Object();
  ui::Outline(object, "Rim", ui::Fill(), ui::kText.WithAlpha(0.22f), kButtonSide * 0.375f);
  ui::Icon(object, "flash_on", ui::Sized(56, 56), kRestingIcon);
  auto& button = object.Add<UiButton>();
  button.keys = {Key::Space};
  button.onClick.Add(button, action);
}

}  // namespace

void BuildHelicopterPanel(SceneObject& parent, const HelicopterControls& controls) {
  // A parent that already lies in a canvas gets a plain node; only otherwise is a canvas made
  // here.
  SceneObject& root = parent.GetInParents<UiCanvas>() ? ui::Node(parent, "HeliCanvas")
                                                      : ui::Canvas(parent, "HeliCanvas", ui::kOrderControls);
  HeliStick& lift = AddStick(root, "LiftStick", Align::BottomLeft, "LIFT  ·  TURN");
  lift.onX = controls.turn;
  lift.onY = controls.altitude;
  lift.left = Key::A;
  lift.right = Key::D;
  lift.down = Key::S;
  lift.up = Key::W;

  HeliStick& fly = AddStick(root, "FlyStick", Align::BottomRight, "FLY  ·  SLIDE");
  fly.onX = controls.strafe;
  fly.onY = controls.forward;
  fly.left = Key::Left;
  fly.right = Key::Right;
  fly.down = Key::Down;
  fly.up = Key::Up;

  if (controls.action) AddActionButton(root, controls.action);
}

HelicopterControls ControlsOf(PlayerMoveCopter2& pilot) {
  const Ref<PlayerMoveCopter2> p = pilot;
  return {.altitude = [p](float f) { p->Altitude(f); },
          .turn = [p](float f) { p->Turn(f); },
          .forward = [p](float f) { p->Forward(f); },
          .strafe = [p](float f) { p->Strafe(f); },
          .action = [p] { p->SecondBT(); }};
}

HelicopterControls ControlsOf(PlayerMoveCopter& pilot) {
  // No action is set for this pilot, so its panel comes without the button.
  const Ref<PlayerMoveCopter> p = pilot;
  return {.altitude = [p](float f) { p->Altitude(f); },
          .turn = [p](float f) { p->Turn(f); },
          .forward = [p](float f) { p->Forward(f); },
          .strafe = [p](float f) { p->Strafe(f); }};
}

}  // namespace cs
