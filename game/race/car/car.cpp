/*
 * Tracks one car through a race. Its first frame reads the waypoints, names them by index and
 * turns them along the path; the trigger handler then uses those names to work out the distance
 * covered and tells the race manager. Waypoint 0 is the lap line. The car can also be swapped for
 * a wreck and put back at its current waypoint.
 */
#include "game/race/car/car.h"

#include <charconv>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "game/race/car/player_input.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/managers/game_manager.h"

namespace cs {
namespace {

constexpr float kWrongWayDegrees = 100;

}  // namespace

void Car::OnEnable() {
  // A car lent to free roam has no race to join.
  if (const Ref<GameManager> manager = FindOfType<GameManager>()) manager->cars.emplace_back(*this);
  wayPointContainer = FindObject("WaypointGroup");
}

void Car::OnDisable() {
  if (const Ref<GameManager> manager = GameManager::instance)
    std::erase_if(manager->cars, [this](const Ref<Car>& car) { return !car || car.Pointer() == this; });
}

void Car::OnFirstFrame() {
  playerInput = Get<PlayerInput>();
  movement = Get<VehicleMovement>();
  currentWayPoint = 0;
  m_myTotalDistance = 0;
  if (wayPointContainer) ReadWaypoints();
}

// The order of the children is the order of the path. Each child but the last is turned towards
// the next, and ResetCar gives the car that rotation. The last keeps its own, as does one that
// shares its successor's position, where there is no direction to take.
void Car::ReadWaypoints() {
  wayPoints.clear();
  wayPointsTrans.clear();
  const std::vector<SceneObject*> children = wayPointContainer->Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    wayPoints.push_back(children[i]->Position());
    wayPointsTrans.emplace_back(*children[i]);
    // OnTriggerEnter parses this name back into the index.
    children[i]->SetName(std::to_string(i));
  }
  for (std::size_t i = 0; i + 1 < children.size(); ++i) {
    const Vec3 ahead = children[i + 1]->LocalPosition() - children[i]->LocalPosition();
    if (Length(ahead) > 0) children[i]->SetLocalRotation(LookRotation(ahead));
  }
  m_maxDistance = DistanceTo(int(wayPoints.size()) - 1);
}

float Car::DistanceTo(int waypoint) const {
  float distance = 0;
  for (int i = 1; i <= waypoint && i < int(wayPoints.size()); ++i) distance += Distance(wayPoints[i - 1], wayPoints[i]);
  return distance;
}

void Car::OnTriggerEnter(Collider& other) {
  const SceneObject& trigger = other.Object();
  // Comes before the tag test, so a trigger of another kind is also judged by its facing.
  if (AngleBetween(Object().Forward(), trigger.Forward()) > kWrongWayDegrees) {
    Log::Info("Wrong way");
    return;
  }
  if (!trigger.HasTag("WayPoint") || wayPoints.empty()) return;
  const std::string& name = trigger.Name();
  int index = 0;
  if (std::from_chars(name.data(), name.data() + name.size(), index).ec != std::errc()) return;
  currentWayPoint = index;
  nextWayPoint = (currentWayPoint + 1) % int(wayPoints.size());
  const float reached = DistanceTo(currentWayPoint);
  // With waypoints at 0, 100 and 250 along the path, the total is 250 at waypoint 2, stays 250 at
  // waypoint 0 and becomes 350 at waypoint 1 of the next lap. The stretch from the last waypoint
  // back to 0 is not counted. The first crossing takes currentLap from 0 to 1.
  if (currentWayPoint == 0) {
    m_lastLapDistance = m_myTotalDistance;
    currentLap += 1;
    // Set before the event so that listeners can read the finished lap's time; currentLapTime is
    // reset after them.
    totalLapTime = currentLapTime;
    if (OnLapCleared->HasListeners()) OnLapCleared->Raise(*this);
    currentLapTime = 0;
  }
  m_myTotalDistance = reached + m_lastLapDistance;
  if (const Ref<RaceManager> race = RaceManager::Instance()) race->GivePosition();
}

void Car::Tick() {
  if (isActive) currentLapTime += Clock::Delta();
}

void Car::DisableCar() {
  isActive = false;
  if (movement) movement->onNOS = false;
}

void Car::ResetCar() {
  if (wayPointsTrans.empty() || !wayPointsTrans.at(currentWayPoint)) return;
  const SceneObject& waypoint = *wayPointsTrans.at(currentWayPoint);
  Object().SetPosition(waypoint.Position() + kUp);
  Object().SetRotation(waypoint.Rotation());
  destroyed = false;
  Object().SetActive(true);
}

SceneObject& Car::MakeWreck() {
  SceneObject& wreck = Instantiate(destroyedDemo, Object().Position(), Object().Rotation());
  if (const Ref<Body> body = wreck.Get<Body>()) body->kinematic = false;
  return wreck;
}

void Car::DestroyCar() {
  SceneObject& wreck = MakeWreck();
  if (const Ref<Body> body = wreck.Get<Body>()) {
    body->AddForce(kUp * 5.f, ForceMode::Impulse);
    body->SetAngularVelocity(Object().Right() * 20.f);
  }
  destroyed = true;
  Object().SetActive(false);
}

// Unlike DestroyCar, this removes the wreck after 2 seconds, so the returned reference must not be
// kept beyond that.
SceneObject& Car::DestroyCarReturn() {
  SceneObject& wreck = MakeWreck();
  if (const Ref<Body> body = wreck.Get<Body>()) {
    body->AddForce(kUp * 3.f, ForceMode::Impulse);
    body->SetAngularVelocity(Object().Forward() * 10.f);
    if (const Ref<Body> own = Get<Body>()) body->SetVelocity(own->Velocity());
  }
  wreck.Destroy(2);
  destroyed = true;
  Object().SetActive(false);
  return wreck;
}

}  // namespace cs
