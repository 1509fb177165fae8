/*
 * Builds traffic cars in two forms: a coarse mesh with its paint baked into the vertex colours,
 * and a detailed one that gets its paint from a material. BuildTrafficModel caches both, hangs
 * them under one model and lets the camera's distance choose between them. ParkedCarMesh hands out
 * the coarse form alone.
 */
#include <map>

#include "content/cars/body/fitter.h"
#include "content/cars/body/livery.h"
#include "content/cars/car_model.h"
#include "content/modelling/materials.h"

namespace cs::cars {
namespace {

constexpr float kCloseUpDistance = 22;  // metres from the camera, within which traffic shows at full detail

// Fleet kinds wear their design's own paint, whatever colour the caller asks for.
Color CoatOf(Kind kind, Color paint) {
  const Design& design = DesignOf(kind);
  return design.fleet ? Paints()[int(design.paint)].base : paint;
}

/// The paint goes into the vertex colours face by face, which keeps the edges of a livery sharp.
void AddPaintedBody(MeshBuilder& mesh, const Mesh& body, const Design& design, Color paint) {
  for (std::size_t face = 0; face < body.indices.size(); face += 3) {
    std::array<MeshBuilder::Vertex, 3> corners;
    PaintSpot middle;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const std::uint32_t index = body.indices[face + i];
      corners[i] = {body.positions[index], body.normals[index], {}, body.colors[index].ToColor()};
      // Mirrors the left half onto the right, so a livery need only describe one side: a corner at
      // x -0.8 counts as 0.8, and its normal turns with it.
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
      // Lifted 0.01 off the tyre's disc, since two faces in one plane would flicker.
      mesh.Tint(kAlloy.color).Disc(face + kRight * 0.01f, layout.wheelRadius * 0.6f, kRight, kSides);
    }
  });
}

void AddLamps(MeshBuilder& mesh, const Bodywork& bodywork) {
  for (const Piece lamps : {Piece::Glow, Piece::HeadLamps, Piece::BrakeLamps}) mesh.Append(*bodywork[lamps]);
}

MeshPtr CoarseCar(Kind kind, Color paint, int lampSlot) {
  const Design& design = DesignOf(kind);
  const Bodywork& bodywork = BodyworkOf(kind, Detail::Coarse);
  MeshBuilder mesh;
  AddPaintedBody(mesh, *bodywork[Piece::Body], design, CoatOf(kind, paint));
  AddPlainWheels(mesh, bodywork.layout);
  mesh.Append(*bodywork[Piece::Trim]);
  // Lamps come last because the chosen slot stays set. Slot 1 gives them a material of their own;
  // slot 0 leaves the whole car on a single one.
  AddLamps(mesh.Slot(lampSlot), bodywork);
  return mesh.Weld().Build();
}

/// Slots: paint, trim, lamps.
MeshPtr CloseUpCar(Kind kind) {
  const Bodywork& bodywork = BodyworkOf(kind, Detail::Full);
  const CarLayout& layout = bodywork.layout;
  MeshBuilder mesh;
  mesh.Append(*bodywork[Piece::Body]).Slot(1);
  for (const Piece piece : {Piece::Trim, Piece::ReverseLamps, Piece::LeftIndicators, Piece::RightIndicators}) {
    mesh.Append(*bodywork[piece]);
  }
  mesh.BothSides([&] {
    for (const WheelIndex wheel : {kFrontLeft, kRearLeft}) {
      // Must stay a named variable: it holds the wheel's place and scale until the end of the loop
      // body, and the rim is appended under it.
      const auto hub = mesh.At(layout.wheels[wheel], {}, Vec3(layout.wheelRadius / kRimMeshRadius));
      mesh.Append(*RimMesh(layout.rim));
    }
  });
  AddLamps(mesh.Slot(2), bodywork);
  return mesh.Build();
}

}  // namespace

MeshRenderer& BuildTrafficModel(SceneObject& parent, Kind kind, Color paint) {
  static std::map<std::tuple<Kind, float, float, float>, MeshPtr> distantMeshes;
  static std::map<Kind, MeshPtr> closeUpMeshes;
  // The paint is part of the key because it is baked into this mesh. The close-up mesh carries
  // none, so one per kind serves all colours.
  MeshPtr& distantMesh = distantMeshes[{kind, paint.r, paint.g, paint.b}];
  if (!distantMesh) distantMesh = CoarseCar(kind, paint, 1);
  if (!closeUpMeshes.contains(kind)) closeUpMeshes[kind] = CloseUpCar(kind);

  SceneObject& model = parent.AddChild("Model");
  MeshRenderer& distant = model.Add<MeshRenderer>(distantMesh);
  distant.materials = {materials::Glossy(), materials::Glowing()};
  MeshRenderer& closeUp = model.AddChild("CloseUp").Add<MeshRenderer>(closeUpMeshes[kind]);
  // Materials follow the slot order of CloseUpCar: paint, trim, lamps.
  closeUp.materials = {MakePaint(kind, Metallic(CoatOf(kind, paint))), TrimMaterial(), materials::Glowing()};
  // One shared limit, so that the two forms swap without a gap or an overlap.
  distant.minDistance = closeUp.maxDistance = kCloseUpDistance;
  return distant;
}

// Builds a new mesh on each call, unlike the cached traffic models, so a caller that needs it
// often should keep it.
MeshPtr ParkedCarMesh(Kind kind, Color paint) { return CoarseCar(kind, paint, 0); }

}  // namespace cs::cars
