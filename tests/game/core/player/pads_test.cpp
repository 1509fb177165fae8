/*
 * Feeds made-up touches to the on-screen pads and checks where the knob goes and what value
 * results. A pad is given its fields first and then StartMe(), which derives the knob's size and
 * rest position from them. From then on UpdateMe() takes one touch at a time, and the touch's id
 * ties a finger to the pad.
 */
#include "game/core/player/pads/gui_pad.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

using Phase = Touch::Phase;

class Pads : public EngineTest {
 protected:
  static constexpr Rect kZone{100, 100, 200, 200};  // pixels, its centre at (200, 200)

  GuiPadXY& Stick(bool circle) {
    auto& stick = SceneObject::Create("Stick").Add<GuiPadXY>();
    stick.myGui = kZone;
    stick.isCircle = circle;
    stick.StartMe(200);
    return stick;
  }

  static Vec2 KnobCentre(const GuiPadXY& stick) { return stick.MobilePadRect.Center(); }
};

TEST_F(Pads, TheKnobFollowsTheFingerWithinItsCircleOrItsZoneAndComesHomeOnRelease) {
  struct Case {
    bool circle;
    Vec2 finger, knob;
  };
  const Case cases[] = {
      {true, {230, 240}, {230, 240}},   // inside the circle: under the finger
      {true, {400, 200}, {300, 200}},   // beyond it: on its rim, the zone's half height out
      {false, {400, 350}, {300, 300}},  // a square pad: clamped to the zone's corner
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << "finger " << one.finger.x << ", " << one.finger.y);
    GuiPadXY& stick = Stick(one.circle);
    EXPECT_EQ(stick.MobilePadRect.width, 50);  // a quarter of the size
    stick.UpdateMe({.id = 3, .phase = Phase::Began, .position = {200, 200}});
    // With a half height of 100 around (200, 200), a finger at 400 is drawn back to 300 on the
    // circle. The square pad limits each axis by itself, so (400, 350) ends at (300, 300).
    stick.UpdateMe({.id = 3, .phase = Phase::Moved, .position = one.finger});
    EXPECT_NEAR(KnobCentre(stick).x, one.knob.x, 1e-3f);
    EXPECT_NEAR(KnobCentre(stick).y, one.knob.y, 1e-3f);
    stick.UpdateMe({.id = 3, .phase = Phase::Ended, .position = one.finger});
    // Despite their names, these fields hold the corner of the knob's rect at rest, not its
    // middle.
    EXPECT_EQ(stick.MobilePadRect.x, stick.mobilePadXcenter);
    EXPECT_EQ(stick.MobilePadRect.y, stick.mobilePadYcenter);
  }
}

TEST_F(Pads, AnotherFingerNeitherMovesTheKnobNorLetsItGo) {
  GuiPadXY& stick = Stick(true);
  stick.UpdateMe({.id = 1, .phase = Phase::Began, .position = {250, 200}});
  // The second finger comes down outside the zone; neither its press nor its release may disturb
  // the first one's hold.
  stick.UpdateMe({.id = 2, .phase = Phase::Began, .position = {10, 10}});
  stick.UpdateMe({.id = 2, .phase = Phase::Ended, .position = {10, 10}});
  EXPECT_EQ(stick.status, Config::touchDown);
  EXPECT_NEAR(KnobCentre(stick).x, 250, 1e-3f);
  // 50 pixels from the centre over the half width of 100 gives 0.5.
  EXPECT_NEAR(stick.position.x, 0.5f, 1e-3f);
}

TEST_F(Pads, TheLeverStaysWhereItWasLeftAndIgnoresTouchesBelowItsZero) {
  auto& lever = SceneObject::Create("Lever").Add<GuiPadThrotle>();
  lever.VirtualTouchRect = {0, 0, 80, 300};
  lever.PositionY0 = 50;
  lever.SizeYTop = 200;
  lever.MobilePadRect = {0, 0, 80, 20};
  lever.StartMe();
  EXPECT_EQ(lever.mobilePadYcenter, 50);

  lever.UpdateMe({.id = 1, .phase = Phase::Began, .position = {40, 150}});
  // The travel is 200 above the zero at 50, so a finger at 150 stands for (150 - 50) / 200 = 0.5.
  EXPECT_EQ(lever.targetPosition.y, 0.5f);
  // The finger is still inside the touch rect here, yet the value holds at 0.5 instead of falling
  // to 0.
  lever.UpdateMe({.id = 1, .phase = Phase::Moved, .position = {40, 20}});  // below the zero
  EXPECT_EQ(lever.targetPosition.y, 0.5f);
  lever.UpdateMe({.id = 1, .phase = Phase::Ended, .position = {40, 20}});
  EXPECT_EQ(lever.targetPosition.y, 0.5f);

  // A value set from code moves the lever too: 50 + 1 * 200 = 250.
  lever.ThrottleCmdSet(1);
  EXPECT_EQ(lever.mobilePadYcenter, 250);
}

}  // namespace
}  // namespace cs
