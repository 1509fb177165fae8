/*
 * Builds the vehicle settings, the grip table and the wheel list in code, and registers a maker
 * for each under its path. Registration passes the functions themselves, so it builds none of the
 * three. The settings carry templates, each a name with the function that fills its root, while
 * the grip table ties the shared surface materials to grip, smoke and skid sounds.
 */
#include "content/vehicle/vehicle_assets.h"

#include "content/cars/customisation.h"
#include "content/sound/sounds.h"
#include "content/vehicle/effects.h"
#include "content/vehicle/surfaces.h"
#include "engine/math/format.h"
#include "engine/physics/joint.h"
#include "game/core/layers.h"
#include "game/vehicle/settings.h"
#include "game/vehicle/tuning/changable_wheels.h"
#include "game/vehicle/wheels/ground_materials.h"

namespace cs {
namespace {

/// A light body that pitches and rolls a few degrees on springs.
void BuildChassisJoint(SceneObject& root) {
  auto& body = root.Add<Body>();
  body.mass = 10;
  body.inertia = Vec3(10);
  body.useGravity = false;

  auto& joint = root.Add<ConfigurableJoint>();
  joint.pitch = {ConfigurableJoint::Freedom::Motion::Limited, 2, 4500, 250};
  joint.roll = {ConfigurableJoint::Freedom::Motion::Limited, 4, 2500, 200};
}

std::shared_ptr<Quorv1_Settings> MakeSettings() {
  auto settings = std::make_shared<Quorv1_Settings>();
  settings->behaviorType = Quorv1_Settings::BehaviorType::Drift;
  settings->controllerType = Quorv1_Settings::ControllerType::Mobile;
  // E opens the door.
  settings->leftIndicatorKB = Key::Digit1;
  settings->rightIndicatorKB = Key::Digit2;
  settings->hazardIndicatorKB = Key::Digit3;

  settings->dontUseChassisJoint = true;
  settings->chassisJoint = {"Chassis Joint", BuildChassisJoint};
  settings->contactParticles = {"Sparks", BuildSparks};
  settings->skidmarksManager = {"Skidmarks", BuildSkidmarks};
  settings->projector = {"Projector", BuildLampProjector};
  // The setting takes a mask of layers, so the layer goes through MaskOf and not in as a plain
  // number.
  settings->projectorIgnoreLayer = MaskOf(Layer::Player);

  settings->gearShiftingClips = sounds::GearShifts();
  settings->crashClips = sounds::Crashes();
  settings->blowoutClip = sounds::BlowOffs();
  settings->reversingClip = sounds::Reversing();
  settings->windClip = sounds::Wind();
  settings->brakeClip = sounds::Brake();
  settings->indicatorClip = sounds::Indicator();
  settings->NOSClip = sounds::Boost();
  settings->turboClip = sounds::Turbo();
  return settings;
}

std::shared_ptr<Quorv1_GroundMaterials> MakeGroundMaterials() {
  // These are row numbers in `frictions` below and serve as indices into it, so the two orders
  // must change together.
  enum Row { kAsphalt, kDirt, kGrass, kSand };
  const Template smoke{"Tyre Smoke", BuildTyreSmoke};

  auto table = std::make_shared<Quorv1_GroundMaterials>();
  table->frictions = {
      // Forward and sideways grip, the slip at which it smokes, and rolling drag.
      {surfaces::Asphalt(), 1.4f, 1.5f, 0.25f, 0.3f, smoke, sounds::SkidAsphalt()},
      {surfaces::Dirt(), 1.15f, 1.2f, 0.25f, 1, smoke, sounds::SkidSand()},
      {surfaces::Grass(), 1.05f, 1.1f, 0.5f, 2, smoke, sounds::SkidGrass()},
      {surfaces::Sand(), 1, 1.05f, 0.25f, 4, smoke, sounds::SkidSand()},
  };
  table->useTerrainSplatMapForGroundFrictions = true;
  table->terrainPhysicMaterial = surfaces::Terrain();
  // The position is the terrain layer and the value a row of `frictions`. Layer 2, sand, gives
  // kSand, which is row 3 with rolling drag 4; layer 3 gives kDirt, row 1 with drag 1.
  table->terrainSplatMapIndex = {kGrass, kDirt, kSand, kDirt};  // rock grips like dirt
  return table;
}

std::shared_ptr<Quorv1_ChangableWheels> MakeChangableWheels() {
  auto list = std::make_shared<Quorv1_ChangableWheels>();
  for (int rim = 0; rim < cars::kRimCount; ++rim) {
    // A rim's number is its place in the list, and rim 0 loads "tire/Tire0". The loading happens
    // when the list is made, not at registration.
    list->wheels.push_back({Resources::LoadTemplate(Concat("tire/Tire", rim))});
  }
  return list;
}

}  // namespace

void RegisterVehicleAssets() {
  Resources::Register(Quorv1_Settings::kPath, MakeSettings);
  Resources::Register(Quorv1_GroundMaterials::kPath, MakeGroundMaterials);
  Resources::Register(Quorv1_ChangableWheels::kPath, MakeChangableWheels);
}

}  // namespace cs
