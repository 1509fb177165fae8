/*
 * Turns the description of a mission kind into a named scene, whose world is built later, when the
 * registered function runs.
 */
#include "content/kinds/kind_scene.h"

#include "content/driving/driving_scene.h"
#include "content/kinds/kind_dialogs.h"
#include "content/world/world.h"
#include "engine/scene/scenes.h"

namespace cs {

void RegisterKindScene(KindScene scene) {
  // Has to come before the options copy the row.
  scene.row.traffic = scene.traffic;
  DrivingSceneOptions options{.traffic = true,
                              .vehicle = scene.vehicle,
                              .buildControls = scene.buildControls,
                              .extraMission = ExtraMission{scene.row, scene.start, scene.buildPiece}};
  Scenes::Register({"Kind/" + scene.className, Scenes::kNoIndex,
                    [options, fitCamera = scene.fitCamera] {
                      // The world comes first, because fitting the camera needs the vehicle and
                      // rewording the dialogs looks up their boxes by name.
                      BuildDrivingScene(options);
                      if (fitCamera) fitCamera();
                      RewordDialogsForKinds();
                    },
                    world::PrepareIsland});
}

void RegisterKindScenes() {
  RegisterCourseKindScenes();
  RegisterPursuitKindScenes();
  RegisterErrandKindScenes();
  RegisterOpponentKindScenes();
  RegisterHelicopterKindScenes();
}

}  // namespace cs
