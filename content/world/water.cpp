/*
 * Adds the sea, the lakes and the map's edge to a landscape. The water meshes are computed once,
 * while the landscape is gathered, by comparing terrain height with sea level; the objects,
 * triggers and components are made by fixtures at each erection. ShieldFromWater looks up an
 * object that the water fixture creates, so it works only on a root where that fixture has already
 * run.
 */
#include "content/world/water.h"

#include "content/modelling/palette.h"
#include "content/modelling/polygons.h"
#include "content/world/layout/map_plan.h"
#include "content/world/props/harbour.h"
#include "content/world/props/textures.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/effects/material_effects.h"
#include "game/core/layers.h"
#include "game/core/quality/distance_switches.h"
#include "game/core/world/props.h"
#include "game/core/world/water.h"

namespace cs::world {
namespace {

constexpr float kTile = 100;      // metres; open water is one quad a tile
constexpr int kShoreCells = 6;    // a tile with shallows is this many cells across
constexpr float kSheet = 400;     // one mesh
constexpr float kHorizon = 2800;  // as far as the sea reaches
constexpr float kDeep = 7;
constexpr float kRippleSize = 40;
constexpr float kLimit = 1560, kLimitDepth = 400;

class WaterSheet {
 public:
  explicit WaterSheet(const Layout& layout) : m_layout(layout) {}

  // Samples the depth at the corners of all 36 cells. If no sample is shallower than kDeep, one
  // large square is enough; a single corner at 6.9 makes the tile fall back to its wet cells, up
  // to 36 squares. A tile wholly on high ground adds nothing.
  void AddTile(Vec2 corner) {
    constexpr float kCell = kTile / kShoreCells;
    float shallowest = kInfinity;
    std::vector<Vec2> wetCells;
    for (int cell = 0; cell < kShoreCells * kShoreCells; ++cell) {
      const Vec2 cellCorner = corner + Vec2(cell % kShoreCells, cell / kShoreCells) * kCell;
      float deepest = -kInfinity;
      for (const Vec2& offset : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const float depth = DepthAt(cellCorner + offset * kCell);
        deepest = std::max(deepest, depth);
        shallowest = std::min(shallowest, depth);
      }
      // Judged by the deepest corner, so a cell that is partly under water is kept. The margin
      // also keeps cells whose lowest corner lies up to 0.3 m above the water, which lets the
      // surface run into the shore.
      if (deepest > -0.3f) wetCells.push_back(cellCorner);
    }
    if (shallowest >= kDeep) return AddSquare(corner, kTile);
    for (const Vec2& cell : wetCells) AddSquare(cell, kCell);
  }

  MeshPtr Build() const { return m_mesh.TriangleCount() > 0 ? m_mesh.Build() : nullptr; }

 private:
  // Positive below sea level: with the sea at 2 and the ground at -3 the depth is 5. Outside the
  // map no terrain is read and the depth is exactly kDeep, which still passes the test for a
  // single square.
  float DepthAt(Vec2 point) const {
    const bool beyondTheMap = std::max(std::abs(point.x), std::abs(point.y)) > kMapSize / 2;
    return beyondTheMap ? kDeep : m_layout.seaLevel - m_layout.TerrainHeight(point);
  }

  MeshBuilder::Vertex VertexAt(Vec2 point) const {
    const float depth = DepthAt(point);
    const Color shallows = Lerp(palette::kTeal, palette::kChalk, 0.25f).WithAlpha(0.55f);
    // The texture coordinates come from the map position, so ripples run on unbroken across
    // squares and sheets and repeat every 40 m. The colour is halfway to the open sea at a depth
    // of 3.5.
    return {AtHeight(point, m_layout.seaLevel), kUp, point / kRippleSize, Lerp(shallows, palette::kSea, depth / kDeep)};
  }

  void AddSquare(Vec2 corner, float side) {
    const MeshBuilder::Vertex near = VertexAt(corner), far = VertexAt(corner + side);
    m_mesh.Triangle(near, VertexAt(corner + Vec2(0, side)), far).Triangle(near, far, VertexAt(corner + Vec2(side, 0)));
  }

