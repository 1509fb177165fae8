/*
 * Shapes the land round a track and stands the scenery on it. The constructor works in passes that
 * feed each other: the track's extent, a grid of distances to the track, the heights made from
 * both, and last the ground's colours, which read the finished heights. After that the object is
 * only read: Erect hands the terrain to the scene, and Dress picks one routine by setting, which
 * places props with the help of HeightAt and DistanceToTrack. Map points are centred on the origin
 * while the terrain counts from its corner, so lookups add half the land's size.
 */
#include "content/race/race_scenery.h"

#include "content/modelling/materials.h"
#include "content/modelling/noise.h"
#include "content/modelling/palette.h"
#include "content/world/props/buildings.h"
#include "content/world/props/country.h"
#include "content/world/props/harbour.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"
#include "content/world/props/textures.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"

namespace cs::race {
namespace {

constexpr float kLandSize = 5120;
// Samples, not cells: 641 a side bound 640 cells of 5120 / 640 = 8 m.
constexpr int kLandResolution = 641;
constexpr float kQuayMargin = 110;  // from the track's southern edge to the harbour's quay
// Below the road's level of 0 and the flat ground's -0.05, so the water does not show through
// either.
constexpr float kSeaLevel = -1.5f;

struct Relief {
  float hills;                  // metres, just beyond the barriers
  float peaks;                  // metres, on the horizon
  std::array<Color, 4> layers;  // meadow, dirt, sand or snow, rock
  int seed;
};

// The four colours keep one order, since LayersAt gives its weights by position. The harbour
// breaks out of the switch to the last return.
Relief ReliefOf(Setting setting) {
  switch (setting) {
    case Setting::Alps:
      // The first layer is snow here in place of grass, so Meadow() returns a snowy colour in the
      // Alps.
      return {
          32, 460, {palette::kSnow.Shaded(0.93f), palette::kRock.Shaded(0.85f), palette::kSnow, palette::kSlate}, 3};
    case Setting::City:
      return {16, 150, {palette::kDryGrass, palette::kDirt, palette::kSand, palette::kRock.Shaded(0.9f)}, 5};
    case Setting::Moor:
      return {20, 170, {palette::kLeaf.Shaded(0.72f), palette::kDirt.Shaded(0.7f), palette::kRock, palette::kSlate}, 9};
    case Setting::Harbour:
      break;
  }
  return {18, 230, {palette::kGrass, palette::kDirt, palette::kSand, palette::kRock}, 1};
}

struct District {
  Vec2 centre;
  float radius;
  float towers;  // towers stand out to this share of its radius, blocks beyond
};

/// Where the city stands: its blocks ahead of the cars on the first straights, lit by the sun behind them, and its
/// towers far off against the sunset.
std::array<District, 2> Districts(Vec2 low, Vec2 high) {
  // The eastern district's centre lies 520 m beyond the track's extent with a radius of 520, so
  // its rim just touches that extent. The western one, all towers, begins 760 - 260 = 500 m away.
  // Both Shape and DressCity call this, so the levelled ground and the buildings move together.
  return {
      {{{high.x + 520, (low.y + high.y) / 2 - 120}, 520, 0.55f}, {{low.x - 760, (low.y + high.y) / 2 + 180}, 260, 1}}};
}

}  // namespace

// The extent starts inside out, low at infinity and high at minus infinity, so the first point
// sets both ends. The line needs at least one point for the extent to become finite.
TrackLand::TrackLand(const world::CentreLine& line, Setting setting, float clear)
    : m_setting(setting), m_clear(clear), m_low(kInfinity), m_high(-kInfinity) {
  for (const Vec3& point : line.Points()) {
    m_low = glm::min(m_low, world::OnMap(point));
    m_high = glm::max(m_high, world::OnMap(point));
  }
  // Shared, because Erect gives the same data to the scene's terrain component, which then does
  // not depend on this object's lifetime.
  m_terrain = std::make_shared<TerrainData>();
  TerrainData& land = *m_terrain;
  land.size = kLandSize;
  land.resolution = kLandResolution;
  const float cell = land.CellSize();
  // From map metres to grid samples: the origin falls on 2560 / 8 = 320, the middle of the grid.
  const auto sampleOf = [&](Vec2 point) { return (point + kLandSize / 2) / cell; };

  // The distance to the track, stamped round each of its points.
  m_near.assign(std::size_t(kLandResolution) * kLandResolution, kNear);
  // 240 / 8 + 1 = 31 samples each way. The extra one makes up for rounding the point to its
  // nearest sample.
  const int reach = FloorToInt(kNear / cell) + 1;
  // Each point touches just the samples within its reach, which is far less work than measuring
  // each sample against the whole line.
  for (const Vec3& point : line.Points()) {
    const Vec2 at = world::OnMap(point), sample = sampleOf(at);
    const int column = RoundToInt(sample.x), row = RoundToInt(sample.y);
    // The limits are cut to the grid, so a point near the land's edge does not write outside the
    // array.
    for (int z = std::max(0, row - reach); z <= std::min(kLandResolution - 1, row + reach); ++z) {
      for (int x = std::max(0, column - reach); x <= std::min(kLandResolution - 1, column + reach); ++x) {
        float& near = m_near[std::size_t(z) * kLandResolution + x];
        // The grid starts full of kNear and values only go down, which gives the cap that the
        // header promises. The distance is to the nearest listed point, not to the stretch between
        // two points.
        near = std::min(near, Length(Vec2(float(x), float(z)) * cell - kLandSize / 2 - at));
      }
    }
  }
  // Runs once all points are stamped, since Shape needs the final distance and not a partial one.
  land.heights.resize(m_near.size());
  for (int z = 0; z < kLandResolution; ++z) {
    for (int x = 0; x < kLandResolution; ++x) {
      const std::size_t index = std::size_t(z) * kLandResolution + x;
      land.heights[index] = Shape(Vec2(float(x), float(z)) * cell - kLandSize / 2, m_near[index]);
    }
  }
  const Relief relief = ReliefOf(setting);
  // Same order as the channels that LayersAt returns: meadow, dirt, sand or snow, rock.
  land.layers = {{relief.layers[0]}, {relief.layers[1]}, {relief.layers[2]}, {relief.layers[3]}};
  // One pixel a cell, hence one fewer than the samples. Each is judged at its cell's middle: the
  // first at 0.5 * 8 - 2560 = -2556.
  land.splat = Image(kLandResolution - 1, kLandResolution - 1);
  // LayersAt asks the terrain for heights and slopes, so this loop must come after the heights are
  // filled.
  for (int z = 0; z < land.splat.height; ++z) {
    for (int x = 0; x < land.splat.width; ++x)
      land.splat.At(x, z) = LayersAt((Vec2(float(x), float(z)) + 0.5f) * cell - kLandSize / 2);
  }
  land.grain = world::textures::GroundGrain();
  land.grainSize = 14;
}

// Adds rolling hills to distant peaks, lets the setting flatten parts of them, then fades the sum
// to nothing near the track. It reads the extent but not the terrain, so it can run while the
// heights are still being made.
float TrackLand::Shape(Vec2 point, float nearTrack) const {
  const Relief relief = ReliefOf(m_setting);
  // How far the point lies outside the track's bounding box on each axis; inside the box both are
  // 0, so no peaks rise within it.
  const Vec2 beyond = glm::max(glm::abs(point - (m_low + m_high) / 2.f) - (m_high - m_low) / 2.f, Vec2(0));
  const float far = Length(beyond);
  // The power presses low ground flatter than high. A noise of 0.5 gives 0.5^1.6 * 1.8, about
  // 0.59, or some 19 m with the Alps' 32.
  float hills = relief.hills * std::pow(FractalNoise(point / 340.f, 3, relief.seed), 1.6f) * 1.8f;
  // Ridges, sharp where the noise crosses its middle.
  const float ridge = 1 - std::abs(2 * FractalNoise(point / 420.f, 4, relief.seed + 1) - 1);
  // Peaks begin 140 m outside the box and reach full height at 800. Between ridges a fifth
  // remains: the Alps' 460 m falls to 92.
  float peaks = relief.peaks * SmoothStep(140, 800, far) * (0.2f + 0.8f * ridge * ridge);
  float sea = 0;
  if (m_setting == Setting::Harbour) {
    // The sea lies to the south, behind a quay; the hills rise to the north.
    const float quay = m_low.y - kQuayMargin;
    // The edges are given high to low, so the result falls as the point moves north: 1 at the
    // quay, 0 from 60 m inland. Several calls below use the same trick.
    const float shore = SmoothStep(quay + 60, quay, point.y);
    hills *= 1 - shore;
    peaks *= SmoothStep(m_low.y, m_high.y + 400, point.y);
    // The drop to the sea bed takes just 6 m, which makes the shore a quay rather than a beach.
    sea = SmoothStep(quay, quay - 6, point.y);
  } else if (m_setting == Setting::City) {
    // Ground inside a district is levelled and blends back over the 200 m beyond it. DressCity
    // counts on this when it sets its buildings at height 0.
    for (const District& district : Districts(m_low, m_high)) {
      const float city = SmoothStep(district.radius + 200, district.radius, Length(point - district.centre));
      hills *= 1 - city;
      peaks *= 1 - city;
    }
  }
  // Flat up to m_clear, full relief 50 m further: with 60 m that is none at 60, half at 85, all
  // from 110. As the distance is capped at kNear, m_clear + 50 must not exceed 240 or the land
  // would stay low everywhere.
  const float open = SmoothStep(m_clear, m_clear + 50, nearTrack);
  // The -0.05 keeps the flat land just under the road's surface, so the two do not flicker through
  // each other. Where sea is 1 the result is the bed, at -9.5.
  return Lerp(-0.05f + open * (hills + peaks), kSeaLevel - 8, sea);
}

// Returns four shares that add up to 1. Rock is settled first, sand takes from what rock leaves,
// dirt from what both leave, and meadow gets the rest.
Color32 TrackLand::LayersAt(Vec2 point) const {
  const Vec2 local = point + kLandSize / 2;
  const float height = m_terrain->HeightAt(local.x, local.y);
  const float patches = ValueNoise(point / 37.f, 11);
  // No rock where the normal's height is above 0.9, a slope of about 26 degrees, and all rock
  // below 0.76, about 41 degrees. The patches shift the limit a little so that the border is
  // uneven.
  const float steep = SmoothStep(0.9f, 0.76f, m_terrain->NormalAt(local.x, local.y).y + 0.06f * (patches - 0.5f));
  float rock = steep, sand = 0;
  if (m_setting == Setting::Harbour) sand = SmoothStep(m_low.y - kQuayMargin + 30, m_low.y - kQuayMargin, point.y);
  if (m_setting == Setting::Alps) {
    // Snow over the high ground, rock where it is too steep to hold.
    sand = SmoothStep(140, 200, height + 40 * patches);
    // Snow hides up to 60 percent of the steep rock. The second term adds bare crags between the
    // meadow and the snow, in patches, and fades as the snow takes over.
    rock =
        std::max(rock * (1 - sand * 0.6f), SmoothStep(40, 90, height) * SmoothStep(0.55f, 0.8f, patches) * (1 - sand));
  }
  rock = Clamp01(rock);
  // With rock at 0.75 and sand at 0.5, sand ends as 0.125 and at most 0.125 is left for dirt and
  // meadow.
  sand = Clamp01(sand) * (1 - rock);
  const float dirt = (1 - rock - sand) * SmoothStep(0.7f, 0.88f, patches);
  return Color{1 - rock - sand - dirt, dirt, sand, rock};
}

// Asks the terrain itself and not Shape, so props stand on the sampled surface and not on the
// finer curve behind it.
float TrackLand::HeightAt(Vec2 point) const {
  const Vec2 local = point + kLandSize / 2;
  return m_terrain->HeightAt(local.x, local.y);
}

// Reads the nearest sample without blending, so it can be off by half a cell's diagonal, nearly 6
// m. Points off the land read the sample at its edge.
float TrackLand::DistanceToTrack(Vec2 point) const {
  const Vec2 sample = (point + kLandSize / 2) / m_terrain->CellSize();
  const int x = Clamp(RoundToInt(sample.x), 0, kLandResolution - 1),
            z = Clamp(RoundToInt(sample.y), 0, kLandResolution - 1);
  return m_near[std::size_t(z) * kLandResolution + x];
}

void TrackLand::Erect(SceneObject& world) const {
  // The terrain's own origin is its corner, so it is moved by half its size. HeightAt adds the
  // same half back; the two must change together.
  SceneObject& ground = world::AddGround(world, "Terrain", world::AtHeight(Vec2(-kLandSize / 2), 0));
  auto& terrain = ground.Add<Terrain>(m_terrain);
  terrain.treeLayer = Layer::Trees;
  terrain.treeDistance = 700;
  if (m_setting != Setting::Harbour) return;
  SceneObject& water = world.AddChild("Sea").SetLayer(Layer::Water);
  const MaterialPtr material = MakeMaterial(Shaders::kWater, kWhite, world::textures::Ripples());
  constexpr float kSheet = 512;
  const float quay = m_low.y - kQuayMargin;
  for (float x = -kLandSize / 2; x < kLandSize / 2; x += kSheet) {
    for (float z = quay - 2; z > -kLandSize / 2; z -= kSheet) {
      // The last row of sheets is cut short where the land ends, so the water does not run on past
      // it.
      const float depth = std::min(kSheet, z + kLandSize / 2);
      MeshBuilder sheet;
      sheet.Tint(palette::kSea).Panel({x + kSheet / 2, kSeaLevel, z - depth / 2}, {kSheet, depth}, kUp);
      water.AddChild("Surface").Add<MeshRenderer>(sheet.Build(), material).castShadows = false;
    }
  }
}

namespace {

/// Stands a prop on the lowest ground under its footprint.
void Stand(world::StageSet& set, const TrackLand& land, const world::Prop& prop, Vec2 at, float heading,
           float scale = 1, Color tint = kWhite) {
  // Tests a square as wide as the prop's longer side, so the heading need not enter into it.
  const float reach = std::max(prop.footprint.x, prop.footprint.y) * scale / 2;
  float low = land.HeightAt(at);
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
    low = std::min(low, land.HeightAt(at + corner * reach));
  // Sunk a further 10 cm so that no edge hangs over uneven ground.
  set.Place(prop, world::AtHeight(at, low - 0.1f), heading, scale, tint);
}

/// Woods in clumps over the open ground.
void Plant(world::StageSet& set, const TrackLand& land, const std::vector<world::Prop>& kinds, Random& random,
           float spacing, float share, float clear, float highest = kInfinity) {
  // Walks a fixed 3000 by 2600 m grid round the origin with one try a cell, so halving the spacing
  // gives about four times the trees and the work.
  for (float x = -1500; x < 1500; x += spacing) {
    for (float z = -1300; z < 1300; z += spacing) {
      // Moves the tree by up to half a cell each way, which hides the rows yet keeps it in its own
      // cell.
      const Vec2 at = Vec2(x, z) + Vec2(random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)) * spacing;
      // Noise on a 160 m scale makes the clumps. A share of 0.45 plants wherever the noise is at
      // most 0.8; a smaller share leaves wider clearings.
      if (FractalNoise(at / 160.f, 2, 21) > share + 0.35f) continue;
      // The 0.5 m floor rules out the level ground by the track, the sea and the city's districts,
      // so no tree grows between buildings.
      if (land.DistanceToTrack(at) < clear || land.HeightAt(at) > highest || land.HeightAt(at) < 0.5f) continue;
      // The distance never reads above kNear, so reaching it means far off. Half the trees are
      // dropped there, where they matter less to the view.
      if (land.DistanceToTrack(at) >= TrackLand::kNear && random.Chance(0.5f)) continue;
      set.Place(random.Pick(kinds), land.OnGround(at) - kUp * 0.3f, random.Float(0, 360), random.Float(1, 1.7f));
    }
  }
}

}  // namespace

