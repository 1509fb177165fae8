/*
 * Describes the island as a `MapPlan` and turns it into a finished layout. Separate steps fill in
 * the land, water, roads, city grid and places; `Survey` then builds the layout, from which the
 * sites and the start take their heights. Junctions are tied to roads by name alone, so the names
 * in the road list, the city grid and the tracks have to agree. `Island` builds the layout on
 * first use and hands out the same one from then on.
 */
#include "content/world/layout/island_plan.h"

#include "content/world/layout/map_plan.h"

namespace cs::world {
namespace {

using namespace island;

const Vec2 kDefaultPosition{-1257, -1095};

// Lies inside `kMallCarPark`, 5 m from its eastern edge and 10 m from its northern and southern
// ones; move the two together.
const Area kOpenCarPark{{-115, -910}, {100, 230}};
// The south-western part of the docks: both areas have their western edge at x = -1300.
const Area kQuay{{-1278, -830}, {44, 70}};
// Starts at x = -1310, 10 m west of the docks, and overlaps the dredged basin.
const Area kOpenWater{{-1400, -900}, {180, 180}};
const Area kMeadow{{-130, -10}, {220, 130}};
const Area kForestClearing{{560, 600}, {120, 120}};
const Area kHelipad{{-20, -440}, {44, 44}};
// Fills the middle of the block between streets 2 and 3 each way: the crossings at -350 and -240
// have their midpoint at -295. Its edges stay 20 m from the middles of those streets.
const Area kPlaza{{-295, -295}, {70, 70}};
const Area kBeach{{-380, -1238}, {220, 30}};

// clang-format off
void PlanLand(MapPlan& plan) {
  plan.baseLevel = 30;
  // Centre, radius and height of rises in the road level. Roads, yards and the land beside them
  // follow that level, so a change here moves more than the open ground.
  plan.swells = {
      {{0, 1450}, 1400, 76},    // the mountain
      {{-760, 480}, 560, 13},   // the old town's hill
      {{930, 620}, 420, 10},    // the forest
      {{690, -145}, 400, 8},    // the two crossings of the sound
      {{1040, -145}, 400, 7},
      {{-850, -540}, 260, 7},
      {{120, -130}, 260, 6},
  };
  // The docks are held at 28, just 3 m above the sea, and ease into their surroundings over 200 m.
  plan.plateaus = {
      {{{-1257, -1170}, {120, 170}}, 40.5f, 230},
      {kDocks, 28, 200},
      {kCity, 30, 160},
      {kMallCarPark, 30, 120},
      {kSpeedway, 30, 160},
  };
  plan.hillHeight = 24;
  plan.peaks = {
      {{-40, 1210}, 270, 150}, {{250, 1120}, 250, 125}, {{-350, 1020}, 280, 135}, {{520, 960}, 230, 80},
      {{-170, 520}, 200, 85}, {{250, 900}, 130, 75}, {{-260, 900}, 140, 80},  {{230, 590}, 170, 75},   {{1120, 820}, 220, 45},   {{-1000, -1010}, 130, 18},
  };
  // Hills fade to nothing inside these areas. The sites on land each lie within one of them, some
  // inside a larger area such as the city or the docks, so a site moved elsewhere may end up on a
  // slope.
  plan.flats = {kCity, kSpeedway, kSuburb, kOldTown, kFarmland, kMeadow, kForestClearing, kHelipad,
                kMallCarPark.Grown(50), kDocks.Grown(30), {{-1257, -1060}, {150, 400}}, {{-380, -1220}, {520, 140}}};
  plan.sands = {{{-380, -1235}, {470, 130}}};
  plan.snowLine = 190;
  plan.colors = {.grass = Rgb(0x6d9c45), .dirt = Rgb(0x94795a), .sand = Rgb(0xe3cf9c), .rock = Rgb(0x8c8781)};
}

void PlanWater(MapPlan& plan) {
  plan.seaLevel = 25;
  // The outline closes by itself from the last point to the first, so the first is not repeated.
  // Between (1270, -340) and (1270, 40) it turns far inland to x = 470, which forms the sound that
  // the road from South Bank to North Bank crosses.
  plan.coast = {
      {-1350, -1300}, {-1170, -1310}, {-1060, -1170}, {-880, -1090}, {-720, -1220}, {-520, -1280}, {-250, -1280},
      {0, -1240},     {250, -1170},   {600, -1150},   {860, -1060},  {930, -780},   {1150, -620},  {1290, -470},
      {1270, -340},   {1050, -320},   {820, -310},    {600, -320},   {470, -210},   {490, -40},    {620, 15},
      {850, 20},      {1050, 10},     {1270, 40},     {1340, 260},   {1300, 560},   {1240, 880},   {950, 1080},
      {700, 1270},    {350, 1430},    {-50, 1450},    {-450, 1360},  {-750, 1100},  {-1020, 860},  {-1120, 560},
      {-1180, 280},   {-1290, 60},    {-1280, -220},  {-1180, -430}, {-1270, -570}, {-1310, -640}, {-1310, -860},
      {-1315, -960},  {-1345, -1100},
  };
  // Surrounds `kMillPond`, which has to stay inside this outline.
  plan.lakes = {{{200, 70}, {300, 30}, {400, 80}, {410, 190}, {310, 235}, {205, 185}}};
  // Spans the same y range as the docks, -870 to -620, and reaches x = -1283, so the bed already
  // drops 17 m inside the yard's western edge.
  plan.basins = {{{-1392, -745}, {218, 250}}};
}

void PlanRoads(MapPlan& plan) {
  plan.junctions = {
      {"Lookout", kLookout},     {"Dock Gate", {-1130, -925}}, {"Harbour", {-880, -860}},  {"Beach", {-380, -1150}},
      {"Mall", {-350, -715}},    {"Retail", {10, -715}},       {"Paddock", {450, -600}},   {"South Bank", {690, -470}},
      {"North Bank", {690, 170}}, {"Woods", {720, 480}},       {"Summit", {0, 770}},       {"Old Town", {-500, 470}},
      {"Suburb", {-720, -60}},   {"West Gate", {-740, -350}},  {"Crossroads", {-350, 130}}, {"Mill", {110, 270}},
      {"Farm", {200, -350}},
  };
  // `LaneOffsets` gives this kind no lanes, so no traffic is laid on the headland road or the
  // roads to the tracks.
  constexpr RoadKind kAccess = RoadKind::Access;
  // Bends list only the points between the two junctions; without any, the road runs straight. The
  // "City" junctions come from `PlanCity`, and a track's name stands for its gate.
  plan.roads = {
      {"Lookout", "Dock Gate", {{{-1257, -985}, 70}, {{-1190, -925}, 60}}, kAccess},
      {"Dock Gate", "Harbour", {{{-1010, -925}, 90}, {{-945, -860}, 80}}, kAccess},
      {"Harbour", "Beach", {{{-880, -960}, 70}, {{-700, -1010}, 90}, {{-610, -1150}, 90}}},
      {"Beach", "Retail", {{{-120, -1150}, 110}, {{20, -1070}, 90}, {{-10, -900}, 150}, {{10, -790}, 120}}},
      {"Harbour", "Mall", {{{-760, -860}, 80}, {{-640, -715}, 110}}},
      {"Mall", "Retail"},
      {"Retail", "Paddock", {{{120, -715}, 90}, {{230, -600}, 110}}},
      {"Paddock", "South Bank", {{{690, -600}, 75}}},
      {"South Bank", "North Bank"},
      {"North Bank", "Woods", {{{690, 250}, 70}, {{640, 330}, 55}, {{720, 410}, 55}}},
      {"Woods", "Summit", {{{720, 610}, 70}, {{600, 740}, 80}, {{460, 700}, 70}, {{340, 790}, 80}, {{210, 770}, 120}}},
      {"Summit", "Old Town", {{{-260, 770}, 80}, {{-340, 660}, 50}, {{-450, 700}, 42}, {{-500, 590}, 80}}},
      {"Old Town", "Suburb", {{{-500, 300}, 80}, {{-640, 190}, 90}, {{-720, 90}, 100}}},
      {"Suburb", "West Gate", {{{-720, -190}, 150}, {{-740, -270}, 150}}},
      {"West Gate", "Harbour", {{{-740, -460}, 80}, {{-850, -560}, 80}, {{-830, -690}, 90}, {{-880, -780}, 90}}},
      {"Crossroads", "Old Town", {{{-350, 250}, 70}, {{-400, 350}, 60}, {{-390, 470}, 50}}},
      {"Crossroads", "Suburb", {{{-480, 130}, 70}, {{-590, -60}, 70}}},
      {"Crossroads", "Mill", {{{-190, 130}, 110}, {{-50, 270}, 110}}},
      {"Mill", "North Bank", {{{230, 270}, 120}, {{340, 300}, 100}, {{470, 250}, 90}, {{560, 170}, 90}}},
      {"Mill", "Summit", {{{110, 380}, 50}, {{-10, 440}, 32}, {{110, 530}, 32}, {{-20, 620}, 32}, {{0, 700}, 60}}},
      {"Farm", "Mill", {{{200, -220}, 110}, {{90, -70}, 110}, {{110, 130}, 200}}},
      {"Farm", "South Bank", {{{330, -350}, 90}, {{470, -470}, 100}}},
      {"City 2 0", "Mall"},
      {"City 2 4", "Crossroads"},
      {"City 0 2", "West Gate"},
      {"City 4 2", "Farm"},
      {"Dock Gate", "Docker Track", {}, kAccess},
      {"Paddock", "Speed Track", {}, kAccess},
      {"Summit", "Mountain Track", {}, kAccess},
      {"Mall", "Parking Track", {}, kAccess},
      {"Old Town", "Church Track", {}, kAccess},
      {"Suburb", "Home Track", {}, kAccess},
      {"Woods", "Forest Track", {}, kAccess},
      {"South Bank", "Bridge Track", {{{790, -470}, 80}, {{860, -520}, 80}, {{1010, -520}, 45}}, kAccess},
  };
  // Headings are in degrees clockwise from north and continue the access road: the gate at (-1130,
  // -845) lies due north of Dock Gate, hence 0, while the one at (-600, 470) lies west of Old
  // Town, hence 270.
  plan.tracks = {
      {District::Docker, {-1130, -845}, 0},  {District::Speed, {450, -720}, 180},  {District::Mountain, {0, 830}, 0},
      {District::Parking, {-350, -810}, 180}, {District::Church, {-600, 470}, 270}, {District::Home, {-820, -60}, 270},
      {District::Forest, {810, 480}, 90},    {District::Bridge, {1010, -435}, 0},
  };
}

void PlanPlaces(MapPlan& plan) {
  // Yards level the terrain to just under the road level, even over water. The last one is shifted
  // 12 m south of the lookout but still contains its junction.
  plan.yards = {{kCity, Paving::Blocks}, {kChurchSquare, Paving::Cobbles}, {kDocks, Paving::Concrete}, {kMallCarPark}, {kHelipad, Paving::Concrete},
                {{kLookout - Vec2(0, 12), {56, 44}}}};
  // The side of the road matters: (-1075, -945) lies 20 m south of the road at y = -925, so its
  // station goes on the south side.
  plan.stations = {
      {-1075, -945}, {-470, -1130}, {-520, -735}, {-60, -695},  {560, -620}, {710, -410},  {600, 150},  {740, 535},
      {120, 750},    {-520, 390},   {-700, -130}, {-660, -330}, {-330, 30},  {20, 290},    {100, -370}, {-860, -900},
      {-830, -630},  {20, -930},    {120, 20},    {530, 735},  {-620, 230},
  };
  plan.stars = {{-1300, -1245}, {-1285, -635}, {-470, -1240}, {-405, -420}, {600, -880},
                {1180, -480},   {560, 600},    {160, 140},    {60, 926},    {-720, 470}};
  // Foot and heading. The first two stand in the open car park and point towards each other, one
  // south from y = -860 and one north from y = -980.
  plan.ramps = {{{-115, -860}, 180}, {{-135, -980}, 0},   {{-1000, -800}, 0},  {{-230, -1225}, 270},
                {{-190, 10}, 90},    {{300, -790}, 90},  {{-1005, -660}, 180}};
  plan.cityCentre = kCityCentre;
}
// clang-format on

void PlanCity(MapPlan& plan) {
  // The format has to match the names written out in `PlanRoads`, such as "City 2 0", which is the
  // southern end of the middle street at (-350, -570).
  const auto name = [](int column, int row) { return "City " + std::to_string(column) + " " + std::to_string(row); };
  for (int row = 0; row < kCityStreets; ++row) {
    for (int column = 0; column < kCityStreets; ++column) {
      plan.junctions.push_back({name(column, row), CityCrossing(column, row)});
      // Each crossing links back only to its western and southern neighbours, so no street is laid
      // twice: 5 by 5 crossings give 40 streets.
      if (column > 0) plan.roads.push_back({name(column - 1, row), name(column, row), {}, RoadKind::Street});
      if (row > 0) plan.roads.push_back({name(column, row - 1), name(column, row), {}, RoadKind::Street});
    }
  }
}

Sites SitesOn(const Layout& layout) {
  // Takes the height at the centre for the whole area, which suits only level ground. The plaza
  // instead stands at pavement height above the road level, and the open water at sea level rather
  // than on its bed.
  const auto site = [&](const Area& area) { return Site{layout.Ground(area.centre), area.size}; };
  return {.carPark = site(kOpenCarPark),
          .meadow = site(kMeadow),
          .forestClearing = site(kForestClearing),
          .helipad = site(kHelipad),
          .plaza = {AtHeight(kPlaza.centre, layout.RoadLevel(kPlaza.centre) + kPavementHeight), kPlaza.size},
          .beach = site(kBeach),
          .quay = site(kQuay),
          .openWater = {AtHeight(kOpenWater.centre, layout.seaLevel), kOpenWater.size}};
}

Layout SurveyIsland() {
  MapPlan plan;
  PlanLand(plan);
  PlanWater(plan);
  PlanRoads(plan);
  // Has to follow `PlanRoads`, which assigns the junction and road lists outright and would
  // discard the city's entries; this step appends to them.
  PlanCity(plan);
  PlanPlaces(plan);

  Layout layout = Survey(std::move(plan));
  // Sites and start ask the layout for ground heights, so they can be set only after the survey.
  layout.sites = SitesOn(layout);
  layout.start = {layout.Ground(kDefaultPosition)};
  // A new player begins on the headland, with the harbour and the first track in view.
  layout.tracks.front().respawn = layout.start;
  return layout;
}

}  // namespace

const Layout& Island() {
  static const Layout layout = SurveyIsland();
  return layout;
}

}  // namespace cs::world
