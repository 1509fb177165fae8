/*
 * Assembles the two player helicopters as templates and frames the follow camera for them. The
 * newer one is a dynamic body whose HelicopterController is wired to the model's rotors, loose
 * parts, sounds and effects; the older one is a kinematic body with rotors that spin at fixed
 * speeds. Both builders put the model and colliders in place first, add the pilot and the haze
 * control near the end, and set the layer last.
 */
#include "content/helicopter/player_helicopter.h"

#include "content/driving/effects.h"
#include "content/helicopter/helicopter_model.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/core/effects/spinners.h"
#include "game/core/layers.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/helicopter/copter_physique.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/core/player/helicopter/player_move_copter2.h"

namespace cs {
namespace {

constexpr float kMass = 1100;               // kg
constexpr Vec3 kInertia{2600, 3300, 1800};  // pitch, yaw, roll
constexpr float kAngularDrag = 3;

/// The higher the camera rides over the ground, the farther off the haze begins, so that the ground stays readable
/// from the heights that helicopters fly at; near the ground the scene's own haze holds. Weather fog is left alone.
class HazeAloft : public Component {
 public:
  // Keeps the scene's own value, which is both the lower end of the blend and what OnDisable puts
  // back.
  void OnFirstFrame() override { m_nearGround = Environment::Current().hazeStart; }

  void OnLateFrame() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Object().Position();
    // Height of the camera over the ground right below it, not over sea level, so flying along a
    // mountainside still counts as low.
    const float height = eye.y - world::Island().Ground({eye.x, eye.z}).y;
    // Up to 20 m the scene's value holds and from 150 m it is 0.7. Halfway, at 85 m, a scene value
    // of 0.25 gives 0.475.
    Environment::Current().hazeStart = Lerp(m_nearGround, kAloft, SmoothStep(kLow, kHigh, height));
  }

  // The environment is shared with the rest of the scene, so without this the haze would stay as
  // it was at the last height flown.
  void OnDisable() override { Environment::Current().hazeStart = m_nearGround; }

 private:
  static constexpr float kAloft = 0.7f;           // of the far clip
  static constexpr float kLow = 20, kHigh = 150;  // metres over the ground

