/*
 * Reacts to the player's colliders meeting water: the tag of the sensor decides between spray on
 * one side and drowning. Contacts are counted per side, and the spray switches only at the first
 * and the last. WaterTop ignores contacts while its child WaterExcept holds the player; WaterOff
 * asks neither that child nor the driving state.
 */
#include "game/core/world/water.h"

#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/extras/ombre.h"
#include "game/core/player/my_player_manager.h"

namespace cs {
namespace {

bool IsPlayers(const Collider& collider) { return collider.Object().Layer() == Layer::Player; }

// The helicopter meets water by its own rules.
void DrownCar() {
  if (Config::MyPlayer) Config::MyPlayer->carPhysics->FailedWater();
}

void SetSpray(int side, bool on) {
  if (!Config::MyPlayer) return;
  if (const auto effects = Config::MyPlayer->Object().GetInChildren<Ombre>()) effects->UpdateSlipWater(side, on);
}

void AddSprayContact(int& contacts, int side) {
  if (++contacts == 1) SetSpray(side, true);
}

void RemoveSprayContact(int& contacts, int side) {
  // An exit can come without a counted entry, as entries also require driving. The floor at 0 lets
  // the next entry still count as the first.
  contacts = std::max(contacts - 1, 0);
  if (contacts == 0) SetSpray(side, false);
}

}  // namespace

void WaterExcept::OnTriggerEnter(Collider& other) {
  if (!IsPlayers(other)) return;
  ++nbCol;
  exceptWater = true;
}

void WaterExcept::OnTriggerExit(Collider& other) {
  // The comparison sees the count before the decrement: with two colliders inside, the first exit
  // sees 2 and the second sees 1, which ends the exception.
  if (IsPlayers(other) && nbCol-- == 1) exceptWater = false;
}

void WaterTop::OnCreate() { myTunnel = Object().GetInChildren<WaterExcept>(); }

bool WaterTop::Counts(const Collider& other) const { return IsPlayers(other) && !(myTunnel && myTunnel->exceptWater); }

void WaterTop::OnTriggerEnter(Collider& other) {
  if (!Counts(other) || !PlayerVehicle::IsDriving()) return;
  const SceneObject& sensor = other.Object();
  if (sensor.HasTag("TopWater")) DrownCar();
  if (sensor.HasTag("SlipWaterL")) AddSprayContact(nbColL, Ombre::kLeftSide);
  if (sensor.HasTag("SlipWaterR")) AddSprayContact(nbColR, Ombre::kRightSide);
}

void WaterTop::OnTriggerExit(Collider& other) {
  if (!Counts(other)) return;
  if (other.Object().HasTag("SlipWaterL")) RemoveSprayContact(nbColL, Ombre::kLeftSide);
  if (other.Object().HasTag("SlipWaterR")) RemoveSprayContact(nbColR, Ombre::kRightSide);
}

void WaterOff::OnTriggerEnter(Collider& other) {
  if (!other.Object().HasTag("Player")) return;
  Log::Info("Water lost Mission");
  DrownCar();
}

}  // namespace cs
