/*
 * Builds a four-wheeled car, drives it over flat, sloping, rolling and walled ground, and checks
 * that it moves like one. A test sets torque, brake, steer and antiRoll on the TestCar, and its
 * physics step passes them on to the wheels. The suspension travel and the slips are then read
 * back from the wheels' ground hits. Many limits follow from the step of 0.02 s, in which a car at
 * 55 covers 1.1 units.
 */
#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace cs {
namespace {

/// A plain rear-driven saloon with anti-roll bars.
struct TestCar : Component {
  // The position is that of the ground under the car, not of its centre. No physics step may run
  // before all four wheels are in place, since OnPhysicsStep counts on them.
  static TestCar& At(Vec3 ground, Quat rotation = {}, float speed = 0) {
    SceneObject& object = SceneObject::Create("Car", ground, rotation);
    auto& car = object.Add<TestCar>();
    car.body = object.Add<Body>();
    car.body->mass = 1350;
    car.body->inertia = {1800, 2000, 600};
    car.body->angularDrag = 0.5f;
    car.body->SetCenterOfMass({0, 0.45f, 0.1f});
    car.body->SetVelocity(object.Forward() * speed);
    object.Add<BoxCollider>(Vec3(1.8f, 1, 4.3f), Vec3(0, 0.75f, 0)).material =
        std::make_shared<SurfaceMaterial>(SurfaceMaterial{.friction = 0.3f});
    // Front left, front right, rear left, rear right. OnPhysicsStep and the tests rely on this
    // order.
    for (const Vec2& place : {Vec2(-0.8f, 1.3f), Vec2(0.8f, 1.3f), Vec2(-0.8f, -1.3f), Vec2(0.8f, -1.3f)}) {
      auto& wheel = object.AddChild("Wheel", {place.x, 0.43f, place.y}).Add<WheelCollider>();
      wheel.mass = 90;
      wheel.forwardFriction = {0.25f, 1, 0.8f, 0.6f, 1.4f};
      wheel.sidewaysFriction = {0.4f, 1, 0.8f, 0.7f, 1.5f};
      car.wheels.push_back(&wheel);
    }
    return car;
  }

  void OnPhysicsStep() override {
    // Wheels 0 and 1 steer, 2 and 3 drive, and all of them brake.
    for (int i = 0; i < 4; ++i) {
      WheelCollider& wheel = *wheels[i];
      wheel.brakeTorque = brake;
      (i < 2 ? wheel.steerAngle : wheel.motorTorque) = i < 2 ? steer : torque;
      // i ^ 1 is the other wheel of the same axle: 0 with 1, 2 with 3. If this side has a travel
      // of 0.3 and the other 0.5, the body is pushed up here by 0.2 * 10000 = 2000 and pulled down
      // there by as much.
      const float force = (Travel(*wheels[i ^ 1]) - Travel(wheel)) * antiRoll;
      if (wheel.IsGrounded()) body->AddForceAtPosition(Object().Up() * force, wheel.Object().Position());
    }
  }
  // How far the suspension is extended: 0 when fully pressed in, 1 when hanging free. A wheel in
  // the air counts as fully extended, so the anti-roll force is defined for it as well.
  static float Travel(const WheelCollider& wheel) {
    if (!wheel.IsGrounded()) return 1;
    return (-wheel.Object().PointToLocal(wheel.GroundHit()->point).y - wheel.radius) / wheel.suspensionDistance;
  }

