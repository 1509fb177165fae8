#include "tests/play/drift_driver.h"

namespace cs {
namespace {

constexpr float kOnTrack = 15;                          // metres from a track's middle
constexpr float kBendLookAhead = 30;                    // metres
constexpr float kBend = 12;                             // degrees of turn within the look-ahead that make a bend
constexpr float kSlipDeadBand = 3;                      // degrees
constexpr float kPrediction = 0.2f;                     // seconds ahead that the heading is judged
constexpr float kFarthest = 60, kRoadStep = 2;          // metres
constexpr float kRoadAtSlowest = 20;                    // metres of road along the car's course
constexpr float kOffPaceForMost = 4;                    // seconds ahead of the pace, or behind it
constexpr float kFinishBy = 0.95f;                      // of the time for the laps
constexpr float kStartingBehind = 4;                    // seconds behind the pace that a standing start costs
constexpr float kStuckAfter = 0.7f, kBackingUp = 1.5f;  // seconds

float Course(Vec3 direction) { return HeadingOf(Flat(direction)); }

float Aside(const world::CentreLine& line, Vec3 point, float along) {
  return Dot(point - line.PointAt(along), world::RightOf(line.DirectionAt(along)));
}

/// The track whose middle runs nearest the car.
const world::Track* NearestTrack(Vec3 car) {
  const world::Track* nearest = nullptr;
  float best = kOnTrack;
  for (const world::Layout* map : {&world::Island(), &world::MountainMap()}) {
    for (const world::Track& track : map->tracks) {
      const float distance = Distance(Flat(track.line.PointAt(track.line.Locate(car))), Flat(car));
      if (distance < best) best = distance, nearest = &track;
    }
  }
  return nearest;
}

}  // namespace

DriftDriver::DriftDriver(Player& player) : m_player(player), m_track(NearestTrack(player.Position())) {}

void DriftDriver::LetGo() {
  for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space}) m_keys.Set(key, false);
}

void DriftDriver::Drive(float seconds, const std::function<bool()>& keepGoing) {
  const float dt = m_player.FrameSeconds();
  m_lastHeading = Course(m_player.VehicleObject()->Forward());
  m_lastCourse = Course(m_player.Velocity());
  float stuck = 0, backing = 0;
  for (float time = 0; time < seconds && keepGoing(); time += dt) {
    const float kmh = m_player.Speed() * 3.6f;
    if (backing > 0) {
      backing -= dt;
      const world::CentreLine& line = Line();
      const float off = DeltaAngle(Course(m_player.VehicleObject()->Forward()),
                                   Course(line.PointAt(line.Locate(m_player.Position()) + 15) - m_player.Position()));
      m_keys.Set(Key::Up, false);
      m_keys.Set(Key::Space, false);
      m_keys.Set(Key::Down, true);
      m_keys.Set(Key::Left, off > 0);
      m_keys.Set(Key::Right, off < 0);
    } else {
      m_hasMoved = m_hasMoved || kmh > 10;
      stuck = kmh < 3 && m_hasMoved ? stuck + dt : 0;
      if (stuck > kStuckAfter) backing = kBackingUp, stuck = 0;
      Decide();
    }
    m_player.RunFrame();
  }
  LetGo();
}

float DriftDriver::RoadAhead(Vec3 from, Vec3 direction) const {
  const world::CentreLine& line = Line();
  const float room = m_track->width / 2 - wallMargin;
  for (float metres = kRoadStep; metres < kFarthest; metres += kRoadStep) {
    const Vec3 point = from + direction * metres;
    if (std::abs(Aside(line, point, line.Locate(point))) > room) return metres;
  }
  return kFarthest;
}

float DriftDriver::SlipForPace(float along) {
  const float length = Line().Length();
  if (m_lastAlong >= 0) {
    const float step = along - m_lastAlong;
    m_covered += step < -length / 2 ? step + length : step > length / 2 ? step - length : step;
  }
  m_lastAlong = along;
  m_clock += m_player.FrameSeconds();
  if (lapsSeconds <= 0) return slip;
  const float pace = float(laps) * length / (lapsSeconds * kFinishBy);  // metres a second
  const float ahead = m_covered / pace - m_clock;
  // What the standing start cost is made up on the way round.
  const float excused = kStartingBehind * Clamp01(1 - m_covered / (float(laps) * length));
  return ahead > 0 ? Lerp(slip, slipWhenAhead, Clamp01(ahead / kOffPaceForMost))
                   : Lerp(slip, slipWhenBehind, Clamp01((-ahead - excused) / kOffPaceForMost));
}

