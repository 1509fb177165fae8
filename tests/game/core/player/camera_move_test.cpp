#include "game/core/player/camera_move.h"

#include "content/world/props/nature.h"
#include "content/world/stage_set.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

/// A car standing at the origin, looking along +Z, followed from behind with the defaults.
class FollowCamera : public EngineTest {
 protected:
  FollowCamera() {
    SceneObject::Create("Player");
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.Add<Camera>();
    follow = &camera.Add<CameraMove>();
    // Leaves hanging between the car and where the camera would be, as a trigger on a layer that nothing meets.
    SceneObject& crown = SceneObject::Create("Crown", {0, kCrownHeight, -kCrownBehind}).SetLayer(Layer::Trees);
    crown.Add<SphereCollider>(kCrownRadius).isTrigger = true;
  }

  float Behind() const { return -follow->Object().Position().z; }

  static constexpr float kCrownHeight = 4, kCrownBehind = 6, kCrownRadius = 2;
  CameraMove* follow = nullptr;
};

TEST_F(FollowCamera, StopsShortOfTheFoliageInItsMaskOnly) {
  RunFor(3);  // swung round behind the car
  EXPECT_GT(Behind(), kCrownBehind + kCrownRadius) << "filmed through the leaves, as before they are known";

  follow->foliageMask = MaskOf(Layer::Trees);
  RunFor(0.1f);
  EXPECT_LT(Behind(), kCrownBehind - kCrownRadius + 0.5f) << "in the leaves";
  EXPECT_GT(Behind(), 1.f);
}

// A tall wall across the road just behind the car, as when it backs into a tower.
TEST_F(FollowCamera, RisesOverTheCarWhenAWallLeavesItNoRoomBehind) {
  RunFor(3);
  const Vec3 unhindered = follow->Object().Position();
  constexpr float kWallBehind = 2.5f;
  SceneObject& wall = SceneObject::Create("Wall", {0, 0, -kWallBehind - 1}).SetLayer(Layer::World);
  wall.Add<BoxCollider>(Vec3(40, 60, 2));
  const Vec3 lookAt = kUp * follow->UpDefault;
  RunFor(0.1f);
  const float pulledIn = Length(follow->Object().Position() - lookAt);
  EXPECT_LT(pulledIn, 2.5f) << "not at the wall at once";

  follow->closestView = 3.5f;
  RunFor(3);
  const Vec3 camera = follow->Object().Position();
  EXPECT_GE(Length(camera - lookAt), 3.5f) << "on the roof";
  EXPECT_LT(Behind(), kWallBehind - follow->radiusCam + 0.01f) << "in the wall";
  EXPECT_GT(Normalized(camera - lookAt).y, 0.8f) << "not looking down on the car";
  const Vec3 view = follow->Object().Forward();
  EXPECT_GT(Dot(view, Normalized(lookAt - camera)), 0.999f) << "not looking at the car";

  wall.Destroy();
  RunFor(6);
  EXPECT_LT(Length(follow->Object().Position() - unhindered), 0.05f) << "not back where it was";
}

// Backed against a tree whose crown hangs over the car: no room behind the trunk, nor above under the leaves.
TEST_F(FollowCamera, LooksPastATrunkCloseBehindUnderTheLeaves) {
  follow->foliageMask = MaskOf(Layer::Trees);
  follow->closestView = 3.5f;
  RunFor(3);
  constexpr float kTrunkBehind = 2.5f;
  SceneObject& tree = SceneObject::Create("Tree", {0, 0, -kTrunkBehind}).SetLayer(Layer::World);
  tree.Add<CapsuleCollider>(0.4f, 12, kUp * 6.f);
  SceneObject& leaves = SceneObject::Create("Leaves", {0, 9, -kTrunkBehind}).SetLayer(Layer::Trees);
  leaves.Add<SphereCollider>(4.5f).isTrigger = true;
  RunFor(3);

  const Vec3 camera = follow->Object().Position(), lookAt = kUp * follow->UpDefault;
  EXPECT_GE(Length(camera - lookAt), 3.5f) << "on the roof";
  EXPECT_GT(std::abs(camera.x), 1.f) << "not round the trunk";
  EXPECT_GT(Distance(camera, leaves.Position()), 4.5f) << "in the leaves";
  EXPECT_GT(Dot(follow->Object().Forward(), Normalized(lookAt - camera)), 0.999f) << "not looking at the car";
}

// Backed under a pine whose lowest branches spread over the car from two metres up, as the game's camera follows it.
TEST_F(FollowCamera, LooksOutUnderAPinesLowestBranches) {
  constexpr float kLowestBranch = 2, kTrunkBehind = 2.6f;
  for (const world::Prop& pine : world::props::Pines()) {
    follow->DistanceDefault = 6.9f;
    follow->AngleDefault = 10.5f;
    follow->UpDefault = 1.45f;
    follow->radiusCam = 0.45f;
    follow->foliageMask = MaskOf(Layer::Trees);
    follow->closestView = 5;
    RunFor(3);
    world::StageSet set;
    set.Place(pine, {0, 0, -kTrunkBehind});
    SceneObject& tree = set.Erect(SceneObject::Create("Forest"), "Pine");
    RunFor(4);

    const Vec3 camera = follow->Object().Position();
    const Vec3 lookAt = kUp * follow->UpDefault;
    EXPECT_GE(Length(camera - lookAt), follow->closestView) << "on the roof";
    EXPECT_LT(camera.y + follow->radiusCam, kLowestBranch) << "in the branches, or behind them";
    EXPECT_GT(std::abs(camera.x), 1.f) << "not round the trunk";
    EXPECT_GT(Dot(follow->Object().Forward(), Normalized(lookAt - camera)), 0.999f) << "not looking at the car";
    tree.Destroy();
    RunFor(6);
    EXPECT_GT(follow->Object().Position().y, kLowestBranch) << "not back up behind the car";
  }
}

}  // namespace
}  // namespace cs
