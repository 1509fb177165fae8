/*
 * Builds the templates of the race cars, the player's and the opponents'. Both lists share
 * BuildRaceCar, which puts the model under a child shell, adds the collider, body and race parts
 * to the root, and hands the flames, sparks, sounds and wheels to an effects component of the
 * caller's choice. The player's cars then take their paint from the save, the camera parts from
 * the scene and a component for knock sounds; the opponents take a fixed look, their own driving
 * figures and an AI. The camera has to be in the scene before a player's car is built, because it
 * is looked up at that moment.
 */
#include "content/cars/car_model.h"
#include "content/cars/customisation.h"
#include "content/driving/effects.h"
#include "content/modelling/palette.h"
#include "content/race/race_content.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/core/effects/material_effects.h"
#include "game/core/layers.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/player_input.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/effects/vehicle_avfx.h"
#include "game/race/props/sound_manager.h"
#include "game/race/props/track_props.h"
#include "packages/camera_rig/virtual_camera.h"

namespace cs::race {
namespace {

constexpr float kHover = 1;  // the ray starts 1 m up, so the car's origin rides on the road
// Shared by the car and its wreck, so the mass does not jump when one replaces the other.
constexpr float kMass = 1100;
constexpr Color kNitroBlue = Rgb(0x4cc2ff);
constexpr float kOpponentThrust = 22, kOpponentTopSpeed = 84;
constexpr float kOpponentTurn = 2;  // at speed: the AI's rudder is twice its heading error, which this turns on

struct Opponent {
  const char* name;
  cars::Kind kind;
  cars::PaintName paint;
  int rim, spoiler, bonnetSticker, sideSticker;
};

// Sized by kOpponentCount: a row too many fails to compile, but a row too few compiles and leaves
// an entry with a null name.
constexpr std::array<Opponent, kOpponentCount> kOpponents{{
    {"Vega", cars::Kind::Supercar, cars::PaintName::Red, 3, 4, 2, 1},
    {"Blaze", cars::Kind::Muscle, cars::PaintName::Yellow, 5, 3, 4, 0},
    {"Nova", cars::Kind::Gt, cars::PaintName::Teal, 7, 1, 6, 3},
    {"Kite", cars::Kind::Rally, cars::PaintName::Violet, 2, 5, 1, 5},
}};

// The tail of a car is at its lowest z, so the half turn about y points the flame backwards.
ParticleSystem& Flame(SceneObject& parent, Vec3 at) {
  auto& flame = parent.AddChild("NOS Flame", at, Euler(0, 180, 0)).Add<ParticleSystem>();
  flame.rate = 90;
  flame.coneAngle = 6;
  flame.lifetime = {0.12f, 0.22f};
  flame.startSpeed = {6, 9};
  flame.startSize = {0.25f, 0.45f};
  flame.startColor = {kNitroBlue, palette::kChalk};
  // The particles live in the car's space; otherwise, at a speed of 84, one that is 0.22 s old
  // would hang about 18 m behind the exhaust.
  flame.worldSpace = false;
  return flame;
}

// A single burst that waits to be played: with no rate, no loop and no start on enable, nothing
// shows until then.
ParticleSystem& Sparks(SceneObject& parent, std::string name, Color color, int burst) {
  auto& sparks = parent.AddChild(std::move(name)).Add<ParticleSystem>();
  sparks.playOnEnable = false;
  sparks.loop = false;
  sparks.rate = 0;
  sparks.burst = burst;
  sparks.coneAngle = 60;
  sparks.lifetime = {0.3f, 0.6f};
  sparks.startSpeed = {3, 7};
  sparks.startSize = {0.08f, 0.16f};
  sparks.startColor = {color, palette::kChalk};
  sparks.stretch = 0.04f;
  sparks.acceleration = {0, -9.81f, 0};
  return sparks;
}

AudioSource& Loop(SceneObject& car, AudioClipPtr clip, float volume) {
  AudioSource& source = AddChildSound(car, std::move(clip), volume);
  source.loop = true;
  source.spatialBlend = 1;
  source.minDistance = 6;
  return source;
}

// The look is captured by value because the template runs long after the caller's own look is
// gone.
Template Wreck(const cars::CarLook& look) {
  return {"Wreck", [look](SceneObject& root) {
            cars::BuildCarModel(root, look).body->OwnMaterial().SetColor(palette::kGraphite);
            const cars::CarLayout& layout = cars::LayoutOf(look.kind);
            root.Add<BoxCollider>(layout.bounds.Size(), layout.bounds.Center());
            // Gravity and the constraints stay at the body's defaults here, whereas the live car
            // turns gravity off and freezes pitch and roll.
            root.Add<Body>().mass = kMass;
            auto& wreck = root.Add<DestroyedCar>();
            wreck.wallGrind = Sparks(root, "WallGrindPS", palette::kYellow, 12);
          }};
}

/// Sounds the player's hard knocks: against another car, and against anything else.
class KnockSounds : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override {
    constexpr float kHardKnock = 6;      // m/s of closing speed
    constexpr float kQuietAfter = 0.4f;  // seconds before the next knock is heard
    // A knock that is too soft or too early returns before the timer is touched, so it never
    // lengthens the quiet: after one heard at 10 s, the next can sound from 10.4 s.
    if (Length(collision.relativeVelocity) < kHardKnock || Clock::SceneTime() < m_quietUntil) return;
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (!sounds) return;
    // The search goes up through the parents, so a collider on a child of a car still counts as
    // that car.
    sounds->PlayAudio(collision.OtherObject().GetInParents<Car>() ? sounds->carCrash : sounds->carImapact);
    m_quietUntil = Clock::SceneTime() + kQuietAfter;
  }

