/*
 * Moves cars between a parked and a driving list. Each physics step sets the range of the driving
 * cars and drives them; looking ahead is spread over four steps by car id, and restocking normally
 * comes every 25. Restocking finds the player, parks unwanted cars, then fills up at random lane
 * points with room around them. Without a player nothing is restocked, and cars are treated as far
 * away.
 */
#include "packages/traffic/traffic_spawner.h"

#include "engine/math/random.h"
#include "engine/scene/find.h"
#include "packages/traffic/traffic_ai.h"

namespace cs {
namespace {

constexpr int kStepsPerRestock = 25;
constexpr int kStepsPerLook = 4;
constexpr float kRangeSlack = 8;  // so that a car at the edge of the close range does not flicker
constexpr float kNearestAtFirst = 45;
constexpr float kRoomToSpawn = 35;  // from other cars
constexpr float kRoomToBrake = 20;  // before the lane's end
constexpr float kLost = 15;         // metres off its lane

}  // namespace

TrafficSpawner::TrafficSpawner(const TrafficLanes& lanes) : m_network(std::make_unique<LaneNetwork>(lanes)) {}
// Defined here, where LaneNetwork is complete, as unique_ptr needs in order to delete it.
TrafficSpawner::~TrafficSpawner() = default;

void TrafficSpawner::OnCreate() {
  const auto enlist = [this](TrafficAI& car) {
    car.id = int(m_parked.size());
    m_parked.push_back(&car);
  };
  Object().ForEach<TrafficAI>(enlist, Include::Inactive);
}

void TrafficSpawner::OnPhysicsStep() {
  // m_fresh stays set until a player is found, so until then this tries again at each step.
  if (++m_steps % kStepsPerRestock == 0 || m_fresh) Restock();
  for (TrafficAI* car : m_driving) {
    const float range = closeRange + (car->IsClose() ? kRangeSlack : 0);
    car->SetClose(m_player && DistanceToPlayer(car->Object().Position()) < range);
    if ((m_steps + car->id) % kStepsPerLook == 0) car->LookAhead(m_driving, m_player.Pointer());
    car->Drive(Clock::Delta());
  }
}

void TrafficSpawner::RemoveIf(const auto& isDone) {
  std::erase_if(m_driving, [&](TrafficAI* car) {
    if (!isDone(*car)) return false;
    car->Object().SetActive(false);
    m_parked.push_back(car);
    return true;
  });
}

void TrafficSpawner::Restock() {
  m_player = FindObject("Player");
  if (!m_player) m_player = FindWithTag("Player");
  if (!m_player) return;

  int surplus = int(m_driving.size()) - carCount;
  RemoveIf([&](const TrafficAI& car) {
    const float distance = DistanceToPlayer(car.Object().Position());
    if (m_fresh || distance > removalRange || (!car.IsClose() && car.Stray() > kLost)) return true;
    // Wrecks and surplus cars wait until they are beyond nearestSpawn, so as not to vanish near
    // the player. The short-circuits keep nearer cars and wrecks from using up the surplus.
    return distance > nearestSpawn && (car.crashed || surplus-- > 0);
  });

  const float nearest = std::exchange(m_fresh, false) ? kNearestAtFirst : nearestSpawn;
  while (int(m_driving.size()) < carCount && !m_parked.empty()) {
    // Searched anew for each car, since the last one placed now takes up room.
    const std::optional<Spot> spot = FindSpot(nearest);
    if (!spot) return;
    TrafficAI* car = Random::Shared().Pick(m_parked);
    std::erase(m_parked, car);
    m_driving.push_back(car);
    car->StartOn(*spot->lane, spot->distance);
  }
}

std::optional<TrafficSpawner::Spot> TrafficSpawner::FindSpot(float nearest) const {
  const Vec3 player = m_player->Position();
  std::vector<Spot> spots;
  for (const TrafficPath& lane : m_network->Lanes()) {
    // No point is farther from the first than the lane is long: a 300 m lane starting 600 m away
    // stays at least 300 m off, beyond 220.
    if (Distance(lane.points.front(), player) > lane.Length() + farthestSpawn) continue;
    // The last total equals Length(), so the loop ends within the points; lanes of up to 20 m give
    // no spot.
    for (std::size_t i = 0; lane.distances[i] < lane.Length() - kRoomToBrake; ++i) {
      const Vec3 point = lane.points[i];
      const float distance = Distance(point, player);
      const auto crowds = [&](const TrafficAI* car) {
        return Distance(car->Object().Position(), point) < kRoomToSpawn;
      };
      if (distance > nearest && distance < farthestSpawn && std::ranges::none_of(m_driving, crowds)) {
        spots.push_back({&lane, lane.distances[i]});
      }
    }
  }
  if (spots.empty()) return {};
  return Random::Shared().Pick(spots);
}

}  // namespace cs
