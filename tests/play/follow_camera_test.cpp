/*
 * Reverses the car into a tower, gives the camera time to settle, then checks that it is clear of
 * the car, outside the tower and facing the car. The checks before those make sure that the car
 * really got there.
 */
#include "content/world/layout/island_plan.h"
#include "engine/scene/find.h"
#include "tests/play/player.h"

namespace cs {
namespace {

/// Backs the car straight back from where free roam starts, into the lighthouse at the lookout.
TEST(FollowCamera, LooksDownOnACarBackedIntoTheLighthouse) {
  Player player("FreeFlight3");
  ASSERT_TRUE(player.WaitUntil([&] { return player.PlayerVehicle().has_value(); }));
  player.Wait(1);
  player.KeyDown(Key::Down);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Reject"); }, 10));
  player.TapWhenReady("Reject");
  // Standing still also counts as slower than 0.5, so the car must first be seen moving, or the
  // next wait would end at once.
  ASSERT_TRUE(player.WaitUntil([&] { return player.Speed() > 5; }, 10));
  ASSERT_TRUE(player.WaitUntil([&] { return player.Speed() < 0.5f; }, 40)) << "did not come to the lighthouse";
  player.Wait(4);

  // The plan is flat: its y is the world's z.
  const Vec2 tower = world::island::kLookout + Vec2(0, -44);
  ASSERT_LT(player.FlatDistanceTo({tower.x, 0, tower.y}), 8.f) << "stopped short of the lighthouse";
  const SceneObject& camera = *FindObject("Main Camera");
  const Vec3 car = player.Position();
  EXPECT_GT(Distance(camera.Position(), car), 3.5f) << "on the roof";
  EXPECT_GT(Distance(Flat(camera.Position()), Vec3(tower.x, 0, tower.y)), 4.4f) << "in the tower";
  // A dot product of 0.95 allows about 18 degrees between the view and the car.
  EXPECT_GT(Dot(camera.Forward(), Normalized(car - camera.Position())), 0.95f) << "the car out of view";
  player.KeyUp(Key::Down);
}

}  // namespace
}  // namespace cs
