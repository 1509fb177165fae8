/*
 * Turns a layout and its plan into terrain in two stages. `MeasureClearance` works out how far
 * each grid point lies from roads, yards and forecourts; `ShapeLand` reads that result from the
 * layout and combines it with the distance inland and the hills to get heights. Yards and basins
 * are then cut into those heights, and the ground layers are chosen last because they depend on
 * the finished heights and slopes.
 */
#include "content/world/layout/land.h"

#include "content/modelling/noise.h"
#include "content/modelling/polygons.h"
#include "content/world/layout/map_plan.h"

namespace cs::world {
namespace {

// Stands for "nothing near". In a plan without coast or lakes it also lifts the shore ceiling far
// above the hills.
constexpr float kFar = 10000;
constexpr float kExactClearance = 14;  // metres beside the asphalt; further out it is an estimate
constexpr float kLevelVerge = 7.5f;    // more than a cell, so that no slope reaches under the asphalt
constexpr float kSeaDepth = 11;
// Much coarser than the land, 161 points a side against 513, as each point is measured against
// whole outlines; `Sample` fills in between.
constexpr int kShoreResolution = 161;

void ClearRoad(Grid& clearance, const Road& road) {
  // Segments are about 8 m long, less than the 14 m margin, so the square about a segment's start
  // also covers its far end.
  const std::vector<Vec3> points = road.line.Stretch(0, road.line.Length(), 2 * CentreLine::kStep);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = OnMap(points[i]), to = OnMap(points[i + 1]);
    clearance.Around(from, road.width / 2 + kExactClearance, [&](Vec2 point, float& value) {
      value = std::min(value, DistanceToSegment(point, from, to) - road.width / 2);
    });
  }
}

// Half the diagonal reaches the corners whichever way the area is turned.
void ClearArea(Grid& clearance, const Area& area) {
  clearance.Around(area.centre, Length(area.size) / 2 + kExactClearance,
                   [&](Vec2 point, float& value) { value = std::min(value, area.DistanceTo(point)); });
}

/// Carries distances outwards in two sweeps, one from each corner.
void Spread(Grid& grid) {
  // Steps add up to slightly more than the true distance: a point two cells across and one up gets
  // 1 + 1.41 = 2.41 cells instead of 2.24.
  const float straight = grid.CellSize(), diagonal = straight * std::sqrt(2.f);
  const int last = grid.Side() - 1;
  for (const int step : {1, -1}) {
    const int first = step > 0 ? 1 : last - 1;
    // Border points are read but not written, which keeps the neighbours in range. Each sweep
    // reads only neighbours it has already passed.
    for (int row = first; row > 0 && row < last; row += step) {
      for (int column = first; column > 0 && column < last; column += step) {
        float& value = grid.At(column, row);
        value = std::min({value, grid.At(column - step, row) + straight, grid.At(column, row - step) + straight,
                          grid.At(column - 1, row - step) + diagonal, grid.At(column + 1, row - step) + diagonal});
      }
    }
  }
}

/// Cuts the corners off; twice for an outline of few.
std::vector<Vec2> Rounded(std::vector<Vec2> outline) {
  for (int round = 0; round < (outline.size() < 12 ? 2 : 1); ++round) {
    std::vector<Vec2> cut;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      for (const float share : {0.25f, 0.75f})
        cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], share));
    }
    outline = std::move(cut);
  }
  return outline;
}

/// Metres inland, negative out on the water.
Grid MeasureShore(const MapPlan& plan) {
  Grid shore(kShoreResolution, kFar);
  if (!plan.coast.empty()) {
    const std::vector<Vec2> coast = Rounded(plan.coast);
    // Polygon distances are negative inside, so the coast's sign is turned round: inside the coast
    // is land, inside a lake is water.
    shore.Everywhere([&](Vec2 point, float& inland) { inland = -DistanceToPolygon(point, coast); });
  }
  for (const std::vector<Vec2>& outline : plan.lakes) {
    const std::vector<Vec2> lake = Rounded(outline);
    shore.Everywhere([&](Vec2 point, float& inland) { inland = std::min(inland, DistanceToPolygon(point, lake)); });
  }
  // Makes the shoreline irregular, by up to 13 m each way for noise from 0 to 1.
  shore.Everywhere([](Vec2 point, float& inland) { inland += 26 * (ValueNoise(point / 90.f, 3) - 0.5f); });
  return shore;
}

