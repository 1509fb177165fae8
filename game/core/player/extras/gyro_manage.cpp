/*
 * Flashes a car's light bars and sounds its siren from one switch. GyroManage hands each change to
 * its bars and siren; an enabled bar then animates its own flares every frame.
 */
#include "game/core/player/extras/gyro_manage.h"

#include "engine/render/lighting.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/hud/manage_gui.h"

namespace cs {
namespace {

constexpr float kFlashSpeed = 15;  // radians a second
constexpr float kSirenVolume = 0.47f;

}  // namespace

void Gyrophare::OnFrame() {
  time = Repeat(time + kFlashSpeed * Clock::Delta(), kTwoPi);
  const auto flash = [this](std::initializer_list<Ref<LensFlare>> flares, float phase) {
    for (const Ref<LensFlare>& flare : flares) {
      // Swings between 0 and MaxBright, about 2.4 times a second; the phases put red and blue
      // exactly opposite, with white a quarter turn from both.
      if (flare) flare->brightness = MaxBright / 2 * (1 + std::sin(time + phase));
    }
  };
  flash({red, red2}, 0);
  flash({white, white2}, kPi / 2);
  flash({blue, blue2}, kPi);
}

void Gyrophare::SetActive(bool active) {
  isActive = active;
  SetEnabled(active);
  for (const Ref<LensFlare>& flare : {blue, red, white, blue2, red2, white2}) {
    // The flares are switched too, or they would stay lit at their last brightness once OnFrame
    // stops.
    if (flare) flare->SetEnabled(active);
  }
}

void Siren::OnFirstFrame() {
  AudioSource& source = *Get<AudioSource>();
  source.volume = kSirenVolume;
  source.spatialBlend = 0;
}

void Siren::Play() {
  if (a.empty()) return;
  AudioSource& source = *Get<AudioSource>();
  source.clip = a[Utils::nbRandom(int(a.size()))];
  source.Play();
}

void Siren::Stop() { Get<AudioSource>()->Stop(); }

void GyroManage::OnCreate() { myGui = FindOn<ManageGUI>("GuiControl"); }

void GyroManage::SetForceGyro(bool on) {
  // Only this path refreshes the GUI; SetGyro returns the new state to its caller instead.
  if (myGui) myGui->RefreshBreakTexture(!on);
  Switch(on);
}

bool GyroManage::SetGyro() {
  Switch(!isActive);
  return isActive;
}

void GyroManage::Switch(bool on) {
  isActive = on;
  gyro1->SetActive(on);
  if (gyro2) gyro2->SetActive(on);
  if (!audioSiren) return;
  if (on) {
    audioSiren->Play();
  } else {
    audioSiren->Stop();
  }
}

}  // namespace cs
