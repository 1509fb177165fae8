#pragma once

/// Component::Order of the classes whose place in the calls matters. All others are 0.
namespace cs::CallOrder {

inline constexpr int kDataHandler = -300;
inline constexpr int kTrackComponents = -200;
inline constexpr int kStartUp = -100;
inline constexpr int kPlayerManager = -50;
inline constexpr int kMobileButtons = -40;  // writes the car's inputs after the player's hub
inline constexpr int kCarController = -30;
inline constexpr int kCarWheel = -20;

}  // namespace cs::CallOrder
