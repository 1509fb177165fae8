/*
 * Works out a wheel's friction curves and hands them to its physics collider. ApplyBehaviorPreset
 * shapes the collider's curves for the chosen behaviour and stores them with their base stiffness.
 * Frictions starts from what was stored: it takes the stiffness of the ground under the wheel, or
 * the base one on unknown ground, lets Drift reshape the values, and writes the curves back. The
 * preset step therefore has to come first. Ground is found by material, or by terrain layer
 * through the snapshot of the player's car.
 */
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "game/core/config.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/my_player_manager.h"
#include "game/core/world/terrain_texture.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

using Behavior = Quorv1_Settings::BehaviorType;

struct TyrePreset {
  // In the table, each curve lists extremum slip and value, then asymptote slip and value. Its
  // stiffness is left out because Shaped keeps the collider's own.
  FrictionCurve forward, sideways;
  float lowestForcePoint, highestForcePoint;  // metres above the contact
};

/// By behaviour; Custom has none.
constexpr TyrePreset kTyrePresets[] = {
    {{0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}, 0.1f, 1},   // Simulator
    {{0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}, 0.25f, 1},  // Racing
    {{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f, 1},                // SemiArcade
    {{0.25f, 1, 0.8f, 0.5f}, {0.4f, 1, 0.5f, 0.75f}, 0.1f, 1},    // Drift
    {{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.75f, 2},                // Fun
};

/// The least grip that a slide leaves a tyre.
struct GripFloor {
  float forward, sideways;
};
constexpr GripFloor kFrontFloor{0.1f, 0.5f};
constexpr GripFloor kRearFloor{0.75f, 0.45f};
constexpr float kFullSlideSpeed = 10;  // m/s sideways
constexpr float kSlidingGrip = 0.75f;

FrictionCurve Shaped(const FrictionCurve& curve, const FrictionCurve& shape) {
  return Quorv1_WheelCollider::SetFrictionCurves(curve, shape.extremumSlip, shape.extremumValue, shape.asymptoteSlip,
                                                 shape.asymptoteValue);
}

// Changes the car, not just the wheel, so the next wheel of the same car finds RWD and returns
// without a second error.
void ForbidFrontDrive(Quorv1_CarControllerV3& car) {
  if (car._wheelTypeChoise != Quorv1_CarControllerV3::WheelType::FWD) return;
  Log::Error("Current behavior mode is ''Drift'', but your vehicle named ", car.Object().Name(),
             " was FWD. You have to use RWD, AWD, or BIASED to rear wheels. Setting it to *RWD* now. ");
  car._wheelTypeChoise = Quorv1_CarControllerV3::WheelType::RWD;
}

}  // namespace

FrictionCurve Quorv1_WheelCollider::SetFrictionCurves(FrictionCurve curve, float extremumSlip, float extremumValue,
                                                      float asymptoteSlip, float asymptoteValue) {
  return {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, curve.stiffness};
}

void Quorv1_WheelCollider::ApplyBehaviorPreset() {
  WheelCollider& collider = wheelCollider();
  const Behavior behavior = Quorv1Settings().behaviorType;
  if (behavior != Behavior::Custom) {
    // The behaviour's number is the row index, so the rows must keep the order of the enum, and
    // the check above must keep Custom out.
    const TyrePreset& preset = kTyrePresets[int(behavior)];
    collider.forwardFriction = Shaped(collider.forwardFriction, preset.forward);
    collider.sidewaysFriction = Shaped(collider.sidewaysFriction, preset.sideways);
    // A distance already within the preset's range is kept: under Racing, 0.1 is raised to 0.25,
    // while 0.4 stays.
    collider.forceAppPointDistance =
        Clamp(collider.forceAppPointDistance, preset.lowestForcePoint, preset.highestForcePoint);
  }
  if (behavior == Behavior::Drift) ForbidFrontDrive(*carController);

  forwardFrictionCurve = collider.forwardFriction;
  sidewaysFrictionCurve = collider.sidewaysFriction;
  // Frictions overwrites the stiffness in the curves, so the base values are kept apart. Without
  // them, the last known ground's stiffness would stay on when the wheel left it.
  orgForwardStiffness = forwardFrictionCurve.stiffness;
  orgSidewaysStiffness = sidewaysFrictionCurve.stiffness;
}

void Quorv1_WheelCollider::Frictions() {
  const GroundRow* known = GroundUnderWheel();
  // Unknown ground borrows damping, sound and particle slip from the first row, but not its
  // stiffness, so the table must have a first row.
  const GroundRow& ground = known ? *known : physicsFrictions().at(0);
  forwardFrictionCurve.stiffness = known ? ground.forwardStiffness : orgForwardStiffness;
  sidewaysFrictionCurve.stiffness =
      (known ? ground.sidewaysStiffness : orgSidewaysStiffness) * tractionHelpedSidewaysStiffness;
  // Has to come before the curves are copied to the collider, or its changes would arrive a call
  // late.
  if (Quorv1Settings().behaviorType == Behavior::Drift) Drift();

  WheelCollider& collider = wheelCollider();
  collider.forwardFriction = forwardFrictionCurve;
  collider.sidewaysFriction = sidewaysFrictionCurve;
  collider.dampingRate = ground.damp;
  audioClip = ground.groundSound;
  if (emission) ShowGroundParticles(ground.slip);
}

/// Null in the air and on ground that the table does not know.
const Quorv1_WheelCollider::GroundRow* Quorv1_WheelCollider::GroundUnderWheel() const {
  const std::optional<WheelHit>& hit = wheelCollider().GroundHit();
  if (!hit || !hit->collider) return nullptr;
  const SurfaceMaterialPtr& material = hit->collider->material;
  const Quorv1_GroundMaterials& table = physicsMaterials();
  // The rows are tried before the terrain, so a terrain material that has a row of its own never
  // reaches the splat map.
  for (const GroundRow& row : table.frictions) {
    if (row.groundMaterial == material) return &row;
  }
  const bool onTerrain = table.useTerrainSplatMapForGroundFrictions && material == table.terrainPhysicMaterial;
  return onTerrain ? TerrainUnderWheel() : nullptr;
}

/// Every car's wheels ask the terrain snapshot of the player's car.
const Quorv1_WheelCollider::GroundRow* Quorv1_WheelCollider::TerrainUnderWheel() const {
  if (!Config::MyPlayer || !Config::MyPlayer->carPhysics) return nullptr;
  const auto& terrain = Config::MyPlayer->carPhysics->myTerrainTexture;
  if (!terrain) return nullptr;
  const Quorv1_GroundMaterials& table = physicsMaterials();
  // A negative id would become a huge unsigned number, so the single check below turns away both
  // ends.
  const auto layer = std::size_t(terrain->GetTextureID(Object().Position()));
  // The list leads from terrain layer to table row. With {2, 0}, layer 0 uses row 2, and layer 5
  // gives null, which Frictions takes as unknown ground.
  return layer < table.terrainSplatMapIndex.size() ? &table.frictions.at(table.terrainSplatMapIndex[layer]) : nullptr;
}

/// Takes grip away as the wheel slides faster. The front keeps more of it sideways, and the rear more of its drive.
void Quorv1_WheelCollider::Drift() {
  // Squared, so left and right count alike and a small slide costs little. Before clamping, 5 m/s
  // gives a slide of 0.25, a peak of 0.75 and a sliding value of 0.625; 10 m/s gives 1, 0 and
  // 0.25.
  const float slide = Square(Dot(rigid->Velocity(), Object().Right()) / kFullSlideSpeed);
  const float peak = 1 - slide;
  const float sliding = kSlidingGrip - slide / 2;
  const GripFloor floor = IsFront() ? kFrontFloor : kRearFloor;
  // The min fields serve as ceilings too: they cap the sliding values as the max fields cap the
  // peaks. The lower bounds come from the floor.
  forwardFrictionCurve.extremumValue = Clamp(peak, floor.forward, maxForwardStiffness);
  forwardFrictionCurve.asymptoteValue = Clamp(sliding, floor.forward, minForwardStiffness);
  sidewaysFrictionCurve.extremumValue = Clamp(peak, floor.sideways, maxSidewaysStiffness);
  sidewaysFrictionCurve.asymptoteValue = Clamp(sliding, floor.sideways, minSidewaysStiffness);
}

}  // namespace cs
