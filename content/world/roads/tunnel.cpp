/*
 * Builds a tunnel as a lined bore inside a concrete shell, with a hill heaped over it. Arch gives
 * the bore and the shell the same number of points, so BuildPortal can close the gap between them
 * at each end, and BuildHill can grow the hill out of the shell's outline. All cross-sections
 * reach the world through a ribbon on the road level. Colliders and the shield against water are
 * added beside the visible meshes.
 */
#include "content/modelling/noise.h"
#include "content/modelling/palette.h"
#include "content/world/layout/map_plan.h"
#include "content/world/props/nature.h"
#include "content/world/roads/roads.h"
#include "content/world/water.h"
#include "engine/physics/collider.h"

namespace cs::world {
namespace {

constexpr int kArchPoints = 9;
constexpr float kWallHeight = 5, kVaultHeight = 5;
constexpr float kHillWidth = 34, kHillHeight = 27;  // beyond the bore, and above the road
constexpr float kSlice = 9;

/// From the left foot over the top to the right foot.
Ribbon::Section Arch(float halfWidth, float wall, float vault) {
  Ribbon::Section arch{{-halfWidth, -0.5f}};
  for (int i = 0; i < kArchPoints - 2; ++i) {
    // Two of the points are feet, which leaves seven on the vault, 30 degrees apart from wall to
    // wall. With a half width of 6 and 5 for both heights, the second lies at -5.2, 7.5 and the
    // top at 0, 10.
    const float angle = kPi * float(i) / (kArchPoints - 3);
    arch.push_back({-halfWidth * std::cos(angle), wall + vault * std::sin(angle)});
  }
  arch.push_back({halfWidth, -0.5f});
  return arch;
}

/// The arch over a low walkway on each side, which hides the ground between the road's edge and the wall.
Ribbon::Section Lining(Ribbon::Section arch, float roadHalf) {
  constexpr float kKerb = 0.14f;
  // Raises the feet to the walkway, so the section runs from the road's edge up the kerb, across
  // and then up the wall.
  arch.front().y = arch.back().y = kKerb;
  arch.insert(arch.begin(), {{-roadHalf, -0.3f}, {-roadHalf, kKerb}});
  arch.insert(arch.end(), {{roadHalf, kKerb}, {roadHalf, -0.3f}});
  return arch;
}

MeshBuilder::Ring Cut(const Ribbon& ribbon, float distance, const Ribbon::Section& section) {
  MeshBuilder::Ring ring;
  for (const Vec2& point : section) ring.push_back(ribbon.At(distance, point.x, point.y));
  return ring;
}

MeshBuilder::Ring CutHill(const Ribbon& ribbon, float distance, float halfWidth, float fullness, int slice) {
  Ribbon::Section section;
  // As many points as an Arch has, because Skin joins neighbouring slices point by point.
  for (int i = 0; i < kArchPoints; ++i) {
    const float across = 2 * float(i) / (kArchPoints - 1) - 1;
    const float rough = 0.85f + 0.3f * CellNoise(i, slice);
    // Falls to nothing at both rims, which the 3 metres taken off below then bury. At a fullness
    // of 0 and a roughness of 1 the crest is 0.7 * 27 - 3 = 15.9 above the road, higher than the
    // portal's 11.8.
    const float height = Lerp(0.7f, 1, fullness) * rough * kHillHeight * (1 - std::pow(std::abs(across), 2.2f));
    section.push_back({across * (halfWidth + kHillWidth * Lerp(0.65f, 1, fullness)), height - 3});
  }
  return Cut(ribbon, distance, section);
}

/// Joins slices with flat faces, grassy where they are level enough.
void Skin(MeshBuilder& mesh, const std::vector<MeshBuilder::Ring>& slices, const GroundColors& colors) {
  const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
    // An upward part of 0.72 is a slope of about 44 degrees; anything steeper becomes rock.
    const bool level = Normalized(Cross(b - a, c - a)).y > 0.72f;
    mesh.Tint(level ? colors.grass : colors.rock.Shaded(0.85f + 0.25f * CellNoise(int(a.x), int(c.z))))
        .Triangle(a, b, c);
  };
  for (std::size_t slice = 0; slice + 1 < slices.size(); ++slice) {
    const MeshBuilder::Ring &near = slices[slice], &far = slices[slice + 1];
    for (std::size_t i = 0; i + 1 < near.size(); ++i) {
      face(near[i], far[i], far[i + 1]);
      face(near[i], far[i + 1], near[i + 1]);
    }
  }
}

void BuildHill(Landscape& land, const Ribbon& ribbon, Span span, float halfWidth, const Ribbon::Section& portal) {
  // The span must be at least kSlice long, as the count divides below. 100 metres give 11 gaps,
  // and so 12 slices.
  const int count = int(span.Length() / kSlice);
  std::vector<MeshBuilder::Ring> slices{Cut(ribbon, span.from, portal)};
  for (int slice = 0; slice <= count; ++slice) {
    const float share = float(slice) / float(count);
    const float distance = Lerp(span.from + 4, span.to - 4, share);
    slices.push_back(CutHill(ribbon, distance, halfWidth, 2 * std::sin(kPi * share), slice));
    const Vec3 across = ribbon.At(distance, 1) - ribbon.At(distance);
    // Slices stand at most 10 metres apart, so strips of 13 overlap and leave no free ground
    // between them.
    land.Reserve({OnMap(ribbon.At(distance)), {kSlice + 4, 2 * (halfWidth + kHillWidth)}, HeadingOf(across)});
  }
  // Skips the portal and the first and last slice of the hill. The closing portal has to be added
  // after this loop, or trees would stand on the last slice too.
  for (std::size_t slice = 2; slice + 1 < slices.size(); ++slice) {
    for (const Vec3& point : slices[slice]) {
      if (land.random.Chance(0.4f)) land.Place(land.random.Pick(props::Pines()), point - kUp, point.x, 0.85f);
    }
  }
  slices.push_back(Cut(ribbon, span.to, portal));

  MeshBuilder hill;
  Skin(hill, slices, land.layout.plan->colors);
  const MeshPtr mesh = hill.Build();
  land.Mesh(Fabric::Structure, ribbon.At(span.Middle())).Append(*mesh);
  // The collider uses the same mesh that was just appended to the visible structure. Capturing the
  // pointer by value keeps it for when the fixture runs.
  land.AddFixture([mesh](SceneObject& root) { root.AddChild("Tunnel Hill").Add<MeshCollider>(mesh); });
}

void BuildPortal(Landscape& land, const MeshBuilder::Ring& left, const MeshBuilder::Ring& right) {
  MeshBuilder& mesh = land.Mesh(Fabric::Structure, left.front());
  for (std::size_t i = 0; i + 1 < left.size(); ++i) {
    mesh.Tint(palette::kConcrete.Shaded(i % 2 ? 1.05f : 0.95f)).Quad(left[i], right[i], right[i + 1], left[i + 1]);
  }
}

}  // namespace