  float m_nearGround = 0.25f;
};

// Each box is centred on a child of its own, so that it can carry its own tag: "Body" for the hull
// and "Landing" for the skids.
void AddCollider(SceneObject& root, const char* name, const char* tag, Vec3 centre, Vec3 size) {
  root.AddChild(name, centre).SetTag(tag).Add<BoxCollider>(size);
}

void AddColliders(SceneObject& root) {
  // The cabin box ends at z = 0.15 - 2.5 = -2.35 and the tail box begins at -4.6 + 2.3 = -2.3, so
  // they overlap slightly and leave no gap. The skids reach down to 0.08 - 0.08 = 0, which lets
  // the root's origin rest on the ground.
  AddCollider(root, "Cabin Collider", "Body", {0, 1.55f, 0.15f}, {1.8f, 1.4f, 5});
  AddCollider(root, "Tail Collider", "Body", {0, 2.05f, -4.6f}, {0.45f, 0.5f, 4.6f});
  AddCollider(root, "Fin Collider", "Body", {0, 2.6f, -7}, {0.15f, 1.1f, 0.8f});
  for (const float side : {-1.f, 1.f})
    AddCollider(root, "Skid", "Landing", {side * 1.05f, 0.08f, 0.15f}, {0.16f, 0.16f, 3.2f});
}

// A thin square box stands in for the turning blades. Its underside at 2.89 m clears the cabin
// box, which ends at 2.25 m. It is returned because the controller needs this very object for its
// sparks.
SceneObject& AddRotorCollider(SceneObject& root) {
  SceneObject& disc = root.AddChild("Rotor Collider", {0, 2.95f, -0.1f}).SetTag("Pale");
  disc.Add<BoxCollider>(Vec3(7.4f, 0.12f, 7.4f));
  return disc;
}

SparksEffect& AddSparks(SceneObject& root) {
  SceneObject& sparks = root.AddChild("Sparks");
  ParticleSystem& burst = AddBurst(sparks, palette::kYellow, palette::kOrange, 24, 7);
  burst.loop = true;
  burst.rate = 40;  // and on for as long as the grinding lasts
  AudioSource& grind = AddSound(sparks, sounds::Grind(), 0.8f);
  grind.loop = true;
  // Built switched off, so neither sparks nor grinding start until the object is activated.
  sparks.SetActive(false);
  return sparks.Add<SparksEffect>();
}

// Only a recipe: the smoke, flames and sound are made when the template is built, not along with
// the helicopter.
Template Wreckage() {
  return {"HeliFire", [](SceneObject& root) {
            AddWreckSmoke(root);
            ParticleSystem& flames = AddBurst(root, palette::kOrange, palette::kYellow, 0, 3);
            flames.loop = true;
            flames.rate = 30;
            // An upward pull, so that the flames rise.
            flames.acceleration = {0, 3, 0};
            flames.startSize = {0.6f, 1.2f};
            AudioSource& fire = AddSound(root, sounds::Fire(), 0.6f);
            fire.loop = true;
            fire.playOnEnable = true;
            fire.spatialBlend = 1;
          }};
}

void BuildHelicopter(SceneObject& root) {
  root.SetTag("Player");
  auto& body = root.Add<Body>();
  body.mass = kMass;
  body.inertia = kInertia;
  body.angularDrag = kAngularDrag;

  const HelicopterModel model = BuildHelicopterModel(root, helicopter_looks::kRescue);
  AddColliders(root);
  SceneObject& rotorCollider = AddRotorCollider(root);

  auto& heli = root.Add<HelicopterController>();
  // The centre of mass lies 1.3 m up, well below the rotor hub at 2.9 m.
  heli.CenterMass = root.AddChild("CenterMass", {0, 1.3f, 0});
  heli.PropSlow = model.mainBlades;
  heli.PropFast = model.mainBlur;
  heli.PropSlow2 = model.tailBlades;
  heli.PropFast2 = model.tailBlur;
  heli.CoefPaleTurnSlow = 10;
  auto& mainRotor = model.mainRotor->Add<HeliRotorController>();
  heli.MainRotorController = mainRotor;
  auto& tailRotor = model.tailRotor->Add<HeliRotorController>();
  // The tail rotor turns about the sideways axis, unlike the main one, which keeps the
  // controller's default.
  tailRotor.RotateAxis = HeliRotorController::X;
  tailRotor.CoefPale4 = 8;
  heli.SubRotorController = tailRotor;
  heli.DetachDetailObject = model.detachable;
  heli.Pale1ColForSparks = rotorCollider;
  heli.SparksEffects = AddSparks(root);
  heli.FireEffect = Wreckage();
  heli.SplashEffect = Splash();

  AudioSource& rotor = AddChildSound(root, sounds::Rotor());
  rotor.loop = true;
  heli.SoundPale = rotor;
  // Made without a clip, as the start, stop and crash sounds are handed over separately below.
  heli.SoundStartStopCrash = AddChildSound(root, nullptr);
  heli.SoundGroundHit = AddChildSound(root, sounds::Thud());
  heli.audioStart = sounds::RotorStart();
  heli.audioStop = sounds::RotorStop();
  heli.audioCrash = sounds::Explosion();

  root.Add<PlayerMoveCopter2>();
  root.Add<HazeAloft>();
  // Last, so that the layer reaches the children added above; a part added after this line would
  // miss it.
  root.SetLayerOfAll(Layer::Player);
}

void AddSpinner(SceneObject& part, Vec3 axis, float speed) {
  auto& spinner = part.Add<RotationModel>();
  spinner.direction = axis;
  // Both speeds are set alike, so the part starts out at its initial speed.
  spinner.initSpeed = spinner.speed = speed;
}

void BuildOlderHelicopter(SceneObject& root) {
  root.SetTag("Player");
  auto& body = root.Add<Body>();
  body.mass = kMass;
  // Kinematic and without gravity: forces do not move this body, so its movement has to come from
  // the scripts added below.
  body.kinematic = true;
  body.useGravity = false;
  body.constraints = Body::kFreezeRotation;

  // The model hangs on a child, so that it can tilt while the body and the colliders on the root
  // stay level.
  SceneObject& model = root.AddChild("ApacheModele");
  const HelicopterModel parts = BuildHelicopterModel(model, helicopter_looks::kArmy);
  parts.mainRotor->SetName("modele_pale1");
  parts.tailRotor->SetName("modele_pale2");
  // The hubs spin at a fixed speed from the start, so the still blades are hidden for good.
  parts.mainBlades->SetActive(false);
  parts.tailBlades->SetActive(false);
  AddSpinner(*parts.mainRotor, kUp, 800);
  AddSpinner(*parts.tailRotor, kRight, 1600);

  MeshBuilder shadow;
  shadow.Tint(kBlack.WithAlpha(0.15f)).Disc({}, 2.5f, kUp, 24);
  // Lifted 4 cm over the skids' base, to keep the painted shadow from flickering against the
  // ground while landed.
  SceneObject& shade = root.AddChild("OmbrePlane", {0, 0.04f, -0.1f});
  shade.Add<MeshRenderer>(shadow.Build(), MakeMaterial(Shaders::kUnlitTransparent)).castShadows = false;
  AddSpinner(shade, kUp, 800);

  AddCollider(root, "Cabin Collider", "Body", {0, 1.55f, 0.15f}, {1.8f, 1.4f, 5});
  AddCollider(root, "Tail Collider", "Body", {0, 2.05f, -4.6f}, {0.45f, 0.5f, 4.6f});
  // One box spans both skids: 2 * 1.05 + 0.16 = 2.26 wide, the same outer width as the newer
  // helicopter's pair.
  AddCollider(root, "Skids Collider", "Landing", {0, 0.08f, 0.15f}, {2.26f, 0.16f, 3.2f});

  AudioSource& rotor = AddSound(root, sounds::Rotor(), 0.7f);
  rotor.loop = true;
  rotor.playOnEnable = true;
  root.Add<CopterPhysique>();
  root.Add<PlayerMoveCopter>();
  root.Add<HazeAloft>();
  root.SetLayerOfAll(Layer::Player);
}

}  // namespace

Template OlderPlayerHelicopter() { return {"Player", BuildOlderHelicopter}; }

Template PlayerHelicopter() { return {"Player", BuildHelicopter}; }

void FitCameraToHelicopter() {
  // The camera is used unchecked, so the scene must already have a "Main Camera" with a
  // CameraMove.
  CameraMove& camera = *FindOn<CameraMove>("Main Camera");
  camera.SetDistance(17);
  camera.UpDefault = 3.2f;
  camera.SetAngle(14);
}

}  // namespace cs
