/*
 * Sets up small scenes from the pieces of PhysicsTest, lets them run and compares the bodies with
 * values worked out by hand. The numbers rest on a physics step of 0.02 s, one to a frame. Forces
 * and velocities are set between frames and take effect in the next step, while EachStep repeats
 * an action in every step.
 */
#include "tests/engine/physics/physics_test.h"

namespace cs {
namespace {

using Bodies = PhysicsTest;

// A push of 100 on a mass of 4 gives 100 / 4 * 0.02 = 0.5 as a force, 100 * 0.02 = 2 as an
// acceleration, 100 / 4 = 25 as an impulse and 100 as a velocity change.
TEST_F(Bodies, ForceModesScaleByMassAndTime) {
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                               {ForceMode::Acceleration, 2},
                                               {ForceMode::Impulse, 25},
                                               {ForceMode::VelocityChange, 100}};
  for (const auto& [mode, speed] : cases) {
    // The height depends on the speed, which keeps the crates of the four cases apart.
    Body& body = Crate({0, 10 * speed, 0});
    body.mass = 4;
    body.useGravity = false;
    body.AddForce({100, 0, 0}, mode);
    // More than one frame, to see that a push acts for a single step and is then used up.
    RunFrames(3);
    EXPECT_NEAR(body.Velocity().x, speed, 1e-3f);
  }
}

TEST_F(Bodies, DragIsARateAndFrozenAxesHold) {
  Body& body = Crate({});
  body.drag = 5;
  body.constraints = Body::kFreezeY | Body::kFreezeYaw;
  body.SetVelocity({10, 0, 0});
  body.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
  RunFrames(2);
  // Each step takes off 5 * 0.02, a tenth of the speed: 10, then 9, then 8.1.
  EXPECT_NEAR(body.Velocity().x, 8.1f, 1e-3f);
  EXPECT_EQ(body.Object().Position().y, 0);
  EXPECT_EQ(body.AngularVelocity(), Vec3());

  // Now drag times step is 20, far above 1. The speed must stop at zero instead of changing sign,
  // and the force of this step is damped along with it.
  body.drag = 1000;
  body.AddForce({1e4f, 0, 0});
  RunFrames(1);
  EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(Bodies, WhatIsNotFiniteIsDropped) {
  Body& body = Crate({});
  body.AddForce({std::nanf(""), 0, 0});
  body.SetVelocity({0, kInfinity, 0});
  RunFrames(2);
  EXPECT_TRUE(IsFinite(body.Object().Position()));
  EXPECT_TRUE(errors.Take("not finite"));
}

TEST_F(Bodies, AStackSleepsAndFallsWhenItsFloorGoes) {
  Collider& floor = Floor();
  Body& lower = Crate({0, 0.6f, 0});
  Body& upper = Crate({0.1f, 1.8f, 0});
  // A steady push, repeated in each step, must not keep the stack awake.
  upper.Object().Add<EachStep>([&] { upper.AddForce({0, -8, 0}, ForceMode::Acceleration); });
  RunFor(3);
  EXPECT_TRUE(lower.IsSleeping() && upper.IsSleeping());
  EXPECT_NEAR(upper.Object().Position().y, 1.5f, 0.03f);

  // Sleeping bodies have to notice that their support is gone.
  floor.Object().Destroy();
  RunFor(1);
  EXPECT_LT(upper.Object().Position().y, -1);
}

TEST_F(Bodies, AKinematicBodyPushesAndKeepsItsSpeedWhenLetGo) {
  Floor();
  Body& crate = Crate({3, 0.5f, 0});
  // Held 0.05 above the floor, so that it touches nothing but the crate.
  Body& plough = Crate({0, 0.55f, 0});
  plough.kinematic = true;
  auto& drive =
      plough.Object().Add<EachStep>([&] { plough.MovePosition(plough.Object().Position() + 0.05f * kRight); });
  RunFor(2);
  // 100 steps of 0.05 make 5. The plough's face is then at 5.5, which puts the centre of the crate
  // in front of it at about 6.
  EXPECT_NEAR(plough.Object().Position().x, 5, 0.1f);
  EXPECT_GT(crate.Object().Position().x, 5.8f);

  // The drive stops before the body is let go, so the speed seen below is the one left from the
  // moves: 0.05 / 0.02 = 2.5.
  drive.SetEnabled(false);
  plough.kinematic = false;
  RunFrames(1);
  EXPECT_NEAR(plough.Velocity().x, 2.5f, 0.2f);
}

TEST_F(Bodies, SlidingOverTrianglesDoesNotSnag) {
  for (const auto ground : {HeightField, TriangleField}) {
    Collider& field = ground([](float, float) { return 0.f; });
    field.material = std::make_shared<SurfaceMaterial>(SurfaceMaterial{.friction = 0});
    Body& sledge = Crate({10, 0.5f, 10}, {1.8f, 1, 4.3f});
    // In 5 s this covers 40 by 100 units, across many inner edges of the 2 unit cells and still
    // within the field. The edges between flat triangles must not act as steps.
    sledge.SetVelocity({8, 0, 20});
    RunFor(5);
    EXPECT_NEAR(sledge.Velocity().z, 20, 0.2f);
    EXPECT_NEAR(sledge.Object().Position().y, 0.5f, 0.06f);
    field.Object().Destroy();
    sledge.Object().Destroy();
    RunFrames(1);
  }
}

TEST_F(Bodies, AKinematicChildRidesWithItsParent) {
  Body& parent = Crate({});
  SceneObject& child = parent.Object().AddChild("Rider", {5, 0, 0});
  child.Add<BoxCollider>();
  child.Add<Body>().kinematic = true;
  RunFor(1);
  EXPECT_EQ(child.LocalPosition(), Vec3(5, 0, 0));
  // The collider has to have moved along with the falling parent, not just the object's transform.
  EXPECT_EQ(Physics::OverlapSphere(child.Position(), 0.1f).size(), 1u);
}

}  // namespace
}  // namespace cs
