/*
 * Gathers still scenery as plain data and turns it into scene objects later. Props, solids and
 * world-space mesh builders are collected first; Finish then turns the builders into shared
 * meshes, and Erect reads the results without changing them, so one set can be erected repeatedly.
 * Geometry still sitting in a builder is ignored by Erect, so Finish has to come between the last
 * drawing and the first erection.
 */
#include "content/world/stage_set.h"

#include "content/modelling/materials.h"
#include "content/vehicle/surfaces.h"
#include "content/world/props/textures.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"

namespace cs::world {
namespace {

constexpr float kSquare = 170;  // metres
constexpr std::size_t kTrunksPerObject = 64;

struct Cloth {
  MaterialPtr material;
  float metresPerRepeat = 0;
  float sight = kInfinity;
  bool castsShadows = false;
  bool drivable = false;
};

Cloth ClothOf(Fabric fabric) {
  switch (fabric) {
    case Fabric::Asphalt:
      return {.material = textures::Asphalt(), .metresPerRepeat = 9, .drivable = true};
    case Fabric::Paving:
      return {.material = textures::Slabs(), .metresPerRepeat = 12, .drivable = true};
    case Fabric::Markings:
      return {.material = textures::RoadPaint(), .sight = 200};
    case Fabric::Structure:
      return {.material = materials::Matte(), .castsShadows = true};
    case Fabric::Trim:
      return {.material = materials::Matte(), .sight = 190, .castsShadows = true};
    case Fabric::Lights:
      break;
  }
  return {.material = materials::Glowing(), .sight = 300};
}

}  // namespace

MeshBuilder& StageSet::Mesh(Fabric fabric, Vec3 near) {
  // Rounding down keeps the squares equal across zero: x = -10 falls in square -1 and x = 10 in
  // square 0, where truncation would put both in 0. The first request for a key creates its empty
  // builder. References stay valid while other builders are added, until Finish clears the map.
  return m_builders[{fabric, FloorToInt(near.x / kSquare), FloorToInt(near.z / kSquare)}];
}

void StageSet::Place(const Prop& prop, Vec3 position, float heading, float scale, Color tint) {
  const Quat rotation = AngleAxis(heading, kUp);
  for (const SceneryModelPtr& model : prop.models) {
    m_standing.push_back({model, Placement(position, rotation, Vec3(scale)), tint});
  }
  // Scales, then turns, then moves: with heading 0, scale 1.5 and position x = 10, a solid at
  // local x = 2 ends up at x = 13. The size is scaled but not turned, because the pose carries the
  // rotation.
  const auto placed = [&](const Solid& solid) {
    return Solid{{position + rotation * solid.pose.position * scale, rotation * solid.pose.rotation},
                 solid.size * scale};
  };
  for (const Solid& solid : prop.solids) Add(placed(solid));
  for (const Solid& box : prop.occluders) m_occluders.push_back({placed(box), prop.layer, prop.sight});
  // For trunks x is the radius and y the height; for crowns x is the radius and y the height of
  // the middle. A zero radius means there is none.
  if (prop.trunk.x > 0) m_trunks.push_back({position, prop.trunk.x * scale, prop.trunk.y * scale});
  if (prop.crown.x > 0) m_crowns.push_back({position + kUp * (prop.crown.y * scale), prop.crown.x * scale});
}

void StageSet::Finish() {
  for (auto& [key, builder] : m_builders) {
    const Fabric fabric = std::get<Fabric>(key);
    // A repeat of zero leaves the builder's own mapping alone. The mapping has to be set before
    // Build bakes the mesh.
    if (const float repeat = ClothOf(fabric).metresPerRepeat; repeat > 0) builder.MapByMetres(repeat);
    if (builder.TriangleCount() > 0) m_meshes.emplace_back(fabric, builder.Build());
  }
  m_builders.clear();
}

SceneObject& StageSet::Erect(SceneObject& parent, std::string name) const {
  SceneObject& root = parent.AddChild(std::move(name)).SetLayer(Layer::World);
  // The gathered positions are in world space, so the root must not take on the parent's offset.
  root.SetPose({});

  auto& scenery = root.Add<Scenery>();
  for (const Standing& standing : m_standing) scenery.Add(standing.model, standing.placement, standing.tint);
  for (const auto& [box, layer, sight] : m_occluders) scenery.AddOccluder(box.pose, box.size, layer, sight);
  for (const auto& [fabric, mesh] : m_meshes) {
    const Cloth cloth = ClothOf(fabric);
    scenery.Add(mesh, cloth.material, cloth.castsShadows, cloth.sight);
    if (cloth.drivable) AddGround(root, "Road").Add<MeshCollider>(mesh).material = surfaces::Asphalt();
  }
  ErectColliders(root);
  // Fixtures run last and in the order they were added, so one can look up what an earlier one
  // made under the root.
  for (const auto& make : m_fixtures) make(root);
  return root;
}

void StageSet::ErectColliders(SceneObject& root) const {
  SceneObject& solids = root.AddChild("Solids");
  for (const Solid& solid : m_solids) {
    solids.AddChild("Wall", solid.pose.position, solid.pose.rotation).Add<BoxCollider>(solid.size);
  }
  SceneObject* group = nullptr;
  for (std::size_t i = 0; i < m_trunks.size(); ++i) {
    // Starts a new object at 0, 64, 128 and so on, so 130 trunks make three objects. The first
    // pass sets the group before it is used.
    if (i % kTrunksPerObject == 0) group = &solids.AddChild("Trunks");
    // The lower cap is sunk into the ground, or a car would ride up it.
    const Trunk& trunk = m_trunks[i];
    // The capsule reaches from one radius below the foot up to the full height. With height 6 and
    // radius 0.5 it is 6.5 long and centred at 2.75, so it spans -0.5 to 6.
    group->Add<CapsuleCollider>(trunk.radius, trunk.height + trunk.radius,
                                trunk.foot + kUp * (trunk.height - trunk.radius) / 2.f);
  }
  // Foliage stops only the camera's view: it meets nothing, and casts see it only when they ask for triggers.
  for (int layer = 0; layer < std::numeric_limits<LayerMask>::digits; ++layer)
    Physics::SetLayersCollide(Layer::Trees, layer, false);
  for (std::size_t i = 0; i < m_crowns.size(); ++i) {
    if (i % kTrunksPerObject == 0) group = &solids.AddChild("Crowns").SetLayer(Layer::Trees);
    group->Add<SphereCollider>(m_crowns[i].radius, m_crowns[i].middle).isTrigger = true;
  }
}

SceneObject& AddGround(SceneObject& parent, std::string name, Vec3 position) {
  return parent.AddChild(std::move(name), position).SetLayer(Layer::World).SetTag("DriftOK");
}

}  // namespace cs::world
