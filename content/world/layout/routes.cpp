/*
 * Finds a drivable line between two points on the map. Each end is snapped to its nearest road, a
 * shortest-path search over the junctions yields a chain of legs, and the legs are cut back where
 * they cross junctions. Sampling the legs and bridging the cuts with curves gives the final
 * points. Distances along a road run from its `from` junction, and a leg whose end is smaller than
 * its start is driven against that direction.
 */
#include "content/world/layout.h"

namespace cs::world {
namespace {

/// A drive along one road.
struct Leg {
  int road = 0;
  float from = 0, to = 0;

  float Length() const { return std::abs(to - from); }
};

/// The best known way to a junction.
struct Arrival {
  float distance = kInfinity;
  Leg leg{};
  // -1 marks a junction reached straight from the start point, which ends the walk back in
  // ShortestLegs.
  int previous = -1;
  bool settled = false;
};

// Dijkstra's search, seeded with both ends of the starting road because the drive may set off
// either way.
std::vector<Arrival> ShortestArrivals(const Layout& layout, RoadPoint start) {
  std::vector<Arrival> arrivals(layout.junctions.size());
  const auto offer = [&](int junction, float before, Leg leg, int previous) {
    const float distance = before + leg.Length();
    // Strictly less, so on a tie the earlier offer stays. An offer from an unreached junction is
    // infinite and changes nothing.
    if (distance < arrivals[junction].distance) arrivals[junction] = {distance, leg, previous};
  };
  const Road& first = layout.roads[start.road];
  offer(first.to, 0, {start.road, start.distance, first.line.Length()}, -1);
  offer(first.from, 0, {start.road, start.distance, 0}, -1);

  for (std::size_t round = 0; round < arrivals.size(); ++round) {
    // False sorts before true, so unsettled junctions come first and the distance decides among
    // them. Each round therefore settles one more junction.
    const auto nearest = std::ranges::min_element(
        arrivals, {}, [](const Arrival& arrival) { return std::pair(arrival.settled, arrival.distance); });
    nearest->settled = true;
    const int here = int(nearest - arrivals.begin());
    for (const Junction::Arm& arm : layout.junctions[here].arms) {
      const Road& road = layout.roads[arm.road];
      const float length = road.line.Length();
      // A circuit has two arms at the same junction, one leaving and one arriving, so it can be
      // driven both ways round.
      const Leg leg = arm.leaving ? Leg{arm.road, 0, length} : Leg{arm.road, length, 0};
      offer(arm.leaving ? road.to : road.from, nearest->distance, leg, here);
    }
  }
  return arrivals;
}

std::vector<Leg> ShortestLegs(const Layout& layout, RoadPoint start, RoadPoint goal) {
  const std::vector<Arrival> arrivals = ShortestArrivals(layout, start);
  const Road& last = layout.roads[goal.road];
  const Leg forwards{goal.road, 0, goal.distance}, backwards{goal.road, last.line.Length(), goal.distance};
  const float viaStart = arrivals[last.from].distance + forwards.Length();
  const float viaEnd = arrivals[last.to].distance + backwards.Length();

  const Leg direct{goal.road, start.distance, goal.distance};
  // Staying on the road is not necessarily shortest when it is a loop. On a 400 m circuit from 10
  // to 390, the direct leg is 380 m, but 10 back to the junction and 10 beyond it make 20.
  if (start.road == goal.road && direct.Length() <= std::min(viaStart, viaEnd)) return {direct};

  std::vector<Leg> legs{viaStart <= viaEnd ? forwards : backwards};
  // Arrivals link backwards, so each leg goes in at the front to leave the list in driving order.
  for (int at = viaStart <= viaEnd ? last.from : last.to; at >= 0; at = arrivals[at].previous) {
    legs.insert(legs.begin(), arrivals[at].leg);
  }
  return legs;
}

/// Takes the crossings off the legs, and drops a leg that lies wholly inside one.
void TrimAtJunctions(const Layout& layout, std::vector<Leg>& legs) {
  for (std::size_t i = 0; i < legs.size(); ++i) {
    Leg& leg = legs[i];
    const Road& road = layout.roads[leg.road];
    const bool forwards = leg.to >= leg.from;
    const float entry = layout.junctions[forwards ? road.from : road.to].reach;
    const float exit = layout.junctions[forwards ? road.to : road.from].reach;
    // The first leg's start and the last leg's end are the drive's own end points and stay put.
    // The entry is cut first, so the exit is then pulled back towards the new start: a 30 m leg
    // between two reaches of 21 m shrinks to nothing and is dropped below.
    if (i > 0) leg.from = MoveTowards(leg.from, leg.to, entry);
    if (i + 1 < legs.size()) leg.to = MoveTowards(leg.to, leg.from, exit);
  }
  // Copied before the erase, so that even a drive of less than a metre leaves Route one leg to
  // sample.
  const Leg last = legs.back();
  std::erase_if(legs, [](const Leg& leg) { return leg.Length() < 1; });
  if (legs.empty()) legs.push_back(last);
}

/// The points strictly between two others, along a smooth turn from one direction to the other.
std::vector<Vec3> TurnBetween(const Layout& layout, Vec3 from, Vec3 fromDirection, Vec3 to, Vec3 toDirection,
                              int steps) {
  // Evaluates a cubic Bézier curve by repeated interpolation, with handles 0.38 of the gap long.
  // The end points are left out because the neighbouring stretches already hold them, so a single
  // step gives no points. Heights come from the road level, not from the curve.
  const float pull = 0.38f * Distance(from, to);
  const Vec3 lead = from + fromDirection * pull, tail = to - toDirection * pull;
  std::vector<Vec3> points;
  for (int step = 1; step < steps; ++step) {
    const float t = float(step) / float(steps);
    const Vec3 middle = Lerp(lead, tail, t);
    const Vec2 point = OnMap(Lerp(Lerp(Lerp(from, lead, t), middle, t), Lerp(middle, Lerp(tail, to, t), t), t));
    points.push_back(AtHeight(point, layout.RoadLevel(point)));
  }
  return points;
}

}  // namespace

RoadPoint Layout::NearestRoad(Vec3 point) const {
  RoadPoint nearest;
  float nearestGap = kInfinity;
  for (int road = 0; road < int(roads.size()); ++road) {
    const float distance = roads[road].line.Locate(point);
    // The gap is measured flat, so the height of `point` does not affect which distance wins, and
    // AddStation can pass 0. With equal gaps the earlier road wins.
    const float gap = Length(Flat(roads[road].line.PointAt(distance) - point));
    if (gap >= nearestGap) continue;
    nearestGap = gap;
    nearest = {road, distance};
  }
  return nearest;
}

std::vector<Vec3> Layout::Route(Vec3 from, Vec3 to, float right) const {
  std::vector<Leg> legs = ShortestLegs(*this, NearestRoad(from), NearestRoad(to));
  TrimAtJunctions(*this, legs);

  std::vector<Vec3> route;
  Vec3 heading{};
  for (const Leg& leg : legs) {
    const CentreLine& line = roads[leg.road].line;
    const float way = Sign(leg.to - leg.from);
    // A line's right side is fixed to its own direction, so the offset changes sign when driving
    // against it, which keeps the route on the driver's right.
    const std::vector<Vec3> stretch = line.Stretch(leg.from, leg.to, CentreLine::kStep, right * way);
    if (!route.empty()) {
      const int steps = int(Distance(route.back(), stretch.front()) / CentreLine::kStep) + 1;
      const std::vector<Vec3> turn =
          TurnBetween(*this, route.back(), heading, stretch.front(), line.DirectionAt(leg.from) * way, steps);
      route.insert(route.end(), turn.begin(), turn.end());
    }
    route.insert(route.end(), stretch.begin(), stretch.end());
    heading = line.DirectionAt(leg.to) * way;
  }
  return route;
}

}  // namespace cs::world
