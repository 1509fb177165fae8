#pragma once

#include "engine/math/color.h"
#include "engine/scene/template.h"

namespace cs {

namespace world {
struct Layout;
}
class MainMenuManager;
class ManageMission;
class TrackComponents;
struct Hud;

/// The drift world's controller, with only what missions use of it: the countdown and the music.
TrackComponents& BuildDriftWorld(ManageMission& hub, const Hud& hud);

/// The cash run, the five chases, the jumps and the new-car run, with their panels.
void AddChallenges(TrackComponents& driftWorld, MainMenuManager& levels, const world::Layout& layout);

/// A tagged trigger in a column of light, under an icon.
SceneObject& AddOfferPoint(SceneObject& parent, std::string tag, Vec3 position, const char* icon, Color color);

void AddChallengePanels(TrackComponents& driftWorld, MainMenuManager& levels);
void AddCashRun(TrackComponents& driftWorld, const world::Layout& layout);
void AddChases(TrackComponents& driftWorld, const world::Layout& layout);
void AddJumps(TrackComponents& driftWorld, SceneObject& parent, const world::Layout& layout);
void AddNewCarRun(TrackComponents& driftWorld, const world::Layout& layout);

}  // namespace cs
