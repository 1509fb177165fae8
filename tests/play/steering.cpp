/*
 * Turns a point to aim at and a speed to hold into arrow keys, decided afresh each time WaitUntil
 * asks its condition. Follow moves an index along the line and takes its speed from the bends
 * ahead, while Chase goes for a moving target at top speed. Both try backing off first, and steer
 * and hold speed only when that isn't under way. Both let go of the keys once the wait ends,
 * whether it succeeded or ran out of time.
 */
#include "tests/play/steering.h"

namespace cs {

void Steering::Press(Key key, bool down) { m_keys.Set(key, down); }

void Steering::Release() { m_keys.ReleaseAll(); }

void Steering::SteerAt(Vec3 target) {
  const int side = SteerSide(m_player.TurnTo(target), m_player.YawRate(), deadAngle);
  Press(Key::Left, side < 0);
  Press(Key::Right, side > 0);
}

// From the wanted speed up to 3 m/s above it neither key is down and the car coasts, which keeps
// it from switching between gas and brake: for 11 m/s it speeds up below 11 and brakes above 14.
void Steering::Hold(float speed) {
  const float now = m_player.Speed();
  Press(Key::Up, now < speed);
  Press(Key::Down, now > speed + 3);
}

// Against a wall or a car, it backs off a moment with the wheel turned the other way, as a driver would.
bool Steering::Unsticks(float wanted, Vec3 target) {
  // Standing still counts as being stuck only while more than 2 m/s is wanted, so a pace that asks
  // for a stop doesn't set off the reversing.
  if (!m_backingOff.Update(m_player.FrameSeconds(), wanted > 2 && m_player.Speed() < 1)) return false;
  const float turn = m_player.TurnTo(target);
  Press(Key::Up, false);
  Press(Key::Down, true);
  Press(Key::Left, turn > 0);
  Press(Key::Right, turn < 0);
  return true;
}

testing::AssertionResult Steering::Follow(const std::vector<Vec3>& points, bool closed,
                                          const std::function<bool()>& done, float seconds, const Pace& pace) {
  if (points.empty()) return testing::AssertionFailure() << "no points to follow";
  const std::size_t count = points.size();
  // Past the end, a closed line wraps round and an open one repeats its last point, so looking
  // ahead by brakingPoints stays inside the vector.
  const auto at = [&](std::size_t i) { return points[closed ? i % count : std::min(i, count - 1)]; };
  // An open line is taken from its first point, wherever the car is; only a closed one starts at
  // the nearest.
  m_next = !closed ? 0
                   : std::size_t(std::ranges::min_element(points, {},
                                                          [&](Vec3 point) { return m_player.FlatDistanceTo(point); }) -
                                 points.begin());
  const testing::AssertionResult result = m_player.WaitUntil(
      [&] {
        if (done()) return true;
        while (m_player.FlatDistanceTo(at(m_next)) < lookAhead && (closed || m_next + 1 < count)) ++m_next;
        // How far the line bends away from the car's nose over the stretch ahead sets the speed.
        const Vec3 a = at(m_next);
        float bend = 0;
        for (std::size_t k = 0; k < brakingPoints; ++k)
          bend = std::max(bend, std::abs(m_player.TurnTo(at(m_next + k))));
        // With the default speeds, a bend of 30 degrees gives 20.5 m/s, halfway between 30 and 11,
        // and 60 degrees or more gives 11.
        const float cornering = std::lerp(topSpeed, bendSpeed, std::clamp(bend / 60.f, 0.f, 1.f));
        const std::optional<Vec3> quarry = closeTarget ? closeTarget() : std::nullopt;
        const float wanted = quarry ? topSpeed : pace ? pace(cornering) : cornering;
        if (Unsticks(wanted, quarry.value_or(a))) return false;
        SteerAt(quarry.value_or(a));
        Hold(wanted);
        return false;
      },
      seconds);
  Release();
  return result;
}

testing::AssertionResult Steering::Chase(const std::function<Vec3()>& target, const std::function<bool()>& done,
                                         float seconds) {
  const testing::AssertionResult result = m_player.WaitUntil(
      [&] {
        if (done()) return true;
        if (Unsticks(topSpeed, target())) return false;
        SteerAt(target());
        Hold(topSpeed);
        return false;
      },
      seconds);
  Release();
  return result;
}

}  // namespace cs
