/*
 * Hangs the lamps on a car's chassis. Each lamp is a child with a flare, a spot light and a
 * Quorv1_Light that carries its type, and starts dark. The flare's brightness is the master value:
 * LampLink carries it over to the light in every late frame, and carries the light's colour back
 * to the flare. AddCarLamps groups the lamps in pairs, each tied to one lens mesh.
 */
#include "content/vehicle/car_lamps.h"

#include "content/modelling/palette.h"
#include "game/vehicle/visuals/light.h"
#include "game/vehicle/visuals/light_emission.h"

namespace cs {
namespace {

using Type = Quorv1_Light::LightType;

struct LampStyle {
  const char* name;
  Type type;
  Color color;
  float flareSize;  // metres
  float gain;       // from the flare's brightness to the light's intensity
  // Only the head lamps set this, at 40; the others leave their light a range of 0.
  float reach = 0;  // metres of road that it lights
};

constexpr LampStyle kHeadLamp{"HeadLight", Type::HeadLight, Rgb(0xfff3da), 1.1f, 2, 40};
constexpr LampStyle kBrakeLamp{"BrakeLight", Type::BrakeLight, Rgb(0xff2a18), 0.75f, 1.6f};
constexpr LampStyle kReverseLamp{"ReverseLight", Type::ReverseLight, kWhite, 0.9f, 2.5f};
constexpr LampStyle kIndicator{"Indicator", Type::Indicator, palette::kOrange, 0.6f, 1.5f};

/// Makes a lamp's light as bright as its flare, and the flare the colour of the light.
class LampLink : public Component {
 public:
  Ref<LensFlare> flare;
  Ref<Light> light;
  float gain = 1;

  // Overwrites both values each frame, so change the flare's brightness and the light's colour,
  // not the reverse. A brake flare at 0.5 gives its light 0.5 * 1.6 = 0.8.
  void OnLateFrame() override {
    light->intensity = flare->brightness * gain;
    flare->color = light->color;
  }
};

SceneObject& AddLamp(SceneObject& chassis, const LampStyle& style, Vec3 position) {
  SceneObject& lamp = chassis.AddChild(style.name, position);
  auto& flare = lamp.Add<LensFlare>();
  // Dark until something raises it. The flare's colour is not set here because LampLink copies it
  // from the light.
  flare.brightness = 0;
  flare.size = style.flareSize;

  auto& light = lamp.Add<Light>();
  light.kind = Light::Kind::Spot;
  light.color = style.color;
  light.intensity = 0;
  light.range = style.reach;
  light.spotAngle = 60;

  lamp.Add<Quorv1_Light>().lightType = style.type;
  auto& link = lamp.Add<LampLink>();
  link.flare = flare;
  link.light = light;
  link.gain = style.gain;
  return lamp;
}

/// Two lamps that light together, behind lenses that are one mesh.
void AddLampPair(SceneObject& chassis, const LampStyle& style, std::array<Vec3, 2> positions, MeshRenderer& lenses) {
  // Only the first lamp drives the lens mesh, as one renderer covers both.
  AddLamp(chassis, style, positions[0]).Add<Quorv1_LightEmission>().lightRenderer = lenses;
  AddLamp(chassis, style, positions[1]);
}

}  // namespace

void AddCarLamps(const cars::CarModel& model, const cars::CarLayout& layout) {
  SceneObject& chassis = *model.chassis;
  AddLampPair(chassis, kHeadLamp, layout.headLamps, *model.headLamps);
  AddLampPair(chassis, kBrakeLamp, layout.tailLamps, *model.brakeLamps);
  AddLampPair(chassis, kReverseLamp, layout.reverseLamps, *model.reverseLamps);
  // Indicators pair by side rather than by end: index 0, front and rear, goes with the left
  // lenses, and index 1 with the right.
  AddLampPair(chassis, kIndicator, {layout.frontIndicators[0], layout.rearIndicators[0]}, *model.leftIndicators);
  AddLampPair(chassis, kIndicator, {layout.frontIndicators[1], layout.rearIndicators[1]}, *model.rightIndicators);
}

}  // namespace cs
