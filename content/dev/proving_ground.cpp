/*
 * Builds the ground that the developer scenes stand on, and the pieces they put on it.
 * BuildProvingGround lays the floor, then walks round its corners and gives each side a wall, a
 * lawn, trees and floodlights; the planted pieces gather in one set that is erected at the end.
 * The ground it returns is the parent for the walls, slopes, patches and markings that a scene
 * adds afterwards. Visible meshes and colliders are made separately, so a change of shape has to
 * be made in both.
 */
#include "content/dev/proving_ground.h"

#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "content/vehicle/surfaces.h"
#include "content/world/daylight.h"
#include "content/world/props/nature.h"
#include "content/world/props/racing.h"
#include "content/world/props/textures.h"
#include "content/world/stage_set.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/core/start_up.h"

namespace cs::dev {
namespace {

constexpr float kGridSpacing = 25;  // metres
constexpr float kLawnWidth = 900;
constexpr float kGroundThickness = 4;
// Width and height of a wall; its length comes from its two end points.
const Vec2 kWallSection{2, 2};
constexpr float kStripeLength = 8;
constexpr float kTreeSpacing = 11;
// At the spacing of the trees this puts a floodlight every 99 metres.
constexpr int kTreesPerFloodlight = 9;

Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }

void Show(SceneObject& object, const MeshBuilder& mesh, const MaterialPtr& material, bool castsShadows) {
  object.Add<MeshRenderer>(mesh.Build(), material).castShadows = castsShadows;
}

/// In tiles, which keep the texture and the depth steady far from the origin.
MeshBuilder Tiles(Rect area, Color color) {
  constexpr float kLargestTile = 100;
  // Rounds up, so that equal tiles fill the area exactly and none is longer than the limit: a side
  // of 250 gets three tiles of 83.3, a side of 80 gets one.
  const Vec2 count = glm::ceil(area.Size() / kLargestTile);
  const Vec2 tile = area.Size() / count;
  MeshBuilder mesh;
  mesh.Tint(color);
  for (float row = 0; row < count.y; ++row) {
    for (float column = 0; column < count.x; ++column) {
      mesh.Panel(OnGround(area.Min() + tile * Vec2(column + 0.5f, row + 0.5f)), tile, kUp);
    }
  }
  return mesh;
}

void AddFloor(SceneObject& ground, Rect area) {
  SceneObject& floor = world::AddGround(ground, "Asphalt");
  Show(floor, Tiles(area, palette::kAsphalt.Shaded(1.15f)).MapByMetres(9), world::textures::Asphalt(), false);
  const Vec3 size = OnGround(area.Size()) + kUp * kGroundThickness;
  // Sunk by half its thickness, so that its top face lies at Y = 0.
  floor.Add<BoxCollider>(size, OnGround(area.Center()) - kUp * kGroundThickness / 2.f).material = surfaces::Asphalt();

  MeshBuilder grid;
  grid.Tint(palette::kAsphalt.Shaded(1.7f));
  // Starts one step in from the edge and stops short of the far one. From -300 to 300 the crosses
  // go from -275 to 275.
  for (float z = area.y + kGridSpacing; z < area.Max().y; z += kGridSpacing) {
    for (float x = area.x + kGridSpacing; x < area.Max().x; x += kGridSpacing) {
      grid.Panel({x, 0, z}, {3, 0.2f}, kUp).Panel({x, 0, z}, {0.2f, 3}, kUp);
    }
  }
  Show(ground.AddChild("Grid"), grid, world::textures::RoadPaint(), false);
}

/// A wall, and behind it a lawn with trees and floodlights. The inside lies to the right.
void AddBoundary(SceneObject& ground, world::StageSet& set, Vec3 from, Vec3 to) {
  AddWall(ground, "Boundary", from, to);
  const float length = Distance(from, to);
  const Vec3 along = (to - from) / length;
  // Points to the left of the direction of travel: going along +Z it is -X.
  const Vec3 outwards = Cross(along, kUp);
  // Runs on past the end of the wall to cover the corner of the surroundings too. The next side
  // starts where this wall ends, so the four lawns close into a ring without overlapping.
  const Vec3 corner = to + along * kLawnWidth;
  MeshBuilder lawn;
  lawn.Tint(palette::kGrass).Quad(from, from + outwards * kLawnWidth, corner + outwards * kLawnWidth, corner);
  Show(ground.AddChild("Lawn"), lawn, materials::Matte(), false);

  // Seeded by the length, so a side looks the same on each build. The order of the draws below is
  // part of that: swapping them plants a different row.
  Random random(RoundToInt(length));
  // A side of 600 gets 55 trees, the last at 594, and 7 floodlights. The trees stand 9 to 40
  // behind the line and the floodlights 3 behind it, facing in.
  for (int i = 0; float(i) * kTreeSpacing < length; ++i) {
    const Vec3 foot = from + along * (float(i) * kTreeSpacing);
    const auto& trees = random.Chance(0.5f) ? world::props::Pines() : world::props::Broadleaves();
    const Vec3 position = foot + outwards * random.Float(9, 40);
    set.Place(random.Pick(trees), position, float(i) * 47, 1.4f);
    if (i % kTreesPerFloodlight == 0)
      set.Place(world::props::Floodlight(), foot + outwards * 3.f, HeadingOf(-outwards));
  }
}

}  // namespace

