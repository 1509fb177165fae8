#include "tests/play/road_driver.h"

#include "content/world/layout.h"

namespace cs {
namespace {

constexpr float kArrived = 8;        // metres
constexpr float kDriftBend = 5;      // degrees of the line ahead that call for a drift
constexpr float kStuckAfter = 2;     // seconds below walking pace
constexpr float kBackingUp = 1.5f;   // seconds
constexpr std::size_t kWindow = 12;  // points ahead that may be nearer

/// The direction of the line from the point at that index, over a few points.
Vec3 DirectionAt(const std::vector<Vec3>& points, std::size_t index, std::size_t span = 3) {
  const std::size_t last = std::min(points.size() - 1, index + span);
  if (last == index) return {};
  return Flat(points[last] - points[index]);
}

}  // namespace

float RoadDriver::AngleTo(Vec3 point) const {
  const Vec3 forward = Flat(m_player.VehicleObject()->Forward());
  return SignedAngle(forward, Flat(point - m_player.Position()), kUp);
}

float RoadDriver::SlipDegrees() const {
  const Vec3 velocity = Flat(m_player.Velocity());
  if (Length(velocity) < 2) return 0;
  return AngleBetween(Flat(m_player.VehicleObject()->Forward()), velocity) * kRadToDeg;
}

void RoadDriver::Steer(float angle) {
  // Pressed for a share of each tenth of a second, in proportion to the angle.
  const int frames = std::max(1, RoundToInt(0.1f / m_player.FrameSeconds()));
  const float share = std::min(1.f, std::abs(angle) / 15), phase = float(m_step++ % frames) / float(frames);
  m_keys.Set(Key::Right, angle > 0 && phase < share);
  m_keys.Set(Key::Left, angle < 0 && phase < share);
}

void RoadDriver::LetGo() {
  for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space}) m_keys.Set(key, false);
}

bool RoadDriver::Follow(const std::vector<Vec3>& points, float seconds, const std::function<bool()>& aside) {
  if (points.empty()) return true;
  std::size_t next = 0;
  BackingOff backingOff{kStuckAfter, kBackingUp};
  for (float time = 0; time < seconds; time += m_player.FrameSeconds()) {
    if (aside && !aside()) break;
    const Vec3 here = m_player.Position();
    // A point within the look-ahead is passed, and so is any before a nearer one.
    for (std::size_t i = next; i < std::min(points.size(), next + kWindow); ++i) {
      if (Distance(Flat(points[i]), Flat(here)) < Distance(Flat(points[next]), Flat(here))) next = i;
    }
    // A line that comes back on itself, such as laps of a circuit, passes its end before it gets there.
    if (next + kWindow >= points.size() && Distance(Flat(here), Flat(points.back())) < kArrived) {
      LetGo();
      return true;
    }
    const float lookAhead = 6 + 0.5f * m_player.Speed();
    while (next + 1 < points.size() && Distance(Flat(points[next]), Flat(here)) < lookAhead) ++next;
    const std::size_t aim = next;
    // Slower as the bend ahead sharpens.
    const std::size_t bendAt = std::min(points.size() - 1, aim + 3);
    const float bend = AngleBetween(DirectionAt(points, next), DirectionAt(points, bendAt)) * kRadToDeg;
    const float wanted = Lerp(topSpeed, bendSpeed, std::min(1.f, std::max(bend, std::abs(AngleTo(points[aim]))) / 60));

    if (backingOff.Update(m_player.FrameSeconds(), KmH() < 3)) {
      m_keys.Set(Key::Up, false);
      m_keys.Set(Key::Down, true);
      Steer(-AngleTo(points[aim]));
    } else {
      m_keys.Set(Key::Up, KmH() < wanted);
      m_keys.Set(Key::Down, KmH() > wanted + 10 && ForwardSpeed() > 2);
      Steer(AngleTo(points[aim]));
      if (drift) {
        if (bend > kDriftBend && KmH() > 40 && SlipDegrees() < 8 && m_handbrake <= 0) m_handbrake = 0.25f;
        m_handbrake -= m_player.FrameSeconds();
        m_keys.Set(Key::Space, m_handbrake > 0);
        if (bend > 10) m_keys.Set(Key::Up, true);
      }
    }
    m_player.RunFrame();
  }
  LetGo();
  return false;
}

bool RoadDriver::DriveTo(Vec3 destination, float seconds, const std::function<bool()>& aside) {
  std::vector<Vec3> route = world::Island().Route(m_player.Position(), destination, 2);
  route.push_back(destination);
  return Follow(route, seconds, aside);
}

}  // namespace cs
