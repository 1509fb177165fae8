/*
 * Builds the showroom's chosen car under its own object, with the chosen tyre, paint and
 * reflection. carInfo must be set before ChangeTire and SetMainTexture, which both use it
 * unchecked.
 */
#include "engine/math/format.h"
#include "engine/scene/resources.h"
#include "game/core/config.h"
#include "game/frontend/showroom/cam_garage.h"

namespace cs {

void CarMenu::OnFirstFrame() {
  SceneObject& car = Instantiate(Resources::LoadTemplate(Concat("carModel/Car", Config::CAR)), Object());
  car.SetName("Player");
  PlayerCar = car;
  carInfo = car.Get<CarInfo>();
  for (int side = 0; side < 2; ++side) {
    // Either smoke slot may be left empty.
    if (!SmokeParticles[side]) continue;
    SmokeParticles[side]->Object().SetPosition(carInfo->wheels[2 + side]->Position() - kForward * 0.2f);
  }
  ChangeTire(Config::TIRE);
  SetMainTexture();
  speedRotateTire = kSpinningTyre;
}

void CarMenu::ChangeTire(int tire) { FitTires(*carInfo, tire); }

void CarMenu::SetMainTexture() { PaintedTexture::Apply(*carInfo, Config::RENDERER); }

}  // namespace cs