  Ref<Body> body;
  std::vector<WheelCollider*> wheels;
  float torque = 0, brake = 0, steer = 0, antiRoll = 10000;
};

using Wheels = PhysicsTest;

TEST_F(Wheels, ABrakedCarRestsAtHalfTravelAndDoesNotCreep) {
  float x = 0;
  for (const Quat& stance : {Quat(), Euler(15, 0, 0), Euler(0, 0, 15)}) {
    const Vec3 place(x += 100, 0, 0);
    // The block is 2 thick and its centre lies 1 below the place along the slope's own normal, so
    // its surface passes through the place.
    Block(place - stance * kUp, {40, 2, 40}, stance);
    TestCar& car = TestCar::At(place, stance);
    car.brake = 3000;
    RunFor(3);
    // Taken after the car has settled; from here on it may not move even 5 mm in a minute.
    const Vec3 parked = car.Object().Position();
    RunFor(60);
    EXPECT_LT(Distance(car.Object().Position(), parked), 0.005f);
    // On a slope the weight shifts between the wheels, which calls for the wider tolerance.
    EXPECT_NEAR(TestCar::Travel(*car.wheels[0]), 0.5f, stance == Quat() ? 0.01f : 0.15f);
  }
}

TEST_F(Wheels, DriveBrakeAndSteerWithTheRightSlips) {
  Floor();
  TestCar& car = TestCar::At({});
  // A reference to the wheel's own hit, so it shows the current state after each run below.
  const auto& rear = car.wheels[3]->GroundHit();
  car.torque = 900;
  RunFor(8);
  // Two wheels at 900 over a radius of 0.33 push with about 5450, which would bring 1350 to some
  // 32 in 8 s if nothing were lost.
  EXPECT_NEAR(car.body->Velocity().z, 28, 2);
  EXPECT_NEAR(car.Object().Position().x, 0, 0.05f);
  EXPECT_GT(rear.value().forwardSlip, 0.05f);
  // A front wheel is not driven, so the speed of its rim has to match that of the car.
  EXPECT_NEAR(car.wheels[0]->Rpm() / 60 * kTwoPi * 0.33f, car.body->Velocity().z, 0.5f);

  car.torque = 0;
  car.steer = 3;
  RunFor(1);
  EXPECT_GT(car.body->AngularVelocity().y, 0.1f);
  // Turning right gives a negative sideways slip.
  EXPECT_LT(rear.value().sidewaysSlip, -0.02f);

  car.steer = 0;
  car.brake = 4000;
  RunFor(0.5f);
  // Exactly -1 is a locked wheel: it stands still while the car slides on.
  EXPECT_EQ(rear.value().forwardSlip, -1);
  RunFor(4);
  EXPECT_LT(Length(car.body->Velocity()), 0.01f);
}

// A small slide reads about as twice the tangent of its angle, and a car's drift, from 0.25, begins between 7 and 8.5
// degrees; a wide one levels off, as far as a wheel sliding at right angles.
TEST_F(Wheels, TheSidewaysSlipOfASmallSlideIsTwiceItsTangentAndAWideOneLevelsOff) {
  Floor();
  TestCar& car = TestCar::At({});
  RunFor(1);
  constexpr std::array kDegrees{2.f, 4.f, 6.f, 7.f, 8.5f, 15.f, 30.f, 60.f, 90.f};
  std::vector<float> slips;
  for (const float degrees : kDegrees) {
    // The velocity is turned and not the car, so the angle between them is the slide. The spin is
    // cleared so that one slide does not carry over into the next.
    car.body->SetVelocity(20.f * Vec3(std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)));
    car.body->SetAngularVelocity({});
    RunFrames(1);
    slips.push_back(car.wheels[3]->GroundHit().value().sidewaysSlip);
  }
  // Holds for the first three angles: 2 * tan(6 degrees) is 0.21. At 7 degrees the rule would give
  // 0.246 and at 8.5 degrees 0.299, on either side of 0.25.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(slips[i], 2 * std::tan(kDegrees[i] * kDegToRad), 0.1f * slips[i]);
  EXPECT_LT(slips[3], 0.25f) << "no drift at 7 degrees";
  EXPECT_GT(slips[4], 0.25f) << "a drift at 8.5 degrees";
  EXPECT_TRUE(std::ranges::is_sorted(slips));
  EXPECT_LE(slips.back(), 0.5f);
}

