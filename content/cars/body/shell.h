#pragma once

#include <functional>

#include "content/cars/body/finish.h"
#include "content/cars/designs/design.h"
#include "content/modelling/mesh_builder.h"
#include "engine/math/curve.h"

namespace cs::cars {

enum class Detail { Full, Coarse };

/// The unwrap is laid out in metres on a square sheet: the lower body in one band, the cabin and the arches in
/// another, each symmetrical about its own middle line.
namespace unwrap {
inline constexpr float kSheetSize = 7.2f;
inline constexpr float kBodyLine = 1.98f, kCabinLine = 5.56f;
inline constexpr float kCabinStart = 0.95f, kArchesStart = 6.1f;
/// A texture coordinate that no panel covers, for small painted fittings.
inline const Vec2 kPlainSpot{0.01f, 0.99f};

/// The left side's texture coordinate for one on the right.
Vec2 Mirrored(Vec2 uv);
}  // namespace unwrap

/// The right half of a car's skin.
struct Shell {
  struct Face {
    std::array<MeshBuilder::Vertex, 3> corners;
    Vec3 facing{};
    Finish finish;
    float creaseDegrees = 0;
  };
  struct Point {
    Vec3 position{};
    Vec2 sheet{};  // metres on the unwrap
  };
  using Rib = std::vector<Point>;

  std::vector<Face> faces;

  /// Faces you where the ribs run upwards and follow each other to the right.
  void Skin(const std::vector<Rib>& ribs, const std::function<Finish(int rib, int step)>& finishOf,
            float creaseDegrees = 36);
  /// Rounds the shading over every edge that is gentler than its faces' crease angle.
  void SmoothNormals();
  /// Where a line that comes in against `outwards` and passes through `point` first meets the skin.
  std::optional<Vec3> Probe(Vec3 point, Vec3 outwards) const;
};

/// The surface of the lower body, as a function of the place along the car.
class BodySurface {
 public:
  /// The points of a cross-section, from the sill round to the middle of the deck.
  enum Level { kFloor, kSill, kBumper, kLedge, kShoulder, kEdge, kBelt, kOuterDeck, kInnerDeck, kSpine, kLevelCount };
  using Section = std::array<Vec2, kLevelCount>;

  explicit BodySurface(const BodyShape& shape);

  const BodyShape& Shape() const { return m_shape; }
  float ArchRadius() const;
  /// Without wheel arches and tub.
  Section SectionAt(float z) const;
  float SideAt(float z, float height) const;
  float DeckAt(float z, float x) const;
  /// Draws a point near the nose or the tail back into that end's rounded form.
  Vec3 Rounded(Vec3 point, Level level) const;

 private:
  const BodyEnd& EndNear(float z) const { return z > 0 ? m_shape.nose : m_shape.tail; }
  /// 0 up to the wheel arch, 1 at the end of the car.
  float Overhang(float z) const;

  const BodyShape& m_shape;
  Curve m_belt, m_crown;
};

void AddLowerBody(Shell& shell, const BodySurface& surface, Detail detail);
void AddCabin(Shell& shell, const BodySurface& surface, const CabinShape& cabin, Detail detail);

}  // namespace cs::cars
