/*
 * Describes a map without a coast: one closed road through a single junction, among flat-topped
 * hills, with a lake under its southern stretch. The plan is filled in completely before it is
 * moved into `Survey`, and the resulting layout then gets its start on the road. `Highway` does
 * this on its first call and returns the same layout afterwards.
 */
#include "content/world/layout/map_plan.h"

namespace cs::world {
namespace {

Layout SurveyHighway() {
  MapPlan plan;
  plan.baseLevel = 34;
  plan.swells = {{{900, 700}, 900, 24}, {{-800, -700}, 800, 14}, {{-900, 800}, 600, 10}};
  plan.hillHeight = 14;
  // A finite value turns on the mesa branch of `RaiseHills`, where a raw height of 100 becomes 22
  // + 58 = 80.
  plan.mesaHeight = 58;
  plan.colors = {.grass = Rgb(0xd2a468), .dirt = Rgb(0xb37b4e), .sand = Rgb(0xe6c992), .rock = Rgb(0xb2623f)};
  plan.seaLevel = 25;
  // clang-format off
  plan.peaks = {{{-900, -200}, 260, 120}, {{-1500, 300}, 300, 150}, {{-650, 750}, 260, 110}, {{0, 1250}, 300, 150},
                {{800, 750}, 260, 130},   {{1500, 500}, 280, 140},  {{650, -50}, 240, 100},  {{1450, -600}, 260, 120},
                {{-700, -800}, 240, 100}, {{-1480, -700}, 260, 130}, {{700, -750}, 220, 90}, {{-1100, 1450}, 300, 140}};
  for (const Vec2& butte : {Vec2(-1080, 250), {-1380, 750}, {-800, 1330}, {-330, 900}, {350, 700}, {1380, 0}, {920, -480},
                            {800, -1380}, {-600, -1380}, {-1020, -850}, {-1400, -150}, {1000, 1300}}) {
    plan.peaks.push_back({butte, 130, 100});
  }
  plan.lakes = {{{-260, -1600}, {200, -1600}, {260, -1100}, {160, -650}, {-200, -700}, {-300, -1150}}};
  // The road names this junction at both ends, which makes it a ring to `Follows`, so its cars
  // keep their lane.
  plan.junctions = {{"Start", {-1220, -300}}};
  plan.roads = {{"Start", "Start",
                 {{{-1220, 350}, 700}, {{-1050, 1150}, 380}, {{-350, 1150}, 500}, {{100, 800}, 420}, {{650, 1200}, 400},
                  {{1250, 1000}, 340}, {{1050, 100}, 700}, {{1200, -1100}, 380}, {{300, -1200}, 900},
                  {{-1220, -1150}, 450}},
                 RoadKind::Highway}};
  // clang-format on
  plan.cityCentre = plan.junctions.front().at;

  Layout layout = Survey(std::move(plan));
  layout.start = layout.roads.front().line.PoseAt(40, kHighwayLanes[1]);
  return layout;
}

}  // namespace

const Layout& Highway() {
  static const Layout layout = SurveyHighway();
  return layout;
}

}  // namespace cs::world
