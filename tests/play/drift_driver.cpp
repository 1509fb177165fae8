#include "tests/play/drift_driver.h"

#include "engine/scene/find.h"
#include "game/missions/track/track_path.h"

namespace cs {
namespace {

constexpr float kNodeRounding = 12;                     // metres of radius that smooth the corners of the node path
constexpr float kBendLookAhead = 30;                    // metres
constexpr float kBend = 10;                             // degrees of turn within the look-ahead that make a bend
constexpr float kGripBelow = 45;                        // km/h; slower, the car is steered, not drifted
constexpr float kSlipDeadBand = 3;                      // degrees
constexpr float kPrediction = 0.2f;                     // seconds ahead that the heading is judged
constexpr float kWallMargin = 3;                        // metres
constexpr float kStuckAfter = 0.7f, kBackingUp = 1.5f;  // seconds

float Course(Vec3 direction) { return HeadingOf(Flat(direction)); }

/// The node path nearest the car, as a closed line from its finish round to its finish.
world::CentreLine NearestTrack(Vec3 car) {
  const SceneObject* nearest = nullptr;
  float best = INFINITY;
  for (const Ref<TrackPath>& path : FindAllOfType<TrackPath>()) {
    const SceneObject& nodes = path->Object();
    for (int node = 0; node < nodes.ChildCount(); ++node) {
      const float distance = Distance(Flat(nodes.Child(node)->Position()), Flat(car));
      if (distance < best) best = distance, nearest = &nodes;
    }
  }
  if (!nearest || nearest->ChildCount() < 3) return {};
  const SceneObject& path = *nearest;
  std::vector<world::Bend> bends{{world::OnMap(path.Child(path.ChildCount() - 1)->Position())}};
  for (int node = 0; node < path.ChildCount(); ++node) {
    bends.push_back({world::OnMap(path.Child(node)->Position()), kNodeRounding});
  }
  bends.back().radius = 0;
  const float height = car.y;
  return world::CentreLine(bends, [height](Vec2) { return height; });
}

}  // namespace

DriftDriver::DriftDriver(Player& player) : m_player(player), m_line(NearestTrack(player.Position())) {}

void DriftDriver::SetKey(Key key, bool down) {
  if (m_down[key] != down) m_player.SetKey(key, down);
  m_down[key] = down;
}

void DriftDriver::LetGo() {
  for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space}) SetKey(key, false);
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
      const float off =
          DeltaAngle(Course(m_player.VehicleObject()->Forward()),
                     Course(m_line.PointAt(m_line.Locate(m_player.Position()) + 15) - m_player.Position()));
      SetKey(Key::Up, false);
      SetKey(Key::Space, false);
      SetKey(Key::Down, true);
      SetKey(Key::Left, off > 0);
      SetKey(Key::Right, off < 0);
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

void DriftDriver::Decide() {
  const float dt = m_player.FrameSeconds();
  const Vec3 here = m_player.Position(), velocity = Flat(m_player.Velocity());
  const float kmh = Length(velocity) * 3.6f;
  const float heading = Course(m_player.VehicleObject()->Forward());
  const float course = kmh > 5 ? Course(velocity) : heading;
  m_yawRate = Lerp(m_yawRate, DeltaAngle(m_lastHeading, heading) / dt, 0.5f);
  m_courseRate = Lerp(m_courseRate, DeltaAngle(m_lastCourse, course) / dt, 0.5f);
  m_lastHeading = heading, m_lastCourse = course;

  // Where the line goes, and which side the nose belongs on.
  const float along = m_line.Locate(here);
  const float turn =
      DeltaAngle(Course(m_line.DirectionAt(along + 5)), Course(m_line.DirectionAt(along + kBendLookAhead)));
  const float off = Dot(here - m_line.PointAt(along), world::RightOf(m_line.DirectionAt(along)));
  float aside = 0;
  if (std::abs(turn) > kBend) {
    m_side = turn > 0 ? 1 : -1;
    m_weaveClock = 0;
  } else {
    // Across to the far side of the straight and back, swinging the nose over each time.
    m_weaveClock += dt;
    if (float(m_side) * off > weaveReach || m_weaveClock > weaveSeconds) m_side = -m_side, m_weaveClock = 0;
    aside = float(m_side) * (weaveReach + 1);
  }
  if (std::abs(off) > halfWidth - kWallMargin) m_side = off > 0 ? -1 : 1;
  const float lookAhead = lookAheadMetres + lookAheadSeconds * Length(velocity);
  const Vec3 aim = m_line.PointAt(along + lookAhead, aside);
  const float offCourse = DeltaAngle(course, Course(aim - here));

  const float slip = DeltaAngle(course, heading);
  const float wantedRate = Clamp(courseGain * offCourse, -maxRate, maxRate);
  bool inside = false, outside = false, gas = kmh < topSpeed;
  if (kmh < kGripBelow) {
    // Steered: the nose goes where the car should.
    const float judged = -offCourse + m_yawRate * kPrediction;
    inside = judged<-kSlipDeadBand, outside = judged> kSlipDeadBand;
    if (m_side < 0) std::swap(inside, outside);
  } else {
    const float sideways = float(m_side) * slip;                       // degrees of the nose inside the drift
    const float short_ = float(m_side) * (wantedRate - m_courseRate);  // more turn wanted towards the side
    if (sideways < minSlip) {
      inside = true;
    } else if (sideways > maxSlip) {
      outside = true, gas = false;
    } else {
      inside = short_ > 0;
      outside = short_ < -overTurn;
    }
  }
  SetKey(m_side > 0 ? Key::Right : Key::Left, inside);
  SetKey(m_side > 0 ? Key::Left : Key::Right, outside);
  SetKey(Key::Up, gas);
  SetKey(Key::Down, kmh > topSpeed + 20);

  // A flick of the handbrake breaks the rear loose when the car grips.
  m_handbrake -= dt;
  if (kmh > kGripBelow + 5 && float(m_side) * slip < 4 && m_handbrake < -handbrakeRest) m_handbrake = handbrakeFlick;
  SetKey(Key::Space, m_handbrake > 0);
}

}  // namespace cs
