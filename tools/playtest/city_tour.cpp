#include "tools/playtest/city_tour.h"

#include "content/world/layout.h"

namespace cs {
namespace {

// A loop through the middle and round the edges of the grid of streets.
constexpr const char* kStops[] = {"City 4 0", "City 4 4", "City 2 2", "City 0 4", CityTour::kFirstStop};
constexpr float kKeepRight = 2;       // metres from the centre line
constexpr float kStuckAfter = 2;      // seconds below walking pace
constexpr float kBackFor = 1.5f;      // seconds
constexpr float kFullSteer = 15;      // degrees off the line that hold the key down
constexpr float kSteerPeriod = 0.1f;  // seconds over which a key is held for a share
// Seconds between looks for an offer on the screen: a question that lays out the whole screen, which the game itself
// would not do, and so would count in the frames measured.
constexpr float kGlancePeriod = 0.25f;

}  // namespace

CityTour::CityTour(Driver& driver) : m_driver(driver) {
  const world::Layout& island = world::Island();
  Vec3 from = driver.PlayerVehicle().value().position;
  for (const char* stop : kStops) {
    const Vec3 to = island.JunctionNamed(stop).position;
    const std::vector<Vec3> leg = island.Route(from, to, kKeepRight);
    m_route.insert(m_route.end(), leg.begin(), leg.end());
    from = to;
  }
}

void CityTour::Hold(Key key, bool down) {
  const auto held = std::ranges::find(m_held, key);
  if (down == (held != m_held.end())) return;
  down ? m_held.push_back(key) : void(m_held.erase(held));
  m_driver.SetKey(key, down);
}

bool CityTour::TurnDownOffer() {
  for (const char* offer : {"Reject", "Continue"}) {
    if (m_driver.FindControl(offer)) {
      for (const Key key : std::vector(m_held)) Hold(key, false);
      m_driver.Tap(offer);
      return true;
    }
  }
  return false;
}

void CityTour::Steer() {
  const float step = m_driver.FrameSeconds();
  m_sinceGlance += step;
  if (m_sinceGlance >= kGlancePeriod) {
    m_sinceGlance = 0;
    if (TurnDownOffer()) return;
  }
  const std::optional<Driver::Vehicle> car = m_driver.PlayerVehicle();
  if (!car || m_route.empty()) return;
  const Vec3 here = Flat(car->position), forward = Flat(m_driver.VehicleObject()->Forward());
  const float kmh = Length(car->velocity) * 3.6f;

  const float lookAhead = 6 + 0.15f * kmh;
  while (Distance(Flat(m_route[m_next]), here) < lookAhead) m_next = (m_next + 1) % m_route.size();
  const Vec3 aim = Flat(m_route[m_next]), beyond = Flat(m_route[(m_next + 4) % m_route.size()]);
  const float angle = SignedAngle(forward, aim - here, kUp);
  const float bend = AngleBetween(aim - here, beyond - aim) * kRadToDeg;
  const float wanted = Lerp(topSpeed, bendSpeed, std::min(1.f, std::max(bend, std::abs(angle)) / 60));

  m_stuck = kmh < 3 ? m_stuck + step : 0;
  if (m_stuck > kStuckAfter) m_backing = kBackFor, m_stuck = 0;
  const bool backing = m_backing > 0;
  m_backing -= step;

  const float share = std::min(1.f, std::abs(angle) / kFullSteer);
  const int period = std::max(1, RoundToInt(kSteerPeriod / step));
  const bool press = float(m_frame++ % period) < share * float(period);
  const float steer = backing ? -angle : angle;
  Hold(Key::Right, press && steer > 0);
  Hold(Key::Left, press && steer < 0);
  Hold(Key::Up, !backing && kmh < wanted);
  Hold(Key::Down, backing || kmh > wanted + 10);
}

}  // namespace cs
