/*
 * Judges how closely the player follows an AI car. OnFrame measures the gap, loses if it passes
 * DistanceFailed, and otherwise waits for the AI car to finish or crash before scheduling
 * missionOK. GetCarDamage is the other way to lose. isFinnish closes both paths once an outcome is
 * chosen, and the largest gap and the damage left decide the stars.
 */
#include "game/missions/kinds/follow_car.h"

#include "engine/math/format.h"
#include "engine/scene/clock.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kDamagePerHit = 0.1f;
// Three hits leave about 0.7 and keep the third star; a fourth leaves about 0.6 and loses it.
// Sitting just under 0.7 allows for rounding in the repeated subtraction.
constexpr float kWholeCar = 0.69f;  // more than this left earns three stars
constexpr float kWinDelay = 0.8f;

}  // namespace

float GroundGap(Vec3 a, Vec3 b) { return std::floor(Length(Vec2(a.x - b.x, a.z - b.z))) / 1.5f; }

bool HoldsBack(float waitBegin, float& countBegin) {
  // A countBegin equal to waitBegin marks the delay as over, which is why it is set to exactly
  // that value below. A waitBegin of 0 means no delay.
  if (waitBegin == 0 || countBegin == waitBegin) return false;
  countBegin += Clock::Delta();
  if (countBegin <= waitBegin) return true;
  countBegin = waitBegin;
  return false;
}

void FollowCar::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void FollowCar::OnEnable() {
  Config::CarDamage = 1;
  Config::ShowCarDamage = true;
  if (const Ref<CarPhysics> car = PlayerCar()) {
    car->GetCarDamageFunc.Add(*this, &FollowCar::GetCarDamage);
    m_subscribed = true;
  }
}

void FollowCar::OnDisable() {
  Config::ShowCarDamage = false;
  if (myWrite) myWrite->nextAvailableLeftY = 0;
  if (const Ref<CarPhysics> car = PlayerCar(); car && std::exchange(m_subscribed, false)) {
    car->GetCarDamageFunc.Remove(*this);
  }
}

void FollowCar::OnFirstFrame() {
  isFinnish = false;
  Config::winScore = "0";
  Config::currentScore = -1;  // no distance yet
  distance = maxDistance = 0;
  Story(Msg2, 10, 0.5f);
  Objective(Msg1, Write::kInkWhite, true);
  PointAt(aiCar->Object());
  gauge.SetUp(*myWrite, true);
  myWrite->nextAvailableLeftY = gauge.Height();
}

void FollowCar::GetCarDamage() {
  if (!InGame() || isFinnish) return;
  Config::CarDamage -= kDamagePerHit;
  if (Config::CarDamage > 0) return;
  if (CrashedSmokes) CrashedSmokes->SetActive(true);
  missionFailed("Your car is badly damaged...");
}

void FollowCar::OnFrame() {
  if (isFinnish || !InGame() || HoldsBack(waitBegin, countBegin)) return;
  distance = GroundGap(Config::MyPlayer->Object().Position(), aiCar->Object().Position());
  if (distance > DistanceFailed) {
    aiCar->ForceFinnish();
    missionFailed("You have been outrun...");
  } else if (aiCar->IsFinnished || aiCar->IsCrashed) {
    isFinnish = true;
    After(kWinDelay, &FollowCar::missionOK);
  } else {
    maxDistance = std::max(maxDistance, distance);
    Config::currentScore = maxDistance;
    Config::winScore = FormatFixed(distance, 1);
  }
}

void FollowCar::OnGui() {
  if (KindGauge::Shows(*myWrite)) gauge.DrawDistance(*myWrite, distance / DistanceFailed);
}

void FollowCar::missionFailed(std::string msg) {
  isFinnish = true;
  Fail(std::move(msg));
}

void FollowCar::missionOK() {
  // The delay before this call leaves time for the mission to end some other way.
  if (!InGame()) return;
  const bool close = maxDistance <= Row().star2;
  const int stars = close ? (Config::CarDamage > kWholeCar ? 3 : 2) : 1;
  Objective("Good job !", Write::kInkWhite, false);
  Succeed(stars, FormatFixed(maxDistance, 1));
}

}  // namespace cs
