/*
 * Places small props that the player can knock over. AddLoose stores a fixture on the stage, and
 * when that runs with a root object, BuildLoose adds a child with the mesh, a box collider and the
 * parts that give it physics. AddLooseRow spreads several along a line and reserves the ground for
 * each.
 */
#include "content/world/props/loose.h"

#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/core/quality/distance_switches.h"
#include "game/core/world/props.h"

namespace cs::world {
namespace {

using namespace palette;

/// Wide enough for a car at full speed to wake a prop a step before it hits.
constexpr float kWakingRadius = 2.6f;

struct LooseModel {
  const char* name;
  float mass;
  MeshPtr mesh;
};

std::vector<LooseModel> MakeLooseModels() {
  MeshBuilder cone, barrel, bin, crate;
  cone.Tint(kOrange).Block({}, {0.6f, 0.06f, 0.6f}).Lathe({{0.24f, 0}, {0.16f, 0.4f}}, 6);
  cone.Lathe({{0.11f, 0.6f}, {0.03f, 0.9f}}, 6).Tint(kChalk).Lathe({{0.16f, 0.4f}, {0.11f, 0.6f}}, 6);
  barrel.Tint(kBlue).Cylinder({}, kUp * 1.1f, 0.4f).Tint(kChalk).Lathe({{0.42f, 0.45f}, {0.42f, 0.65f}}, 8);
  bin.Tint(kGreen).TaperedBox({}, {0.5f, 0.55f}, {0.62f, 0.7f}, 1).Tint(kGraphite).Box(kUp, {0.68f, 0.1f, 0.76f});
  crate.Tint(kWood).Box(kUp * 0.55f, Vec3(1.1f));
  for (const float height : {0.1f, 1.f}) crate.Tint(kBark).Box(kUp * height, {1.14f, 0.16f, 1.14f});
  // The order must match the enum Loose, because BuildLoose uses its value as an index here.
  return {{"Cone", 4, cone.Build()},
          {"Barrel", 25, barrel.Build()},
          {"Bin", 15, bin.Build()},
          {"Crate", 20, crate.Build()}};
}

void BuildLoose(SceneObject& root, Loose kind, Vec3 position) {
  const LooseModel& model = Once<MakeLooseModels>()[std::size_t(kind)];
  SceneObject& object = root.AddChild(model.name, position).SetLayer(Layer::Default);
  object.Add<MeshRenderer>(model.mesh, materials::Matte()).maxDistance = 120;
  object.Add<BoxCollider>(model.mesh->bounds.Size(), model.mesh->bounds.Center());
  object.Add<DistanceObjectMini>();
  // A crate gets its body straight away, kinematic at first. The others get a trigger sphere and
  // AddRigidbody, which is handed the mass in place of a body.
  if (kind == Loose::Crate) {
    auto& body = object.Add<Body>();
    body.mass = model.mass;
    body.kinematic = true;
    object.Add<BeginKine>();
    object.Add<AddGravity>();
  } else {
    object.Add<SphereCollider>(kWakingRadius).isTrigger = true;
    object.Add<AddRigidbody>().Masse = model.mass;
  }
}

}  // namespace

void AddLoose(StageSet& set, Loose kind, Vec3 position) {
  set.AddFixture([=](SceneObject& root) { BuildLoose(root, kind, position); });
}

void AddLooseRow(Landscape& land, Loose kind, Vec2 from, Vec2 to, int count) {
  for (int i = 0; i < count; ++i) {
    // Each prop sits in the middle of its share of the line, so none stands on an end: four over 8
    // m land at 1, 3, 5 and 7. A count of zero adds nothing.
    const Vec2 at = Lerp(from, to, (float(i) + 0.5f) / float(count));
    land.Reserve({at, {1, 1}});
    AddLoose(land, kind, land.layout.Ground(at));
  }
}

}  // namespace cs::world
