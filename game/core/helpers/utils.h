#pragma once

#include <string>

#include "engine/math/curve.h"
#include "engine/math/shapes.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"

namespace cs {

class SceneObject;
template <class T>
struct Between;

/// Small helpers that the whole game leans on. Angles are degrees.
namespace Utils {

/// Logs a text, a number or a flag after the time.
void Log(const auto& value) { cs::Log::Info(Clock::Now(), " : ", value); }

/// In [0, max).
int nbRandom(int max);
bool nbRandomIf();
/// -1 or +1.
int nbRandomSens();
/// -1, +1 or 0.
int nbRandomSens3();

/// Switches the renderers of the children.
void rendererEnable(SceneObject& object, bool enabled);
/// Switches the renderers of the grandchildren.
void rendererLevel2Enable(SceneObject& object, bool enabled);
/// x at low quality, y at normal, z otherwise.
float QualityToV3(Vec3 values);
/// A GUI label with an outline `size` pixels wide, which `lowFps` leaves out.
void drawOutline(std::string_view style, std::string_view text, const Rect& rect, Color inner, Color outer, int size,
                 bool lowFps);

/// Turns each angle of `pos2` by 360 so that the way from `pos` is the short one, or the long one.
Vec3 normalizeAngle(Vec3 pos, Vec3 pos2, bool shortAngle);
/// Corrects by one turn at most.
float Angle180(float angle);
/// Within `end` of `start`.
bool IsInRange(float x, float start, float end);
/// One step towards the target; it jumps across zero at once.
float SmoothFollow(float current, float target, float step);

// These return the increment, not the new value.
float LerpFollowStep(float current, float target, float InverseSpeed, float maxSpeedFwd, float maxSpeedBack);
float LerpFollowStepChangeSign(float current, float target, float InverseSpeed, float maxSpeed, float maxSpeedChange);
float DividedFollowAngleStep(float current, float target, float InverseSpeed);
float DividedFollowStep(float current, float target, float InverseSpeed);

/// 1 when aligned, 0 from `offset` degrees apart.
float AngleTarget01(float current, float target, float offset);
/// Moves x and z only.
Vec3 SmoothVector(Vec3 current, Vec3 target, float InverseSpeed);

inline bool IntToBool(int value) { return value != 0; }
inline int BoolToInt(bool value) { return value ? 1 : 0; }
inline Vec2 V3ToV2(Vec3 v) { return {v.x, v.y}; }
/// |dx| + |dz|.
inline float DistanceFast(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }
/// The row's index in the mission table; 0 for an unknown id.
int MissionGetPosFromId(int id);

/// "1st", "2nd", "11th"; "0" for 0.
std::string NbToPos(int number);
/// "02:05".
std::string FormatSeconds(float seconds);
/// "1 234 567".
std::string FormatSpaceNumber(int number);

Gradient GradientFrom2Color(Color c1, Color c2);
Between<Color> RandomFrom2Color(Color c1, Color c2);
Color DarkFromColor(Color color, float coef);

}  // namespace Utils
}  // namespace cs
