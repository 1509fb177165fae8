/*
 * Pins the results of small arithmetic helpers, mostly at their edges: signs, zero crossings,
 * wrapped angles and directions that do not exist.
 */
#include <gtest/gtest.h>

#include "game/core/helpers/cos_sin_fast.h"
#include "game/core/helpers/param_2_point.h"
#include "game/core/helpers/utils.h"

namespace cs {
namespace {

TEST(Utils, PlacesTimesAndAmountsReadWell) {
  // 11, 13 and 112 take "th" despite their last digit, while 21 and 22 follow theirs.
  const std::pair<int, const char*> places[] = {{0, "0"},     {1, "1st"},   {4, "4th"},     {11, "11th"}, {13, "13th"},
                                                {21, "21st"}, {22, "22nd"}, {112, "112th"}, {-1, "-1th"}};
  for (const auto& [number, text] : places) EXPECT_EQ(Utils::NbToPos(number), text);
  // The fraction is cut, not rounded: 125 seconds are 2 minutes and 5. Minutes do not roll over
  // into hours.
  EXPECT_EQ(Utils::FormatSeconds(125.999f), "02:05");
  EXPECT_EQ(Utils::FormatSeconds(3600), "60:00");
  EXPECT_EQ(Utils::FormatSpaceNumber(-1500), "-1 500");
}

TEST(Utils, FollowStepsLandOnTheTargetAndTreatZeroSpecially) {
  EXPECT_EQ(Utils::SmoothFollow(0.5f, -2, 0.1f), -0.0001f);
  EXPECT_EQ(Utils::SmoothFollow(-0.5f, 2, 0.1f), 0);
  EXPECT_EQ(Utils::SmoothFollow(1, 1.05f, 0.1f), 1.05f);
  EXPECT_EQ(Utils::LerpFollowStep(-3, 1, 1, 10, 10), 2);
  EXPECT_EQ(Utils::LerpFollowStep(3, 1, 0.5f, 1, 10), -2);
  EXPECT_EQ(Utils::LerpFollowStepChangeSign(-3, 3, 1, 10, 0.5f), 0.5f);
  // From 350 to 10 is 20 degrees through zero; halved, that is a step of 10, not a new angle.
  EXPECT_EQ(Utils::DividedFollowAngleStep(350, 10, 2), 10);
}

TEST(CosSinFast, WrapsAnyAngleIntoItsTable) {
  CosSinFast::InitTab();
  // A full turn added to -1e-9 rounds in float to the full turn itself, the very end of the table.
  for (const float angle : {-1e-9f, -2.f, 0.f, 1.f, 6.283185f, 100.f}) {
    EXPECT_NEAR(CosSinFast::Sine(angle), std::sin(angle), 0.007) << angle;
    EXPECT_NEAR(CosSinFast::Cose(angle), std::cos(angle), 0.007) << angle;
  }
}

TEST(Param2Point, GivesTheTurnAndTheDipTowardsAPoint) {
  struct Case {
    Vec3 target;
    float heading, turn, dip;
  };
  // Up counts as a negative dip, and 0 less a heading of 350 wraps to 10. A point straight
  // overhead has no bearing and gives zeros.
  for (const Case& one : {Case{{0, 0, -5}, 0, 180, 0}, Case{{-5, -5, 0}, 0, -90, 45}, Case{{0, 5, 5}, 350, 10, -45},
                          Case{{0, 9, 0}, 90, 0, 0}}) {
    Param2Point way;
    way.calculParam({}, one.target, one.heading);
    EXPECT_NEAR(way.angleXZ, one.turn, 1e-3);
    EXPECT_NEAR(way.angleXY, one.dip, 1e-3);
  }
}

}  // namespace
}  // namespace cs
