/*
 * Feeds raw key, touch and tilt events through InputFeed, lets the engine run frames, and reads
 * the outcome back through Input. Events fed between two frames show up at the next one, so the
 * number of frames run is part of what is checked.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace cs {
namespace {

using Controls = EngineTest;

TEST_F(Controls, ATapQuickerThanAFrameIsStillSeen) {
  InputFeed::SetKey(Key::Space, true);
  // Both releases arrive before any frame has run. The press must still show for one whole frame,
  // the release in the second, and the touch is gone by the third.
  InputFeed::SetKey(Key::Space, false);
  InputFeed::TouchDown(4, {10, 20});
  InputFeed::TouchUp(4, {12, 20});
  RunFrames(1);
  EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::WasPointerPressed() && Input::IsPointerHeld());
  RunFrames(1);
  EXPECT_TRUE(Input::WasReleased(Key::Space) && Input::WasPointerReleased() && !Input::IsPointerHeld());
  EXPECT_EQ(Input::Touches().at(0).delta, Vec2(2, 0));
  RunFrames(1);
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Controls, GoingToTheBackgroundLetsGoOfEverything) {
  InputFeed::SetKey(Key::W, true);
  InputFeed::TouchDown(0, {});
  RunFor(1);
  EXPECT_EQ(Input::Axis("Vertical"), 1);
  engine->SetPaused(true);
  // No key up or touch up is fed here, so the pause itself must have let go of both.
  engine->SetPaused(false);
  RunFor(1);
  EXPECT_EQ(Input::Axis("Vertical"), 0);
  EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(Controls, ATiltThatIsNotFiniteIsDropped) {
  InputFeed::Tilt({0.1f, -0.2f, -0.97f});
  for (const float bad : {NAN, INFINITY, -INFINITY}) {
    InputFeed::Tilt({bad, 0, -1});
    InputFeed::Tilt({0, 0, bad});
    RunFrames(1);
    // Neither bad reading may replace the last good one, not even in its finite components.
    EXPECT_EQ(Input::Acceleration(), Vec3(0.1f, -0.2f, -0.97f));
  }
}

}  // namespace
}  // namespace cs
