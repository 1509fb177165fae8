#include "content/world/layout/map_plan.h"

namespace cs::world {
namespace {

/// A track's shape as a car at its gate sees it, x to the right and y ahead. The lap sets off to the right.
struct Circuit {
  const char* name;
  float lapLength;  // 11 m for each second of its tightest time limit
  std::vector<Bend> bends;
};

const Circuit& CircuitOf(District district) {
  // clang-format off
  static const Circuit circuits[] = {
      {"Docker Track", 700,
       {{{100, 0}, 32}, {{105, 165}, 30}, {{30, 165}, 30}, {{-5, 95}, 32}, {{-105, 125}, 30}, {{-105, 0}, 32}}},
      {"Speed Track", 1650,
       {{{250, 0}, 75}, {{250, 230}, 60}, {{120, 230}, 45}, {{70, 110}, 38}, {{-30, 110}, 38}, {{-70, 240}, 42},
        {{-250, 240}, 75}, {{-250, 0}, 75}}},
      {"Mountain Track", 1300,
       {{{150, 0}, 30}, {{150, 64}, 30}, {{-50, 64}, 30}, {{-50, 128}, 30}, {{150, 128}, 32}, {{150, 198}, 32},
        {{20, 215}, 80}, {{-150, 195}, 40}, {{-150, 0}, 40}}},
      {"Parking Track", 1050,
       {{{130, 0}, 32}, {{130, 180}, 30}, {{62, 180}, 30}, {{52, 75}, 29}, {{-15, 75}, 29}, {{-25, 180}, 30},
        {{-130, 180}, 42}, {{-130, 0}, 36}}},
      {"Church Track", 1100,
       {{{110, 0}, 32}, {{135, 85}, 36}, {{75, 145}, 34}, {{120, 245}, 30}, {{-10, 275}, 45}, {{-60, 175}, 42},
        {{-165, 150}, 34}, {{-130, 0}, 38}}},
      {"Home Track", 1100,
       {{{125, 0}, 42}, {{165, 110}, 50}, {{95, 215}, 34}, {{15, 130}, 34}, {{-55, 225}, 34}, {{-175, 165}, 36},
        {{-120, 85}, 34}, {{-160, 0}, 28}}},
      {"Forest Track", 1200,
       {{{130, 0}, 48}, {{185, 115}, 40}, {{100, 165}, 38}, {{112, 272}, 36}, {{-10, 290}, 42}, {{-42, 172}, 32},
        {{-165, 210}, 36}, {{-195, 80}, 55}, {{-125, 0}, 60}}},
      {"Bridge Track", 1600,
       {{{105, 0}, 45}, {{135, 130}, 80}, {{80, 250}, 80}, {{138, 380}, 80}, {{112, 520}, 40}, {{15, 545}, 38},
        {{-28, 478}, 34}, {{-122, 530}, 30}, {{-122, 0}, 48}}},
  };
  // clang-format on
  return circuits[int(district) - 1];
}

std::vector<Bend> Placed(const Circuit& circuit, const TrackPlan& track, float scale) {
  const Area frame{track.gate, {}, track.heading};
  const Vec2 stretch(track.mirrored ? -scale : scale, scale);
  std::vector<Bend> bends{{track.gate}};
  for (const Bend& bend : circuit.bends) bends.push_back({frame.ToMap(bend.at * stretch), bend.radius});
  bends.push_back({track.gate});
  return bends;
}

}  // namespace

std::string TrackName(District district) { return CircuitOf(district).name; }

std::vector<Bend> TrackBends(const TrackPlan& track) {
  // The shape grows or shrinks to its lap length, while its bends keep their radii.
  const Circuit& circuit = CircuitOf(track.district);
  float scale = 1;
  for (int round = 0; round < 3; ++round) {
    scale *= circuit.lapLength / CentreLine(Placed(circuit, track, scale), [](Vec2) { return 0.f; }).Length();
  }
  return Placed(circuit, track, scale);
}

}  // namespace cs::world
