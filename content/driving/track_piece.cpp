/*
 * Registers and assembles the pieces of road on which drift missions run. Each spot number gets
 * two templates, one laid on the island and one on the mountain map, and both are built by
 * BuildPiece. That routine creates the TrackMain mission first and then fills its references with
 * the path, the sign, the smoke and the respawn point it has just made, before adding fuel gates
 * and the hint.
 */
#include "content/driving/track_piece.h"

#include "content/driving/effects.h"
#include "content/driving/fuel.h"
#include "content/modelling/mesh_builder.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/missions/manage_mission.h"
#include "game/missions/track/track_main.h"
#include "game/missions/track/track_path.h"
#include "game/missions/track/track_tuto.h"
#include "packages/led_sign/led_display.h"

namespace cs {
namespace {

constexpr int kSpotCount = 8;
constexpr float kNodeSpacing = 15;

SceneObject& AddPath(SceneObject& piece, const world::CentreLine& line) {
  SceneObject& path = piece.AddChild("Path");
  // The spacing is stretched or squeezed so that the last node lands on the end of the line. A
  // line of 100 gives 7 nodes, about 14.3 apart; one shorter than 7.5 gives none. The start gets
  // no node of its own.
  const int count = RoundToInt(line.Length() / kNodeSpacing);
  for (int node = 1; node <= count; ++node)
    path.AddChild("Node", line.PointAt(line.Length() * float(node) / float(count)));
  // Linking needs the nodes in place, so it follows the loop.
  path.Add<TrackPath>().LinkNodes();
  return path;
}

LedDisplay& AddLedSign(SceneObject& piece, const Pose& pose) {
  SceneObject& sign = piece.AddChild("LedSign", pose.position, pose.rotation);
  // The face sits 0.02 in front of the sign's origin and looks backwards along its forward axis.
  const MeshPtr face = MeshBuilder().Panel({0, 0, -0.02f}, {9, 1.6f}, -kForward).Build();
  sign.Add<MeshRenderer>(face, MakeMaterial(Shaders::kUnlit)).castShadows = false;
  auto& display = sign.Add<LedDisplay>();
  // 112 by 20 dots on a face of 9 by 1.6 keep the dots practically square, about 0.08 each way;
  // change the two sizes together.
  display.columns = 112;
  display.rows = 20;
  return display;
}

void AddHint(SceneObject& piece) {
  using namespace ui;
  SceneObject& canvas = Canvas(piece, "Tutorial");
  SceneObject& plate = Panel(canvas, "Hint", At(Align::Left, {kMargin, 90}, {400, 78}), kGlass);
  Label(plate, "Keep the gas down and steer hard to drift.\nTouch a wall and the drift is lost.", Fill(12),
        kStrong.Sized(21));
  auto& hint = canvas.Add<TrackTuto>();
  // Gathered once the plate and its label exist, so that both are in the list. All start at alpha
  // 0, which keeps the hint invisible until something fades it in.
  hint.allR = canvas.GetAllInChildren<UiGraphic>();
  for (const Ref<UiGraphic>& graphic : hint.allR) graphic->alpha = 0;
}

void BuildPiece(SceneObject& piece, const world::Layout& layout, int spotId) {
  // Spot numbers are cast straight to districts, so 1 to 8 must be values that the layout has a
  // track for.
  const world::Track& track = layout.TrackOf(world::District(spotId));
  auto& mission = piece.Add<TrackMain>();
  AddSound(piece, sounds::Checkpoint());
  mission.trackPath = AddPath(piece, track.line);
  // The dressing returns the pose where the sign belongs, so it is built before the sign.
  mission.LedSign = AddLedSign(piece, world::BuildTrackDressing(piece, layout, track));
  mission.CrashedSmokes = AddCrashedSmokes(piece);
  // Raised by 0.25 so that a car put back here starts just above the road.
  mission.ForceRespawn = piece.AddChild("ForceRespawn", track.respawn.position + 0.25f * kUp, track.respawn.rotation);
  AddFuelGates(piece, track);
  AddHint(piece);
}

}  // namespace

void RegisterTrackPieces() {
  for (int spot = 1; spot <= kSpotCount; ++spot) {
    // The spot is captured by value; the layout is fetched when the piece is built.
    Resources::RegisterTemplate(ManageMission::WorldPiecePath(spot),
                                [spot](SceneObject& piece) { BuildPiece(piece, world::Island(), spot); });
    Resources::RegisterTemplate(ManageMission::TrackPiecePath(spot),
                                [spot](SceneObject& piece) { BuildPiece(piece, world::MountainMap(), spot); });
  }
}

}  // namespace cs
