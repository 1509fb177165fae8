#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace cs::cars {

/// The first ten are the player's, in the order of the save record.
enum class Kind { Hatchback, Coupe, Saloon, Muscle, Wagon, Pickup, Roadster, Rally, Gt, Supercar, Police, Taxi, Van };
inline constexpr int kPlayerCarCount = 10;
inline constexpr int kKindCount = 13;

/// The order of every list of four wheels.
enum WheelIndex { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

/// A car's measurements and anchor points, in metres from the road under mid-wheelbase, with +Z forward.
/// Pairs are left, then right.
struct CarLayout {
  std::string name;    // as the player sees it
  int paintIndex = 0;  // its factory colour, in Paints()
  int rim = 0;         // its factory rim
  Bounds bounds;       // of the bodywork, without mirrors and wing
  float wheelbase = 0, track = 0, wheelRadius = 0;
  std::array<Vec3, 4> wheels{};  // centres, at rest

  std::array<Vec3, 2> headLamps{}, tailLamps{}, reverseLamps{}, frontIndicators{}, rearIndicators{};
  std::vector<Vec3> exhausts;  // the pipes' mouths, which point backwards
  Vec3 spoiler{};
  Vec3 roof{};                    // the middle of its top
  Vec3 bonnet{};                  // likewise
  Vec3 driver{};                  // the eyes, on the left
  Vec3 door{};                    // the middle of the right one
  std::array<Vec3, 2> beacons{};  // the police car's red and blue lamps
};

const CarLayout& LayoutOf(Kind kind);

}  // namespace cs::cars