void DriftDriver::HoldKey(bool& right, bool& left) {
  const int side = right ? 1 : left ? -1 : 0;
  m_pressedFor += m_player.FrameSeconds();
  if (side == m_pressedSide) return;
  if (m_pressedSide != 0 && m_pressedFor < keyHold) {
    right = m_pressedSide > 0;
    left = m_pressedSide < 0;
    return;
  }
  m_pressedSide = side;
  m_pressedFor = 0;
}

void DriftDriver::Decide() {
  const float dt = m_player.FrameSeconds();
  const world::CentreLine& line = Line();
  const Vec3 here = m_player.Position(), velocity = Flat(m_player.Velocity());
  const float speed = Length(velocity), kmh = speed * 3.6f;
  const float heading = Course(m_player.VehicleObject()->Forward());
  const float course = kmh > 5 ? Course(velocity) : heading;
  const float yawRate = Lerp(m_yawRate, DeltaAngle(m_lastHeading, heading) / dt, 0.5f);
  m_yawAcceleration = Lerp(m_yawAcceleration, (yawRate - m_yawRate) / dt, 0.3f);
  m_yawRate = yawRate;
  m_courseRate = Lerp(m_courseRate, DeltaAngle(m_lastCourse, course) / dt, 0.5f);
  m_lastHeading = heading, m_lastCourse = course;

  // Where the line goes, and which side the nose belongs on.
  const float along = line.Locate(here);
  const float turn = DeltaAngle(Course(line.DirectionAt(along + 5)), Course(line.DirectionAt(along + kBendLookAhead)));
  const float off = Aside(line, here, along);
  const float fullSlip = SlipForPace(along);
  float aside = 0;
  if (std::abs(turn) > kBend) {
    m_side = turn > 0 ? 1 : -1;
    m_weaveClock = 0;
  } else {
    // Across to the far side of the straight and back, swinging the nose over each time.
    m_weaveClock += dt;
    if (float(m_side) * off > weaveReach || m_weaveClock > weaveSeconds) m_side = -m_side, m_weaveClock = 0;
    aside = float(m_side) * weaveReach;
  }
  const float lookAhead = lookAheadMetres + lookAheadSeconds * speed;
  const Vec3 aim = line.PointAt(along + lookAhead, aside);
  const float offCourse = DeltaAngle(course, Course(aim - here));
  // Degrees a second of the arc through the aim point.
  const float wantedTurn = 2 * speed * std::sin(offCourse * kDegToRad) / Distance(Flat(aim), Flat(here)) * kRadToDeg;

  const float slipNow = DeltaAngle(course, heading);
  bool right = false, left = false;
  if (kmh < gripBelow) {
    // Steered: the nose goes where the car should.
    const float judged = -offCourse + m_yawRate * kPrediction;
    right = judged < -kSlipDeadBand;
    left = judged > kSlipDeadBand;
  } else {
    // The nose inside the turn that the course needs.
    // Never straight: a slide let go for about a second ends the chain, so the nose stays out a little on the side
    // that the course turns to.
    const float share = Clamp(wantedTurn / slipTurn, -1, 1);
    const float least = fullSlip > 0 ? std::min(leastSlip, fullSlip) / fullSlip : 0;
    const float wantedSlip = fullSlip * (std::abs(share) >= least ? share : (share < 0 ? -least : least));
    const float slipSoon = slipNow + (m_yawRate - m_courseRate) * slipPrediction;
    const float wantedYaw = wantedTurn + slipGain * (wantedSlip - slipSoon);
    const float turnShort = wantedYaw - (m_yawRate + m_yawAcceleration * yawPrediction);
    right = turnShort > yawDeadBand;
    left = turnShort < -yawDeadBand;
    // Countersteer straightens the car within a second, so it is kept for a slide that has gone beyond the one wanted,
    // or to the wrong side; a nose that swings too far the right way is only let go, and the slide holds.
    const float inside = wantedSlip >= 0 ? slipNow : -slipNow;
    if (inside >= 0 && inside <= std::abs(wantedSlip) + catchMargin) (wantedSlip >= 0 ? left : right) = false;
    HoldKey(right, left);
  }
  m_keys.Set(Key::Right, right);
  m_keys.Set(Key::Left, left);

  // As fast as the road along the car's course allows.
  const float road = RoadAhead(here, Normalized(velocity));
  const float allowed = Clamp(slowest + speedPerMetre * (road - kRoadAtSlowest), lowest, fastest);
  m_keys.Set(Key::Up, kmh < allowed);
  m_keys.Set(Key::Down, kmh > allowed + 15);
}

}  // namespace cs
