#include <map>

#include "content/cars/body/fitter.h"
#include "content/cars/body/livery.h"
#include "content/cars/car_model.h"
#include "content/modelling/materials.h"

namespace cs::cars {
namespace {

/// The paint goes into the vertex colours face by face, which keeps the edges of a livery sharp.
void AddPaintedBody(MeshBuilder& mesh, const Mesh& body, const Design& design, Color paint) {
  for (std::size_t face = 0; face < body.indices.size(); face += 3) {
    std::array<MeshBuilder::Vertex, 3> corners;
    PaintSpot middle;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const std::uint32_t index = body.indices[face + i];
      corners[i] = {body.positions[index], body.normals[index], {}, body.colors[index].ToColor()};
      const Vec3 toRightSide(Sign(corners[i].position.x), 1, 1);
      middle.position += corners[i].position * toRightSide / 3.f;
      middle.normal += corners[i].normal * toRightSide / 3.f;
    }
    const Color coat = design.livery && design.fleet ? paint * design.livery(middle) : paint;
    for (MeshBuilder::Vertex& corner : corners) corner.color = corner.color * coat;
    mesh.Triangle(corners[0], corners[1], corners[2]);
  }
}

void AddPlainWheels(MeshBuilder& mesh, const CarLayout& layout) {
  constexpr int kSides = 8;
  mesh.Smooth().BothSides([&] {
    for (const WheelIndex wheel : {kFrontRight, kRearRight}) {
      const Vec3 face = layout.wheels[wheel] + kRight * 0.11f;
      mesh.Tint(palette::kRubber.WithAlpha(0))
          .Cylinder(face - kRight * 0.24f, face, layout.wheelRadius, kSides, MeshBuilder::Ends::Open);
      mesh.Disc(face, layout.wheelRadius, kRight, kSides);
      mesh.Tint(kAlloy.color).Disc(face + kRight * 0.01f, layout.wheelRadius * 0.6f, kRight, kSides);
    }
  });
}

MeshPtr CoarseCar(Kind kind, Color paint, int lampSlot) {
  const Design& design = DesignOf(kind);
  const Bodywork& bodywork = BodyworkOf(kind, Detail::Coarse);
  MeshBuilder mesh;
  AddPaintedBody(mesh, *bodywork[Piece::Body], design, design.fleet ? Paints()[int(design.paint)].base : paint);
  AddPlainWheels(mesh, bodywork.layout);
  mesh.Append(*bodywork[Piece::Trim]).Slot(lampSlot);
  for (const Piece lamps : {Piece::Glow, Piece::HeadLamps, Piece::BrakeLamps}) mesh.Append(*bodywork[lamps]);
  return mesh.Weld().Build();
}

}  // namespace

MeshRenderer& BuildTrafficModel(SceneObject& parent, Kind kind, Color paint) {
  static std::map<std::tuple<Kind, float, float, float>, MeshPtr> meshes;
  MeshPtr& mesh = meshes[{kind, paint.r, paint.g, paint.b}];
  if (!mesh) mesh = CoarseCar(kind, paint, 1);

  MeshRenderer& renderer = parent.AddChild("Model").Add<MeshRenderer>(mesh);
  renderer.materials = {materials::Glossy(), materials::Glowing()};
  return renderer;
}

MeshPtr ParkedCarMesh(Kind kind, Color paint) { return CoarseCar(kind, paint, 0); }

}  // namespace cs::cars
