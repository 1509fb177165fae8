#include "content/cars/body/livery.h"

#include <future>
#include <utility>

#include "content/cars/body/fitter.h"
#include "content/modelling/materials.h"
#include "engine/render/paintings.h"

namespace cs::cars {
namespace {

constexpr int kLiverySide = 512;  // texels
constexpr float kPaintReflection = 0.8f;
constexpr float kEdgeWidth = 0.012f;  // metres
constexpr float kGapShade = 0.4f;
constexpr float kBleed = 2.5f;  // texels painted beyond each face, so that no seam shows

float Line(float distance) { return Band(distance, -0.007f, 0.007f); }

/// How much of a gap between two panels lies at a spot.
float PanelGap(const Design& design, const PaintSpot& spot) {
  const Vec3 at = spot.position;
  const BodyShape& body = design.body;
  float gap = 0;
  if (spot.IsOnSide()) {
    const float sill = body.floor + 0.1f;
    gap = Line(at.y - sill) * Band(at.z, design.doorEdges.back() + 0.1f, design.doorEdges.front());
    for (const float edge : design.doorEdges) {
      const float sweep = edge == design.doorEdges.back() ? 0.12f * Square(InverseLerp(0.7f, sill, at.y)) : 0;
      gap = std::max(gap, Line(at.z - edge - sweep) * Band(at.y, sill, design.cabin.height - 0.4f));
    }
  } else if (spot.IsOnTop() && at.y < design.cabin.height - 0.2f) {
    const float bonnetFront = body.nose.z - 0.3f - 0.3f * Square(at.x), cowl = design.cabin.windscreen.foot - 0.15f;
    const float lidEdge = body.halfWidth - 0.27f - 0.1f * InverseLerp(cowl, body.nose.z, at.z);
    const float onLid = Band(at.z, cowl, bonnetFront) + Band(at.z, body.tail.z, design.cabin.rearWindow.foot) *
                                                            Band(at.y, body.tail.bumperTop + 0.1f, 2);
    gap = std::max(Line(at.x - lidEdge) * onLid, Line(at.z - bonnetFront) * Band(at.x, -1, lidEdge));
  }
  return gap;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Visits the texels of one face, and those up to `margin` texels round it.
void ForTexels(const Mesh& mesh, std::size_t firstIndex, int side, float margin, const auto& visit) {
  const std::uint32_t* index = &mesh.indices[firstIndex];
  std::array<Vec2, 3> corner;
  for (int i = 0; i < 3; ++i) corner[i] = mesh.uvs[index[i]] * float(side);
  const float area = Cross(corner[1] - corner[0], corner[2] - corner[0]);
  if (std::abs(area) < 0.01f) return;

  const glm::ivec2 low = glm::max(glm::min(corner[0], glm::min(corner[1], corner[2])) - margin, 0.f);
  const glm::ivec2 high = glm::min(glm::max(corner[0], glm::max(corner[1], corner[2])) + margin, float(side - 1));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      PaintSpot spot;
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        const Vec2 from = corner[(i + 1) % 3], edge = corner[(i + 2) % 3] - from;
        const float weight = Cross(edge, Vec2(x, y) + 0.5f - from) / area;
        inside = weight * std::abs(area) >= -margin * Length(edge);
        spot.position += mesh.positions[index[i]] * weight;
        spot.normal += mesh.normals[index[i]] * weight;
      }
      if (inside) visit(x, y, spot);
    }
  }
}

/// The white liveries of every kind, painted on worker threads from the first time one is asked for. Each is taken
/// once, by the texture of its kind.
std::array<std::shared_future<Image>, kKindCount>& Liveries() {
  static auto paintings = [] {
    std::array<std::shared_future<Image>, kKindCount> paintings;
    for (int i = 0; i < kKindCount; ++i) {
      // Made here, on the calling thread, rather than by the first painting to ask.
      DesignOf(Kind(i));
      BodyworkOf(Kind(i), Detail::Full);
      paintings[i] = Paintings::Start([i] { return PaintBody(Kind(i), kWhite, kLiverySide); });
    }
    return paintings;
  }();
  return paintings;
}

/// Made for the first car of its kind, so that only the kinds on the road reach the GPU. The painting done ahead goes
/// into the texture's first sending and is then let go, so that the pixels are not held beside the GPU's copy for the
/// whole run; a new GPU context paints them again.
const TexturePtr& LiveryOf(Kind kind) {
  static std::array<TexturePtr, kKindCount> liveries;
  const auto i = std::size_t(kind);
  if (!liveries[i]) {
    auto ahead = std::make_shared<std::shared_future<Image>>(std::exchange(Liveries()[i], {}));
    liveries[i] = Texture::Painted(kLiverySide, kLiverySide, [kind, ahead] {
      if (!ahead->valid()) return PaintBody(kind, kWhite, kLiverySide);
      return Image(std::exchange(*ahead, {}).get());
    });
  }
  return liveries[i];
}

}  // namespace

void PaintLiveries() { Liveries(); }

const MaterialPtr& TrimMaterial() {
  static const MaterialPtr trim = materials::MakeGlossy(1);
  return trim;
}

MaterialPtr MakePaint(Kind kind, const Paint& paint) {
  MaterialPtr material = materials::MakeGlossy(kPaintReflection);
  material->SetMainTexture(LiveryOf(kind));
  material->SetColor(paint.base);
  material->SetColor("_FresnelColor", paint.sheen);
  return material;
}

float Band(float value, float low, float high) {
  return Clamp01(std::min(value - low, high - value) / kEdgeWidth + 0.5f);
}

Image PaintBody(Kind kind, Color paint, int side) {
  const Design& design = DesignOf(kind);
  const Mesh& body = *BodyworkOf(kind, Detail::Full)[Piece::Body];
  Image image(side, side, paint);
  const auto paintTexel = [&](int x, int y, PaintSpot spot) {
    spot.normal.x *= Sign(spot.position.x);
    spot.position.x = std::abs(spot.position.x);
    const Color coat = design.livery ? paint * design.livery(spot) : paint;
    image.At(x, y) = coat.Shaded(Lerp(1, kGapShade, PanelGap(design, spot)));
  };
  for (const float margin : {kBleed, 0.f}) {
    for (std::size_t face = 0; face < body.indices.size(); face += 3) ForTexels(body, face, side, margin, paintTexel);
  }
  return image;
}

}  // namespace cs::cars