void TrackLand::Dress(world::StageSet& set, const world::CentreLine& line) const {
  // The seed depends on the setting alone, so a track looks the same each time it loads. The
  // routines share this one generator, so an added draw changes all that comes after it.
  Random random(int(m_setting) + 40);
  switch (m_setting) {
    case Setting::Harbour:
      return DressHarbour(set, random);
    case Setting::Alps:
      return DressAlps(set, line, random);
    case Setting::City:
      return DressCity(set, random);
    case Setting::Moor:
      return DressMoor(set, random);
  }
}

void TrackLand::DressHarbour(world::StageSet& set, Random& random) const {
  const Vec2 middle = (m_low + m_high) / 2.f;
  const float quay = m_low.y - kQuayMargin;
  // The quay's edge, its cranes and the boxes they have unloaded.
  MeshBuilder& wall = set.Mesh(world::Fabric::Structure, {middle.x, 0, quay});
  wall.Tint(palette::kConcrete.Shaded(0.85f)).Block({middle.x, kSeaLevel - 4, quay - 1}, {2600, 4.2f, 2});
  for (float x = m_low.x - 200; x < m_high.x + 200; x += 75) {
    set.Place(world::props::QuayCrane(), {x, 0, quay + 14}, 180, 1, kWhite);
    for (int stack = 0; stack < 3; ++stack) {
      const Vec2 at{x + 30 + random.Float(-4, 4), quay + 30 + float(stack) * 3};
      for (int level = 0; level < random.Int(1, 3); ++level) {
        set.Place(world::props::Container(), world::AtHeight(at, float(level) * world::props::kContainerSize.y), 90, 1,
                  random.Pick(world::props::ContainerColors()));
      }
    }
  }
  for (float x = m_low.x - 150; x < m_high.x + 150; x += 130)
    Stand(set, *this, random.Pick(world::props::Warehouses()), {x + 60, quay + 62}, 180);
  set.Place(world::props::CargoShip(), {middle.x + 120, kSeaLevel, quay - 55}, 90);
  set.Place(world::props::CargoShip(), {m_low.x - 500, kSeaLevel, quay - 420}, 60);
  // The boats keep at least 140 m from the quay, well outside the ship moored 55 m off it.
  for (int i = 0; i < 10; ++i) {
    const Vec3 at{random.Float(m_low.x - 600, m_high.x + 600), kSeaLevel, quay - random.Float(140, 700)};
    set.Place(random.Pick(world::props::SailingBoats()), at, random.Float(0, 360));
  }
  set.Place(world::props::Lighthouse(), {m_high.x + 380, 0, quay + 10});
  set.Place(world::props::OilTank(), {m_high.x + 260, 0, quay + 60});
  set.Place(world::props::OilTank(), {m_high.x + 300, 0, quay + 100});
  // The last number is the clearance from the track: palms may come within 60 m, broadleaves only
  // within 90, which leaves the palms in front.
  Plant(set, *this, world::props::Palms(), random, 44, 0.25f, 60);
  Plant(set, *this, world::props::Broadleaves(), random, 40, 0.2f, 90);
  for (int i = 0; i < 14; ++i) {
    const Vec2 at{random.Float(m_low.x, m_high.x), m_high.y + random.Float(140, 360)};
    Stand(set, *this, random.Pick(world::props::FamilyHouses()), at, random.Float(150, 210));
  }
}