 private:
  float m_quietUntil = 0;
};

/// What every race car has: the model, the hover body, the race parts, the effects and the sounds.
template <class Effects>
Effects& BuildRaceCar(SceneObject& root, const cars::CarLook& look, Car::type type) {
  const cars::CarLayout& layout = cars::LayoutOf(look.kind);
  SceneObject& shell = root.AddChild("Ship Body");
  const cars::CarModel model = cars::BuildCarModel(shell, look);

  const Bounds bounds = layout.bounds;
  // The box below loses 0.3 m of height and rises by half of that, so its top stays put and only
  // its underside lifts: a body from 0 to 1.4 m gets a box from 0.3 to 1.4 m.
  const Vec3 size = bounds.Size(), middle = bounds.Center();
  // Kept clear of the road, which only the hover ray touches.
  root.Add<BoxCollider>(Vec3(size.x, size.y - 0.3f, size.z), middle + kUp * 0.15f);
  auto& body = root.Add<Body>();
  body.mass = kMass;
  body.useGravity = false;
  body.angularDrag = 3;
  body.constraints = Body::kFreezePitch | Body::kFreezeRoll;

  auto& car = root.Add<Car>();
  car.CarType = type;
  car.destroyedDemo = Wreck(look);
  auto& movement = root.Add<VehicleMovement>();
  // The ground mask holds the World layer alone, so the player's car, on its own layer, is not
  // taken for road.
  movement.groundLayer = MaskOf(Layer::World);
  movement.hoverHeight = kHover;
  movement.shipBody = shell;
  // Opponents get this as well; OpponentCars adds the AI on top of it.
  root.Add<PlayerInput>();

  auto& effects = root.Add<Effects>();
  effects.carbody = shell;
  effects.carBackLights = model.brakeLamps;
  effects.wheelGroundOffset = layout.wheelRadius;
  for (int i = 0; i < 4; ++i) {
    // Anchors hang from the root and not from the shell, so they keep still when the shell moves
    // by itself. Anchor and wheel share the index i.
    effects.WheelTrans[i] = root.AddChild("Wheel Anchor", layout.wheels[i] + kUp * 0.5f);
    effects.wheels[i] = model.wheels[i];
  }
  // A model without exhausts flames from the middle of its rear end, 0.4 m up; one with several
  // uses the first alone.
  const Vec3 tail = layout.exhausts.empty() ? Vec3(0, 0.4f, bounds.min.z) : layout.exhausts.front();
  effects.engineThruster = Flame(shell, tail);
  effects.engineThruster->Object().SetActive(false);
  effects.wallGrind = Sparks(shell, "WallGrindPS", palette::kYellow, 10);
  effects.nosPickEffect = Sparks(shell, "NOS Pick", kNitroBlue, 40);
  effects.engineAudio = Loop(root, sounds::EngineOn(sounds::Voice::Racing), 0.4f);
  // Skid and grind start at volume 0 but are set to play on enable below, so they run silently and
  // raising the volume is enough to hear them.
  effects.skidAudio = Loop(root, sounds::SkidAsphalt(), 0);
  effects.grindAudio = Loop(root, sounds::Grind(), 0);
  effects.nosStart = AddChildSound(root, sounds::Turbo(), 0.7f);
  effects.nosLoop = Loop(root, sounds::Boost(), 0.6f);
  for (const Ref<AudioSource>& loop : {effects.engineAudio, effects.skidAudio, effects.grindAudio})
    loop->playOnEnable = true;
  // Decided at compile time, so an effects type without these members, as used for opponents, can
  // still be built.
  if constexpr (std::is_same_v<Effects, VehicleVFX>) {
    effects.bonnetProjector = model.bonnetProjector;
    effects.sideProjector = model.sideProjector;
    effects.spoilerMeshes = model.spoiler;
  }
  return effects;
}

/// Reaches for the race camera's parts, which the scene holds.
void WireCamera(VehicleVFX& effects) {
  effects.radialBlur = FindOfType<RadialBlur>();
  effects.chromaticAbriation = FindOfType<ChromaticAbriation>();
  if (const Ref<StateDrivenCamera> rig = FindOfType<StateDrivenCamera>()) {
    for (const auto& instruction : rig->instructions) {
      // There is no break after a match, so if several cameras serve the "Race" state, the last
      // one is kept.
      if (!instruction.camera || instruction.state != "Race") continue;
      effects.virtualBase = instruction.camera;
      effects.virtualCam = instruction.camera->Get<FollowStage>();
      effects.cameraNoise = instruction.camera->Get<NoiseStage>();
    }
  }
}

}  // namespace

