#include "content/kinds/kind_pieces.h"
#include "content/kinds/kind_scene.h"
#include "content/world/layout.h"
#include "game/core/config.h"
#include "game/missions/kinds/check_main.h"
#include "game/missions/kinds/check_warn.h"

namespace cs {
namespace {

using world::District;

constexpr float kRingRadius = 4.5f;

/// A slalom round the car park's circuit: rings that swing from side to side, with a cone outside each.
void BuildCheckCourse(SceneObject& piece) {
  const world::Track& track = world::Island().TrackOf(District::Parking);
  auto& course = kinds::AddMission<CheckMain>(piece);
  SceneObject& rings = piece.AddChild("Checkpoints");
  const float length = track.line.Length();
  constexpr int kRings = 10;
  CheckWarn* previous = nullptr;
  for (int i = 0; i < kRings; ++i) {
    const float along = length * (0.06f + 0.86f * float(i) / float(kRings - 1));
    const float side = (i % 2 ? 1.f : -1.f) * 0.2f * track.width;
    CheckWarn& ring = kinds::AddRing(rings, track.line.PoseAt(along, side), kRingRadius, previous);
    if (!previous) course.firstCheck = ring;
    previous = &ring;
    kinds::AddCone(rings, track.line.PointAt(along, side + (side > 0 ? 1 : -1) * (kRingRadius + 1.2f)), true);
    kinds::AddCone(rings, track.line.PointAt(along + 2, side + (side > 0 ? 1 : -1) * (kRingRadius + 1.2f)), true);
  }
  for (const float share : {0.28f, 0.61f})
    kinds::AddStar<CheckStar>(course.Object(), track.line.PointAt(length * share));
  kinds::AddEndZone(piece, track.line.PointAt(length * 0.97f), false);
  kinds::AddForcedPose(course, track.respawn);
}

}  // namespace

void RegisterCourseKindScenes() {
  const world::Layout& island = world::Island();
  RegisterKindScene({.className = "CheckMain",
                     .row = {.Id = 101,
                             .Type = Config::typeCheckpoint,
                             .star3 = 30,
                             .star2 = 75,
                             .opt1 = 0,
                             .line1 = "Car Park Slalom",
                             .coin = 400},
                     .start = island.TrackOf(District::Parking).start,
                     .buildPiece = BuildCheckCourse});
}

}  // namespace cs