  const Layout& m_layout;
  MeshBuilder m_mesh;
};

std::vector<MeshPtr> WaterSheets(const Layout& layout) {
  // With a coast the loops below make 14 by 14 sheets, since 5600 / 400 = 14. Without one they
  // start a tile inside the map's edge. Sheets that hold no triangles are dropped.
  const float reach = layout.plan->coast.empty() ? kMapSize / 2 - kTile : kHorizon;
  std::vector<MeshPtr> sheets;
  for (float south = -reach; south < reach; south += kSheet) {
    for (float west = -reach; west < reach; west += kSheet) {
      WaterSheet sheet(layout);
      for (float y = 0; y < kSheet; y += kTile) {
        for (float x = 0; x < kSheet; x += kTile) sheet.AddTile({west + x, south + y});
      }
      if (MeshPtr mesh = sheet.Build()) sheets.push_back(std::move(mesh));
    }
  }
  return sheets;
}

bool TouchesALake(const Layout& layout, const Mesh& sheet) {
  return std::ranges::any_of(layout.plan->lakes, [&](const std::vector<Vec2>& lake) {
    // Measures from the middle of the sheet's bounds, less than 100 m from the lake. Those bounds
    // enclose the squares that were built, so a sheet with a few wet cells is tested near them and
    // not at the middle of its 400 m square.
    return DistanceToPolygon(OnMap(sheet.bounds.Center()), lake) < kSheet / 4;
  });
}

void AddSurface(SceneObject& water, const Layout& layout, const std::vector<MeshPtr>& sheets) {
  const MaterialPtr material = MakeMaterial(Shaders::kWater, kWhite, textures::Ripples());
  for (const MeshPtr& sheet : sheets) {
    SceneObject& surface = water.AddChild("Surface");
    surface.Add<MeshRenderer>(sheet, material).castShadows = false;
    if (!TouchesALake(layout, *sheet)) continue;
    auto& sway = surface.Add<TextureAnimatorLac>();
    sway.Speed = {0.5f, 0.35f};
    sway.Amplitude = {0.02f, 0.015f};
  }
}

void AddVolumeBelow(SceneObject& object, float top) {
  constexpr float kDepth = 40;
  // Centred half its depth below the top, so the upper face lies exactly at `top`: for a top of 2
  // the box spans -38 to 2.
  object.Add<BoxCollider>(Vec3(2 * kHorizon, kDepth, 2 * kHorizon), kUp * (top - kDepth / 2)).isTrigger = true;
}

}  // namespace

void AddWater(Landscape& land) {
  // The sheets are built here, when the fixture is added, and shared by each erection. The layout
  // is held by reference and so must outlive the fixture.
  land.AddFixture([&layout = land.layout, sheets = WaterSheets(land.layout)](SceneObject& root) {
    SceneObject& water = root.AddChild("Water").SetLayer(Layer::Water);
    AddSurface(water, layout, sheets);
    AddVolumeBelow(water, layout.seaLevel);
    water.AddChild("Tunnels").Add<WaterExcept>();
    water.Add<WaterTop>();

    SceneObject& depths = root.AddChild("Deep Water").SetLayer(Layer::Water);
    AddVolumeBelow(depths, layout.seaLevel - 4);
    depths.Add<WaterOff>();
  });
}

void ShieldFromWater(SceneObject& root, const Solid& box) {
  // The shield's collider has no rotation of its own, so a turned box is replaced by its upright
  // bounds. A 10 by 4 box turned by 45 degrees becomes about 9.9 by 9.9 and therefore shields some
  // ground beside it too.
  const Bounds bounds = Bounds::Around({}, box.size).Transformed(Placement(box.pose.position, box.pose.rotation));
  root.FindChild("Water/Tunnels")->Add<BoxCollider>(bounds.Size(), bounds.Center()).isTrigger = true;
}

void AddLimits(Landscape& land) {
  const Layout& layout = land.layout;
  for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
    // Each side gets 26 candidate places, 3120 / 120. The far end is left out because the next
    // side begins at that corner. A buoy is placed only where the water is more than 2 m deep.
    for (float along = -kLimit; along < kLimit; along += 120) {
      const Vec2 at = Area{{}, {}, heading}.ToMap({along, kLimit});
      if (layout.TerrainHeight(at) < layout.seaLevel - 2) land.Place(props::Buoy(), AtHeight(at, layout.seaLevel));
    }
  }
  land.AddFixture([](SceneObject& root) {
    SceneObject& limits = root.AddChild("Limits").SetLayer(Layer::Default);
    SceneObject& walls = limits.AddChild("Walls");
    for (const Vec3& outwards : {kForward, kRight, -kForward, -kRight}) {
      // The centre lies at 1760 and the wall is 400 thick, so its inner face is at kLimit and its
      // outer one at 1960. The width of 3920 makes neighbouring walls overlap and closes the
      // corners.
      SceneObject& wall = walls.AddChild("Limit", outwards * (kLimit + kLimitDepth / 2), LookRotation(outwards));
      wall.Add<BoxCollider>(Vec3(2 * (kLimit + kLimitDepth), 3000, kLimitDepth)).isTrigger = true;
      auto& push = wall.Add<RepousseLimite>();
      // The push points against the outward direction, so the wall facing +X gets X = -1 and Z =
      // 0.
      push.X = -int(outwards.x);
      push.Z = -int(outwards.z);
      push.force = 40;
    }
    // The walls start switched off. ManageLimit sits on their parent, outside the part that is
    // switched off, and is handed the walls.
    walls.SetActive(false);
    limits.Add<ManageLimit>().thisGameobject = walls;
  });
}

}  // namespace cs::world
