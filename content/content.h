#pragma once

#include <string_view>

namespace cs {

inline constexpr auto kGameTitle = "Countersteer";
inline constexpr auto kBootScene = "Boot";

/// Tells a newly started engine every scene and resource of the game.
void RegisterContent();
/// Enters the first scene. Any but the boot scene gets what the boot scene would have set up.
void StartGame(std::string_view scene = kBootScene);
/// The boot scene's object that outlives it.
void AddSaveOwner();

}  // namespace cs
