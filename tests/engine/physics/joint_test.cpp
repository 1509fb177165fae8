/*
 * Hangs bodies on joints, lets them settle or move, and checks where they end up. A joint sits on
 * the object of the body that it holds; if no connected body is set, it ties that body to the
 * world. The chain test links many bodies in a row and drives its top in each step.
 */
#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_test.h"

namespace cs {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, AHingeSwingsToItsLimit) {
  Body& flap = Crate({0, 0, 1}, {1, 0.1f, 2});
  auto& hinge = flap.Object().Add<HingeJoint>();
  // In the flap's own space, so the hinge lies at the world's origin and the centre of the flap
  // stays 1 away from it.
  hinge.anchor = {0, 0, -1};
  hinge.useLimits = true;
  hinge.minAngle = -10;
  hinge.maxAngle = 40;
  RunFor(3);
  // Gravity turns the flap downwards, which is a positive pitch, so it comes to rest at maxAngle.
  EXPECT_NEAR(flap.Object().EulerAngles().x, 40, 1);
  EXPECT_NEAR(Length(flap.Object().Position()), 1, 0.02f);
}

TEST_F(Joints, ASpringSagsByWeightOverStiffness) {
  Body& weight = Crate({});
  weight.mass = 10;
  weight.Object().Add<ConfigurableJoint>().y = {ConfigurableJoint::Freedom::Motion::Free, 0, 500, 30};
  RunFor(4);
  // 10 * 9.81 / 500 = 0.196.
  EXPECT_NEAR(weight.Object().Position().y, -0.196f, 0.02f);
}

TEST_F(Joints, AChainCarriesALoadUnderAFastHelicopter) {
  constexpr int kLinks = 10;
  constexpr float kLinkLength = 0.5f;
  for (const float loadMass : {8.f, 80.f}) {
    Body& top = Crate({0, 100, 0}, Vec3(0.1f));
    top.kinematic = true;
    Body* last = &top;
    for (int i = 0; i < kLinks; ++i) {
      Body& link = Crate({0, 100 - (i + 0.5f) * kLinkLength, 0}, {0.1f, kLinkLength, 0.1f});
      link.drag = 0.2f;
      auto& hinge = link.Object().Add<HingeJoint>();
      hinge.anchor = {0, kLinkLength / 2, 0};
      // The axes alternate so that the chain can bend both sideways and lengthwise.
      hinge.axis = i % 2 ? kRight : kForward;
      // Hangs the link on the one before it and makes it the holder of the next in one go.
      hinge.connectedBody = *std::exchange(last, &link);
    }
    Body& load = Crate(last->Object().Position() - kUp, {1.8f, 1.2f, 4.3f});
    load.mass = loadMass;
    auto& magnet = load.Object().Add<FixedJoint>();
    magnet.connectedBody = *last;

    float time = 0, speed = 0, longest = 0, fastestSpin = 0;
    top.Object().Add<EachStep>([&] {
      time += Clock::Delta();
      // Speeds up by 12 a second to 50, holds it until 12 s have gone, then brakes and stands
      // still before the 20 s are over.
      speed = MoveTowards(speed, time < 12 ? 50 : 0, 12 * Clock::Delta());
      longest = std::max(longest, Distance(top.Object().Position(), load.Object().Position()));
      fastestSpin = std::max(fastestSpin, Length(load.AngularVelocity()));
      top.Object().Rotate({0, speed * 0.3f * Clock::Delta(), 0});
      top.Object().Translate(kForward * speed * Clock::Delta());
    });
    RunFor(20);
    // At rest the load's centre hangs 4.75 + 1 = 5.75 below the top, so this allows a stretch of
    // about 0.35.
    EXPECT_LT(longest, 6.1f) << loadMass;
    EXPECT_LT(fastestSpin, 6) << loadMass;

    top.Object().Translate({500, 0, 0});
    RunFor(1);
    EXPECT_LT(Length(load.Velocity()), 15) << "a jump takes the chain along";
    magnet.Remove();
    RunFor(3);
    // The step function still measures. Once the magnet is gone the load falls some 44 units in 3
    // s, which shows that it was really let go.
    EXPECT_GT(longest, 20);
    // The step function refers to local variables of this pass, so its object has to go before
    // they do.
    top.Object().Destroy();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace cs