std::vector<Template> PlayerCars() {
  std::vector<Template> all;
  for (int i = 0; i < cars::kPlayerCarCount; ++i) {
    all.push_back({"RaceCar" + std::to_string(i + 1), [i](SceneObject& root) {
                     root.SetName("You");
                     root.SetTag("Player").SetLayer(Layer::Player);
                     // The saved stickers, rim and spoiler are fitted by the effects on their first frame; the
                     // paint chosen in the garage is the body's own.
                     cars::CarLook look{.kind = cars::Kind(i)};
                     // Read when the car is built, not when the list is made, so a paint changed
                     // in between still counts. A number outside the palette, such as -1, leaves
                     // the look's default paint.
                     if (DataHandler::Instance) {
                       const int paint = DataHandler::Instance->data.carData.at(i).color;
                       if (paint >= 0 && paint < int(cars::Paints().size())) look.paint = paint;
                     }
                     VehicleVFX& effects = BuildRaceCar<VehicleVFX>(root, look, Car::type::player);
                     WireCamera(effects);
                     root.Add<KnockSounds>();
                     // Done last, so that the children added since the root got its layer are
                     // covered too.
                     root.SetLayerOfAll(Layer::Player);
                   }});
  }
  return all;
}

std::vector<Template> OpponentCars() {
  std::vector<Template> all;
  for (const Opponent& opponent : kOpponents) {
    all.push_back({opponent.name, [opponent](SceneObject& root) {
                     root.SetName(opponent.name);
                     const cars::CarLook look{.kind = opponent.kind,
                                              .paint = int(opponent.paint),
                                              .rim = opponent.rim,
                                              .spoiler = opponent.spoiler,
                                              .bonnetSticker = opponent.bonnetSticker,
                                              .sideSticker = opponent.sideSticker};
                     BuildRaceCar<VehicleAVFX>(root, look, Car::type::target);
                     // BuildRaceCar returns the effects, so the movement it added is fetched from
                     // the root. The player's car keeps the component's default figures.
                     auto& movement = *root.Get<VehicleMovement>();
                     movement.driveForce = kOpponentThrust;
                     movement.terminalVelocity = kOpponentTopSpeed;
                     movement.normalTurnAmount = kOpponentTurn;
                     root.Add<ShipAI>();
                   }});
  }
  return all;
}

}  // namespace cs::race
