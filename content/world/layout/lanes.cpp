/*
 * Lays traffic lanes along the roads, one set in each direction, and links each lane to those a
 * car may take next. Lanes stop short of the junctions by their `reach`. `lanes` and `courses`
 * grow together, so one index serves both when the links are made.
 */
#include "content/world/layout.h"

namespace cs::world {
namespace {

// A road 10 m wide has its lanes 2.4 m either side of the middle.
constexpr float kLaneOffset = 0.24f;  // of the road's width
constexpr float kCountryLimit = 70;

/// A lane, and the road that it runs along.
struct Course {
  int road = 0;
  int from = 0, to = 0;
  float right = 0;
};

std::vector<float> LaneOffsets(const Road& road) {
  switch (road.kind) {
    case RoadKind::Street:
    case RoadKind::Country:
      return {road.width * kLaneOffset};
    case RoadKind::Highway:
      return {std::begin(kHighwayLanes), std::end(kHighwayLanes)};
    default:
      return {};
  }
}

float SpeedLimitOf(RoadKind kind) {
  if (kind == RoadKind::Highway) return TrafficLane::kFastLimit;
  return kind == RoadKind::Street ? TrafficLane::kTownLimit : kCountryLimit;
}

/// Cars never turn back into the road they came by, but on a ring they stay in their lane.
bool Follows(const Course& next, const Course& course) {
  // On a ring both directions start and end at the same junction, so only the signed offset tells
  // them apart.
  const bool ring = course.from == course.to;
  return next.from == course.to && (ring ? next.right == course.right : next.road != course.road);
}

}  // namespace

TrafficLanes Layout::Lanes() const {
  TrafficLanes lanes;
  std::vector<Course> courses;
  for (int index = 0; index < int(roads.size()); ++index) {
    const Road& road = roads[index];
    const float first = junctions[road.from].reach, last = road.line.Length() - junctions[road.to].reach;
    const auto add = [&](Course course, float from, float to) {
      std::vector<Vec3> points = road.line.Stretch(from, to, 1.5f * CentreLine::kStep, course.right);
      // Sideways points keep the height of the road's middle, so each is set to the level at its
      // own place.
      for (Vec3& point : points) point.y = RoadLevel(OnMap(point));
      lanes.push_back({std::move(points), SpeedLimitOf(road.kind)});
      courses.push_back(course);
    };
    for (const float offset : LaneOffsets(road)) {
      add({index, road.from, road.to, offset}, first, last);
      // Offsets are measured along the road's own direction; negated, they keep oncoming cars on
      // their own right.
      add({index, road.to, road.from, -offset}, last, first);
    }
  }
  // Runs after all lanes exist, as a successor may have a higher index.
  for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
    for (std::size_t next = 0; next < lanes.size(); ++next) {
      if (Follows(courses[next], courses[lane])) lanes[lane].successors.push_back(int(next));
    }
  }
  return lanes;
}

}  // namespace cs::world
