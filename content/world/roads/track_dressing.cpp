/*
 * Lines a track with striped barriers, guards its tight bends with tyres and chevron boards, and
 * puts a gantry at the start. BuildTrackDressing collects everything in a StageSet of its own,
 * finishes it and erects it under the parent. What it returns is the pose of the gantry's sign.
 */
#include "content/modelling/palette.h"
#include "content/world/props/racing.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"
#include "content/world/world.h"

namespace cs::world {
namespace {

constexpr float kTightBend = 55;  // metres of radius

Color StripeOf(District district) {
  const Color stripes[] = {palette::kOrange, palette::kRed,  palette::kBlue,   palette::kYellow,
                           palette::kViolet, palette::kTeal, palette::kOrange, palette::kRed};
  // Districts count from 1 here, and a new one needs its own entry in the list.
  return stripes[int(district) - 1];
}

/// A bridge has its own parapets.
std::vector<Span> SpansOnLand(const Layout& layout, const CentreLine& line) {
  // Begins with the whole line and lets each bridge cut the last span in two, which relies on
  // bridges sorted by distance. A bridge at the very start leaves a reversed first span, for which
  // nothing is drawn.
  std::vector<Span> spans{{0, line.Length()}};
  for (const Span& bridge : BridgeSpans(layout, line)) {
    // The parapets were laid from the gate and end up to a step apart from these spans, so the barriers overlap them.
    spans.back().to = bridge.from + CentreLine::kStep;
    spans.push_back({bridge.to - CentreLine::kStep, line.Length()});
  }
  return spans;
}

void GuardBend(StageSet& set, const Ribbon& ribbon, const CentreLine& line, Span bend, float right) {
  const float side = Sign(right);
  const auto facingRoad = [&](float distance) { return HeadingOf(line.DirectionAt(distance)) - 90 * side; };
  // The outside of a bend is longer than the centre line: 8 metres out on a radius of 50 it is
  // 1.16 times as long, so tyre walls must step that much less to stay closed up.
  const float stretch = 1 + std::abs(right * line.CurvatureAt(bend.Middle()));
  for (float distance = bend.from; distance < bend.to; distance += props::kTyreWallLength / stretch) {
    set.Place(props::TyreWall(), ribbon.At(distance, right + side * 0.9f, -0.15f), facingRoad(distance));
  }
  for (float distance = bend.from + 4; distance < bend.to; distance += 10) {
    set.Place(props::ChevronBoard(side < 0), ribbon.At(distance, right + side * 1.8f, -0.2f),
              facingRoad(distance) - 25 * side);
  }
}

}  // namespace

Pose BuildTrackDressing(SceneObject& parent, const Layout& layout, const Track& track) {
  StageSet set;
  const Ribbon ribbon = RibbonOn(set, layout, track.line);
  // The barrier's foot reaches 5 cm into the kerb's width, so no gap shows between them.
  const float edge = track.width / 2 + kKerbWidth + kBarrierThickness / 2 - 0.05f;
  for (const Span& span : SpansOnLand(layout, track.line)) {
    for (const float side : {-1.f, 1.f}) {
      ribbon.Barrier(span, side * edge, StripeOf(track.district), palette::kChalk);
      for (const Span& bend : BendSpans(track.line, span, kTightBend, side)) {
        GuardBend(set, ribbon, track.line, bend, side * edge);
      }
    }
  }
  const float heading = HeadingOf(track.line.DirectionAt(0));
  set.Place(props::StartGantry(), ribbon.At(0), heading);

  set.Finish();
  set.Erect(parent, "Dressing");
  const Quat rotation = Euler(0, heading, 0);
  // The sign's offset is in the gantry's own space and turns with the same heading the gantry was
  // placed with.
  return {ribbon.At(0) + rotation * props::kGantrySign, rotation};
}

}  // namespace cs::world
