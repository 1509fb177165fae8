#pragma once

#include "content/world/props/prop.h"

/// The furniture of a circuit. Each faces the track unless it says otherwise.
namespace cs::world::props {

inline constexpr float kTyreWallLength = 4;
const Prop& TyreWall();

/// Spans 23 m; cars pass under it along +Z.
const Prop& StartGantry();
/// The middle of the gantry's blank board, on the side that approaching cars see.
inline const Vec3 kGantrySign{0, 7.6f, -0.62f};
inline constexpr float kGantryReach = 11.7f;  // metres from the middle to each leg

const Prop& Grandstand();
const Prop& PitGarages();
const Prop& ControlTower();
const Prop& Floodlight();
const std::vector<Prop>& Flags();
const std::vector<Prop>& Marquees();
inline constexpr float kBannerLength = 8;
/// Low trackside adverts.
const std::vector<Prop>& Banners();

}  // namespace cs::world::props