/// The height of the wild land above the road level.
Grid RaiseHills(const MapPlan& plan) {
  // 257 points a side, so they coincide with every second point of the land.
  Grid hills(kLandResolution / 2 + 1);
  for (const Mound& peak : plan.peaks) {
    hills.Around(peak.centre, 1.3f * peak.radius, [&](Vec2 point, float& height) {
      const float spurs = 0.7f + 0.6f * ValueNoise(point / 110.f, 13);
      // Noise scales the distance, not the height, which makes the foot of the peak ragged: a
      // radius of 260 reaches 200 m where `spurs` is 1.3 and 325 m where it is 0.8.
      const float nearness = InverseLerp(peak.radius, 0, Distance(point, peak.centre) * spurs);
      if (nearness == 0) return;
      const float ridges = 1 - 2 * std::abs(FractalNoise(point / 150.f, 3, 7) - 0.5f);
      // Taking the larger height lets overlapping peaks merge instead of piling up.
      height = std::max(height, peak.height * std::pow(nearness, 1.15f) * (0.55f + 0.65f * ridges));
    });
  }
  hills.Everywhere([&](Vec2 point, float& height) {
    // Low slopes are flattened and anything above a raw 48 levels out: 20 becomes 9, while 100
    // becomes 22 plus the mesa height.
    if (plan.mesaHeight < kInfinity)
      height = std::min(0.45f * height, 22.f) + plan.mesaHeight * SmoothStep(30, 48, height);
    height += plan.hillHeight * std::max(-0.08f, 2 * FractalNoise(point / 230.f, 3, 1) - 0.75f);
  });
  // Comes after peaks and rolling hills, so that it flattens both.
  for (const Area& flat : plan.flats) {
    constexpr float kBlend = 90;
    hills.Around(flat.centre, Length(flat.size) / 2 + kBlend,
                 [&](Vec2 point, float& height) { height *= SmoothStep(0, kBlend, flat.DistanceTo(point)); });
  }
  return hills;
}

/// The highest that land may stand above the water: a beach, then ever steeper.
float ShoreProfile(float inland) {
  // At 50 m out the bed lies 8.5 m down, and before 60 m it reaches the full depth. On land the
  // limit is 1.1 m at 22 m inland and about 30.6 m at 100 m.
  if (inland < 0) return std::max(-kSeaDepth, 0.07f * inland - 0.002f * Square(inland));
  return 0.05f * inland + 0.0042f * Square(std::max(0.f, inland - 22));
}

float LandHeight(const MapPlan& plan, Vec2 point, float inland, float hill, float clearance) {
  const float ceiling = plan.seaLevel + ShoreProfile(inland);
  if (inland < 0 && clearance > kLevelVerge) return ceiling;

  const float bed = plan.RoadLevel(point) - kRoadBed;
  // Higher hills take longer to rise: one of 60 m reaches full height 72 m from the asphalt, one
  // of 20 m after 52 m.
  const float wild = bed + hill * SmoothStep(kLevelVerge, 42 + 0.5f * hill, clearance);
  // Holds the land up to the road, but fades out between 32 and 16 m from the shore. Nearer the
  // water the shore profile limits the land, and the road carries on above it as a bridge.
  const float embankment = SmoothStep(kLevelVerge + 22, kLevelVerge, clearance) * SmoothStep(16, 32, inland);
  return Lerp(std::min(wild, ceiling), bed, embankment);
}

