#pragma once

#include "content/world/layout.h"
#include "engine/math/color.h"

namespace cs::world {

/// A smooth round rise, or a hollow.
struct Mound {
  Vec2 centre{};
  float radius = 0, height = 0;
};

/// Ground held at one level, which eases into its surroundings over `blend` metres.
struct Plateau {
  Area area{};
  float level = 0, blend = 0;
};

/// A district lays `Blocks` itself.
enum class Paving { Asphalt, Concrete, Cobbles, Blocks };

struct Yard {
  Area area{};
  Paving paving = Paving::Asphalt;
};

struct JunctionPlan {
  std::string name{};
  Vec2 at{};
};

struct RoadPlan {
  std::string from{}, to{};
  std::vector<Bend> bends{};
  RoadKind kind = RoadKind::Country;
};

/// A track lies beyond its gate, which is the junction named like the track.
struct TrackPlan {
  District district = District::Docker;
  Vec2 gate{};
  float heading = 0;  // of a car arriving at the gate
  bool mirrored = false;
};

struct RampPlan {
  Vec2 foot{};
  float heading = 0;
};

struct GroundColors {
  Color grass{}, dirt{}, sand{}, rock{};
};

/// A map as its author describes it; `Survey` turns it into a layout.
///
/// Every road lies on one smooth surface, the road level, so that roads meet without a step. The land follows that
/// surface beside the asphalt and takes on its hills only away from it. A road over water is a bridge.
struct MapPlan {
  // The road level.
  float baseLevel = 0;
  std::vector<Mound> swells;
  std::vector<Plateau> plateaus;

  // The land.
  float hillHeight = 0;
  std::vector<Mound> peaks;
  std::vector<Area> flats;  // without hills
  std::vector<Area> sands;
  float mesaHeight = kInfinity;  // when set, peaks become flat-topped cliffs of this height
  float snowLine = kInfinity;
  GroundColors colors;

  // The water.
  float seaLevel = 0;
  std::vector<Vec2> coast;  // none: land everywhere
  std::vector<std::vector<Vec2>> lakes;
  std::vector<Area> basins;  // dredged deep, up to a quay

  std::vector<JunctionPlan> junctions;
  std::vector<RoadPlan> roads;
  std::vector<TrackPlan> tracks;
  std::vector<Yard> yards;
  std::vector<Vec2> stations;  // each goes beside the nearest road, on this side of it
  std::vector<Vec2> stars;
  std::vector<RampPlan> ramps;
  Vec2 cityCentre{};

  float RoadLevel(Vec2 point) const;
};

Layout Survey(MapPlan plan);

std::string TrackName(District district);
/// The track's bends on the map, from its gate round to its gate.
std::vector<Bend> TrackBends(const TrackPlan& track);

}  // namespace cs::world
