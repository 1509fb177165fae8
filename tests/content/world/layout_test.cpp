/*
 * Checks the maps' plans as pure geometry, with no scene built. Tracks are sampled along their
 * centre lines for length, bends, slope and room. Routes and lanes are followed point by point to
 * see that they hold together, and roads are measured against the nearest filling stations.
 */
#include "content/world/layout.h"

#include <gtest/gtest.h>

namespace cs::world {
namespace {

// Indexed by a track's SpotId minus one. Both maps with tracks must match the same list.
constexpr float kLapLengths[] = {700, 1650, 1300, 1050, 1100, 1100, 1200, 1600};

/// The least distance between two points of a lap that are far apart along it.
float NarrowestNeck(const CentreLine& line) {
  constexpr float kApart = 110;
  float narrowest = kInfinity;
  for (float first = 0; first < line.Length(); first += 8) {
    // Starts 110 ahead of the first point and stops 110 short of a full lap, so the two are far
    // apart both ways round. On a lap of 700 the second point runs from 110 to 590 ahead.
    // Distances past the end rely on the line being closed.
    for (float second = first + kApart; second < first + line.Length() - kApart; second += 8) {
      narrowest = std::min(narrowest, Distance(line.PointAt(first), line.PointAt(second)));
    }
  }
  return narrowest;
}

TEST(WorldLayout, TracksHaveTheirLapLengthsAndCanBeDrifted) {
  for (const Layout* layout : {&Island(), &MountainMap()}) {
    ASSERT_EQ(layout->tracks.size(), std::size(kLapLengths));
    for (const Track& track : layout->tracks) {
      SCOPED_TRACE(track.name);
      EXPECT_TRUE(track.line.IsClosed());
      EXPECT_NEAR(track.line.Length(), kLapLengths[track.SpotId() - 1], 5);
      // Two stretches take up half a width each, so more than one full width stays free between
      // their edges.
      EXPECT_GT(NarrowestNeck(track.line), 2 * track.width);
      for (float distance = 0; distance < track.line.Length(); distance += 2) {
        // No bend may be tighter than a radius of 25.
        ASSERT_LT(std::abs(track.line.CurvatureAt(distance)), 1 / 25.f) << distance;
        // The height part of the direction is the sine of the slope, so this allows just under 5
        // degrees.
        ASSERT_LT(std::abs(track.line.DirectionAt(distance).y), 0.085f) << distance;
      }
    }
  }
}

TEST(WorldLayout, TheDefaultPositionIsJustAboveARoadWithARespawnPoint) {
  const Vec3 position{-1257, 41, -1095};
  // Clearance is negative on the asphalt, so the point lies more than 2 inside the road's edge.
  EXPECT_LT(Island().Clearance(OnMap(position)), -2);
  EXPECT_NEAR(Island().Ground(OnMap(position)).y, 40.5f, 0.2f);
  EXPECT_LT(Distance(Island().TrackOf(District::Docker).respawn.position, position), 50);
}

TEST(WorldLayout, RoutesKeepToTheAsphaltFromEveryTrackToEveryOther) {
  for (const Layout* layout : {&Island(), &MountainMap()}) {
    for (const Track& from : layout->tracks) {
      for (const Track& to : layout->tracks) {
        SCOPED_TRACE(from.name + " to " + to.name);
        // A track is also paired with itself, which gives the route from its respawn point to its
        // own start.
        const std::vector<Vec3> route = layout->Route(from.respawn.position, to.start.position, 3);
        ASSERT_LT(Distance(route.front(), from.respawn.position), 4);
        ASSERT_LT(Distance(route.back(), to.start.position), 4);
        for (std::size_t i = 1; i < route.size(); ++i) {
          // Bounds the gap between neighbouring points, so that a route cannot jump across country
          // and still pass.
          ASSERT_LT(Distance(route[i - 1], route[i]), 6) << i;
          ASSERT_LT(layout->Clearance(OnMap(route[i])), 0.5f) << i;
        }
      }
    }
  }
}

TEST(WorldLayout, NoIslandRoadIsFarFromAFillingStation) {
  constexpr float kHalfATank = 600;
  const Layout& island = Island();
  for (const Road& road : island.roads) {
    if (road.kind == RoadKind::Circuit) continue;
    const Vec3 middle = road.line.PointAt(road.line.Length() / 2);
    const auto isInReach = [&](const FillingStation& station) {
      // A route is never shorter than the straight line, so distant stations are ruled out before
      // the costlier search.
      if (Distance(middle, station.pose.position) > kHalfATank) return false;
      // Takes the route's length as its number of points times the step between them.
      return float(island.Route(middle, station.pose.position).size()) * CentreLine::kStep < kHalfATank;
    };
    EXPECT_TRUE(std::ranges::any_of(island.stations, isInReach)) << island.junctions[road.from].name;
  }
}

TEST(WorldLayout, EveryLaneLeadsOnAcrossItsJunction) {
  for (const Layout* layout : {&Island(), &MountainMap(), &Highway()}) {
    const TrafficLanes lanes = layout->Lanes();
    ASSERT_FALSE(lanes.empty());
    for (const TrafficLane& lane : lanes) {
      ASSERT_FALSE(lane.successors.empty());
      // Successors are indices into the same list. The gap of up to 45 is the junction itself,
      // which lies between the end of one lane and the start of the next.
      for (const int next : lane.successors) EXPECT_LT(Distance(lane.points.back(), lanes[next].points.front()), 45);
    }
  }
}

}  // namespace
}  // namespace cs::world
