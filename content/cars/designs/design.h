#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/cars/car_layout.h"
#include "content/cars/customisation.h"

namespace cs::cars {

class Fitter;
struct PaintSpot;

/// The nose or the tail.
struct BodyEnd {
  float z = 0;
  float bumperTop = 0.5f;
  float sweep = 0.16f;  // how far the corners lie behind the middle
  float lean = 0.04f;   // how far the top edge lies behind the bumper
  float taper = 0.08f;  // how much narrower each side gets
  float lift = 0.03f;   // how much the underside rises
};

/// A hollow in the deck: a load bed or an open cockpit.
struct Tub {
  float rear = 0, front = 0, floor = 0;
};

/// Everything below the windows. Lines are (z, value) points from tail to nose.
struct BodyShape {
  float wheelbase = 2.6f;
  float wheelRadius = 0.33f;
  float halfWidth = 0.9f;
  float floor = 0.19f;
  float waist = 0.025f;  // how much the doors draw in
  float flare = 0.025f;  // how far the wheel arches stand out
  bool plasticArches = false;
  BodyEnd tail, nose;
  std::vector<Vec2> belt;   // the height of the wings' and doors' top edge
  std::vector<Vec2> crown;  // how far the middle of bonnet and boot lies above that
  std::optional<Tub> tub{};
};

/// An edge of the glasshouse, by where along the car it starts and ends.
struct Slope {
  float foot = 0, top = 0;
};

struct CabinShape {
  Slope windscreen, rearWindow;
  Slope sideGlassEnd;
  std::vector<float> pillars;  // between the side windows, front first
  float height = 1.4f;
  float roofHalfWidth = 0.6f;
  float frontDrop = 0.03f, rearDrop = 0.04f;  // how much the roof falls towards its ends
  float rearWindowSill = 0.1f;                // the painted share of the rear slope
  bool blackRoof = false;
  bool open = false;  // no roof and no side windows
};

/// One car as its designer drew it.
struct Design {
  std::string name;
  PaintName paint = PaintName::Orange;
  int rim = 0;
  bool fleet = false;  // never in any colours but its own
  BodyShape body;
  CabinShape cabin;
  std::vector<float> doorEdges;  // along the side, front first
  /// Adds lamps, grilles and fittings.
  void (*dress)(Fitter& fit) = nullptr;
  /// Optional stripes and panels, as a colour that multiplies the paint.
  Color (*livery)(const PaintSpot& spot) = nullptr;
};

const Design& DesignOf(Kind kind);

Design Hatchback();
Design Coupe();
Design Saloon();
Design Muscle();
Design Wagon();
Design Pickup();
Design Roadster();
Design Rally();
Design Gt();
Design Supercar();
Design Police();
Design Taxi();
Design Van();

}  // namespace cs::cars
