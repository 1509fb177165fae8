/*
 * Gathers stateless helpers for random picks, angles, smoothing and text. The follow functions
 * come in two kinds: SmoothFollow and SmoothVector return the new value, whereas those named Step
 * return an increment that the caller must add. Quality and mission lookups read the shared
 * Config.
 */
#include "game/core/helpers/utils.h"

#include "engine/math/random.h"
#include "engine/render/particles.h"
#include "game/core/config.h"

namespace cs {
namespace {

constexpr float kCloseEnough = 0.001f;

bool OnOppositeSides(float a, float b) { return Sign(a) != Sign(b); }

// Signs are ignored: -5 and 4 are 1 apart, and -5 and 5 are 0 apart.
float MagnitudeGap(float current, float target) { return std::abs(std::abs(current) - std::abs(target)); }

/// A step of at most `length` that lands on the target instead of passing it.
float StepTowards(float current, float target, float length) {
  if (Approximately(current, target)) return 0;
  return current < target ? std::min(length, target - current) : std::max(-length, target - current);
}

}  // namespace

int Utils::nbRandom(int max) { return Random::Shared().Int(0, max); }
bool Utils::nbRandomIf() { return nbRandom(2) != 0; }
int Utils::nbRandomSens() { return nbRandomIf() ? 1 : -1; }

int Utils::nbRandomSens3() {
  constexpr int kSenses[] = {-1, 1, 0};
  return kSenses[nbRandom(3)];
}

float Utils::QualityToV3(Vec3 values) {
  if (Config::Quality == Config::qualityLow) return values.x;
  return Config::Quality == Config::qualityNormal ? values.y : values.z;
}

Vec3 Utils::normalizeAngle(Vec3 pos, Vec3 pos2, bool shortAngle) {
  for (int axis = 0; axis < 3; ++axis) {
    const float gap = pos2[axis] - pos[axis];
    // From 350 to 10 the gap is -340, so the target becomes 370 and the way is 20.
    if (shortAngle && std::abs(gap) > 180) pos2[axis] += gap < 0 ? 360 : -360;
    if (!shortAngle && std::abs(gap) < 180 && gap != 0) pos2[axis] += 360;
  }
  return pos2;
}

float Utils::Angle180(float angle) { return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle; }

bool Utils::IsInRange(float x, float start, float end) { return x >= start - end && x <= start + end; }

float Utils::SmoothFollow(float current, float target, float step) {
  // From 5 towards -3 this gives -0.0001, which already has the target's sign, so the next call
  // can step on from there.
  if (OnOppositeSides(current, target)) return current < 0 ? 0 : -0.0001f;
  return MoveTowards(current, target, step);
}

float Utils::LerpFollowStep(float current, float target, float InverseSpeed, float maxSpeedFwd, float maxSpeedBack) {
  const float limit = current < target ? maxSpeedFwd : maxSpeedBack;
  // A larger InverseSpeed means a slower approach. From 10 to 20 with InverseSpeed 5 the step is
  // 2, or 1.5 if maxSpeedFwd is 1.5.
  return StepTowards(current, target, std::min(MagnitudeGap(current, target) / InverseSpeed, limit));
}

float Utils::LerpFollowStepChangeSign(float current, float target, float InverseSpeed, float maxSpeed,
                                      float maxSpeedChange) {
  // MagnitudeGap would shrink or cancel the step between opposite signs, so a crossing moves by up
  // to maxSpeedChange instead. A target of zero needs no such care, as the gap is then the full
  // distance.
  if (!Approximately(target, 0) && OnOppositeSides(current, target))
    return StepTowards(current, target, maxSpeedChange);
  return LerpFollowStep(current, target, InverseSpeed, maxSpeed, maxSpeed);
}

float Utils::DividedFollowAngleStep(float current, float target, float InverseSpeed) {
  // Following the wrapped difference from 0 takes the short way: 350 to 10 is a gap of 20, not
  // -340.
  return DividedFollowStep(0, DeltaAngle(current, target), InverseSpeed);
}

float Utils::DividedFollowStep(float current, float target, float InverseSpeed) {
  // Each step is a share of what remains, so the gap shrinks without quite closing; below 0.001 it
  // counts as closed.
  return std::abs(target - current) >= kCloseEnough ? (target - current) / InverseSpeed : 0;
}

float Utils::AngleTarget01(float current, float target, float offset) {
  const float share = std::abs(DeltaAngle(current, target)) / offset;
  // With an offset of zero, aligned angles give 0/0, which fails the comparison and yields 1; any
  // other gap yields 0.
  return share >= 0 ? 1 - std::min(share, 1.f) : 1;
}

Vec3 Utils::SmoothVector(Vec3 current, Vec3 target, float InverseSpeed) {
  return current + Vec3(DividedFollowStep(current.x, target.x, InverseSpeed), 0,
                        DividedFollowStep(current.z, target.z, InverseSpeed));
}

int Utils::MissionGetPosFromId(int id) {
  const auto& rows = Config::AllMissions;
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const OneMission& one) { return one.Id == id; });
  // An unknown id cannot be told from the first row, which is also 0.
  return row == rows.end() ? 0 : int(row - rows.begin());
}

std::string Utils::NbToPos(int number) {
  if (number == 0) return "0";
  constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
  const int lastDigit = number % 10;
  // Looks at the tens digit, so 11, 12 and 113 take "th" while 21 takes "st".
  const bool isTeen = number / 10 % 10 == 1;
  return Concat(number, kEndings[!isTeen && lastDigit >= 1 && lastDigit <= 3 ? lastDigit : 0]);
}

std::string Utils::FormatSeconds(float seconds) {
  // 125.5 seconds make 12550 hundredths: 2 whole minutes, then 550 left, which is 5 seconds.
  // Minutes are not wrapped into hours.
  const int hundredths = TruncateToInt(seconds * 100);
  return FormatPadded(hundredths / 6000) + ":" + FormatPadded(hundredths % 6000 / 100);
}

std::string Utils::FormatSpaceNumber(int number) { return FormatGrouped(number, " "); }

Gradient Utils::GradientFrom2Color(Color c1, Color c2) { return {{{0.6f, c1}, {1, c2}}, {{0, 1}, {1, 1}}}; }

Between<Color> Utils::RandomFrom2Color(Color c1, Color c2) { return {c1, c2}; }

Color Utils::DarkFromColor(Color color, float coef) {
  // The result is opaque whatever the alpha of `color`.
  return {Clamp01(color.r * coef), Clamp01(color.g * coef), Clamp01(color.b * coef), 1};
}

}  // namespace cs
