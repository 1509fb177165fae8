#pragma once

#include "content/world/layout.h"
#include "content/world/stage_set.h"
#include "engine/math/random.h"
#include "engine/render/terrain.h"

namespace cs::world {

/// A spot beside a road.
struct Roadside {
  Vec2 at{};
  float facingRoad = 0;     // headings
  float facingTraffic = 0;  // against the cars on this side
};

/// A map being dressed: a stage set that knows the ground, and which of it is taken.
class Landscape : public StageSet {
 public:
  explicit Landscape(const Layout& layout);

  const Layout& layout;
  Random random{7};

  /// Keeps later scenery out.
  void Reserve(const Area& area);
  bool IsUntaken(const Area& area) const;
  /// Dry, untaken and at least `verge` metres from any asphalt.
  bool IsVacant(const Area& area, float verge) const;

  /// Stands a prop on the ground or the asphalt, whatever is there already.
  void Stand(const Prop& prop, Vec2 at, float heading = 0, float scale = 1, Color tint = kWhite);
  /// Stands it only where its footprint is vacant and level enough.
  bool TryStand(const Prop& prop, Vec2 at, float heading, float verge = 2, float scale = 1, Color tint = kWhite);
  /// Tries one of the kinds, turned, sized and shaded at random.
  bool Plant(const std::vector<Prop>& kinds, Vec2 at, float verge = 4);

  /// Multiplies the ground's colour.
  void Stain(const Area& area, Color factor);

  /// Visits spots `spacing` apart and `offset` metres beyond the asphalt, on both sides, clear of the junctions.
  void AlongRoad(const Road& road, float spacing, float offset, const std::function<void(const Roadside&)>& visit);
  /// The same for every road, as far as it runs through `area`.
  void AlongRoadsIn(const Area& area, float spacing, float offset, const std::function<void(const Roadside&)>& visit);
  /// Visits a loose grid of points.
  void Scatter(const Area& area, float spacing, const std::function<void(Vec2)>& visit);

  /// The layout's terrain with the colours and shade laid on it so far.
  const std::shared_ptr<TerrainData>& PaintedTerrain() const { return m_terrain; }

 private:
  void Darken(Vec2 centre, float radius);
  void ForTint(Vec2 centre, float radius, const std::function<Color(Vec2)>& factorAt);
  void StandAt(const Prop& prop, Vec3 position, float heading, float scale, Color tint);

  std::shared_ptr<TerrainData> m_terrain;
  std::vector<bool> m_taken;
};

}  // namespace cs::world
