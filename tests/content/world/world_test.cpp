/*
 * Builds each map as a scene and probes its colliders to see whether a car can really drive where
 * the layout says it can. The fixture builds the map named by the test parameter, and the tests
 * take points from the matching layout and put them through IsDrivable. The last test adds each
 * track's barriers and casts spheres outwards from the lap to find gaps or walls that stand too
 * close.
 */
#include "content/world/world.h"

#include "engine/math/format.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace cs::world {
namespace {

// Pairs a layout with the function that builds it. The two must belong to the same map, because
// the tests compare one with the other.
struct Place {
  const char* name;
  const Layout& (*layout)();
  SceneObject& (*build)();
};

// Found by GoogleTest through the parameter's type. Its output also becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

std::string Describe(Vec3 point) { return Concat("at ", RoundToInt(point.x), ", ", RoundToInt(point.z)); }

class BuiltWorld : public EngineTest, public testing::WithParamInterface<Place> {
 protected:
  BuiltWorld() {
    Scenes::Build([&] { root = GetParam().build(); });
  }

  /// Drivable ground lies at the point's height, with nothing in a car's way above it.
  testing::AssertionResult IsDrivable(Vec3 point, float tolerance) const {
    // Starts 4 above the point and reaches 4 below it, so ground that is off in either direction
    // is still found and its error reported.
    const std::optional<RayHit> ground = Physics::Raycast({point + kUp * 4.f, -kUp}, 8);
    if (!ground || std::abs(ground->point.y - point.y) > tolerance || !ground->collider->Object().HasTag("DriftOK")) {
      return testing::AssertionFailure() << "no ground " << Describe(point) << ", off by "
                                         << (ground ? ground->point.y - point.y : kInfinity);
    }
    // The sphere spans 0.3 to 2.1 above the point, which keeps it off the ground itself. The first
    // collider it meets decides the result.
    for (const Ref<Collider>& obstacle : Physics::OverlapSphere(point + kUp * 1.2f, 0.9f)) {
      return testing::AssertionFailure() << obstacle->Object().Name() << " stands " << Describe(point);
    }
    return testing::AssertionSuccess();
  }

  // Keeps the place on the map but takes the height from the road level, since the points given to
  // it may lie at another height.
  Vec3 OnRoad(Vec3 point) const { return AtHeight(OnMap(point), layout.RoadLevel(OnMap(point))); }

  const Layout& layout = GetParam().layout();
  Ref<SceneObject> root;
};

TEST_P(BuiltWorld, RoadsAreSmoothAndClearFromEdgeToEdge) {
  for (const Road& road : layout.roads) {
    // Leaves room for the sphere of radius 0.9. On a road 10 wide the outer points lie 3.7 from
    // the middle and the sphere reaches 4.6, still short of the edge at 5.
    const float edge = road.width / 2 - 1.3f;
    for (float distance = 3; distance < road.line.Length() - 3; distance += 3) {
      for (const float right : {-edge, -2.f, 2.f, edge}) {
        ASSERT_TRUE(IsDrivable(OnRoad(road.line.PointAt(distance, right)), 0.035f));
      }
    }
  }
}

TEST_P(BuiltWorld, StationsStarsAndSitesAreOpenToACar) {
  for (const FillingStation& station : layout.stations) {
    for (float ahead = -18; ahead <= 18; ahead += 2) {
      EXPECT_TRUE(IsDrivable(OnRoad(station.pose.position + station.pose.rotation * kForward * ahead), 0.06f));
    }
  }
  for (const Vec3& star : layout.stars) {
    // A star floats 1 above its ground, hence the step down.
    EXPECT_TRUE(IsDrivable(star - kUp, 0.2f));
    EXPECT_GT(star.y, layout.seaLevel + 1.5f) << Describe(star);
  }
  const Sites& sites = layout.sites;
  for (const Site& site : {sites.meadow, sites.forestClearing, sites.helipad, sites.plaza, sites.beach, sites.quay}) {
    // A size of zero marks a site that the map does not have.
    if (site.size.x > 0) {
      EXPECT_TRUE(IsDrivable(site.centre, 0.1f));
    }
  }
}

TEST_P(BuiltWorld, AMissionsBarriersCloseItsTrackAndLeaveTheLapFree) {
  for (const Track& track : layout.tracks) {
    SCOPED_TRACE(track.name);
    // The odd position and turn are deliberate: the barriers are looked for at the layout's own
    // places, so they must end up there wherever their parent stands.
    SceneObject& piece = SceneObject::Create("Piece", {30, 5, 80}, Euler(0, 40, 0));
    BuildTrackDressing(piece, layout, track);
    for (float distance = 0.3f; distance < track.line.Length(); distance += 1.5f) {
      for (const float side : {-1.f, 1.f}) {
        // Starts 1 inside the road's edge. A hit must therefore lie more than 1.1 away to be
        // beyond the edge, and within the cast's 3 to count as a barrier.
        const Vec3 from = OnRoad(track.line.PointAt(distance, side * (track.width / 2 - 1))) + kUp * 0.7f;
        const Vec3 outwards = RightOf(track.line.DirectionAt(distance)) * side;
        const std::optional<RayHit> wall = Physics::SphereCast({from, outwards}, 0.3f, 3);
        ASSERT_TRUE(wall) << "a gap " << Describe(from);
        ASSERT_GT(wall->distance, 1.1f) << "a wall on the lap " << Describe(from);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, BuiltWorld,
                         testing::Values(Place{"Island", Island, BuildIsland},
                                         Place{"MountainMap", MountainMap, BuildMountainMap},
                                         Place{"Highway", Highway, BuildHighway}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace cs::world