void TrackLand::DressAlps(world::StageSet& set, const world::CentreLine& line, Random& random) const {
  const Vec2 middle = (m_low + m_high) / 2.f;
  // The 220 m limit is a tree line; above it the slopes stay bare.
  Plant(set, *this, world::props::SnowyPines(), random, 26, 0.45f, 40, 220);
  // The lodge: chalets round a car park above the lap line.
  const Pose lodge = line.PoseAt(90, 95);
  for (int i = 0; i < 5; ++i) {
    // Two rows, three chalets and then two, 28 m apart with 30 m between the rows. The offsets
    // follow the map's axes, not the road's.
    const Vec2 at = world::OnMap(lodge.position) + Vec2(float(i % 3) * 28 - 28, float(i / 3) * 30);
    Stand(set, *this, random.Pick(world::props::Chalets()), at, HeadingOf(lodge.rotation * -kRight), 1.3f);
  }
  Stand(set, *this, world::props::PlaceSign("ALPINE LODGE", palette::kWood), world::OnMap(line.PointAt(18, 60)),
        HeadingOf(lodge.rotation * -kRight));
  Stand(set, *this, world::props::FireLookout(), {m_high.x + 120, middle.y}, 0);
  // Twelve tries, not twelve piles: a spot within 40 m of the track is passed over and not drawn
  // again. The crags below work the same way.
  for (int i = 0; i < 12; ++i) {
    const Vec2 at{random.Float(m_low.x, m_high.x), random.Float(m_low.y, m_high.y)};
    if (DistanceToTrack(at) > 40) Stand(set, *this, world::props::LogPile(), at, random.Float(0, 360));
  }
  for (int i = 0; i < 30; ++i) {
    const Vec2 at{random.Float(m_low.x - 300, m_high.x + 300), random.Float(m_low.y - 300, m_high.y + 300)};
    if (DistanceToTrack(at) > 50) Stand(set, *this, random.Pick(world::props::Crags()), at, random.Float(0, 360));
  }
}

