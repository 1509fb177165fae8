#pragma once

#include <functional>
#include <map>

#include "content/world/props/prop.h"
#include "engine/scene/scene_object.h"

namespace cs::world {

/// What a mesh that is built in place is for.
enum class Fabric {
  Asphalt,    // drivable, with a grain
  Paving,     // drivable, in slabs
  Markings,   // paint, just above either
  Structure,  // seen from afar
  Trim,       // seen from nearby
  Lights,
};

/// Still scenery as pure data: gathered once, on any thread, and erected in as many scenes as need it.
class StageSet {
 public:
  /// The world-space mesh of that fabric for the square of the map in which `near` lies.
  MeshBuilder& Mesh(Fabric fabric, Vec3 near);
  void Place(const Prop& prop, Vec3 position, float heading = 0, float scale = 1, Color tint = kWhite);
  void Add(const Solid& solid) { m_solids.push_back(solid); }
  /// Something that moves or reacts, made under the set's root each time it is erected.
  void AddFixture(std::function<void(SceneObject& root)> make) { m_fixtures.push_back(std::move(make)); }

  /// Ends the gathering.
  void Finish();
  /// Makes the scenery and its colliders under a new child of `parent` that stands at the world's origin.
  SceneObject& Erect(SceneObject& parent, std::string name) const;

 private:
  struct Standing {
    SceneryModelPtr model;
    Mat4 placement;
    Color tint;
  };
  struct Occluder {
    Solid box;
    int layer;
    float sight;
  };
  struct Trunk {
    Vec3 foot;
    float radius, height;
  };
  struct Crown {
    Vec3 middle;
    float radius;
  };

  void ErectColliders(SceneObject& root) const;

  std::map<std::tuple<Fabric, int, int>, MeshBuilder> m_builders;
  std::vector<std::pair<Fabric, MeshPtr>> m_meshes;
  std::vector<Standing> m_standing;
  std::vector<Solid> m_solids;
  std::vector<Occluder> m_occluders;
  std::vector<Trunk> m_trunks;
  std::vector<Crown> m_crowns;
  std::vector<std::function<void(SceneObject&)>> m_fixtures;
};

/// A child on the solid world's layer whose touch does not end a drift.
SceneObject& AddGround(SceneObject& parent, std::string name, Vec3 position = {});

}  // namespace cs::world
