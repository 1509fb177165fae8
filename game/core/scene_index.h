/*
 * Gives names to the scenes' places in the build order, so reordering the scenes means changing
 * these numbers too.
 */
#pragma once

/// The shipped scenes' build indexes.
namespace cs::SceneIndex {

inline constexpr int kBoot = 0;
inline constexpr int kLoading = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kHighway = 3;
inline constexpr int kOpenWorld = 4;
inline constexpr int kMountain = 5;
inline constexpr int kFirstRun = 6;
inline constexpr int kGarage = 7;
inline constexpr int kFirstRaceTrack = 8;

}  // namespace cs::SceneIndex
