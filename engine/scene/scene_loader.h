#pragma once

#include <functional>

/// The engine's side of Scenes.
namespace cs::SceneLoader {

/// `betweenScenes` runs once the old scene is gone, before the new one is built.
void Start(bool background, std::function<void()> betweenScenes);
/// Changes scene if one is ready.
void EnterPending();
/// Waits for a load that is under way, and forgets it.
void Abandon();

}  // namespace cs::SceneLoader
