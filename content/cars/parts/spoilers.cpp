/*
 * Builds nine spoiler meshes, each described by a small function that adds lofted blades or lips
 * and extruded pairs of plates to a mesh builder. Every part passes through Use, which sends
 * body-coloured pieces to slot 0 and the others to slot 1. BuildSpoiler runs one such function and
 * finishes its mesh; SpoilerMesh does so for all nine on its first call and then serves them by
 * index.
 */
#include "content/cars/body/shell.h"
#include "content/cars/customisation.h"

namespace cs::cars {
namespace {

constexpr float kSunk = -0.07f;  // feet reach this far into the body, whatever its curve

MeshBuilder& Use(MeshBuilder& mesh, Finish finish) {
  return mesh.Slot(finish.piece == Piece::Body ? 0 : 1).Tint(finish.color);
}

struct Blade {
  float height = 0.2f;
  float halfSpan = 0.75f;
  float chord = 0.26f;
  float z = -0.05f;
  float sweep = 0.04f;  // how far the tips lie ahead of the middle
  float droop = 0;      // and below it
};

// Lofts five sections from the left tip to the right. Squaring the share bends the blade as a
// parabola: at 0.6 of the half span it has 0.36 of the full sweep and droop. At the default chord
// the rear edge stands 0.18 * 0.26 = 0.047 above the front one.
void AddBlade(MeshBuilder& mesh, Finish finish, const Blade& blade) {
  const std::array<Vec2, 4> aerofoil{{{0.5f, 0}, {0.25f, 0.07f}, {-0.5f, 0.18f}, {0.1f, -0.07f}}};
  std::vector<MeshBuilder::Ring> sections;
  for (const float share : {-1.f, -0.6f, 0.f, 0.6f, 1.f}) {
    const Vec3 at(blade.halfSpan * share, blade.height - blade.droop * Square(share),
                  blade.z + blade.sweep * Square(share));
    MeshBuilder::Ring& section = sections.emplace_back();
    for (const Vec2& point : aerofoil) section.push_back(at + Vec3(0, point.y, point.x) * blade.chord);
  }
  Use(mesh, finish).Smooth(40).Loft(sections);
}

/// A pair of upright plates, by their side view.
void AddPlates(MeshBuilder& mesh, Finish finish, float x, float thickness, const std::vector<Vec2>& sideView) {
  Use(mesh, finish).Faceted().BothSides([&] { mesh.Extrude(sideView, x - thickness / 2, x + thickness / 2); });
}

void AddStruts(MeshBuilder& mesh, Finish finish, const Blade& blade, float thickness = 0.025f) {
  AddPlates(mesh, finish, 0.42f, thickness,
            {{0.14f, kSunk}, {blade.z + 0.07f, blade.height}, {blade.z - 0.03f, blade.height}, {0, kSunk}});
}

void AddEndPlates(MeshBuilder& mesh, Finish finish, const Blade& blade, float height) {
  const float front = blade.z + blade.sweep + blade.chord * 0.55f, rear = front - blade.chord * 1.2f;
  const float y = blade.height - blade.droop;
  AddPlates(mesh, finish, blade.halfSpan, 0.014f,
            {{front, y - height * 0.3f},
             {front, y + height * 0.2f},
             {rear, y + height * 0.65f},
             {rear + 0.05f, y - height * 0.35f}});
}

void AddLip(MeshBuilder& mesh, Finish finish, float height) {
  std::vector<MeshBuilder::Ring> sections;
  for (const float share : {-1.f, -0.8f, -0.4f, 0.f, 0.4f, 0.8f, 1.f}) {
    const Vec3 at(0.7f * share, -0.02f * Square(share), 0.07f * Square(share) - 0.05f);
    // Exact comparison works here because the shares are literals. Only the end sections are
    // lowered: a lip of 0.1 has tips of 0.05.
    const float tip = std::abs(share) == 1 ? height * 0.5f : height;
    sections.push_back({at + Vec3(0, -0.01f, 0.16f), at + Vec3(0, tip, -0.15f), at + Vec3(0, tip - 0.02f, -0.16f),
                        at + Vec3(0, kSunk, -0.08f)});
  }
  Use(mesh, finish).Smooth(40).Loft(sections);
}

void Ducktail(MeshBuilder& mesh) { AddLip(mesh, kPaint, 0.1f); }

void StreetWing(MeshBuilder& mesh) {
  const Blade blade{.height = 0.11f, .halfSpan = 0.72f, .chord = 0.22f, .droop = 0.02f};
  AddBlade(mesh, kPaint, blade);
  AddStruts(mesh, kPaint, blade, 0.06f);
}

void Hoop(MeshBuilder& mesh) {
  AddBlade(mesh, kPaint, {.height = 0.19f, .halfSpan = 0.66f, .droop = 0.03f});
  AddPlates(mesh, kPaint, 0.67f, 0.05f, {{0.26f, kSunk}, {0.1f, 0.18f}, {-0.15f, 0.215f}, {-0.04f, kSunk}});
}

void DragBlade(MeshBuilder& mesh) { AddLip(mesh, kBlackGloss, 0.14f); }

void TrackWing(MeshBuilder& mesh) {
  const Blade blade{.height = 0.25f, .halfSpan = 0.8f};
  AddBlade(mesh, kBlackGloss, blade);
  AddStruts(mesh, kAlloy, blade);
  AddEndPlates(mesh, kPaint, blade, 0.15f);
}

void RallyWing(MeshBuilder& mesh) {
  AddBlade(mesh, kPaint, {.height = 0.3f, .halfSpan = 0.68f, .chord = 0.3f, .z = -0.08f, .sweep = 0});
  AddBlade(mesh, kBlackGloss, {.height = 0.12f, .halfSpan = 0.68f, .chord = 0.2f, .sweep = 0});
  AddPlates(mesh, kPaint, 0.68f, 0.03f, {{0.24f, kSunk}, {0.08f, 0.34f}, {-0.26f, 0.39f}, {-0.1f, kSunk}});
}

void SwanNeck(MeshBuilder& mesh) {
  const Blade blade{.height = 0.24f, .halfSpan = 0.86f, .chord = 0.3f, .z = -0.14f, .sweep = 0.08f};
  AddBlade(mesh, kBlackGloss, blade);
  AddEndPlates(mesh, kBlackGloss, blade, 0.17f);
  // The outline climbs over the blade and comes down on it from above. Its end at 0.26 lies just
  // beneath the blade's upper face, which is at about 0.28 there, so no gap shows.
  AddPlates(mesh, kPaint, 0.36f, 0.025f,
            {{0.24f, kSunk},
             {0.1f, 0.34f},
             {-0.12f, 0.35f},
             {-0.16f, 0.26f},
             {-0.06f, 0.3f},
             {0.05f, 0.29f},
             {0.12f, kSunk}});
}

void DoubleDecker(MeshBuilder& mesh) {
  const Blade blade{.height = 0.26f, .halfSpan = 0.86f, .chord = 0.3f};
  AddBlade(mesh, kBlackGloss, blade);
  AddBlade(mesh, kPaint, {.height = 0.37f, .halfSpan = 0.86f, .chord = 0.17f, .z = -0.15f});
  AddStruts(mesh, kBlackGloss, blade);
  // The struts stop at the lower blade, so these plates alone join the upper one: at the rear they
  // rise to 0.26 + 0.65 * 0.26 = 0.429, past its trailing edge at 0.40.
  AddEndPlates(mesh, Gloss(palette::kChalk), blade, 0.26f);
}

void Goalpost(MeshBuilder& mesh) {
  AddBlade(mesh, kPaint, {.height = 0.5f, .halfSpan = 0.68f, .chord = 0.22f, .z = -0.14f, .sweep = 0});
  AddPlates(mesh, kPaint, 0.68f, 0.04f, {{0.26f, kSunk}, {-0.02f, 0.53f}, {-0.26f, 0.55f}, {-0.08f, kSunk}});
}

MeshPtr BuildSpoiler(void (*describe)(MeshBuilder&)) {
  MeshBuilder mesh;
  describe(mesh);
  return mesh.Slot(1).Edit([](MeshBuilder::Vertex& vertex) { vertex.uv = unwrap::kPlainSpot; }).Build();
}

}  // namespace

const MeshPtr& SpoilerMesh(int index) {
  static const auto meshes = [] {
    const std::array styles{Ducktail,  StreetWing, Hoop,         DragBlade, TrackWing,
                            RallyWing, SwanNeck,   DoubleDecker, Goalpost};
    // The order of the styles is the index. The count must match the list, since transform writes
    // one mesh per style without checking the room, and spare places would stay empty.
    std::array<MeshPtr, kSpoilerCount> built;
    std::ranges::transform(styles, built.begin(), BuildSpoiler);
    return built;
  }();
  return meshes.at(index);
}

}  // namespace cs::cars
