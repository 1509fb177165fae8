#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace cs::cars {

inline constexpr int kRimCount = 9;
inline constexpr int kSpoilerCount = 9;
inline constexpr int kBonnetStickerCount = 9;
inline constexpr int kSideStickerCount = 6;

inline constexpr float kRimMeshRadius = 0.33f;

enum class PaintName { Orange, Red, Yellow, Lime, Green, Teal, Blue, Violet, Pink, White, Steel, Graphite };
enum class SpoilerName {
  Ducktail,
  StreetWing,
  Hoop,
  DragBlade,
  TrackWing,
  RallyWing,
  SwanNeck,
  DoubleDecker,
  Goalpost
};

struct Paint {
  Color base;
  Color sheen;  // added at grazing angles, by its alpha
};
constexpr Paint Metallic(Color base) { return {base, Lerp(base, kWhite, 0.45f).WithAlpha(0.2f)}; }
/// In the order of PaintName.
std::span<const Paint> Paints();

/// A whole wheel, tyre included, that shows its face to -X; for materials::Glossy().
const MeshPtr& RimMesh(int index);
/// The face of that wheel, for a list to show it by.
Sprite RimPicture(int index);
/// Stands on its origin. Its first slot takes the body's paint and its second materials::Glossy().
const MeshPtr& SpoilerMesh(int index);
const TexturePtr& BonnetSticker(int index);
const TexturePtr& SideSticker(int index);

/// "GlobalCarDataObject", and the showroom's "tire/Tire0" to "tire/Tire8", which are the rims.
void RegisterCustomisation();

}  // namespace cs::cars
