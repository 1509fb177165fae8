#pragma once

#include <functional>
#include <string>

#include "engine/scene/template.h"
#include "game/missions/one_mission.h"

namespace cs {

class SceneObject;

/// A developer scene for one older mission kind: the open world, opened on the briefing of the kind's row, whose Go
/// builds the kind's piece. Its name is "Kind/<className>".
struct KindScene {
  std::string className;
  OneMission row{};  // its spot is set for it
  Pose start{};      // where the vehicle waits and is put at Go
  std::function<void(SceneObject& piece)> buildPiece{};
  Template vehicle{};  // empty: the selected car
  std::function<void(SceneObject& controlLayer)> buildControls{};
  std::function<void()> fitCamera{};  // to the vehicle, from the start: empty for a car
  bool traffic = false;               // the open world's traffic stays on during the mission
};

void RegisterKindScene(KindScene scene);

/// Every kind's scene.
void RegisterKindScenes();

// Each family registers its own.
void RegisterCourseKindScenes();
void RegisterPursuitKindScenes();
void RegisterErrandKindScenes();
void RegisterOpponentKindScenes();
void RegisterHelicopterKindScenes();

}  // namespace cs
