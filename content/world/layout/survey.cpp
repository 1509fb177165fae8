/*
 * Turns a map plan into a layout that the rest of the world can query. Survey stores the plan
 * first, because road heights are read from it, then builds junctions, roads, tracks and stations,
 * and measures clearance and shapes terrain from the result. Whatever must rest on the ground is
 * placed after that. The Layout queries at the end read the plan, the clearance grid and the
 * terrain that Survey filled in.
 */
#include <stdexcept>

#include "content/world/layout/grid.h"
#include "content/world/layout/land.h"
#include "content/world/layout/map_plan.h"
#include "engine/render/terrain.h"

namespace cs::world {
namespace {

constexpr float kCornerRadius = 8;    // of the asphalt between two arms of a junction
constexpr float kLineAfterGate = 44;  // from a track's gate to its start line
constexpr float kGridBeforeLine = 9;
constexpr float kRespawnBeforeGate = 30;
constexpr float kForecourtDepth = 22, kForecourtLength = 44;

float WidthOf(RoadKind kind) {
  switch (kind) {
    case RoadKind::Street:
      return 15;
    case RoadKind::Circuit:
      return 20;
    case RoadKind::Highway:
      return 26;
    default:
      return 13;
  }
}

// Takes the first match, so names must be unique across ring junctions and track gates. An unknown
// name throws instead of returning a false index.
int IndexOfJunction(const Layout& layout, std::string_view name) {
  const auto found = std::ranges::find(layout.junctions, name, &Junction::name);
  if (found == layout.junctions.end()) throw std::out_of_range("No junction named " + std::string(name));
  return int(found - layout.junctions.begin());
}

void AddJunction(Layout& layout, std::string name, Vec2 at) {
  layout.junctions.push_back({std::move(name), AtHeight(at, layout.RoadLevel(at))});
}

// The index is taken before the road is appended, so the arms already hold its final place. The
// returned reference lasts until the next road is added, as the vector may then move. A circuit
// has equal ends and so puts two arms on one junction.
const Road& AddRoad(Layout& layout, RoadKind kind, int from, int to, const std::vector<Bend>& bends) {
  const int index = int(layout.roads.size());
  layout.junctions[from].arms.push_back({index, true});
  layout.junctions[to].arms.push_back({index, false});
  const CentreLine line(bends, [&](Vec2 point) { return layout.RoadLevel(point); });
  return layout.roads.emplace_back(Road{kind, from, to, line, WidthOf(kind)});
}

void AddPlannedRoad(Layout& layout, const RoadPlan& road) {
  const int from = IndexOfJunction(layout, road.from), to = IndexOfJunction(layout, road.to);
  std::vector<Bend> bends = road.bends;
  // Plans list just the bends in between. Both ends are pinned to the junctions here, so a plan
  // without bends gives a straight road.
  bends.insert(bends.begin(), {OnMap(layout.junctions[from].position)});
  bends.push_back({OnMap(layout.junctions[to].position)});
  AddRoad(layout, road.kind, from, to, bends);
}

void AddTrack(Layout& layout, const TrackPlan& plan) {
  Track track{plan.district, TrackName(plan.district)};
  const int gate = IndexOfJunction(layout, track.name);
  const Road& road = AddRoad(layout, RoadKind::Circuit, gate, gate, TrackBends(plan));
  track.line = road.line.StartingAt(kLineAfterGate);
  track.width = road.width - 2 * kKerbWidth;
  // The two poses are measured on different lines. The start is 9 m before the start line, which
  // is 44 m past the gate, so 35 m past it. The respawn is on the road's own line, whose zero is
  // the gate, and so 30 m before the gate.
  track.start = track.line.PoseAt(-kGridBeforeLine);
  track.respawn = road.line.PoseAt(-kRespawnBeforeGate);
  Bounds bounds;
  for (const Vec3& point : track.line.Points()) bounds.Add(point);
  track.middle = bounds.Center();
  layout.tracks.push_back(std::move(track));
}

// Sorts the arms by the heading at which they go out from the junction, which is why an arriving
// road's end direction is negated. The reach then follows the widest arm: a 20 m circuit and a 13
// m access road give 10 + 8 = 18 m. Routes are cut back by this reach.
void ShapeJunction(const Layout& layout, Junction& junction) {
  std::ranges::sort(junction.arms, {}, [&](const Junction::Arm& arm) {
    const CentreLine& line = layout.roads[arm.road].line;
    return HeadingOf(arm.leaving ? line.DirectionAt(0) : -line.DirectionAt(line.Length()));
  });
  for (const Junction::Arm& arm : junction.arms) {
    junction.reach = std::max(junction.reach, layout.roads[arm.road].width / 2 + kCornerRadius);
  }
}

void AddStation(Layout& layout, Vec2 near) {
  const RoadPoint place = layout.NearestRoad(AtHeight(near, 0));
  const Road& road = layout.roads[place.road];
  const Vec3 middle = road.line.PointAt(place.distance);
  Vec3 forward = Flat(road.line.DirectionAt(place.distance));
  // Turns the forward direction so that its right-hand side is the side on which the planned point
  // lies. The forecourt and lane below can then use positive offsets to the right.
  if (Dot(near - OnMap(middle), OnMap(RightOf(forward))) < 0) forward = -forward;

  const float heading = HeadingOf(forward);
  const Area roadside{OnMap(middle), {}, heading};
  // The forecourt is measured from the road's centre line, so it overlaps half the road: for a 13
  // m road it is 28.5 m deep, centred 14.25 m out.
  const float depth = road.width / 2 + kForecourtDepth;
  layout.forecourts.push_back({roadside.ToMap({depth / 2, 0}), {depth, kForecourtLength}, heading});
  const Vec2 lane = roadside.ToMap({road.width / 2 + FillingStation::kLaneFromRoad, 0});
  layout.stations.push_back({{AtHeight(lane, layout.RoadLevel(lane)), Euler(0, heading, 0)}, {20, 8, 20}});
}

}  // namespace

// Swells add up, so their order is irrelevant. Plateaus pull the result towards their own level
// one after another, so where two overlap the later one has the last word.
float MapPlan::RoadLevel(Vec2 point) const {
  float level = baseLevel;
  for (const Mound& swell : swells) level += swell.height * SmoothStep(swell.radius, 0, Distance(point, swell.centre));
  for (const Plateau& plateau : plateaus) {
    level = Lerp(level, plateau.level, SmoothStep(plateau.blend, 0, plateau.area.DistanceTo(point)));
  }
  return level;
}

Layout Survey(MapPlan described) {
  Layout layout;
  layout.plan = std::make_shared<const MapPlan>(std::move(described));
  const MapPlan& plan = *layout.plan;
  layout.seaLevel = plan.seaLevel;

  // Both kinds of junction must exist before the roads, which look them up by name.
  for (const JunctionPlan& junction : plan.junctions) AddJunction(layout, junction.name, junction.at);
  for (const TrackPlan& track : plan.tracks) AddJunction(layout, TrackName(track.district), track.gate);
  for (const RoadPlan& road : plan.roads) AddPlannedRoad(layout, road);
  for (const TrackPlan& track : plan.tracks) AddTrack(layout, track);
  std::ranges::sort(layout.tracks, {}, &Track::district);
  // Needs the complete set of roads, circuits included, or the order of arms and the reach would
  // miss some.
  for (Junction& junction : layout.junctions) ShapeJunction(layout, junction);
  for (const Vec2& station : plan.stations) AddStation(layout, station);

  layout.clearance = std::make_shared<const Grid>(MeasureClearance(layout));
  layout.terrain = std::make_shared<const TerrainData>(ShapeLand(layout));

  // Ground reads both the clearance grid and the terrain, so nothing can be set down with it
  // before this point.
  for (const Vec2& star : plan.stars) layout.stars.push_back(layout.Ground(star) + kUp);
  for (const RampPlan& ramp : plan.ramps)
    layout.ramps.push_back({{layout.Ground(ramp.foot), Euler(0, ramp.heading, 0)}});
  layout.cityCentre = layout.Ground(plan.cityCentre);
  return layout;
}

const Junction& Layout::JunctionNamed(std::string_view name) const { return junctions[IndexOfJunction(*this, name)]; }

float Layout::TerrainHeight(Vec2 point) const {
  // Map points are centred on the origin while the terrain counts from a corner, hence the
  // half-map shift.
  return terrain->HeightAt(point.x + kMapSize / 2, point.y + kMapSize / 2);
}

float Layout::RoadLevel(Vec2 point) const { return plan->RoadLevel(point); }

Vec3 Layout::Ground(Vec2 point) const {
  // Zero clearance or less means the point is on ground kept for the roads, where the planned
  // level is used in place of the terrain.
  return AtHeight(point, Clearance(point) <= 0 ? RoadLevel(point) : TerrainHeight(point));
}

bool Layout::IsGrassy(Vec2 point) const {
  // Maps the origin to the middle texel. Points off the map can give texels outside the image, so
  // Contains has to be asked before At.
  const glm::ivec2 texel = (point / kMapSize + 0.5f) * float(terrain->splat.width);
  return terrain->splat.Contains(texel.x, texel.y) && terrain->splat.At(texel.x, texel.y).r > 127;
}

float Layout::Clearance(Vec2 point) const { return clearance->Sample(point); }

}  // namespace cs::world
