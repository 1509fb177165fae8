/*
 * Models a helicopter from code, with the nose towards +Z and the ground near height 0, and
 * returns handles to the parts that are moved or shown separately. The cabin, tail and skids are
 * each built with vertices in the root's coordinates, while the rotors are objects placed at their
 * hubs so that they can spin about them. Colours are tints within a mesh, so differently coloured
 * pieces can share one object and material. The returned model refers to objects under the root
 * and is of use only while they exist.
 */
#include "content/helicopter/helicopter_model.h"

#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "engine/render/mesh_renderer.h"

namespace cs {
namespace {

using Ring = MeshBuilder::Ring;

// With the hub at z -0.1 the blades reach back to -5.3. The tail rotor's front edge is at -6.75 +
// 0.85 = -5.9, which leaves 0.6 between them; a larger radius for either eats into that gap.
constexpr float kRotorRadius = 5.2f;
constexpr float kTailRotorRadius = 0.85f;
constexpr Vec3 kMainHub{0, 2.9f, -0.1f};
constexpr Vec3 kTailHub{-0.22f, 2.45f, -6.75f};
constexpr Color kGlassTint = Rgb(0x1b2a3a);
// Shared by every section, because a loft joins matching points of neighbouring rings.
constexpr int kRingPoints = 14;

/// A rounded cross-section across the body at `z`.
Ring Section(float z, float halfWidth, float halfHeight, float middle) {
  Ring ring;
  for (int i = 0; i < kRingPoints; ++i) {
    const float angle = kTwoPi * float(i) / kRingPoints;
    // The power is taken of the absolute value and the sign put back, since a negative base with a
    // fractional exponent gives NaN. Exponents below 1 push points outwards: a cosine of 0.5
    // becomes about 0.62, which fills out the corners.
    const float c = std::cos(angle), s = std::sin(angle);
    // Squarer than an ellipse, as a cabin is.
    const float x = Sign(c) * std::pow(std::abs(c), 0.7f), y = Sign(s) * std::pow(std::abs(s), 0.8f);
    ring.push_back({x * halfWidth, middle + y * halfHeight, z});
  }
  return ring;
}

SceneObject& AddMesh(SceneObject& parent, std::string name, const MeshBuilder& mesh, const MaterialPtr& material,
                     Vec3 position = {}) {
  SceneObject& object = parent.AddChild(std::move(name), position);
  object.Add<MeshRenderer>(mesh.Build(), material);
  return object;
}

void BuildCabin(SceneObject& root, const HelicopterLook& look) {
  MeshBuilder body;
  // Sections run from tail to nose and have to stay in order of z. The body is widest at z 0.6,
  // with a half width of 0.95, which the stripe and side windows are measured against.
  body.Tint(look.paint)
      .Loft({
          Section(-2.4f, 0.32f, 0.3f, 1.95f),
          Section(-1.7f, 0.72f, 0.62f, 1.75f),
          Section(-0.7f, 0.92f, 0.8f, 1.62f),
          Section(0.6f, 0.95f, 0.8f, 1.55f),
          Section(1.6f, 0.86f, 0.66f, 1.4f),
          Section(2.3f, 0.55f, 0.42f, 1.22f),
          Section(2.7f, 0.12f, 0.12f, 1.12f),
      });
  // Half widths of 0.97 and 0.99 exceed the body's 0.95, so the stripe stands out from the paint
  // instead of sinking into it.
  body.Tint(look.stripe).Loft({Section(-1.2f, 0.97f, 0.12f, 1.2f), Section(0.9f, 0.99f, 0.12f, 1.15f)});
  body.Tint(palette::kGraphite).BevelledBox({0, 2.38f, -0.6f}, {1.05f, 0.42f, 1.9f}, 0.12f);
  // Starts at 2.5, inside the housing whose top is at 2.59, and ends at the hub, so no gap shows
  // at either end.
  body.Tint(palette::kSteel).Cylinder({0, 2.5f, -0.1f}, kMainHub, 0.09f);
  body.Tint(palette::kRubber).Cone({0, 2.2f, -1.65f}, {0, 2.15f, -2.2f}, 0.22f, 0.16f, 8);
  AddMesh(root, "Cabin", body, materials::MakeGlossy(0.45f));

  MeshBuilder glass;
  glass.Tint(kGlassTint).Ellipsoid({0, 1.68f, 1.25f}, {0.9f, 0.66f, 1.3f}, 12);
  // At 0.955 the pane lies 0.005 outside the widest part of the body.
  glass.BothSides([&] { glass.Panel({0.955f, 1.85f, -0.3f}, {0.9f, 0.5f}, kRight); });
  AddMesh(root, "Glass", glass, materials::Glossy());
}

SceneObject& BuildTail(SceneObject& root, const HelicopterLook& look) {
  MeshBuilder tail;
  // The boom begins at z -2.2, inside the cabin's last section at -2.4, and the overlap hides the
  // joint.
  tail.Tint(look.paint).Cone({0, 1.95f, -2.2f}, {0, 2.15f, -6.9f}, 0.3f, 0.13f, 10);
  tail.Tint(look.stripe).Box({0, 2.05f, -5.8f}, {1.9f, 0.06f, 0.42f});
  // Profile points are z and height, drawn out to a fin 0.1 thick across x.
  tail.Tint(look.paint).Extrude({{-6.4f, 2.0f}, {-7.0f, 2.0f}, {-7.35f, 3.15f}, {-7.0f, 3.15f}}, -0.05f, 0.05f);
  // The shaft starts within the fin's thickness and ends at the tail hub, where BuildRotors puts
  // the rotor.
  tail.Tint(palette::kSteel).Cylinder({0.02f, 2.45f, -6.75f}, kTailHub, 0.06f);
  return AddMesh(root, "Tail", tail, materials::MakeGlossy(0.45f));
}

SceneObject& BuildSkids(SceneObject& root) {
  MeshBuilder skids;
  skids.Tint(palette::kGraphite);
  skids.BothSides([&] {
    skids.Tube({{1.05f, 0.07f, -1.5f}, {1.05f, 0.07f, 1.4f}, {1.02f, 0.18f, 1.85f}, {0.98f, 0.42f, 2.05f}}, 0.06f);
    for (const float z : {-0.85f, 0.85f}) {
      // Each strut starts on the runner's centre line and rises to the belly of the cabin, so a
      // change to the runner's x or height has to be repeated here.
      skids.Tube({{1.05f, 0.07f, z}, {0.95f, 0.45f, z}, {0.55f, 0.95f, z}}, 0.05f);
    }
  });
  return AddMesh(root, "Skids", skids, materials::Matte());
}

/// Two blades in the XZ plane of a hub at the origin.
void Blades(MeshBuilder& mesh, float radius, float chord, float thickness) {
  mesh.Tint(palette::kGraphite).Cylinder({0, -0.08f, 0}, {0, 0.1f, 0}, 0.16f, 8);
  for (const float side : {-1.f, 1.f}) {
    // Centred at half the radius and one radius long, so each blade runs from the hub's centre to
    // the tip: for 5.2 it spans 0 to 5.2.
    mesh.Tint(palette::kRubber).Box({side * radius / 2, 0, 0}, {radius, thickness, chord});
    // The coloured tip covers the last 0.4, from 4.8 to 5.2 on the main rotor. It is slightly
    // thicker and wider than the blade so that it encloses it. The length is fixed, so on the tail
    // rotor it takes nearly half the blade.
    mesh.Tint(palette::kYellow).Box({side * (radius - 0.2f), 0.001f, 0}, {0.4f, thickness * 1.1f, chord * 1.02f});
  }
}

/// A faint disc with the ghosts of the blades, for a rotor at speed.
void Blur(MeshBuilder& mesh, float radius) {
  // Two discs back to back make the blur visible from above and from below.
  mesh.Tint(palette::kGraphite.WithAlpha(0.22f)).Disc({}, radius, kUp, 28).Disc({}, radius, -kUp, 28);
  for (int blade = 0; blade < 6; ++blade) {
    // Held in a variable so that the rotation stays in force for the panel drawn next.
    const auto frame = mesh.At({}, AngleAxis(30.f * float(blade), kUp));
    mesh.Tint(palette::kRubber.WithAlpha(0.3f)).Panel({radius / 2, 0.01f, 0}, {radius, 0.35f}, kUp);
  }
  mesh.Tint(palette::kYellow.WithAlpha(0.35f)).Lathe({{radius, 0.012f}, {radius - 0.35f, 0.012f}}, 28);
}

void BuildRotors(SceneObject& root, HelicopterModel& model) {
  const MaterialPtr blur = MakeMaterial(Shaders::kLitTransparent);
  // Raised 0.05 above the mast's end. The hub cylinder reaches 0.08 below its origin, so it still
  // overlaps the mast.
  SceneObject& main = root.AddChild("MainRotor", kMainHub + kUp * 0.05f);
  MeshBuilder blades, disc;
  Blades(blades, kRotorRadius, 0.32f, 0.05f);
  Blur(disc, kRotorRadius);
  model.mainRotor = main;
  model.mainBlades = AddMesh(main, "Blades", blades, materials::Matte());
  model.mainBlur = AddMesh(main, "Blur", disc, blur);

  // The tail rotor turns about X, on the boom's left.
  SceneObject& tail = root.AddChild("TailRotor", kTailHub);
  // Tips the blades from the XZ plane into the YZ plane. Keeping this tilt on a child leaves the
  // parent's rotation free for the spin alone.
  SceneObject& plane = tail.AddChild("Plane", {}, Euler(0, 0, 90));
  MeshBuilder tailBlades, tailDisc;
  Blades(tailBlades, kTailRotorRadius, 0.16f, 0.03f);
  Blur(tailDisc, kTailRotorRadius);
  model.tailRotor = tail;
  model.tailBlades = AddMesh(plane, "Blades", tailBlades, materials::Matte());
  // Blades and blur are both left active under the same tilted plane, and the model keeps them
  // apart so that either can be shown.
  model.tailBlur = AddMesh(plane, "Blur", tailDisc, blur);
}

}  // namespace

HelicopterModel BuildHelicopterModel(SceneObject& root, const HelicopterLook& look) {
  HelicopterModel model;
  BuildCabin(root, look);
  SceneObject& tail = BuildTail(root, look);
  SceneObject& skids = BuildSkids(root);
  BuildRotors(root, model);
  // Has to follow BuildRotors, which sets the two rotor handles. The tail and skids have their
  // origin at the root's, not at their own middle, so turning one of them swings it about that
  // point.
  model.detachable = {tail, skids, model.tailRotor, model.mainRotor};
  return model;
}

}  // namespace cs