void BuildTunnel(Landscape& land, const Road& road, Span span) {
  const Ribbon ribbon = RibbonOn(land, land.layout, road.line);
  const float halfWidth = road.width / 2 + 1.4f;
  const Ribbon::Section bore = Arch(halfWidth, kWallHeight, kVaultHeight);
  const Ribbon::Section walls = Lining(bore, road.width / 2 + 0.2f);
  const Ribbon::Section portal = Arch(halfWidth + 1.8f, kWallHeight + 0.5f, kVaultHeight + 1.3f);
  const Span lining = span.Grown(2);

  // Reversed, so that the faces look into the bore; the shell below keeps its order and looks
  // outwards.
  ribbon.SweepStriped(Fabric::Structure, lining, {walls.rbegin(), walls.rend()}, kSlice, palette::kStone.Shaded(0.85f),
                      palette::kStone.Shaded(0.72f));
  ribbon.Sweep(Fabric::Structure, lining, portal, palette::kConcrete);
  BuildPortal(land, Cut(ribbon, lining.from, bore), Cut(ribbon, lining.from, portal));
  // The rings swap places at the far end, so that this face also looks away from the tunnel.
  BuildPortal(land, Cut(ribbon, lining.to, portal), Cut(ribbon, lining.to, bore));
  BuildHill(land, ribbon, span, halfWidth, portal);

  for (const float side : {-1.f, 1.f}) {
    // Centred 0.9 out and 1.8 thick, the box exactly fills the space between the bore and the
    // shell.
    ribbon.Wall(lining, side * (halfWidth + 0.9f), 1.8f, kWallHeight + 2);
    for (float distance = span.from + 3; distance < span.to - 3; distance += kSlice) {
      const Vec3 lamp = ribbon.At(distance, side * (halfWidth - 0.2f), kWallHeight - 0.4f);
      land.Mesh(Fabric::Lights, lamp)
          .Tint(palette::kLamplight)
          .Beam(lamp, lamp + road.line.DirectionAt(distance) * 3.f, {0.3f, 0.3f});
    }
  }
  // A single straight box from end to end, so it covers the bore only where the road hardly bends.
  const Solid inside = WallBetween(ribbon.At(span.from), ribbon.At(span.to), 2 * halfWidth, kWallHeight);
  land.AddFixture([inside](SceneObject& root) { ShieldFromWater(root, inside); });
}

}  // namespace cs::world
