#pragma once

#include <string>

#include "content/world/props/prop.h"

/// What stands beside a road. Each faces the road unless it says otherwise.
namespace cs::world::props {

const Prop& StreetLamp();
const Prop& Lantern();
/// Faces the traffic, and reaches over the road on the driver's left.
const Prop& TrafficLight();
const Prop& MarkerPost();
/// For the outside of a bend: an arrow towards the road for either direction.
const Prop& BendMarker();
const Prop& ChevronBoard(bool pointsRight);
inline constexpr float kTelegraphHeight = 8;  // of its cross-arm
const Prop& TelegraphPole();
const Prop& Bench();
const Prop& BusShelter();
const std::vector<Prop>& Hoardings();
/// Faces the traffic.
Prop PlaceSign(const std::string& text, Color board);
/// Pumps under a canopy and a shop. Its origin is the drive-through lane, which runs along Z with the road at -X.
const Prop& FillingStation();
const std::vector<Prop>& ParkedCars();

inline constexpr float kFenceLength = 8;
/// These run along X, and a car passes through them.
const Prop& PicketFence();
const Prop& RailFence();
const Prop& Hedge();

}  // namespace cs::world::props
