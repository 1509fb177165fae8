/*
 * Fits scene objects with sounds, particle bursts, smoke, light columns and player triggers, so
 * that the other builders need not set up the components themselves. The builders run once, while
 * a scene or a template is put together; after that the components they leave behind do the work.
 * Sounds go through one helper that sets clip and volume, and particles start from one upward
 * emitter that each effect then tunes. One-shot effects are handed out as templates whose builder
 * runs anew for each copy, so copies share no scene objects.
 */
#include "content/driving/effects.h"

#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/config.h"
#include "game/core/effects/spinners.h"
#include "game/core/effects/timed.h"
#include "game/core/layers.h"
#include "game/core/world/props.h"

namespace cs {
namespace {

constexpr float kMusicVolume = 0.6f;

class PlayerSensor : public Component {
 public:
  explicit PlayerSensor(std::function<void()> call) : m_call(std::move(call)) {}

  // Trigger colliders are passed over, so a trigger zone on the player's layer cannot set the
  // sensor off. Nothing is remembered between entries: a vehicle that leaves and returns calls
  // again, and the callback must bear being repeated.
  void OnTriggerEnter(Collider& other) override {
    if (!other.isTrigger && other.Object().Layer() == Layer::Player) m_call();
  }

 private:
  std::function<void()> m_call;
};

class MutedMusic : public Component {
 public:
  // The flag is read once, on creation; changing Config::muteMusic later does not reach the source
  // through this component. It needs an AudioSource on the same object.
  void OnCreate() override { Get<AudioSource>()->mute = Config::muteMusic; }
};

// The tilt of -90 degrees about X points the emitter's forward axis at the sky. Particles keep
// full alpha for the first 60% of their life and fade to nothing over the rest.
ParticleSystem& AddUpwardEmitter(SceneObject& parent, const char* name) {
  auto& particles = parent.AddChild(name, {}, Euler(-90, 0, 0)).Add<ParticleSystem>();
  particles.colorOverLife.alphas = {{0.6f, 1}, {1, 0}};
  return particles;
}

// The builder captures by value, so it keeps its own sound and particle function after this call
// returns. The name is copied only as a pointer, so pass a string literal or something that lives
// as long.
Template OneShot(const char* name, AudioClipPtr sound, std::function<void(SceneObject&)> addParticles) {
  return {name, [=](SceneObject& root) {
            AddSound(root, sound).playOnEnable = true;
            addParticles(root);
            root.Add<DestroyTime>();
          }};
}

}  // namespace

AudioSource& AddSound(SceneObject& object, AudioClipPtr clip, float volume) {
  auto& source = object.Add<AudioSource>();
  source.clip = std::move(clip);
  source.volume = volume;
  return source;
}

AudioSource& AddChildSound(SceneObject& parent, AudioClipPtr clip, float volume) {
  return AddSound(parent.AddChild("Sound"), std::move(clip), volume);
}

AudioSource& AddMusic(SceneObject& object, AudioClipPtr clip) {
  AudioSource& music = AddSound(object, std::move(clip), kMusicVolume);
  music.loop = true;
  // Added after the source, which MutedMusic looks up on this object.
  object.Add<MutedMusic>();
  return music;
}

// With a rate of 0 the whole count comes from the burst. The slowest spark has a third of the top
// speed: CoinBurst's 8 gives about 2.7 to 8. The emitter is returned so that a caller can override
// these values, as Splash does.
ParticleSystem& AddBurst(SceneObject& parent, Color first, Color second, int count, float speed) {
  ParticleSystem& sparks = AddUpwardEmitter(parent, "Burst");
  sparks.loop = false;
  sparks.rate = 0;
  sparks.burst = count;
  sparks.coneAngle = 100;
  sparks.lifetime = {0.6f, 1.3f};
  sparks.startSpeed = {speed / 3, speed};
  sparks.startSize = {0.2f, 0.45f};
  sparks.startColor = {first, second};
  sparks.acceleration = {0, -7, 0};
  sparks.drag = 1.5f;
  return sparks;
}

void AddWreckSmoke(SceneObject& parent) {
  ParticleSystem& smoke = AddUpwardEmitter(parent, "Smoke");
  smoke.Object().SetLocalPosition({0, 0.9f, 0});
  smoke.rate = 18;
  smoke.lifetime = {1.4f, 2.2f};
  smoke.startSpeed = {1.5f, 3};
  smoke.startSize = {0.7f, 1.1f};
  smoke.startColor = {palette::kRubber.WithAlpha(0.7f), palette::kRock.WithAlpha(0.6f)};
  // Each puff triples in size as it ages, so one born at 0.7 to 1.1 ends at 2.1 to 3.3.
  smoke.sizeOverLife = Curve::Linear({{0, 1}, {1, 3}});
}

SceneObject& AddCrashedSmokes(SceneObject& piece) {
  SceneObject& smoke = piece.AddChild("CrashedSmokes");
  AddSound(smoke, sounds::Explosion(), 0.6f);
  smoke.Add<FollowPlayer>();
  AddWreckSmoke(smoke);
  smoke.SetActive(false);
  return smoke;
}

void AddLightColumn(SceneObject& parent, Color color, float radius, float height) {
  MeshBuilder column;
  column.Cylinder({}, {0, height, 0}, radius, 20, MeshBuilder::Ends::Open);
  // The foot gets alpha 0.35 and the top 0, and the blend between them makes the light fade with
  // height. This must run before the ring is added, or the ring's raised vertices would turn
  // transparent too.
  column.Edit([&](MeshBuilder::Vertex& vertex) { vertex.color = color.WithAlpha(vertex.position.y > 0 ? 0 : 0.35f); });
  column.Tint(color).Torus({0, 0.15f, 0}, radius, 0.14f, 20, 4);
  auto& renderer =
      parent.AddChild("Column").Add<MeshRenderer>(column.Build(), MakeMaterial(Shaders::kUnlitTransparent));
  renderer.castShadows = false;
  renderer.maxDistance = 350;
}

void Spin(SceneObject& object, float degreesPerSecond) { object.Add<rotate>().axis = {0, degreesPerSecond, 0}; }

Template CoinBurst() {
  return OneShot("CashExplode", sounds::Coin(),
                 [](SceneObject& root) { AddBurst(root, palette::kYellow, palette::kLamplight, 18, 8); });
}

Template StarBurst() {
  return OneShot("StarBurst", sounds::Fanfare(),
                 [](SceneObject& root) { AddBurst(root, palette::kYellow, palette::kOrange, 90, 16); });
}

Template ConfettiBurst() {
  return OneShot("Confetti", sounds::Fireworks(), [](SceneObject& root) {
    AddBurst(root, palette::kPink, palette::kYellow, 45, 14);
    AddBurst(root, palette::kTeal, palette::kLime, 45, 14);
  });
}

Template Splash() {
  return OneShot("Splash", sounds::Splash(), [](SceneObject& root) {
    // Starts from the common burst, then narrows its cone from 100 to 35 and enlarges the drops,
    // so the water goes up rather than every way.
    ParticleSystem& spray = AddBurst(root, kWhite, Lerp(palette::kSea, kWhite, 0.6f), 90, 13);
    spray.Object().SetLocalPosition(kUp);
    spray.coneAngle = 35;
    spray.box = {3, 3, 0};
    spray.startSize = {0.6f, 1.5f};
  });
}

// The sensor keeps the callback as long as the object lives, so whatever it captures by reference
// must live that long too.
void WhenPlayerEnters(SceneObject& object, Vec3 size, std::function<void()> call) {
  object.Add<BoxCollider>(size).isTrigger = true;
  object.Add<PlayerSensor>(std::move(call));
}

}  // namespace cs
