/*
 * Hangs a magnet, a bucket and a ladder from an anchor 200 m up and checks that they hold together
 * while the anchor flies fast. FlyWith puts FastFlight on the anchor, runs the flight frame by
 * frame and returns the longest reach, which the tests compare with the length of the tool. The
 * fixture sets Config::Step for play and puts it back afterwards, since that value is shared
 * beyond the test.
 */
#include "content/kinds/helicopter/heli_actors.h"
#include "engine/physics/physics.h"
#include "game/core/config.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/actors/bucket.h"
#include "game/missions/actors/ladder.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

/// Moves the helicopter's anchor like a helicopter at full speed: it speeds up, turns, brakes and stops.
struct FastFlight : Component {
  float time = 0, speed = 0;
  void OnPhysicsStep() override {
    time += Clock::Delta();
    // Speed climbs by 12 a second, so 50 is reached after about 4.2 s. Braking starts at 12 s and
    // ends near 16.2 s, which leaves almost 4 s of a 20 s flight for the load to settle.
    speed = MoveTowards(speed, time < 12 ? 50 : 0, 12 * Clock::Delta());
    // The turn grows with the speed, up to 15 a second at 50, so the load is pulled sideways as
    // well as back.
    Object().Rotate({0, speed * 0.3f * Clock::Delta(), 0});
    Object().Translate(kForward * speed * Clock::Delta());
  }
};

class HangingTools : public EngineTest {
 protected:
  HangingTools() {
    Config::Step = Config::stepInGame;
    heli_actors::KeepRopesOffThePlayer();
    anchor = SceneObject::Create("PlayerLadder", {0, 200, 0});
  }
  ~HangingTools() override { Config::Step = Config::stepRotation; }

  /// Flies for 20 s and returns the longest distance from the anchor to `foot`, failing on a spin or a stretch.
  float FlyWith(SceneObject& foot) {
    anchor->Add<FastFlight>();
    float longest = 0;
    for (int i = 0; i < 1000; ++i) {
      RunFrames(1);
      // This must be checked on its own: std::max keeps its first argument when the second is not
      // a number, so a broken position would not show in the result.
      EXPECT_TRUE(IsFinite(foot.Position()));
      longest = std::max(longest, Distance(anchor->Position(), foot.Position()));
    }
    return longest;
  }

  Ref<SceneObject> anchor;
};

TEST_F(HangingTools, AMagnetWithItsLoadHangsWithoutStretching) {
  Aimant& magnet = heli_actors::AddMagnetOnChain(SceneObject::Create("Piece"), anchor);
  SceneObject& wreck = SceneObject::Create("Wreck", magnet.Object().Position() - kUp * 1.5f);
  wreck.SetLayer(11).SetTag("Aimant");
  wreck.Add<BoxCollider>(Vec3(1.8f, 1.2f, 4.3f));
  wreck.Add<Body>().mass = 80;
  Ref<CanMagnet> load = wreck.Add<CanMagnet>();
  RunFrames(2);
  magnet.AttachObject(load);
  EXPECT_TRUE(load->isConnect);

  EXPECT_LT(FlyWith(wreck), 8.5f) << "ten links of half a metre, the magnet and the load";
  // Measured when the flight is over and the anchor has stood still for a while, so a spin that
  // does not die down fails here.
  EXPECT_LT(Length(wreck.Get<Body>()->AngularVelocity()), 6);

  magnet.DettachObj();
  EXPECT_FALSE(load->isConnect);
  magnet.AttachObject(load);
  EXPECT_FALSE(load->isConnect) << "locked for a second after the drop";
}

TEST_F(HangingTools, ALoadThatRollsOverCountsOnceAndOnlyWhileNotHeld) {
  // The score is static, so an earlier test may have left a count in it.
  Config::currentScore3 = 0;
  const auto load = [](const char* name, Vec3 degrees) {
    SceneObject& object = SceneObject::Create(name, {0, 0, 0}, Euler(degrees));
    Ref<CanMagnet> magnet = object.Add<CanMagnet>();
    magnet->canFlip = true;
    return magnet;
  };
  // The roll of 100 degrees is past the limit of 80, and the heading of 30 shows that the way a
  // load faces does not matter.
  const Ref<CanMagnet> onItsSide = load("OnItsSide", {0, 30, 100});
  const Ref<CanMagnet> tilted = load("Tilted", {0, 0, 70});
  const Ref<CanMagnet> held = load("Held", {0, 0, 180});
  held->isConnect = true;
  RunFrames(3);
  EXPECT_TRUE(onItsSide->isFlip);
  EXPECT_FALSE(tilted->isFlip) << "up to 80 degrees is still upright";
  EXPECT_FALSE(held->isFlip) << "on the magnet";
  EXPECT_EQ(Config::currentScore3, 1);

  onItsSide->Object().SetRotation(Euler(0, 30, 0));
  RunFrames(2);
  // 260 degrees is 100 the other way, so the load is over again, but it has been counted already.
  onItsSide->Object().SetRotation(Euler(0, 30, 260));
  RunFrames(2);
  EXPECT_EQ(Config::currentScore3, 1) << "once for each load";
}

TEST_F(HangingTools, ABucketSwingsSteadily) {
  Bucket& bucket = heli_actors::AddBucketOnChain(SceneObject::Create("Piece"), anchor);
  EXPECT_LT(FlyWith(bucket.Object()), 7.5f);
  EXPECT_LT(Length(bucket.Get<Body>()->AngularVelocity()), 6);
}

TEST_F(HangingTools, TheLadderPaysOutNineOrTenRungsAndHangsUnderAFastFlight) {
  Ladder& ladder = heli_actors::AddLadder(SceneObject::Create("Piece"), anchor);
  RunFrames(2);
  ladder.ExtandRope();
  RunFor(30);
  EXPECT_TRUE(ladder.isLadderReady);
  EXPECT_GE(ladder.Segments(), 9);
  EXPECT_LE(ladder.Segments(), 10);

  const float full = float(ladder.Segments()) * ladder.HeightLadder;
  // The front of allLadder is the lowest rung, so its distance from the anchor measures the whole
  // ladder, with 1 m to spare.
  EXPECT_LT(FlyWith(*ladder.allLadder.front()), full + 1) << "the lowest rung stays on its ladder";

  ladder.RetractRope();
  RunFor(60);
  EXPECT_EQ(ladder.Segments(), 1);
}

}  // namespace
}  // namespace cs
