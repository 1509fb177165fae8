/*
 * Runs an exhaust's smoke and flame from the state of the car above it. Smoke follows the engine;
 * a flame needs a running engine and a backfire, a strong boost or the preview. flameTime links
 * the frames, as it ends a backfire until the gas is pressed again.
 */
#include "game/vehicle/visuals/exhaust.h"

#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "game/core/config.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

constexpr float kLowestBackfireRpm = 5000, kHighestBackfireRpm = 5500;
constexpr float kLiftedGas = 0.25f;
constexpr float kBackfireSeconds = 0.5f;
constexpr float kFlamingBoost = 1.5f;

}  // namespace

void Quorv1_Exhaust::OnFirstFrame() {
  if (QuorvSettings().dontUseAnyParticleEffects || Config::Quality < Config::qualityNormal) {
    Object().Destroy();
    return;
  }
  carController = Object().GetInParents<Quorv1_CarControllerV3>();
  m_smoke = Get<ParticleSystem>();
  if (flame) flameLight = flame->Object().GetInChildren<Light>();
  if (flameLight) {
    flameLight->perVertex = QuorvSettings().useLightsAsVertexLights;
    // Remembered because ShowFlame sets the light to 0 whenever the flame is out.
    m_flameIntensity = flameLight->intensity;
  }
}

void Quorv1_Exhaust::OnFrame() {
  if (!carController || !m_smoke) return;
  const bool running = carController->engineRunning;
  m_smoke->emitting = running;
  // Pressing the gas allows the next backfire.
  if (running && carController->_gasInput() >= kLiftedGas) flameTime = 0;

  const bool boosting = carController->_boostInput() >= kFlamingBoost;
  const bool burning = running && (IsBackfiring() || boosting || previewFlames);
  if (burning) flameTime += Clock::Delta();
  if (flame) ShowFlame(burning, boosting ? boostFlameColor : flameColor);
}

bool Quorv1_Exhaust::IsBackfiring() const {
  const Quorv1_CarControllerV3& car = *carController;
  // Lifting the gas at 5200 rpm starts a flame; once flameTime exceeds 0.5 s it stops, even if the
  // engine stays in this range.
  return car.useExhaustFlame && car.engineRPM >= kLowestBackfireRpm && car.engineRPM <= kHighestBackfireRpm &&
         car._gasInput() <= kLiftedGas && flameTime <= kBackfireSeconds;
}

void Quorv1_Exhaust::ShowFlame(bool burning, Color color) {
  flame->emitting = burning;
  if (burning) flame->startColor = color;
  if (!flameLight) return;
  flameLight->intensity = burning ? m_flameIntensity : 0;
  if (burning) flameLight->color = color;
}

}  // namespace cs
