/*
 * Builds the mountain map as data and has it surveyed into a finished layout. Eight equal sectors
 * round a central lake each contribute a ring junction, a stretch of ring road, an access road, a
 * track, a filling station, flats and peaks to one shared plan. Survey then consumes that plan.
 * The surveyed result is kept for the rest of the run after the first request.
 */
#include "content/world/layout/map_plan.h"

namespace cs::world {
namespace {

constexpr float kRingRadius = 540;
constexpr float kGateRadius = 640;
constexpr float kSector = 45;  // degrees of the ring for each track

/// Clockwise from the north, so that wide tracks have narrow neighbours.
constexpr District kRing[] = {District::Speed,  District::Docker, District::Forest,   District::Church,
                              District::Bridge, District::Home,   District::Mountain, District::Parking};

// The heading is in degrees, clockwise from north, and `right` is sideways as seen looking
// outwards: FromLake(180, 960) lies 960 m south of the origin.
Vec2 FromLake(float heading, float distance, float right = 0) { return Area{{}, {}, heading}.ToMap({right, distance}); }

// The remainder closes the ring: sector 7 asks for junction 8 and gets "Ring 0". Roads find
// junctions by this text, so both uses must go through here.
std::string RingJunction(int sector) { return "Ring " + std::to_string(sector % std::size(kRing)); }

void PlanSector(MapPlan& plan, int sector) {
  const float heading = float(sector) * kSector;
  const District district = kRing[sector];
  plan.junctions.push_back({RingJunction(sector), FromLake(heading, kRingRadius)});
  // The first and last bends lie on the tangent through their junctions, so the ring runs straight
  // across each one. Between them the road swings in to 525 m in even sectors and 495 m in odd
  // ones.
  plan.roads.push_back({RingJunction(sector),
                        RingJunction(sector + 1),
                        {{FromLake(heading, kRingRadius, 110), 90},
                         {FromLake(heading + kSector / 2, kRingRadius - (sector % 2 ? 45 : 15)), 110},
                         {FromLake(heading + kSector, kRingRadius, -110), 90}}});
  // The far end is the gate junction, which Survey creates under the track's name before it adds
  // roads.
  plan.roads.push_back({RingJunction(sector), TrackName(district), {}, RoadKind::Access});
  plan.tracks.push_back({district, FromLake(heading, kGateRadius), heading, true});
  plan.stations.push_back(FromLake(heading, kRingRadius + 20, -55));
  plan.flats.push_back({FromLake(heading, kRingRadius + 20), {200, 120}, heading});

  if (district != District::Mountain && district != District::Forest) {
    plan.flats.push_back({FromLake(heading, kGateRadius + 100), {300, 220}, heading});
  }

  // One factor drives two peaks in opposite directions: an even sector gets 152 m between tracks
  // and 287.5 m behind its own, an odd one 190 m and 230 m.
  const float tall = sector % 2 ? 1 : 0.8f;
  plan.peaks.push_back({FromLake(heading + kSector / 2, 1030), 260, 190 * tall});
  plan.peaks.push_back({FromLake(heading + kSector / 2, 1450), 420, 300});
  plan.peaks.push_back({FromLake(heading, district == District::Bridge ? 1560 : 1220), 330, 230 / tall});
  plan.peaks.push_back({FromLake(heading, 1750), 480, 330});
}

Layout SurveyMountainMap() {
  MapPlan plan;
  plan.baseLevel = 62;
  // Swells shift the road level too. At the origin it is 62 - 36 = 26, below the sea level of 30.
  plan.swells = {{{0, 0}, 1150, -36}, {FromLake(180, 960), 700, -20}, {FromLake(270, 1050), 620, 14}};
  plan.hillHeight = 24;
  plan.snowLine = 140;
  plan.colors = {.grass = Rgb(0x5f9456), .dirt = Rgb(0x857561), .sand = Rgb(0xb9b7a8), .rock = Rgb(0x7d8390)};
  plan.seaLevel = 30;
  // The first outline's points stay within 475 m of the origin, inside the ring road's tightest
  // bend at 495 m.
  plan.lakes = {{{0, 470},
                 {170, 420},
                 {330, 330},
                 {410, 170},
                 {260, 70},
                 {230, -40},
                 {420, -130},
                 {340, -330},
                 {160, -410},
                 {0, -470},
                 {-130, -330},
                 {-130, -170},
                 {-290, -210},
                 {-440, -140},
                 {-470, 20},
                 {-400, 190},
                 {-320, 330},
                 {-170, 400}},
                {{-330, -850}, {0, -800}, {330, -860}, {320, -1030}, {0, -1060}, {-320, -1020}}};
  for (int sector = 0; sector < int(std::size(kRing)); ++sector) PlanSector(plan, sector);
  for (int star = 0; star < 10; ++star) plan.stars.push_back(FromLake(11 + 36 * float(star), kRingRadius + 32));
  plan.cityCentre = FromLake(0, kRingRadius);

  Layout layout = Survey(std::move(plan));
  // Survey sorts tracks by district, so the front one need not be sector 0's.
  layout.start = layout.tracks.front().respawn;
  return layout;
}

}  // namespace

// The layout keeps one address for the whole run, which the picture gallery relies on as its key.
const Layout& MountainMap() {
  static const Layout layout = SurveyMountainMap();
  return layout;
}

}  // namespace cs::world
