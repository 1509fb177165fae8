/*
 * Sets the stage for the borrowed hover car on the speedway: a parked model to look at, an offer
 * point just before it, and a camera rig that waits switched off. The controller receives the
 * model and the rig by reference, and its Checkpoints object must exist before AddNewCarRun is
 * called.
 */
#include "content/cars/car_model.h"
#include "content/driving/drift_world/drift_world.h"
#include "content/modelling/palette.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "engine/render/camera.h"
#include "game/missions/drift_world/track_components.h"
#include "packages/camera_rig/virtual_camera.h"

namespace cs {
namespace {

constexpr float kParkedAt = 40;             // metres along the speedway
// The cast counts from zero and depends on the order of the enum, so a kind inserted before this
// one would change the car on loan.
constexpr auto kHoverKind = cars::Kind(5);  // the race mode's sixth car, which the run lends

/// Behind the hover car while it runs, in place of the main camera.
SceneObject& AddHoverCamera() {
  // The lens carries the MainCamera tag too, so the rig stays inactive until the run; switching
  // the root turns lens, brain and view on or off together.
  SceneObject& root = SceneObject::Create("Hover Camera");
  root.SetActive(false);
  SceneObject& lens = root.AddChild("Lens").SetTag("MainCamera");
  lens.Add<Camera>().farClip = 1400;
  lens.Add<CameraBrain>();
  SceneObject& behind = root.AddChild("Behind");
  auto& view = behind.Add<VirtualCamera>();
  view.lens.fieldOfView = 70;
  behind.Add<FollowStage>().offset = {0, 2.8f, -7.5f};
  return root;
}

}  // namespace

void AddNewCarRun(TrackComponents& driftWorld, const world::Layout& layout) {
  const world::Track& speedway = layout.TrackOf(world::District::Speed);
  // Three metres in from the edge: on a track 14 m wide that is 4 m from the centre line.
  const Pose parked = speedway.line.PoseAt(kParkedAt, speedway.width / 2 - 3);
  // Only the heading is taken from the track's pose, so the model stands upright whatever the
  // slope or banking.
  SceneObject& dummy =
      SceneObject::Create("Car1Dummy", parked.position, Euler(0, HeadingOf(parked.rotation * kForward), 0));
  cars::BuildTrafficModel(dummy, kHoverKind, palette::kLime);
  driftWorld.Car1Dummy = dummy;
  // At 32 m along the line and with a trigger radius of 2.6 m, the offer ends more than 5 m short
  // of the parked car's centre, so the player meets it before reaching the model.
  AddOfferPoint(*driftWorld.Checkpoints, "Car1", speedway.line.PointAt(kParkedAt - 8, speedway.width / 2 - 3),
                "rocket_launch", palette::kOrange);
  driftWorld.QuorvCameraObject = AddHoverCamera();
}

}  // namespace cs
