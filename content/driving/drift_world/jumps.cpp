/*
 * Dresses the ramps of a layout for stunt jumps. At the lip of each stands a trigger with sparks
 * and a line of praise, and a gift box hangs in the air beyond it. The triggers share one parent,
 * rampBlocks, while the boxes sit in separate holders listed in rampPowerUps, so that the two can
 * be switched independently. Cues are built hidden and wait for their trigger to show them.
 */
#include "content/driving/drift_world/drift_world.h"
#include "content/driving/effects.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/effects/timed.h"
#include "game/missions/drift_world/track_components.h"

namespace cs {
namespace {

// Measured level from the ramp's lip, along the ramp's heading.
constexpr float kGiftBeyondRamp = 9;  // metres

/// A child that a trigger shows for a moment.
SceneObject& AddCue(SceneObject& trigger, const char* name) {
  SceneObject& cue = trigger.AddChild(name);
  cue.SetActive(false);
  cue.Add<autoEnableFalse>();
  return cue;
}

// The trigger is centred 1.2 m above the lip and is 1.6 m tall, so it covers heights from 0.4 to 2
// m over the whole width of the ramp. It turns with the ramp's foot, which keeps its thin side
// along the direction of the jump.
void AddJumpTrigger(SceneObject& parent, const world::Ramp& ramp, Vec3 lip) {
  using namespace ui;
  SceneObject& jump = parent.AddChild("Jump", lip + 1.2f * kUp, ramp.foot.rotation).SetTag("Jump");
  jump.Add<BoxCollider>(Vec3(ramp.width, 1.6f, 1)).isTrigger = true;
  AddBurst(AddCue(jump, "Sparks"), palette::kYellow, palette::kOrange, 40, 10).box = {ramp.width, 0, 0};

  SceneObject& praise = AddCue(jump, "Praise");
  praise.Add<UiCanvas>();
  PopIn(Label(praise, "NICE JUMP!", At(Align::Center, {0, 110}, {500, 80}), kTitle.Sized(64).Colored(kGold).Shadowed())
            .Object());
}

MeshPtr GiftMesh() {
  MeshBuilder gift;
  gift.Tint(palette::kPink)
      .Box({}, Vec3(1.2f))
      .Tint(palette::kPink.Shaded(0.8f))
      .Box({0, 0.55f, 0}, {1.32f, 0.26f, 1.32f});
  // The ribbons reach 2 cm beyond the lid on its sides and top, and 2 cm below the box: their
  // height of 1.32 about 0.04 runs from -0.62 to 0.70, against -0.6 for the body and 0.68 for the
  // lid. Without that gap the faces would coincide and flicker.
  gift.Tint(palette::kYellow).Box({0, 0.04f, 0}, {1.36f, 1.32f, 0.24f}).Box({0, 0.04f, 0}, {0.24f, 1.32f, 1.36f});
  gift.BothSides([&] { gift.Ellipsoid({0.24f, 0.84f, 0}, {0.26f, 0.17f, 0.13f}, 6); });
  return gift.Build();
}

// The mesh is shared by all the boxes; AddJumps builds it once and passes it in.
SceneObject& AddGiftBox(SceneObject& parent, Vec3 position, const MeshPtr& mesh) {
  SceneObject& box = parent.AddChild("GiftBox", position).SetTag("GiftBox");
  box.Add<SphereCollider>(2.f).isTrigger = true;
  // The box hides as it is taken, cues and all, so they leave effects that stand on their own.
  for (const Template& effect : {ConfettiBurst(), CoinBurst()}) {
    // The effect is captured by value because the list that the loop runs over is gone by the time
    // the cue is shown.
    ui::WhenShown(AddCue(box, "Effect"), [effect, position] { Instantiate(effect, position); });
  }
  SceneObject& model = box.AddChild("Model");
  model.Add<MeshRenderer>(mesh, materials::Matte()).maxDistance = 220;
  Spin(model, 80);
  return box;
}

}  // namespace

void AddJumps(TrackComponents& driftWorld, SceneObject& parent, const world::Layout& layout) {
  driftWorld.rampBlocks = parent.AddChild("Jumps");
  const MeshPtr gift = GiftMesh();
  for (const world::Ramp& ramp : layout.ramps) {
    const Vec3 ahead = ramp.foot.rotation * kForward;
    // Foot, length and height give the lip: for a foot at the origin, 12 m long and 3 m high, it
    // lies 12 m ahead and 3 m up, and the gift hangs 21 m ahead at 4.6 m. The height is added
    // separately, so the foot's rotation is taken to be level.
    const Vec3 lip = ramp.foot.position + ramp.length * ahead + ramp.height * kUp;
    AddJumpTrigger(*driftWorld.rampBlocks, ramp, lip);
    // A holder of its own, so that the end of a chase does not bring back a box that was taken.
    SceneObject& holder = parent.AddChild("PowerUp");
    AddGiftBox(holder, lip + kGiftBeyondRamp * ahead + 1.6f * kUp, gift);
    driftWorld.rampPowerUps.push_back(holder);
  }
}

}  // namespace cs
