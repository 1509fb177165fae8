/*
 * Builds a car that circles for show, with smoke, lit lamps and sound. Nothing is simulated:
 * Doughnuts sets the pose, the body's lean and the wheel angles from the scene time alone, so no
 * error builds up and several cars keep their spacing. `model` has to be filled in before the
 * first pose, because OnFrame reads its chassis and wheels.
 */
#include "content/boot/doughnuts.h"

#include "content/sound/sounds.h"
#include "content/vehicle/effects.h"
#include "engine/render/particles.h"
#include "engine/storage/settings_store.h"

namespace cs {
namespace {

constexpr float kRadius = 5.2f;
// One lap takes 360 / 84, about 4.3 seconds.
constexpr float kDegreesPerSecond = 84;
constexpr float kSlipDegrees = 46;
constexpr float kWheelSpin = 1100;  // degrees a second

class Doughnuts : public Component {
 public:
  cars::CarModel model;
  float startDegrees = 0;

  void OnCreate() override { OnFrame(); }
  void OnFrame() override {
    const float time = Clock::SceneTime();
    const float round = startDegrees + kDegreesPerSecond * time;
    const float slip = kSlipDegrees + 7 * std::sin(1.9f * time);
    // The heading is the tangent, 90 degrees on from the angle of the position, plus a slip of 39
    // to 53 degrees that turns the nose inwards. At `round` 0 the car is at z 5.2 and travels
    // towards +x.
    Object().SetPose({Euler(0, round, 0) * Vec3(0, 0, kRadius), Euler(0, round + 90 + slip, 0)});
    model.chassis->SetLocalEulerAngles({-1, 0, 3 + 0.6f * std::sin(7 * time)});
    for (int wheel = 0; wheel < int(model.wheels.size()); ++wheel) {
      // The front wheels come first in the list. They turn against the slip: 46 degrees gives
      // -32.2.
      const float lock = wheel <= cars::kFrontRight ? -0.7f * slip : 0;
      model.wheels[wheel]->SetLocalEulerAngles({kWheelSpin * time, lock, 0});
    }
  }
};

void AddTyreSmoke(SceneObject& car, Vec3 wheel) {
  auto& smoke = car.AddChild("Smoke", {wheel.x, 0.2f, wheel.z - 0.3f}, Euler(-15, 180, 0)).Add<ParticleSystem>();
  smoke.rate = 19;
  smoke.coneAngle = 30;
  smoke.lifetime = {1.2f, 2.f};
  smoke.startSpeed = {1.f, 2.6f};
  smoke.startSize = {0.8f, 1.2f};
  smoke.startColor = {Rgb(0xffe6d8, 0.5f), Rgb(0xd9c0d4, 0.4f)};
  smoke.acceleration = {0, 0.5f, 0};
  smoke.drag = 1;
  // Puffs swell while their alpha runs out, so they thin away instead of vanishing at full
  // strength.
  smoke.sizeOverLife = Curve::Linear({{0, 0.7f}, {0.3f, 1.9f}, {1, 3}});
  smoke.colorOverLife.alphas = {{0, 1}, {1, 0}};
}

void AddLoop(SceneObject& car, AudioClipPtr clip, float volume) {
  auto& source = car.Add<AudioSource>();
  source.clip = std::move(clip);
  source.volume = volume;
  source.loop = source.playOnEnable = true;
  source.spatialBlend = 1;
  source.minDistance = 7;
  source.mute = SettingsStore::GetInt("muteall") != 0;  // no StartUp has read the options yet
}

}  // namespace

SceneObject& AddDoughnutCar(const cars::CarLook& look, float startDegrees) {
  SceneObject& car = SceneObject::Create("DoughnutCar");
  auto& doughnuts = car.Add<Doughnuts>();
  doughnuts.model = cars::BuildCarModel(car, look);
  doughnuts.startDegrees = startDegrees;
  for (const auto& lamps : {doughnuts.model.headLamps, doughnuts.model.brakeLamps}) {
    lamps->OwnMaterial().SetColor("_EmissionColor", kWhite);
  }
  AddContactShadow(car, cars::LayoutOf(look.kind));
  for (const int wheel : {cars::kRearLeft, cars::kRearRight})
    AddTyreSmoke(car, cars::LayoutOf(look.kind).wheels[wheel]);
  AddLoop(car, sounds::EngineOn(sounds::Voice::Six), 0.25f);
  AddLoop(car, sounds::SkidAsphalt(), 0.12f);
  return car;
}

}  // namespace cs
