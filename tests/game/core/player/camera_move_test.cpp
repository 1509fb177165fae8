#include "game/core/player/camera_move.h"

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

}  // namespace
}  // namespace cs
