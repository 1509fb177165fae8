/*
 * Builds the camera that trails the player's vehicle, together with the instruction box and gauges
 * that mission text is written to. Following, view widening and writing are separate components on
 * one object, and they find each other through it. The zoom acts only in the camera's follow mode
 * and leaves the field of view alone in the others.
 */
#include "content/driving/follow_camera.h"

#include "content/driving/effects.h"
#include "content/driving/pictures.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/input/control_settings.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/write.h"

namespace cs {
namespace {

/// Widens the view with speed.
class SpeedZoom : public Component {
 public:
  // The vehicle is looked up once and then used unchecked each frame, so it must exist by the
  // first frame and outlast the camera.
  void OnFirstFrame() override { m_vehicle = PlayerVehicle::Find(); }

  void OnFrame() override {
    if (Get<CameraMove>()->ModeAngle != CameraMove::kFollow) return;
    // At 27.5, halfway between 5 and 50, SmoothStep gives 0.5 and the goal is 64 degrees. Standing
    // or reversing stays at 56.
    const float wanted = Lerp(kAtRest, kFlatOut, SmoothStep(5, 50, m_vehicle->ForwardSpeed()));
    float& fieldOfView = Get<Camera>()->fieldOfView;
    // Closes a share of the gap each frame, about a thirtieth at 60 frames a second, so a sudden
    // change of speed does not jerk the view.
    fieldOfView = Lerp(fieldOfView, wanted, 2 * Clock::Delta());
  }

 private:
  static constexpr float kAtRest = 56, kFlatOut = 72;  // degrees

  Ref<PlayerVehicle> m_vehicle;
};

void AddFollow(SceneObject& camera) {
  auto& follow = camera.Add<CameraMove>();
  follow.DistanceDefault = 6.9f;
  follow.AngleDefault = 10.5f;
  follow.UpDefault = 1.45f;
  follow.rotationDamping = 0.06f;  // lags enough to show the car's flank in a drift
  follow.heightDamping = 0.16f;
  follow.radiusCam = 0.45f;
  follow.foliageMask = MaskOf(Layer::Trees);
  follow.closestView = 5;  // nearer, the car fills the picture
  follow.fadeTexture = PlainPicture(kBlack);
  camera.Add<SpeedZoom>();
}

void AddWriter(SceneObject& camera) {
  auto& writer = camera.Add<Write>();
  writer.JaugeDamage = GaugeFramePicture("build");
  writer.JaugeArrest = GaugeFramePicture("local_police");
  writer.JaugeFill = PlainPicture(ui::kAccent);
  // On a child, because the camera object already carries the whoosh as its own source.
  writer.audioTypeWriter = AddChildSound(camera, sounds::Typewriter(), 0.6f);

  SceneObject& canvas = ui::Canvas("InstructionCanvas", ui::kOrderMenu);
  SceneObject& box = ui::Panel(canvas, "Instruction", ui::At(Align::Top, {0, ui::kMargin}, {720, 132}));
  ui::Icon(box, "chat", ui::At(Align::Left, {22, 0}, {52, 52}), ui::kAccent);
  // The left inset of 94 clears the icon, which ends at 22 + 52 = 74.
  writer.InstructionText = ui::Label(box, "", ui::Fill(94, 10, 22, 10), ui::kBody.Sized(24).Left());
  writer.InstructionText->wrap = true;
  writer.InstructionCanvas = canvas;
}

}  // namespace

SceneObject& BuildFollowCamera() {
  SceneObject& camera = SceneObject::Create("Main Camera").SetTag("MainCamera");
  camera.Add<Camera>();
  AddSound(camera, sounds::Whoosh(), 0.4f);
  AddFollow(camera);
  auto& response = camera.Add<ControlSettings>();
  // Half input gives 0.35 of the turn and full input all of it, so small corrections stay gentle.
  // Wheel and tilt share the curve.
  response.TURN_CURVE_WHEEL = response.TURN_CURVE_TILT = Curve::Smooth({{0, 0}, {0.5f, 0.35f}, {1, 1}});
  AddWriter(camera);
  return camera;
}

}  // namespace cs
