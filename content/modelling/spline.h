#pragma once

#include <vector>

#include "engine/math/math.h"

namespace cs {

/// A smooth line through points (centripetal Catmull-Rom), addressed in metres from its start. Distances wrap round a
/// closed line and stop at the ends of an open one.
class Spline {
 public:
  enum class Ends { Open, Closed };
  struct Nearest {
    float along = 0;  // metres from the start
    Vec3 point{};
    float distance = kInfinity;
  };

  Spline() = default;
  /// Takes at least two points, with no two neighbours alike. A closed line does not repeat its first.
  explicit Spline(const std::vector<Vec3>& points, Ends ends = Ends::Open);

  float Length() const { return m_samples.empty() ? 0 : m_samples.back().along; }
  bool IsClosed() const { return m_closed; }

  Vec3 PointAt(float along) const;
  /// A unit vector.
  Vec3 TangentAt(float along) const;
  /// Level, and square to the line.
  Vec3 RightAt(float along) const;
  /// On the line, with +Z along it.
  Pose PoseAt(float along) const;
  /// One over the radius of the bend as seen from above; positive to the right.
  float CurvatureAt(float along) const;

  /// Ignores heights: `distance` is measured on the map.
  Nearest NearestOnMap(Vec3 point) const;
  /// Evenly spaced distances about `spacing` apart, from 0 to Length() inclusive.
  std::vector<float> Stations(float spacing) const;

 private:
  struct Sample {
    Vec3 point{};
    Vec3 tangent{};
    float along = 0;
  };

  void AddSpan(Vec3 before, Vec3 from, Vec3 to, Vec3 after);
  Sample SampleAt(float along) const;
  Nearest FindNearest(Vec3 point, Vec3 axisWeights) const;

  std::vector<Sample> m_samples;
  bool m_closed = false;
};

}  // namespace cs