/// Yards are built out into the water where they have to be, and basins are dredged beside them.
void BuildHarbours(const MapPlan& plan, Grid& heights) {
  for (const Yard& yard : plan.yards) {
    heights.Around(yard.area.centre, Length(yard.area.size) / 2 + 20, [&](Vec2 point, float& height) {
      const float share = SmoothStep(20, kLevelVerge, yard.area.DistanceTo(point));
      height = Lerp(height, plan.RoadLevel(point) - kRoadBed, share);
    });
  }
  // Has to come after the yards, since a basin may cut into the edge of one.
  for (const Area& basin : plan.basins) {
    heights.Around(basin.centre, Length(basin.size) / 2, [&](Vec2 point, float& height) {
      if (basin.DistanceTo(point) < 0) height = plan.seaLevel - kSeaDepth;
    });
  }
}

Color32 GroundLayersAt(const MapPlan& plan, const TerrainData& land, Vec2 point, float inland) {
  const Vec2 local = point + kMapSize / 2;
  const float height = land.HeightAt(local.x, local.y);
  if (height < plan.seaLevel - 1) return Color{0, 0, 1, 0};

  const float patches = ValueNoise(point / 31.f, 11);
  // A normal's `y` is 1 on level ground; rock starts at a slope of about 28 degrees and covers it
  // fully at about 39.
  const float steep = SmoothStep(0.88f, 0.78f, land.NormalAt(local.x, local.y).y + 0.06f * (patches - 0.5f));
  const float rock = std::max(steep, SmoothStep(plan.snowLine - 45, plan.snowLine - 15, height + 30 * patches));
  float sand = SmoothStep(3.4f, 2.4f, height - plan.seaLevel + patches - 0.5f) * SmoothStep(70, 50, inland);
  for (const Area& area : plan.sands) sand = std::max(sand, SmoothStep(10, 2, area.DistanceTo(point) + 10 * patches));
  // Each layer takes its share of what the previous ones left, so the four weights add up to 1 and
  // grass gets the remainder.
  sand *= 1 - rock;
  const float dirt = (1 - rock - sand) * SmoothStep(0.76f, 0.9f, patches) *
                     SmoothStep(0.995f, 0.97f, land.NormalAt(local.x, local.y).y);
  return Color{1 - rock - sand - dirt, dirt, sand, rock};
}

}  // namespace

Grid MeasureClearance(const Layout& layout) {
  Grid clearance(kLandResolution, kFar);
  for (const Road& road : layout.roads) ClearRoad(clearance, road);
  for (const Yard& yard : layout.plan->yards) ClearArea(clearance, yard.area);
  for (const Area& forecourt : layout.forecourts) ClearArea(clearance, forecourt);
  // Runs once everything is marked, since it carries those exact distances out over the rest of
  // the map.
  Spread(clearance);
  return clearance;
}

TerrainData ShapeLand(const Layout& layout) {
  const MapPlan& plan = *layout.plan;
  const Grid shore = MeasureShore(plan);
  const Grid hills = RaiseHills(plan);

  // The grid enters as clearance and each value is replaced by its height, so `layout.clearance`
  // has to be set beforehand.
  Grid heights = *layout.clearance;
  heights.Everywhere([&](Vec2 point, float& value) {
    value = LandHeight(plan, point, shore.Sample(point), hills.Sample(point), value);
  });
  BuildHarbours(plan, heights);

  TerrainData land;
  land.size = kMapSize;
  land.resolution = kLandResolution;
  // Needed before the splat loop, which reads heights and normals back from `land`.
  land.heights = heights.Values();
  land.layers = {{plan.colors.grass}, {plan.colors.dirt}, {plan.colors.sand}, {plan.colors.rock}};
  land.splat = Image(kLandResolution - 1, kLandResolution - 1);
  for (int row = 0; row < land.splat.height; ++row) {
    for (int column = 0; column < land.splat.width; ++column) {
      // One pixel covers one cell, so it is judged at the cell's centre.
      const Vec2 point = heights.PointOf(column, row) + heights.CellSize() / 2;
      land.splat.At(column, row) = GroundLayersAt(plan, land, point, shore.Sample(point));
    }
  }
  return land;
}

}  // namespace cs::world
