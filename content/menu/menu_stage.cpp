#include "content/kinds/helicopter/heli_actors.h"
#include "content/menu/lookout.h"
#include "content/menu/menu_pieces.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/frontend/showroom/cam_garage.h"
#include "game/missions/actors/man_brain.h"

namespace cs {
namespace {

constexpr float kCarHeading = 218;
/// Sways the camera slowly round the car.
void Sway(SceneObject& camera) {
  const float degrees = 9 * std::sin(Clock::SceneTime() * 0.22f);
  camera.SetPosition(Euler(0, degrees, 0) * Vec3(0, 1.35f, -7.6f));
  camera.LookAt({0, 0.55f, 0});
}

}  // namespace

SceneObject& BuildMenuStage() {
  SceneObject& lookout = BuildLookout();
  SceneObject& stage = SceneObject::Create("MenuStage");
  stage.AddChild("Stand", {}, Euler(0, kCarHeading, 0)).Add<CarMenu>();
  stage.Add<ActiveObject>();
  // The driver waits by the car, and now and then takes a call.
  heli_actors::AddBystander(stage, {2.7f, 0, 0.6f}, 200, false).Add<ManAnimMenu>();
  stage.Add<EnvironmentOn>().ENV = lookout;

  SceneObject& camera = AddLookoutCamera(36);
  camera.SetParent(stage);
  ui::EachFrame(camera, [&camera] { Sway(camera); });
  return stage;
}

}  // namespace cs
