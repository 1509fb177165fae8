/*
 * Turns a line of points or a moving target into arrow-key presses. `Drive` and `Chase` give
 * `WaitUntil` a condition that does the driving as a side effect, once a frame: it checks for the
 * end first, may then let `BackOff` take the keys, and otherwise calls `Steer` and `Throttle`.
 * Both, like `Stop`, release the keys before returning, on a timeout too.
 */
#include "tests/play/pilot.h"

#include <algorithm>

namespace cs {

void Pilot::Steer(Vec3 target) {
  const int side = SteerSide(m_player.TurnTo(target), m_player.YawRate(), steerSlack, steerLead);
  m_keys.Set(Key::Right, side > 0);
  m_keys.Set(Key::Left, side < 0);
}

// Leaves a gap of 3 m/s in which the car coasts, so gas and brake do not alternate. For a speed of
// 30 it holds Up at 28, neither key at 32, and Down at 34.
void Pilot::Throttle(float speed) {
  const float now = m_player.Speed();
  m_keys.Set(Key::Up, now < speed);
  m_keys.Set(Key::Down, now > speed + 3);
}

bool Pilot::BackOff() {
  // Pinned against something: back off a little and go again.
  if (!m_backingOff.Update(m_player.FrameSeconds(), m_player.Speed() < 1)) {
    // Ends the reverse; `Throttle` may press the same key again as the brake in this frame.
    m_keys.Set(Key::Down, false);
    return false;
  }
  m_keys.Set(Key::Up, false);
  m_keys.Set(Key::Left, false);
  m_keys.Set(Key::Right, false);
  m_keys.Set(Key::Down, true);
  return true;
}

testing::AssertionResult Pilot::Drive(const std::vector<Vec3>& points, float speed, float reach,
                                      const std::function<bool()>& until, float seconds) {
  std::size_t next = 0;
  m_backingOff.Reset();
  const auto arrived = [&] {
    if (until && until()) return true;
    const Vec3 here = m_player.Position();
    const auto flat = [&](Vec3 point) { return Length(Vec2(point.x - here.x, point.z - here.z)); };
    if (flat(points.back()) < reach) return true;
    // The nearest point a little way on, so that a wide line does not make the car circle back.
    if (backOffWhenPinned && BackOff()) return false;
    // The search starts at `next`, so progress never runs backwards, and it stops 15 points on, so
    // a later stretch passing close by is not mistaken for this one. From point 10 it looks no
    // further than 25.
    const std::size_t last = points.size() - 1, window = std::min(last, next + 15);
    for (std::size_t i = next; i <= window; ++i) {
      if (flat(points[i]) < flat(points[next])) next = i;
    }
    // With points 0, 5, 10 and 15 m away and a `lookAhead` of 12, this picks the one at 15; near
    // the end it settles for the last point.
    std::size_t aim = next;
    while (aim < last && flat(points[aim]) < lookAhead) ++aim;
    Steer(points[aim]);
    if (bendLookAhead > 0) {
      std::size_t bend = aim;
      while (bend < last && flat(points[bend]) < bendLookAhead) ++bend;
      // A bend of 45 degrees gives 0.5, so 95 and a `bendSpeed` of 22 make 58.5 m/s; beyond 90
      // degrees it gets no slower.
      const float turn = std::min(std::abs(m_player.TurnTo(points[bend])), 90.f) / 90;
      Throttle(Lerp(speed, bendSpeed, turn));
    } else {
      Throttle(speed);
    }
    return false;
  };
  testing::AssertionResult result = m_player.WaitUntil(arrived, seconds);
  ReleaseKeys();
  if (!result) {
    const Vec3 here = m_player.Position(), aim = points[next];
    result << " The car was at (" << here.x << ", " << here.z << "), aiming at point " << next << " of "
           << points.size() << ", (" << aim.x << ", " << aim.z << ").";
  }
  return result;
}

testing::AssertionResult Pilot::Chase(const std::function<std::optional<Vec3>()>& target, float speed,
                                      const std::function<bool()>& until, float seconds) {
  m_backingOff.Reset();
  testing::AssertionResult result = m_player.WaitUntil(
      [&] {
        // Called without the check for an empty function that `Drive` makes, so a condition must
        // be given.
        if (until()) return true;
        if (m_player.CanTap("Refill")) {
          ReleaseKeys();
          m_player.Tap("Refill");
          return false;
        }
        if (BackOff()) return false;
        const std::optional<Vec3> aim = target();
        if (!aim) {
          ReleaseKeys();
          return false;
        }
        Steer(*aim);
        Throttle(speed);
        return false;
      },
      seconds);
  ReleaseKeys();
  return result;
}

void Pilot::Stop() {
  // Down also reverses, so it has to be let go as soon as the car is nearly still.
  m_keys.Set(Key::Down, true);
  (void)m_player.WaitUntil([&] { return m_player.Speed() < 0.5f; }, 10);
  ReleaseKeys();
}

}  // namespace cs
