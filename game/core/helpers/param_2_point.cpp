/*
 * Splits the way between two points into bearing, pitch and distances.
 */
#include "game/core/helpers/param_2_point.h"

#include "game/core/helpers/utils.h"

namespace cs {

void Param2Point::calculParam(Vec3 p1, Vec3 p2, float initAngle) {
  vDiff = p2 - p1;
  distanceXZ = Length(Flat(vDiff));
  distanceY = vDiff.y;
  // Straight above or below there is no bearing, and the division below would fail.
  if (distanceXZ == 0) {
    angleXZ = angleXY = 0;
    return;
  }
  angleXZ = Utils::Angle180(Repeat(HeadingOf(vDiff), 360) - initAngle);
  angleXY = std::atan(distanceY / distanceXZ) * -kRadToDeg;
}

}  // namespace cs
