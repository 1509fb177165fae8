/*
 * Checks that every kind of car can be painted, dented, lit and drawn within a triangle budget,
 * and that fitted parts change the factory ones. The body checks read the layout and the
 * full-detail mesh directly, without a scene. The others build a model into a scene and look at
 * the objects under its chassis, and the last one runs a frame so that the model can react to
 * changes.
 */
#include "content/cars/car_model.h"

#include "content/cars/body/fitter.h"
#include "content/cars/customisation.h"
#include "content/modelling/polygons.h"
#include "engine/scene/template.h"
#include "tests/support/engine_test.h"

namespace cs::cars {
namespace {

class Cars : public EngineTest {
 protected:
  // The model is assigned inside the callback, so it is filled only once Instantiate has run that
  // callback on the new root.
  CarModel Build(const CarLook& look) {
    CarModel model;
    Instantiate({"Car", [&](SceneObject& root) { model = BuildCarModel(root, look); }});
    return model;
  }
};

/// How many texels of a square texture lie within more than one face.
int OverlappingTexels(const Mesh& mesh, int side) {
  std::vector<int> faces(side * side);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    std::vector<Vec2> corners;
    Bounds extent;
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      extent.Add(Vec3(corners.emplace_back(mesh.uvs[mesh.indices[corner]] * float(side)), 0));
    }
    for (int y = int(extent.min.y); y <= int(extent.max.y); ++y) {
      for (int x = int(extent.min.x); x <= int(extent.max.x); ++x) {
        // A texel counts by its centre, hence the half. The margin of 0.01 keeps a centre on the
        // shared edge of two neighbouring faces from counting as an overlap.
        faces.at(y * side + x) += DistanceToPolygon(Vec2(x, y) + 0.5f, corners) < -0.01f;
      }
    }
  }
  return int(std::ranges::count_if(faces, [](int count) { return count > 1; }));
}

TEST(CarBodies, CanBePaintedAndDented) {
  constexpr float kDentRadius = 0.5f;
  for (int kind = 0; kind < kKindCount; ++kind) {
    const CarLayout& layout = LayoutOf(Kind(kind));
    SCOPED_TRACE(layout.name);
    const Mesh& body = *BodyworkOf(Kind(kind), Detail::Full)[Piece::Body];

    // Asserted first, because the texel count below uses these coordinates as indices.
    for (const Vec2& uv : body.uvs) ASSERT_TRUE(Rect(0, 0, 1, 1).Contains(uv));
    EXPECT_EQ(OverlappingTexels(body, 512), 0);
    // Walks along one side at a height of 0.6 and wants a vertex within reach of each contact,
    // since a dent needs vertices to move.
    for (float z = layout.bounds.min.z; z < layout.bounds.max.z; z += 0.1f) {
      const Vec3 contact(layout.bounds.max.x, 0.6f, z);
      EXPECT_TRUE(std::ranges::any_of(body.positions, [&](Vec3 at) { return Distance(at, contact) < kDentRadius; }));
    }
  }
}

TEST_F(Cars, EveryCarHasItsLampsAndKeepsToItsTriangleBudget) {
  for (int kind = 0; kind < kKindCount; ++kind) {
    const CarLayout& layout = LayoutOf(Kind(kind));
    SCOPED_TRACE(layout.name);
    for (const auto& pair : {layout.headLamps, layout.frontIndicators}) EXPECT_GT(pair[1].z, layout.wheelbase / 2);
    for (const auto& pair : {layout.tailLamps, layout.reverseLamps, layout.rearIndicators}) {
      EXPECT_LT(pair[1].z, -layout.wheelbase / 2);
    }
    EXPECT_FALSE(layout.exhausts.empty());

    int triangles = 0;
    Build({Kind(kind)}).chassis->Root().ForEach<MeshRenderer>([&](MeshRenderer& piece) {
      triangles += piece.mesh->TriangleCount();
    });
    EXPECT_LT(triangles, 3900);
    EXPECT_LT(ParkedCarMesh(Kind(kind), kWhite)->TriangleCount(), 650);
  }
}

TEST_F(Cars, AFittedSpoilerReplacesTheFactoryWingAndAStickerShowsOnBothSides) {
  const CarModel car = Build({.kind = Kind::Rally, .spoiler = 0});
  const Ref<SceneObject> factoryWing = car.chassis->FindChild("FactoryWing");
  EXPECT_FALSE(factoryWing->IsActive());

  // Only the spoiler and one projector are touched here. The factory wing and the left projector
  // must follow by themselves within one frame.
  car.spoiler->Object().SetActive(false);
  car.sideProjector->material->SetTexture("_ShadowTex", SideSticker(2));
  car.sideProjector->SetEnabled(true);
  RunFrames(1);
  EXPECT_TRUE(factoryWing->IsActive());
  const Ref<Projector> left = car.chassis->FindChild("LeftSideProjector")->Get<Projector>();
  EXPECT_TRUE(left->IsRunning());
  EXPECT_EQ(left->material->GetTexture("_ShadowTex"), SideSticker(2));
}

}  // namespace
}  // namespace cs::cars