SceneObject& BuildProvingGround(Rect area) {
  SceneObject::Create("StartUp").Add<StartUp>().FromInGame = false;
  world::AddDaylight();
  SceneObject& ground = SceneObject::Create("World").SetLayer(Layer::World);
  AddFloor(ground, area);

  const Vec2 low = area.Min(), high = area.Max();
  // Clockwise seen from above, which keeps the inside on the right as AddBoundary needs. The other
  // way round, the lawns and trees would land on the asphalt.
  const std::array<Vec2, 4> corners{low, {low.x, high.y}, high, {high.x, low.y}};
  world::StageSet set;
  for (std::size_t side = 0; side < corners.size(); ++side) {
    AddBoundary(ground, set, OnGround(corners[side]), OnGround(corners[(side + 1) % corners.size()]));
  }
  set.Finish();
  set.Erect(ground, "Surroundings");
  return ground;
}

void AddWall(SceneObject& ground, std::string name, Vec3 from, Vec3 to) {
  const float length = Distance(from, to);
  // Turned so that the wall's length lies along its own Z. The points must differ, as the
  // direction comes from the step between them.
  SceneObject& wall = ground.AddChild(std::move(name), (from + to) / 2.f, LookRotation(to - from));
  wall.Add<BoxCollider>(Vec3(kWallSection, length), kUp * kWallSection.y / 2.f);

  // Rounds to whole stripes and then stretches them to fit: a wall of 60 gets 8 stripes of 7.5.
  // The lower limit of one keeps a short wall from dividing by zero.
  const int stripes = std::max(RoundToInt(length / kStripeLength), 1);
  const float stripe = length / float(stripes);
  MeshBuilder mesh;
  for (int i = 0; i < stripes; ++i) {
    const Vec3 base = kForward * ((float(i) + 0.5f) * stripe - length / 2);
    mesh.Tint(i % 2 ? palette::kChalk : palette::kRed).Block(base, Vec3(kWallSection, stripe));
  }
  Show(wall, mesh.DarkenTowardsGround(kWallSection.y, 0.75f), materials::Matte(), true);
}

void AddSlope(SceneObject& ground, std::string name, Vec3 foot, float degrees, float length, float width) {
  const Quat tilt = Euler(-degrees, 0, 0);
  // The length is measured along the surface and not along the ground: 12 at 10 degrees rises 2.08
  // over a run of 11.82.
  const Vec3 top = tilt * kForward * length;
  MeshBuilder wedge;
  wedge.Tint(palette::kConcrete).Extrude({{0, 0}, {top.z, top.y}, {top.z, 0}}, -width / 2, width / 2);
  wedge.Tint(palette::kYellow).BothSides([&] {
    // The yellow line's middle is 0.3 in from the side, which leaves 0.1 of concrete outside it.
    const Vec3 edge = kRight * (width / 2 - 0.3f);
    wedge.Beam(edge, edge + top, {0.4f, 0.04f});
  });
  SceneObject& slope = world::AddGround(ground, std::move(name), foot);
  Show(slope, wedge, materials::Matte(), true);

  // The wedge's points already contain the slope, so only this child for the collider is tilted.
  // The slab's upper face passes through the foot and the top edge. It is as thick as the slope is
  // high, which closes the space under the high end almost down to the ground.
  SceneObject& slab = world::AddGround(slope, "Slab");
  slab.SetLocalRotation(tilt);
  slab.Add<BoxCollider>(Vec3(width, top.y, length), Vec3(0, -top.y / 2, length / 2)).material = surfaces::Asphalt();
}

void AddPatch(SceneObject& ground, Rect area, Color color, const SurfaceMaterialPtr& surface) {
  SceneObject& patch = world::AddGround(ground, surface->name, kUp * 0.01f);
  Show(patch, Tiles(area, color), world::textures::RoadPaint(), false);
  // The collider is 1 thick with its top level with the patch, 0.01 above the asphalt, so wheels
  // meet this surface first.
  patch.Add<BoxCollider>(OnGround(area.Size()) + kUp, OnGround(area.Center()) - kUp / 2.f).material = surface;
}

void AddMarking(SceneObject& ground, const std::vector<Vec3>& points, float width, Color color) {
  MeshBuilder mesh;
  mesh.Tint(color);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1], to = points[i];
    // Each stretch is a quad of its own, so neighbouring points must differ to give a direction.
    // Fewer than two points draw nothing.
    const Vec3 right = Normalized(Cross(kUp, to - from)) * (width / 2);
    mesh.Quad(from - right, to - right, to + right, from + right);
  }
  Show(ground.AddChild("Marking"), mesh, world::textures::RoadPaint(), false);
}

}  // namespace cs::dev
