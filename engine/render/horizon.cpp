/*
 * Tells whether a box is hidden behind terrain, using the steepest slope seen from the eye along
 * 256 bearings. The constructor stores a running maximum per ring, so Hides needs only one ring to
 * cover all the nearer ground. Doubtful cases count as visible.
 */
#include "engine/render/horizon.h"

#include <array>

#include "engine/render/terrain.h"

namespace cs {
namespace {

constexpr float kFarthestHill = 480;  // metres
/// Far ground is drawn a little low, and a gap may open between two bearings.
constexpr float kSlopeMargin = 0.018f;

}  // namespace

Horizon::Horizon(const Terrain& terrain, Vec3 eye, float range) : m_eye(eye) {
  // Leaves m_rings at 0, so nothing is hidden when there is no ground or the eye is below it.
  if (!terrain.data || terrain.HeightAt(eye) > eye.y) return;
  const TerrainData& data = *terrain.data;
  const Vec3 from = eye - terrain.Object().Position();
  m_rings = FloorToInt(std::min(range, kFarthestHill) / kRingSpacing);
  m_slopes.resize(std::size_t(m_rings) * kBearings);
  // Ring by ring, as the bearings of a ring read nearby heights.
  std::array<Vec3, kBearings> directions;
  std::array<float, kBearings> steepest;
  for (int bearing = 0; bearing < kBearings; ++bearing) {
    const float angle = float(bearing) / kBearings * kTwoPi;
    directions[bearing] = {std::sin(angle), 0, std::cos(angle)};
    steepest[bearing] = -kInfinity;
  }
  for (int ring = 0; ring < m_rings; ++ring) {
    const float distance = float(ring + 1) * kRingSpacing;
    for (int bearing = 0; bearing < kBearings; ++bearing) {
      const Vec3 at = from + directions[bearing] * distance;
      if (std::min(at.x, at.z) >= 0 && std::max(at.x, at.z) <= data.size) {
        steepest[bearing] = std::max(steepest[bearing], (data.HeightAt(at.x, at.z) - from.y) / distance - kSlopeMargin);
      }
      m_slopes[ring * kBearings + bearing] = steepest[bearing];
    }
  }
}

bool Horizon::Hides(const Bounds& box) const {
  const Vec3 toCenter = Flat(box.Center() - m_eye);
  const float distance = Length(toCenter), radius = Length(Flat(box.Size())) / 2;
  if (!(distance > 2 * radius)) return false;
  // Takes the last ring not beyond the box's near edge: at 100 metres that is index 5, at 96
  // metres.
  const int ring = std::min(int(std::min(distance - radius, kFarthestHill) / kRingSpacing), m_rings) - 1;
  if (ring < 0) return false;

  const float rise = box.max.y - m_eye.y;
  // The steepest view of the top is over the near edge if it is above the eye, over the far edge
  // if below.
  const float slope = rise / (rise > 0 ? distance - radius : distance + radius);
  constexpr float kPerRadian = kBearings / kTwoPi;
  // Adding a full turn keeps the index positive, so the cast rounds down and % wraps properly.
  const float middle = std::atan2(toCenter.x, toCenter.z) * kPerRadian + kBearings;
  const float spread = radius / (distance - radius) * kPerRadian;
  for (int bearing = int(middle - spread); bearing <= int(middle + spread) + 1; ++bearing) {
    if (slope > m_slopes[ring * kBearings + bearing % kBearings]) return false;
  }
  return true;
}

}  // namespace cs