TEST_F(Wheels, ADropAndARollKickDieAway) {
  Floor();
  TestCar& car = TestCar::At({0, 2, 0}, {}, 55);
  car.antiRoll = 50000;
  // Starts at the height of rest, so it records how far the car dips below that when it lands.
  float lowest = 0;
  car.Object().Add<EachStep>([&] { lowest = std::min(lowest, car.Object().Position().y); });
  RunFor(2);
  EXPECT_GT(lowest, -0.13f);
  EXPECT_NEAR(car.Object().Position().y, 0, 0.01f);
  car.body->AddRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);
  RunFor(3);
  EXPECT_LT(std::abs(car.body->AngularVelocity().z), 0.01f);
}

TEST_F(Wheels, RollingGroundNeverLosesTheTyres) {
  for (const auto ground : {HeightField, TriangleField}) {
    Collider& field = ground(Hills);
    TestCar& car = TestCar::At({10, Hills(10, 10), 10}, Euler(0, 30, 0), 28);
    // 350 steps are 7 s, or some 196 units at 28. Heading 30 degrees, the car ends near (108,
    // 180), still on the field.
    for (int step = 0; step < 350; ++step) {
      RunFrames(1);
      for (const WheelCollider* wheel : car.wheels) {
        // Asserted first because the next line reads the hit, which is there only for a wheel on
        // the ground.
        ASSERT_TRUE(wheel->IsGrounded()) << step;
        ASSERT_LT(std::abs(wheel->GroundHit()->sidewaysSlip), 0.1f);
      }
    }
    field.Object().Destroy();
    car.Object().Destroy();
    RunFrames(1);
  }
}

TEST_F(Wheels, NoCarGoesThroughAThinWallOrFlipsOnIt) {
  Floor();
  Block({0, 2, 20}, {400, 4, 0.2f});
  for (int run = 0; run < 40; ++run) {
    // Each run starts 0.11 further on, a tenth of a step's way, so the wall is met at many
    // different points within a step. The wall is 0.2 thick and a step covers 1.1. The heading
    // goes through 0, 20, 40 and 60 degrees.
    TestCar& car = TestCar::At({0, 0, float(run) * 0.11f}, Euler(0, float(run % 4) * 20, 0), 55);
    RunFor(2);
    EXPECT_LT(car.Object().Position().z, 20) << run;
    EXPECT_GT(car.Object().Up().y, 0.8f) << run;
    car.Object().Destroy();
    RunFrames(1);
  }
}

TEST_F(Wheels, AGlancingCarSlidesOverTheSeamsOfAWall) {
  Floor();
  // 60 blocks set end to end, with a seam every 4 units that a sliding car must not catch on.
  for (int i = 0; i < 60; ++i) Block({float(i) * 4, 0.45f, 10}, {4, 0.9f, 0.4f});
  for (int run = 0; run < 20; ++run) {
    TestCar& car = TestCar::At({float(run) * 0.37f, 0, 4}, Euler(0, run % 2 ? 60 : 80, 0), 55);
    RunFor(1.5f);
    // Along the wall the car starts with 55 * sin(60 degrees), about 48, or 54 at 80 degrees.
    // About half may be lost to the impact and to friction.
    EXPECT_GT(car.body->Velocity().x, 25) << run;
    car.Object().Destroy();
    RunFrames(1);
  }
}

TEST_F(Wheels, TheSameDriveEndsInTheSamePlace) {
  const auto drive = [&] {
    // Both drives begin from a fresh engine, so nothing is left over from the first.
    Restart();
    Floor();
    for (int i = 0; i < 12; ++i) Crate({float(i % 3) - 1, 0.5f + float(i / 3), 20}).mass = 40;
    TestCar& car = TestCar::At({}, {}, 25);
    RunFor(3);
    return car.Object().Position();
  };
  // Compared exactly, with no tolerance, after the car has run into a stack of crates.
  EXPECT_EQ(drive(), drive());
}

}  // namespace
}  // namespace cs
