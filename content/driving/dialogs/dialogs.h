#pragma once

#include "engine/scene/scene_object.h"

namespace cs {

namespace world {
struct Layout;
}
class Fps;
class LoadingMissionGui;
class LostGui;
class ManageDialog;
class ManageMission;
class MissionsGui;
class PauseGui;
class WinGui;

/// "GuiManager", with its six panels and the objects that run them. The HUD adds "CanvasDrift" to it.
ManageDialog& BuildDialogs(const world::Layout& layout, ManageMission& hub, Fps& fps);

/// "Fade", "LoadingAds" and "Achievement".
void RegisterDialogResources();

void BuildMissionList(SceneObject& panel, MissionsGui& list, ManageMission& hub, const world::Layout& layout);
void BuildBriefing(SceneObject& panel, LoadingMissionGui& briefing, ManageMission& hub, const world::Layout& layout);
void BuildWinDialog(SceneObject& panel, WinGui& win, ManageMission& hub);
void BuildLostDialog(SceneObject& panel, LostGui& lost, ManageMission& hub);
void BuildPauseDialog(SceneObject& panel, PauseGui& pause);

}  // namespace cs
