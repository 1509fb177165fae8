#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/world/layout/area.h"
#include "content/world/layout/centre_line.h"
#include "packages/traffic/lane.h"

namespace cs {
struct TerrainData;
}

// Where everything is: plain data, made on first use from any thread and never changed.
// Positions lie on the road or the ground; lift a car a little before dropping it there.
namespace cs::world {

struct MapPlan;
class Grid;

inline constexpr float kMapSize = 3400;  // metres; the square is centred on the origin
inline constexpr float kKerbWidth = 1;
inline constexpr float kHighwayLaneWidth = 3.8f;
inline constexpr float kHighwayLanes[] = {3, 6.8f, 10.6f};  // metres from the middle of the road

/// The value is the mission spot's number.
enum class District { Docker = 1, Speed, Mountain, Parking, Church, Home, Forest, Bridge };

/// A closed drift circuit, open to free roaming through one gate.
struct Track {
  District district = District::Docker;
  std::string name{};  // "Docker Track"
  CentreLine line{};   // distance 0 is the start and finish line
  float width = 0;     // between the kerbs; a mission's barriers stand just beyond them
  Pose start{};        // a few metres before the line
  Pose respawn{};      // on the way in, for free roaming
  Vec3 middle{};       // for the map's marker

  int SpotId() const { return int(district); }
};

enum class RoadKind {
  Street,   // in the city
  Country,  // between the districts
  Access,   // a dead end without traffic
  Circuit,  // a track, from its gate round to its gate
  Highway,
};

struct Road {
  RoadKind kind = RoadKind::Country;
  int from = 0, to = 0;  // junctions
  CentreLine line{};
  float width = 0;
};

struct Junction {
  /// A road's end at the junction.
  struct Arm {
    int road = 0;
    bool leaving = true;  // the road's line begins here
  };
  std::string name{};
  Vec3 position{};
  std::vector<Arm> arms{};  // clockwise
  float reach = 0;          // how far the crossing extends along each arm
};

/// A place on the road network.
struct RoadPoint {
  int road = 0;
  float distance = 0;
};

struct FillingStation {
  static constexpr float kLaneFromRoad = 5;  // metres from the road's edge to the middle of the drive-through lane

  Pose pose{};  // on the drive-through lane beside the pumps, facing the way of the near traffic
  Vec3 size{};  // of the volume around `pose` in which a car is served
};

struct Ramp {
  Pose foot{};  // facing up the ramp
  float length = 12, height = 2, width = 7;
};

/// Level ground kept free of scenery, its sides along the map's axes.
struct Site {
  Vec3 centre{};
  Vec2 size{};
};

/// The island's open places.
struct Sites {
  Site carPark{}, meadow{}, forestClearing{}, helipad{}, plaza{}, beach{};
  Site quay{};       // its west side is the water's edge
  Site openWater{};  // beside the quay, at sea level
};

struct Layout {
  std::vector<Track> tracks;  // by spot number, from 1
  std::vector<Junction> junctions;
  std::vector<Road> roads;
  std::vector<FillingStation> stations;
  std::vector<Vec3> stars;  // a metre above the ground
  std::vector<Ramp> ramps;
  Sites sites;
  Pose start{};  // where a car that has no other place begins
  Vec3 cityCentre{};
  float seaLevel = 0;

  std::shared_ptr<const MapPlan> plan;
  std::vector<Area> forecourts;
  std::shared_ptr<const TerrainData> terrain;
  std::shared_ptr<const Grid> clearance;

  const Track& TrackOf(District district) const { return tracks[std::size_t(district) - 1]; }
  /// Throws for an unknown name.
  const Junction& JunctionNamed(std::string_view name) const;

  /// The terrain's height: the sea bed under a bridge.
  float TerrainHeight(Vec2 point) const;
  /// The height that asphalt has, or would have, at a point.
  float RoadLevel(Vec2 point) const;
  /// The asphalt where there is some, else the terrain.
  Vec3 Ground(Vec2 point) const;
  /// The terrain's strongest ground layer there is the first.
  bool IsGrassy(Vec2 point) const;
  /// Metres to the nearest asphalt, to about a metre; negative on it.
  float Clearance(Vec2 point) const;

  RoadPoint NearestRoad(Vec3 point) const;
  /// The shortest drive between the road points nearest to `from` and `to`, as points about 4 m apart that keep
  /// `right` metres right of the centre line and round the corners at junctions.
  std::vector<Vec3> Route(Vec3 from, Vec3 to, float right = 0) const;
  /// Right-hand traffic on every road but the tracks and their approaches.
  TrafficLanes Lanes() const;
};

/// The open world. Its junctions are named in `layout/island_plan.cpp`.
const Layout& Island();
/// Eight circuits round an alpine lake.
const Layout& MountainMap();
/// One long closed road, `roads[0]`, with three lanes each way; no tracks.
const Layout& Highway();

}  // namespace cs::world
