/*
 * Builds the player's cars for the open world and the two objects that accompany them.
 * FreeRoamCars returns one template per car; running a template builds the drivable car and then
 * adds sensors, tag and layer, input, police lights and the cash trigger. BuildCarCompanions
 * creates the ground shadow and the water spray as separate scene objects. Both paths read the
 * save record through DataHandler::Instance, which therefore has to exist before a car or its
 * companions are built.
 */
#include "content/driving/player_car.h"

#include "content/cars/car_model.h"
#include "content/driving/effects.h"
#include "content/sound/sounds.h"
#include "content/vehicle/drivable_car.h"
#include "content/vehicle/effects.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/layers.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/extras/flip_helper.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/core/player/extras/ombre.h"
#include "game/core/player/input/input_clavier.h"
#include "game/core/player/input/input_gyro.h"
#include "game/core/player/input/input_tactil.h"
#include "game/core/player/input/player_move.h"
#include "game/core/player/my_player_manager.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/showroom/car_info.h"
#include "game/missions/drift_world/on_trigger_cash.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

// The initialisers follow the field order of CarLook, so a field added in the middle there would
// shift the saved values here.
cars::CarLook SavedLook(int carIndex) {
  const CarData& saved = DataHandler::Instance->data.carData.at(carIndex);
  return {cars::Kind(carIndex), saved.color, saved.wheelRim, saved.spoiler, saved.bonnetSticker, saved.sideSticker};
}

// Small trigger spheres told apart by their tags: one above the middle of the car and one low on
// either side, 0.8 from the centre line.
void AddWaterSensors(SceneObject& car) {
  const auto sensor = [&](const char* tag, Vec3 position) {
    car.AddChild(tag, position).SetTag(tag).Add<SphereCollider>(0.15f).isTrigger = true;
  };
  sensor("TopWater", {0, 1.1f, 0});
  sensor("SlipWaterL", {-0.8f, 0.25f, 0});
  sensor("SlipWaterR", {0.8f, 0.25f, 0});
}

// The sound source starts without a clip; the three clips are handed over separately.
void AddCashTrigger(SceneObject& car) {
  auto& cash = car.Add<OnTriggerCash>();
  cash.audioSource = AddChildSound(car, nullptr);
  cash.audioclip = sounds::Whoosh();
  cash.MAudioClip = sounds::Alert();
  cash.audioclip1 = sounds::PickUp();
}

// Unlit and silent until a mission puts the player on police duty.
void AddPoliceLights(SceneObject& car, const cars::CarLayout& layout) {
  // The same light bar and siren are handed to GyroManage below, which gives it both to switch
  // together.
  Gyrophare& bar = AddLightBar(car, layout);
  AddSound(bar.Object(), nullptr).loop = true;
  auto& siren = bar.Object().Add<Siren>();
  siren.a = sounds::Sirens();
  auto& lights = car.Add<GyroManage>();
  lights.gyro1 = bar;
  lights.audioSiren = siren;
}

void BuildPlayerCar(SceneObject& car, int carIndex) {
  // The built-in contact shadow is off because "OmbrePlane" does that job from outside the car.
  const auto& controller = BuildDrivableCar(car, carIndex, {.contactShadow = false, .look = SavedLook(carIndex)});
  car.Add<CarInfoInGame>().BodyRenderer = controller.chassis->FindChild("Body")->Get<MeshRenderer>();
  AddWaterSensors(car);
  // Comes after the sensors so that they get the player layer too. The light bar and the cash
  // sound are added later, so this call does not reach them.
  car.SetTag("Player").SetLayerOfAll(Layer::Player);

  car.Add<CarPhysics>().heliSplash = Splash();
  car.Add<MyPlayerManager>();
  car.Add<PlayerMove>();
  car.Add<InputTactil>();
  car.Add<InputClavier>();
  car.Add<InputGyro>();
  car.Add<Ombre>();
  car.Add<FlipHelper>();
  AddPoliceLights(car, cars::LayoutOf(cars::Kind(carIndex)));
  AddCashTrigger(car);
}

// `side` is -1 or 1 and mirrors both the position and the yaw, so the two sprays point away from
// each other.
void AddSpray(SceneObject& water, const char* name, float side) {
  auto& spray = water.AddChild(name, {side, 0.3f, 0}, Euler(-50, 110 * side, 0)).Add<ParticleSystem>();
  // Starts switched off; the object and its settings are ready for whoever turns the spray on.
  spray.emitting = false;
  spray.rate = 45;
  spray.box = {2.5f, 0, 0};
  spray.lifetime = {0.4f, 0.8f};
  spray.startSize = {0.4f, 0.9f};
  spray.startColor = kWhite.WithAlpha(0.7f);
  spray.acceleration = {0, -8, 0};
  // Full strength for the first 40% of a drop's life, then a fade to nothing at its end.
  spray.colorOverLife.alphas = {{0.4f, 1}, {1, 0}};
}

}  // namespace

std::vector<Template> FreeRoamCars() {
  std::vector<Template> templates;
  for (int index = 0; index < cars::kPlayerCarCount; ++index) {
    // The index is captured by value, as the loop is over when the template runs. The saved look
    // is read at that moment too, so a repaint made after this list was built still shows.
    templates.push_back({"Player", [index](SceneObject& car) { BuildPlayerCar(car, index); }});
  }
  return templates;
}

void BuildCarCompanions() {
  // Shaped for the car selected at the time of this call; a later change of car does not reshape
  // it.
  AddContactShadow(SceneObject::Create("OmbrePlane"),
                   cars::LayoutOf(cars::Kind(DataHandler::Instance->selectedCarIndex)));

  SceneObject& water = SceneObject::Create("SlipWater");
  AddSound(water, sounds::Water()).loop = true;
  AddSpray(water, "QuorvWheelSlipWaterL", -1);
  AddSpray(water, "QuorvWheelSlipWaterR", 1);
}

}  // namespace cs
