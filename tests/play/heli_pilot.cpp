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

// The gentle stick. How fast each stick builds while its key is held and sinks back once it is let go, a second, and
// how hard a whole stick pushes, as a pilot comes to feel them.
constexpr float kForwardBuilds = 1, kStrafeBuilds = 5, kClimbBuilds = 2, kSinksBack = 2;
constexpr float kStrafePush = 18, kClimbPush = 15;  // m/s²
constexpr float kGentleSwing = 20;                  // degrees a second of turn
constexpr float kSwingPerDegree = 1;                // degrees a second of turn for a degree off the aim
constexpr float kSwingSlack = 2;                    // degrees a second
constexpr float kGentleClimb = 3, kGentleSink = 3;  // m/s
constexpr float kClimbPerMetre = 0.6f;              // m/s of climb a metre off the height
constexpr float kClosingPerMetre = 0.8f;            // m/s of closing speed a metre off the goal
constexpr float kHeadOnMoving = 2;                  // m/s: a goal faster than this sets the nose along its way
constexpr float kLook = 0.02f;                      // seconds between looks, and so the shortest press

/// A stick after a frame of its key: -1, 0 or 1.
float Felt(float stick, int key, float builds, float dt) {
  if (key == 0) return MoveTowards(stick, 0, kSinksBack * dt);
  return std::clamp(stick + float(key) * builds * dt, -1.f, 1.f);
}

/// What a stick that stands over still adds to the speed once its key is let go and it sinks back.
float StillToCome(float stick, float push) { return push * stick * std::abs(stick) / (2 * kSinksBack); }

}  // namespace

testing::AssertionResult HeliPilot::Shadow(const std::function<Goal()>& goal, const std::function<bool()>& until,
                                           float seconds) {
  ReleaseKeys();
  m_feel = {.velocity = Flat(m_player.Velocity())};
  Vec3 last = m_player.Position();
  const auto done = [&] {
    if (until()) return true;
    const Goal now = goal();
    last = now.point;
    SteerGently(now.point, now.velocity);
    return false;
  };
  testing::AssertionResult result = m_player.WaitUntil(done, seconds);
  return Report(result, last);
}

testing::AssertionResult HeliPilot::Shadow(const std::function<Vec3()>& point, const std::function<bool()>& until,
                                           float seconds) {
  Vec3 last = point(), velocity{};
  const float dt = m_player.FrameSeconds();
  return Shadow(
      [&] {
        const Vec3 now = point();
        velocity = Lerp(velocity, (now - last) / dt, 0.1f);
        last = now;
        return Goal{now, velocity};
      },
      until, seconds);
}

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

void HeliPilot::SteerGently(Vec3 goal, Vec3 goalVelocity) {
  const float dt = m_player.FrameSeconds();
  const Vec3 here = m_player.Position(), velocity = m_player.Velocity();
  const Vec3 to = Flat(goal - here);
  const float distance = Length(to);

  // The velocity it wants: the goal's, and a closing speed that it can still ease off before the goal; the stick
  // moves towards it a little at a time.
  const float closing = std::min({cruise, kClosingPerMetre * distance, std::sqrt(2 * gentleness * distance)});
  const Vec3 wanted = Flat(goalVelocity) + (distance > 0.01f ? to * (closing / distance) : Vec3{});
  m_feel.velocity += ClampLength(wanted - m_feel.velocity, gentleness * dt);

  // The keys change only as often as a player looks again, and each stick builds or sinks back meanwhile.
  if ((m_feel.look -= dt) <= 0) {
    m_feel.look += kLook;
    ChooseKeys(goal, goalVelocity, m_feel.velocity - Flat(velocity));
  }
  const bool reversing = m_feel.keys.climb != 0 && float(m_feel.keys.climb) * m_feel.climb < 0;
  m_feel.forward = Felt(m_feel.forward, m_feel.keys.push, kForwardBuilds, dt);
  m_feel.climb = Felt(m_feel.climb, m_feel.keys.climb, kClimbBuilds * (reversing ? 2.f : 1.f), dt);
  m_feel.strafe = Felt(m_feel.strafe, m_feel.keys.slide, kStrafeBuilds, dt);
}

void HeliPilot::ChooseKeys(Vec3 goal, Vec3 goalVelocity, Vec3 missing) {
  const Vec3 here = m_player.Position(), velocity = m_player.Velocity();
  const float heading = m_player.Heading() * kDegToRad;
  const Vec3 forward{std::sin(heading), 0, std::cos(heading)}, right{std::cos(heading), 0, -std::sin(heading)};
  Feel::Keys& keys = m_feel.keys;

  // Forward: the push lasts only while the key is held.
  const float ahead = Dot(missing, forward), wantedAhead = Dot(m_feel.velocity, forward);
  keys.push = ahead > 0 && wantedAhead > -0.5f && m_feel.forward >= 0  ? 1
              : ahead < 0 && wantedAhead < 0.5f && m_feel.forward <= 0 ? -1
                                                                       : 0;
  m_keys.Set(Key::Up, keys.push > 0);
  m_keys.Set(Key::Down, keys.push < 0);

  // Height before sliding: a key of the left stick held holds the slide.
  const float climbWanted = std::clamp(kClimbPerMetre * (goal.y - here.y), -kGentleSink, kGentleClimb);
  const float climbMissing = climbWanted - velocity.y - StillToCome(m_feel.climb, kClimbPush);
  keys.climb = climbMissing > 0.25f ? 1 : climbMissing < -0.25f ? -1 : 0;
  m_keys.Set(Key::W, keys.climb > 0);
  m_keys.Set(Key::S, keys.climb < 0);

  const float aside = Dot(missing, right) - StillToCome(m_feel.strafe, kStrafePush);
  keys.slide = keys.climb != 0 ? 0 : aside > 0.1f ? 1 : aside < -0.1f ? -1 : 0;
  m_keys.Set(Key::Right, keys.slide > 0);
  m_keys.Set(Key::Left, keys.slide < 0);

  // The nose along the goal's way, or towards a goal that stands, from afar.
  float off = 0;
  if (Length(Flat(goalVelocity)) > kHeadOnMoving) {
    off = m_player.TurnTo(here + goalVelocity);
  } else if (Distance(Flat(goal), Flat(here)) > turnFrom) {
    off = m_player.TurnTo(goal);
  }
  // A turn key held for as long as the nose swings slower than a gentle turn towards the aim.
  const float swing = std::clamp(off * kSwingPerDegree, -kGentleSwing, kGentleSwing) - m_player.YawRate();
  keys.turn = swing > kSwingSlack ? 1 : swing < -kSwingSlack ? -1 : 0;
  m_keys.Set(Key::D, keys.turn > 0);
  m_keys.Set(Key::A, keys.turn < 0);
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