void TrackLand::DressCity(world::StageSet& set, Random& random) const {
  // A skyline against the setting sun: towers in the middle, blocks round them.
  for (const District& district : Districts(m_low, m_high)) {
    constexpr float kLot = 44;
    for (float x = -district.radius; x <= district.radius; x += kLot) {
      for (float z = -district.radius; z <= district.radius; z += kLot) {
        const Vec2 at = district.centre + Vec2(x, z);
        const float out = Length(Vec2(x, z)) / district.radius;
        // Cuts the square grid down to a disc, keeps buildings 90 m from the track, which the
        // eastern district's rim can reach, and leaves a fifth of the remaining lots empty.
        if (out > 1 || DistanceToTrack(at) < 90 || random.Chance(0.2f)) continue;
        const bool tower = out < district.towers || random.Chance(0.15f);
        const auto& kinds = tower ? world::props::Towers() : world::props::CityBlocks();
        // Quarter turns keep the street grid. The tallest a tower may be falls outwards, from 1.8
        // at the centre to 1.2 at the rim, which stays above the lower limit of 1.1.
        set.Place(random.Pick(kinds), world::AtHeight(at, 0), 90 * float(random.Int(0, 3)),
                  tower ? random.Float(1.1f, 1.8f - out * 0.6f) : 1.2f);
      }
    }
  }
  Plant(set, *this, world::props::Palms(), random, 40, 0.15f, 40);
  Plant(set, *this, world::props::Cypresses(), random, 40, 0.15f, 60);
  for (int i = 0; i < 24; ++i) {
    const Vec2 at{random.Float(m_low.x - 200, m_high.x + 300), random.Float(m_low.y - 300, m_high.y + 300)};
    if (DistanceToTrack(at) > 70)
      Stand(set, *this, random.Pick(world::props::DryBushes()), at, random.Float(0, 360), 2);
  }
}

