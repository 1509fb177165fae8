/*
 * Follows the colour a marker shows as time runs, for one that warns from the start and for one
 * switched on and off by call. MakeMarker also keeps the renderer that Shown reads, so it has to
 * run before Shown.
 */
#include "engine/render/mesh_renderer.h"
#include "game/missions/markers/clignote.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

constexpr Color kWarn{1, 0, 0, 1};

class EndMarker : public EngineTest {
 protected:
  Clignote& MakeMarker(bool warning) {
    SceneObject& object = SceneObject::Create("EndMission");
    renderer = &object.Add<MeshRenderer>();
    auto& marker = object.Add<Clignote>();
    marker.isWarning = warning;
    marker.colorWarn = kWarn;
    return marker;
  }
  Color Shown() { return renderer->OwnMaterial().MainColor(); }

  MeshRenderer* renderer = nullptr;
};

// From a marker that warns at the start: its colour for 1 s, white for 0.6 s, its colour again, and so on.
TEST_F(EndMarker, BlinksItsColourForASecondAndWhiteForSixTenths) {
  MakeMarker(true);
  RunFrames(1);
  EXPECT_EQ(Shown(), kWarn);
  RunFor(0.8f);
  EXPECT_EQ(Shown(), kWarn);
  RunFor(0.4f);  // 1.2 s
  EXPECT_EQ(Shown(), kWhite);
  RunFor(0.6f);  // 1.8 s
  EXPECT_EQ(Shown(), kWarn);
  // One round takes 1.6 s, so 2.8 s is 1.2 s into the second round, past its coloured second.
  RunFor(1);  // 2.8 s
  EXPECT_EQ(Shown(), kWhite);
}

TEST_F(EndMarker, StaysWhiteUntilSwitchedOnAndAgainOnceSwitchedOff) {
  Clignote& marker = MakeMarker(false);
  RunFrames(1);
  RunFor(3);
  EXPECT_EQ(Shown(), kWhite);

  marker.setWarning(true);
  EXPECT_EQ(Shown(), kWarn);
  // The blink is timed from the switch, not from the marker's creation: 1.2 s after it falls in
  // the white part, 1.8 s in the next coloured one.
  RunFor(1.2f);
  EXPECT_EQ(Shown(), kWhite);
  RunFor(0.6f);
  EXPECT_EQ(Shown(), kWarn);

  marker.setWarning(false);
  EXPECT_EQ(Shown(), kWhite);
  EXPECT_FALSE(marker.isWarning);
  RunFor(5);
  EXPECT_EQ(Shown(), kWhite);
}

}  // namespace
}  // namespace cs
