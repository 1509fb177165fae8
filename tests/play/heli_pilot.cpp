#include "tests/play/heli_pilot.h"

#include <algorithm>

namespace cs {
namespace {

constexpr float kBrake = 2.5f;           // m/s² that the pilot counts on to stop
constexpr float kClimbGain = 0.6f;       // m/s of climb a metre off the height
constexpr float kClimb = 10, kSink = 5;  // m/s
constexpr float kRest = 0.5f;            // m/s
constexpr float kNear = 25;              // metres from a goal where the pilot is down at its height
constexpr float kDescent = 0.5f;         // metres of height a metre nearer
constexpr float kFaced = 4;              // degrees

}  // namespace

void HeliPilot::Action() {
  ReleaseKeys();
  m_player.Press(Key::Space);
}

bool HeliPilot::Rests() const { return m_player.Speed() < kRest; }

void HeliPilot::Steer(Vec3 goal, Vec3 goalVelocity, float speed, bool sink) {
  const Vec3 here = m_player.Position(), velocity = m_player.Velocity();
  const float heading = m_player.Heading() * kDegToRad;
  const Vec3 forward{std::sin(heading), 0, std::cos(heading)}, right{std::cos(heading), 0, -std::sin(heading)};
  const Vec3 to{goal.x - here.x, 0, goal.z - here.z};
  const float distance = Length(to);

  if (distance > turnFrom) {
    const float off = m_player.TurnTo(goal);
    m_keys.Set(Key::D, off > turnSlack);
    m_keys.Set(Key::A, off < -turnSlack);
  } else {
    m_keys.Set(Key::D, false);
    m_keys.Set(Key::A, false);
  }

  // The speed it can still brake from before the goal.
  // It keeps above trees and roofs until it is near, and glides down to the goal, not onto what stands before it.
  const float height = goal.y + std::clamp(kDescent * (distance - kNear), 0.f, clearance);
  float approach = std::min({speed, 0.5f * distance, std::sqrt(2 * kBrake * distance)});
  if (const float above = here.y - height; above > reach) approach = std::min(approach, kSink * distance / above);
  const Vec3 wanted = goalVelocity + (distance > 0.01f ? to * (approach / distance) : Vec3{});
  const Vec3 missing = wanted - Vec3(velocity.x, 0, velocity.z);
  const float ahead = Dot(missing, forward), aside = Dot(missing, right);
  m_keys.Set(Key::Up, ahead > speedSlack);
  m_keys.Set(Key::Down, ahead < -speedSlack);
  m_keys.Set(Key::Right, aside > speedSlack);
  m_keys.Set(Key::Left, aside < -speedSlack);

  const float climb = sink ? -kSink : std::clamp(kClimbGain * (height - here.y), -kSink, kClimb);
  m_keys.Set(Key::W, climb - velocity.y > 0.5f);
  m_keys.Set(Key::S, climb - velocity.y < -0.5f);
}

testing::AssertionResult HeliPilot::Report(testing::AssertionResult result, Vec3 goal) {
  ReleaseKeys();
  if (!result) {
    const Vec3 here = m_player.Position();
    result << " The helicopter was at (" << here.x << ", " << here.y << ", " << here.z << "), flying to (" << goal.x
           << ", " << goal.y << ", " << goal.z << ").";
  }
  return result;
}

testing::AssertionResult HeliPilot::TakeOff(float metres) {
  const Vec3 goal = m_player.Position() + Vec3(0, metres, 0);
  const auto up = [&] {
    Steer(goal, {}, 0);
    return m_player.Position().y > goal.y - reach;
  };
  testing::AssertionResult result = m_player.WaitUntil(up, 20);
  return Report(result, goal);
}

testing::AssertionResult HeliPilot::FlyTo(Vec3 point, const std::function<bool()>& until, float seconds) {
  return FlyThrough({point}, until, seconds);
}

testing::AssertionResult HeliPilot::FlyThrough(const std::vector<Vec3>& points, const std::function<bool()>& until,
                                               float seconds) {
  std::size_t next = 0;
  const auto arrived = [&] {
    if (until && until()) return true;
    const Vec3 here = m_player.Position();
    const bool last = next + 1 == points.size();
    const Vec3 goal = points[next];
    if (m_player.FlatDistanceTo(goal) < reach * (last ? 1.f : 1.5f) && std::abs(here.y - goal.y) < reach) {
      if (last) return m_player.Speed() < 2 * speedSlack;
      ++next;
    }
    // On the way through, it aims a little past the point so as not to brake for it.
    const Vec3 aim = last ? goal : goal + (goal - here) * 2.f;
    Steer(Vec3(aim.x, goal.y, aim.z), {}, cruise);
    return false;
  };
  testing::AssertionResult result = m_player.WaitUntil(arrived, seconds);
  return Report(result, points[next]);
}

void HeliPilot::Hover(Vec3 point, float seconds) {
  (void)m_player.WaitUntil(
      [&] {
        Steer(point, {}, cruise);
        return false;
      },
      seconds);
  ReleaseKeys();
}

testing::AssertionResult HeliPilot::Face(Vec3 point, float seconds) {
  // The turn stick alone, let go early so as not to swing past; the helicopter holds its height by itself.
  ReleaseKeys();
  const auto facing = [&] {
    const float off = m_player.TurnTo(point);
    if (std::abs(off) < kFaced) return true;
    m_keys.Set(Key::D, off > 0);
    m_keys.Set(Key::A, off < 0);
    return false;
  };
  testing::AssertionResult result = m_player.WaitUntil(facing, seconds);
  return Report(result, point);
}

testing::AssertionResult HeliPilot::HoverUntil(Vec3 point, const std::function<bool()>& until, float seconds) {
  const auto done = [&] {
    if (until()) return true;
    Steer(point, {}, cruise);
    return false;
  };
  testing::AssertionResult result = m_player.WaitUntil(done, seconds);
  return Report(result, point);
}

testing::AssertionResult HeliPilot::Land(Vec3 point, float seconds) {
  const Vec3 above = point + Vec3(0, 8, 0);
  if (m_player.Position().y < above.y) {
    testing::AssertionResult up = TakeOff(above.y - m_player.Position().y);
    if (!up) return up;
  }
  testing::AssertionResult over = FlyTo(Vec3(point.x, std::max(above.y, m_player.Position().y), point.z), {}, seconds);
  if (!over) return over;
  const auto down = [&] {
    Steer(point, {}, 4, true);
    return m_player.Position().y < point.y + 3 && Rests();
  };
  testing::AssertionResult landed = m_player.WaitUntil(down, seconds);
  if (landed) landed = m_player.WaitUntil([&] { return Rests(); }, 5);
  return Report(landed, point);
}

testing::AssertionResult HeliPilot::Follow(const std::function<Vec3()>& target, Vec3 offset,
                                           const std::function<bool()>& until, float seconds, bool sink) {
  Vec3 last = target();
  const float dt = m_player.FrameSeconds();
  Vec3 velocity{};
  const auto done = [&] {
    if (until()) return true;
    const Vec3 now = target();
    velocity = Lerp(velocity, (now - last) / dt, 0.2f);
    last = now;
    Steer(now + offset, Vec3(velocity.x, 0, velocity.z), cruise + Length(velocity), sink);
    return false;
  };
  testing::AssertionResult result = m_player.WaitUntil(done, seconds);
  return Report(result, last + offset);
}

}  // namespace cs