void TrackLand::DressMoor(world::StageSet& set, Random& random) const {
  const Vec2 middle = (m_low + m_high) / 2.f;
  Plant(set, *this, world::props::Pines(), random, 30, 0.35f, 40);
  for (int i = 0; i < 40; ++i) {
    const Vec2 at{random.Float(m_low.x - 400, m_high.x + 400), random.Float(m_low.y - 400, m_high.y + 400)};
    if (DistanceToTrack(at) > 50) Stand(set, *this, random.Pick(world::props::Boulders()), at, 0, 2);
  }
  const Vec2 farm{m_high.x + 160, m_high.y - 40};
  Stand(set, *this, world::props::Barn(), farm, 200);
  Stand(set, *this, world::props::Silo(), farm + Vec2(26, 10), 0);
  // A staggered line of six north of the track: 170 m apart, every second one 80 m further back.
  for (int i = 0; i < 6; ++i) {
    const Vec2 at = middle + Vec2(float(i) * 170 - 420, m_high.y - middle.y + 420 + float(i % 2) * 80);
    Stand(set, *this, world::props::TurbineMast(), at, 180);
    const Vec3 hub = world::AtHeight(at, HeightAt(at) - 0.1f) + AngleAxis(180, kUp) * world::props::kTurbineHub;
    // The rotor is an object of its own beside the mast. The hub and the turn are copied into the
    // lambda, since both belong to this pass of the loop; 37 degrees a turbine keeps the blades
    // from standing in step.
    set.AddFixture([hub, turn = float(i) * 37](SceneObject& root) {
      root.AddChild("Rotor", hub, AngleAxis(180, kUp) * AngleAxis(turn, kForward))
          .Add<MeshRenderer>(world::props::TurbineRotor(), materials::Matte());
    });
  }
}

}  // namespace cs::race
