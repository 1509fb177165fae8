#pragma once

#include "content/world/landscape.h"
#include "content/world/roads/ribbon.h"

namespace cs::world {

inline constexpr Color kRoadColor = Rgb(0x66676e);
inline constexpr Color kCobbleColor = Rgb(0xd2bfa0);
inline constexpr Color kGravelColor = Rgb(0xa3957a);
inline constexpr float kShoulderWidth = 1.6f, kShoulderDrop = 0.2f;
inline constexpr float kLineWidth = 0.22f;

/// From the edge of the asphalt to the middle of its white line.
inline float EdgeLineInset(const Road& road) {
  return road.kind == RoadKind::Circuit ? kKerbWidth + kLineWidth / 2 : 0.5f;
}

/// Every road, junction, yard and bridge of the layout, with their paint, rails and chevrons.
void LayRoads(Landscape& land);
void LayJunction(Landscape& land, const Junction& junction);

/// A ribbon on the layout's road level.
Ribbon RibbonOn(StageSet& set, const Layout& layout, const CentreLine& line);
/// The stretches that do not lie on the land.
std::vector<Span> BridgeSpans(const Layout& layout, const CentreLine& line);
/// The bends tighter than `radius` that have their outside on `side`: 1 right, -1 left.
std::vector<Span> BendSpans(const CentreLine& line, Span within, float radius, float side);
/// A deck with parapets, on piers.
void BuildViaduct(Landscape& land, const Road& road, Span span);
/// Hangs a bridge from two portal towers and a cable on each side.
void BuildSuspension(Landscape& land, const Road& road, Span span, Color color);
/// A lit bore through a hill of its own.
void BuildTunnel(Landscape& land, const Road& road, Span span);

}  // namespace cs::world
