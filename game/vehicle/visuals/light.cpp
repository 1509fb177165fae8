/*
 * Turns a car's switches and pedals into the brightness of one lens flare, eased from frame to
 * frame. The first frame finds the car above the lamp, the flare beside it and, as the settings
 * and lamp type ask, a projector and a ticking sound. After that, each frame picks a target by
 * lamp type and hands it to Lighting. The projector reads its colour and reach back from the
 * flare, so the flare holds the state both share.
 */
#include "game/vehicle/visuals/light.h"

#include "game/vehicle/car_controller.h"
#include "game/vehicle/create_audio_source.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;

constexpr CarSound kIndicator{"Indicator Sound AudioSource", 1, 3};

struct Beam {
  float brightness, range, spotAngle, dip;  // metres and degrees
};
constexpr Beam kLowBeam{0.6f, 50, 90, 10};
constexpr Beam kHighBeam{1, 200, 45, 0};

constexpr float kResponse = 20;  // a second
constexpr float kTailLight = 0.3f;
constexpr float kReverseLight = 0.4f;
constexpr float kBlinkPeriod = 1;        // seconds
constexpr float kTickWindow = 0.05f;     // seconds into a blink
constexpr float kProjectorDip = 20;      // degrees
constexpr float kProjectorShare = 0.2f;  // of the flare's brightness
constexpr float kDark = 0.001f;

}  // namespace

void Quorv1_Light::OnFirstFrame() {
  carController = Object().GetInParents<Car>();
  _light = Get<LensFlare>();
  _light->SetEnabled(true);
  if (QuorvSettings().useLightProjectorForLightingEffect) SetUpProjector();
  if (lightType == LightType::Indicator) {
    SceneObject& car = carController->Object();
    indicatorSound = kIndicator.FindOn(car);
    // The sound belongs to the car: the first indicator to start creates it, and the others find
    // and share it.
    if (!indicatorSound) indicatorSound = kIndicator.Prepare(car, QuorvSettings().indicatorClip, 1, /*loop=*/false);
  }
}

void Quorv1_Light::OnFrame() {
  // This runs before the flare is updated, so the projector shows the brightness of the frame
  // before.
  if (projector && QuorvSettings().useLightProjectorForLightingEffect) UpdateProjector();
  switch (lightType) {
    case LightType::HeadLight:
      return ShowHeadLight();
    case LightType::BrakeLight:
      return Lighting(BrakeBrightness());
    case LightType::ReverseLight:
      return Lighting(carController->direction == -1 ? kReverseLight : 0);
    case LightType::Indicator:
      return Blink();
  }
}

void Quorv1_Light::SetUpProjector() {
  projector = Get<Projector>();
  if (!projector) {
    projector = Instantiate(QuorvSettings().projector, Object()).Get<Projector>();
  }
  projector->ignoreLayers = QuorvSettings().projectorIgnoreLayer;
  // With a copy of its own, this lamp can set a colour without changing other projectors that use
  // the same material.
  projector->material = std::make_shared<Material>(*projector->material);
  if (lightType != LightType::HeadLight) {
    // A lamp at the back, with a z of 0 or less, is turned by 180 degrees to throw its patch
    // behind the car.
    projector->Object().SetLocalEulerAngles({kProjectorDip, Object().LocalPosition().z > 0 ? 0 : 180, 0});
  }
}

void Quorv1_Light::UpdateProjector() {
  projector->SetEnabled(_light->IsEnabled() && _light->brightness > 0);
  if (!projector->IsEnabled()) return;
  projector->material->SetColor(_light->color * (_light->brightness * kProjectorShare));
  // ShowHeadLight leaves the beam's range in fadeSpeed. Low beam's 50 gives 0, so a clip of 10 and
  // a view of 40 degrees; high beam's 200 gives 1, so 40 and 30.
  const float reach = InverseLerp(kLowBeam.range, kHighBeam.range, _light->fadeSpeed);
  projector->farClip = Lerp(10, 40, reach);
  projector->fieldOfView = Lerp(40, 30, reach);
}

void Quorv1_Light::ShowHeadLight() {
  if (!carController->lowBeamHeadLightsOn && !carController->highBeamHeadLightsOn) return Lighting(0);
  const Beam& beam = carController->highBeamHeadLightsOn ? kHighBeam : kLowBeam;
  Lighting(beam.brightness, beam.range, beam.spotAngle);
  Object().SetLocalEulerAngles({beam.dip, 0, 0});
}

float Quorv1_Light::BrakeBrightness() const {
  const Car& car = *carController;
  // The foot brake is tested first, or the tail light would hold the lamp at 0.3 while braking.
  if (car._brakeInput() >= Car::kPressed) return 1;
  if (car.lowBeamHeadLightsOn) return kTailLight;
  return car.handbrakeInput >= Car::kPressed ? 1 : 0;
}

void Quorv1_Light::Blink() {
  using enum Car::IndicatorsOn;
  const Car::IndicatorsOn indicatorsOn = carController->indicatorsOn;
  // The timer is the car's, so its indicators blink in step. Off holds it at 0, which makes the
  // next signal begin with the lit half.
  float& timer = carController->indicatorTimer;
  if (indicatorsOn == Off) timer = 0;
  const float side = Object().LocalPosition().x;
  if (indicatorsOn == Off || (indicatorsOn == Right && side < 0) || (indicatorsOn == Left && side > 0)) {
    return Lighting(0);
  }

  const bool lit = timer < kBlinkPeriod / 2;
  Lighting(lit ? 1 : 0);
  if (!lit && indicatorSound->IsPlaying()) indicatorSound->Stop();
  // At 0.03 s the lamp is lit and the tick may start; at 0.6 s it is dark and the sound has been
  // stopped. The IsPlaying test keeps lamps that share the sound from restarting it within the
  // window.
  if (timer <= kTickWindow && !indicatorSound->IsPlaying()) indicatorSound->Play();
  if (timer >= kBlinkPeriod) timer = 0;
}

void Quorv1_Light::Lighting(float input) {
  // With an inertia of 1 and a frame of 1/60 s, a third of the gap closes each time: 0, 0.33,
  // 0.56, 0.70. The last 0.001 is jumped, or a lamp going out would creep towards 0 and keep its
  // projector on.
  const float brightness = Lerp(_light->brightness, input, kResponse * inertia * Clock::Delta());
  _light->brightness = std::abs(brightness - input) < kDark ? input : brightness;
}

/// The flare's fade speed doubles as the beam's range.
void Quorv1_Light::Lighting(float input, float range, float /*spotAngle*/) {
  Lighting(input);
  _light->fadeSpeed = range;
}

}  // namespace cs
