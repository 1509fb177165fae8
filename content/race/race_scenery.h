#pragma once

#include "content/world/layout/centre_line.h"
#include "content/world/stage_set.h"
#include "engine/math/random.h"
#include "engine/render/terrain.h"

namespace cs::race {

/// What lies round a track, beyond its barriers.
enum class Setting { Harbour, Alps, City, Moor };

/// The ground of a track: level within `clear` metres of the centre line, rolling beyond, and hills or mountains
/// towards the horizon.
class TrackLand {
 public:
  TrackLand(const world::CentreLine& line, Setting setting, float clear);

  /// The ground's height at a point of the map.
  float HeightAt(Vec2 point) const;
  Vec3 OnGround(Vec2 point) const { return world::AtHeight(point, HeightAt(point)); }
  /// Metres to the centre line, as far as `kNear`; further off it reads as `kNear`.
  float DistanceToTrack(Vec2 point) const;
  /// The colour of its open ground.
  Color Meadow() const { return m_terrain->layers.front().color; }

  /// Stands the setting's scenery round the track.
  void Dress(world::StageSet& set, const world::CentreLine& line) const;
  /// The terrain, its collider-free ground and any water, under `world`.
  void Erect(SceneObject& world) const;

  static constexpr float kNear = 240;

 private:
  float Shape(Vec2 point, float nearTrack) const;
  Color32 LayersAt(Vec2 point) const;
  // The scenery of each setting.
  void DressHarbour(world::StageSet& set, Random& random) const;
  void DressAlps(world::StageSet& set, const world::CentreLine& line, Random& random) const;
  void DressCity(world::StageSet& set, Random& random) const;
  void DressMoor(world::StageSet& set, Random& random) const;

  Setting m_setting;
  float m_clear;
  Vec2 m_low{}, m_high{};  // the track's extent
  std::shared_ptr<TerrainData> m_terrain;
  std::vector<float> m_near;  // distance to the track at each sample
};

}  // namespace cs::race
