/*
 * Turns a table of nine wheel styles into meshes and matching flat pictures. BuildWheel and
 * PaintFace read the same RimStyle and repeat the same spoke angles and radii, so a change to the
 * shape in one must be made in the other. RimMesh and RimPicture each fill a static array for all
 * styles on their first call and then hand out entries by index; an index outside the table
 * throws.
 */
#include "content/cars/body/finish.h"
#include "content/cars/customisation.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/painter.h"

namespace cs::cars {
namespace {

constexpr int kSides = 18;
constexpr float kFace = 0.12f;  // from the middle of the tyre
constexpr float kHubRadius = 0.055f;
constexpr Color kTyre = palette::kRubber.WithAlpha(0);

// Radii and widths are in metres. The rim's inner edge is radius minus lipWidth, which must stay
// larger than the hub for the spokes to have any length.
struct RimStyle {
  int spokes = 5;
  float hubWidth = 0.05f, tipWidth = 0.04f;
  float fork = 0;   // degrees between the two halves of a split spoke
  float twist = 0;  // degrees by which a spoke's tip trails its root
  float radius = 0.235f;
  float lipWidth = 0.016f;
  float dish = 0.02f;  // how deep the hub lies
  Color color = palette::kChrome, lip = palette::kChrome;
};

// The position in this table is the index callers pass, so reordering changes which wheel they
// get. Too many entries fail to compile, while missing ones would silently become the default
// style.
constexpr std::array<RimStyle, kRimCount> kStyles{{
    {.spokes = 5, .hubWidth = 0.06f, .tipWidth = 0.05f},
    {.spokes = 6, .hubWidth = 0.045f, .tipWidth = 0.04f, .dish = 0.045f, .color = Rgb(0xb58548), .lip = Rgb(0xb58548)},
    {.spokes = 12, .hubWidth = 0.02f, .tipWidth = 0.02f, .radius = 0.245f},
    {.spokes = 5,
     .hubWidth = 0.08f,
     .tipWidth = 0.045f,
     .radius = 0.215f,
     .lipWidth = 0.04f,
     .dish = 0.05f,
     .color = palette::kRock},
    {.spokes = 5, .hubWidth = 0.024f, .tipWidth = 0.022f, .fork = 20, .radius = 0.25f},
    {.spokes = 6, .hubWidth = 0.06f, .tipWidth = 0.11f, .radius = 0.195f, .lipWidth = 0.035f, .color = palette::kSteel},
    {.spokes = 8,
     .hubWidth = 0.016f,
     .tipWidth = 0.016f,
     .fork = 45,
     .radius = 0.225f,
     .lipWidth = 0.03f,
     .color = palette::kGold},
    {.spokes = 10, .hubWidth = 0.03f, .tipWidth = 0.05f, .twist = 22, .color = palette::kChalk, .lip = palette::kChalk},
    {.spokes = 7,
     .hubWidth = 0.02f,
     .tipWidth = 0.018f,
     .fork = 22,
     .radius = 0.26f,
     .dish = 0.05f,
     .color = palette::kSlate,
     .lip = palette::kRed},
}};

// Each part is made lying flat, with the face up.

void AddTyre(MeshBuilder& mesh, const RimStyle& style) {
  // Lathe points are radius and height. The bevel goes in by 0.025 over a height of 0.03, a turn
  // of about 40 degrees, which is below the 60 given to Smooth.
  const float shoulder = kRimMeshRadius - 0.025f;
  mesh.Smooth(60).Tint(kTyre).Lathe({{kRimMeshRadius, -kFace}, {kRimMeshRadius, kFace - 0.03f}, {shoulder, kFace}},
                                    kSides);
  // The sidewall stops at the style's radius, exactly where AddBarrel begins the lip, so tyre and
  // rim meet without a gap.
  mesh.Tint(kTyre.Shaded(1.3f)).Lathe({{shoulder, kFace}, {style.radius, kFace}}, kSides);
  mesh.Tint(kTyre).Disc(-kUp * kFace, kRimMeshRadius, -kUp, kSides / 2);
}

void AddBarrel(MeshBuilder& mesh, const RimStyle& style) {
  const float inner = style.radius - style.lipWidth;
  mesh.Tint(style.lip.WithAlpha(0.6f)).Lathe({{style.radius, kFace}, {inner, kFace - 0.008f}}, kSides);
  // A dark cone closes the wheel from the lip down to the axle. At the disc's height of 0.045 its
  // radius is 0.61 of the inner edge, about 0.134 for the first style; on narrower rims it hides
  // the disc's outer edge.
  mesh.Tint(kVoid.color).Lathe({{inner, kFace - 0.008f}, {0, -0.06f}}, kSides);
  mesh.Tint(palette::kGraphite.Shaded(1.2f).WithAlpha(0.2f)).Disc(kUp * 0.045f, 0.135f, kUp, 10);
}

void AddSpoke(MeshBuilder& mesh, const RimStyle& style, float rootDegrees, float tipDegrees) {
  const auto section = [](float degrees, float radius, float width, float top) {
    const Quat turn = AngleAxis(degrees, kUp);
    const float half = width / 2;
    // The lower corners stand 0.004 further out than the upper ones, so the flanks slope and can
    // be seen from the front.
    return MeshBuilder::Ring{turn * Vec3(half + 0.004f, top - 0.03f, radius), turn * Vec3(half, top, radius),
                             turn * Vec3(-half, top, radius), turn * Vec3(-half - 0.004f, top - 0.03f, radius)};
  };
  // The root starts at 0.033 from the axle, inside the hub that later covers it. The tip ends on
  // the lip's inner edge, 0.002 above it.
  mesh.Surface({section(rootDegrees, kHubRadius * 0.6f, style.hubWidth, kFace - style.dish),
                section(tipDegrees, style.radius - style.lipWidth, style.tipWidth, kFace - 0.006f)});
}

MeshPtr BuildWheel(const RimStyle& style) {
  MeshBuilder mesh;
  // The result is kept in a local, though never read again, so that the turn holds while the parts
  // are added; it points their upward face sideways.
  const auto faceToTheLeft = mesh.At({}, RotationBetween(kUp, -kRight));
  AddTyre(mesh, style);
  AddBarrel(mesh, style);

  mesh.Faceted().Tint(style.color.WithAlpha(0.5f));
  for (int spoke = 0; spoke < style.spokes; ++spoke) {
    const float degrees = 360.f * float(spoke) / float(style.spokes);
    // With 5 spokes and a fork of 20, the spoke at 72 degrees gets tips at 82 and 62. With 8
    // spokes and a fork of 45, tips of neighbours meet, as 0 + 22.5 equals 45 - 22.5. Without a
    // fork a second half would coincide with the first, so it is skipped.
    AddSpoke(mesh, style, degrees, degrees + style.twist + style.fork / 2);
    if (style.fork > 0) AddSpoke(mesh, style, degrees, degrees + style.twist - style.fork / 2);
  }
  // Follows the dish, so the hub stays 0.012 above the spoke roots however deep they lie.
  const float hub = kFace - style.dish + 0.012f;
  mesh.Lathe({{kHubRadius + 0.012f, hub - 0.025f}, {kHubRadius - 0.015f, hub}}, 6);
  mesh.Tint(kBlackGloss.color).Lathe({{kHubRadius - 0.015f, hub}, {0, hub}}, 6);
  return mesh.Build();
}

constexpr int kPictureTexels = 96;

/// A point of the face, from the spoke's direction and distance from the axle and its offset across the spoke.
Vec2 OnFace(float degrees, float radius, float across) {
  const float turn = degrees * kDegToRad;
  // Angles run clockwise from the top, as y points up in the picture: radius r gives (0, r) at 0
  // degrees and (r, 0) at 90.
  return {across * std::cos(turn) + radius * std::sin(turn), -across * std::sin(turn) + radius * std::cos(turn)};
}

/// Lit from above, as the showroom's ceiling lights the wheel.
Ink Metal(Color color, float top, float bottom) {
  return Ink::Linear({0, top}, Lerp(color, kWhite, 0.35f), {0, bottom}, color.Shaded(0.6f));
}

/// The face of a wheel seen straight on, drawn from the same design as its mesh.
Image PaintFace(const RimStyle& style) {
  constexpr float kHalf = kPictureTexels / 2.f;
  // Taking one texel off the half width keeps the tyre's edge clear of the border: its radius is
  // 47 of 48 texels.
  constexpr float kScale = (kHalf - 1) / kRimMeshRadius;  // texels a metre
  const Vec2 middle(kHalf);
  const auto at = [&](float degrees, float radius, float across = 0) {
    return middle + OnFace(degrees, radius, across) * kScale;
  };
  const float inner = style.radius - style.lipWidth;
  Painter face(kPictureTexels, kPictureTexels);
  face.Circle(middle, kRimMeshRadius * kScale,
              Ink::Radial(middle, kRimMeshRadius * kScale, kTyre.Shaded(1.6f), kTyre.Shaded(0.7f).WithAlpha(1)));
  // Alpha is set to 1 for the picture, while the mesh gives the same lip colour an alpha of 0.6.
  face.Circle(middle, style.radius * kScale, Metal(style.lip.WithAlpha(1), kPictureTexels, 0));
  face.Circle(middle, inner * kScale, Ink::Radial(middle, inner * kScale, Rgb(0x2a2c33), kVoid.color.WithAlpha(1)));
  const Ink spokes = Metal(style.color.WithAlpha(1), kPictureTexels, 0);
  const auto spoke = [&](float root, float tip) {
    face.Polygon({at(root, kHubRadius * 0.6f, style.hubWidth / 2), at(tip, inner, style.tipWidth / 2),
                  at(tip, inner, -style.tipWidth / 2), at(root, kHubRadius * 0.6f, -style.hubWidth / 2)},
                 spokes);
  };
  for (int index = 0; index < style.spokes; ++index) {
    const float degrees = 360.f * float(index) / float(style.spokes);
    spoke(degrees, degrees + style.twist + style.fork / 2);
    if (style.fork > 0) spoke(degrees, degrees + style.twist - style.fork / 2);
  }
  // Painted after the spokes to cover their roots, since nothing but the order decides what lies
  // on top.
  face.Circle(middle, (kHubRadius + 0.012f) * kScale, spokes);
  face.Circle(middle, (kHubRadius - 0.015f) * kScale, kBlackGloss.color.WithAlpha(1));
  return face.Take();
}

}  // namespace

Sprite RimPicture(int index) {
  static const auto pictures = [] {
    std::array<Sprite, kRimCount> painted;
    std::ranges::transform(kStyles, painted.begin(), [](const RimStyle& style) {
      // The painter holds its own copy of the style, so it can run after this lambda has returned.
      return Sprite{Texture::Painted(kPictureTexels, kPictureTexels, [style] { return PaintFace(style); })};
    });
    return painted;
  }();
  return pictures.at(index);
}

const MeshPtr& RimMesh(int index) {
  static const auto meshes = [] {
    std::array<MeshPtr, kRimCount> built;
    std::ranges::transform(kStyles, built.begin(), BuildWheel);
    return built;
  }();
  return meshes.at(index);
}

}  // namespace cs::cars
