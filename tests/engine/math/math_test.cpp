/*
 * Pins down the conventions of the maths and text helpers by worked values: handedness, angle
 * ranges, rounding, clamping and number formats. The cases are independent, need no engine and sit
 * mostly at edges.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/format.h"

namespace cs {
namespace {

TEST(Math, RotationsAreLeftHandedAndReadBackInOneTurn) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6);
  // Angles read back within 0 to 360: -20 becomes 340 and -100 becomes 260.
  EXPECT_LT(Distance(ToEuler(Euler(-20, -100, 35)), {340, 260, 35}), 1e-3);
  // At a pitch of 90, yaw and roll turn about the same line. The whole turn is read back as yaw,
  // with roll 0.
  EXPECT_LT(Distance(ToEuler(Euler(90, 30, 0)), {90, 30, 0}), 1e-3);
  // kUp has no level heading, and -kForward is opposite to kForward, so their cross product is
  // zero and gives no axis.
  for (const Vec3& ahead : {Vec3(3, 1, -2), kUp, -kForward}) {
    EXPECT_LT(AngleBetween(LookRotation(ahead) * kForward, ahead), 0.01);
    EXPECT_LT(AngleBetween(RotationBetween(kForward, ahead) * kForward, ahead), 0.01);
  }
}

TEST(Math, RoundingIsHalfToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(FloorToInt(1e20f), INT32_MAX);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
}

TEST(Math, CurvesHoldTheirEnds) {
  const Curve curve = Curve::Linear({{0, 1}, {2, 3}, {3, 0}});
  // Between keys the value is interpolated: at 2.5, halfway from 3 down to 0, it is 1.5. Outside
  // them the nearest end holds.
  for (const Vec2& point : {Vec2(-1, 1), Vec2(0.5f, 1.5f), Vec2(2.5f, 1.5f), Vec2(9, 0)}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y);
  }
}

TEST(Format, NumbersReadAsThePlayerExpects) {
  // Text rounds a half away from zero here, unlike RoundToInt, which gives 2 for 2.5.
  EXPECT_EQ(FormatFixed(2.5), "3");
  // What rounds to zero loses its minus sign.
  EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
  EXPECT_EQ(FormatGrouped(-1234567, " "), "-1 234 567");
  EXPECT_EQ(FormatPadded(-5), "-05");
  EXPECT_EQ(Concat("x", 0.1f, ' ', 10.f, true), "x0.1 10True");
  EXPECT_EQ(ParseFloat(" 1.5 "), 1.5f);
  for (const char* bad : {"", " ", "1x", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace cs
