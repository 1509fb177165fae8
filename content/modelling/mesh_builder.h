#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace cs {

/// Makes a mesh from solids and faces, each in the current colour, material slot, shading and frame:
///
///     MeshBuilder hut;
///     hut.Tint(palette::kPlaster).Block({0, 0, 0}, {4, 3, 6});
///     hut.Tint(palette::kRoofTile).GableRoof({0, 3, 0}, {4.6f, 1.5f, 6.6f});
///     return hut.DarkenTowardsGround(1.5f).Build();
///
/// Faces list their corners clockwise as seen from outside. Solids orient themselves.
class MeshBuilder {
 public:
  using Ring = std::vector<Vec3>;
  enum class Ends { Open, Capped };

  /// Holds a frame until the end of its scope.
  class [[nodiscard]] Frame {
   public:
    Frame(MeshBuilder& builder, const Mat4& placement);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

   private:
    MeshBuilder& m_builder;
    Mat4 m_outer;
  };

  struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
    Color color = kWhite;
  };

  MeshBuilder& Tint(Color color);
  MeshBuilder& Slot(int materialSlot);
  /// Round solids and lofts shade as one curved surface, except across edges sharper than the angle.
  MeshBuilder& Smooth(float creaseDegrees = 62);
  /// Every face shades by itself. This is how a builder starts.
  MeshBuilder& Faceted() { return Smooth(0); }

  /// `const auto frame = mesh.At(...)` places what follows, within the frame that holds now.
  Frame At(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
  /// Runs `buildOneSide` as written, and again mirrored across X = 0.
  MeshBuilder& BothSides(const std::function<void()>& buildOneSide);

  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  /// With its own normals, texture coordinates and colours.
  MeshBuilder& Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// The corners take the bottom left, top left, top right and bottom right of `uv`.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {0, 0, 1, 1});
  /// An upright rectangle that looks along `facing`, or a level one that looks up or down: windows, signs, markings.
  MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 facing, Rect uv = {0, 0, 1, 1});
  /// Flat, and convex or not.
  MeshBuilder& Polygon(const Ring& corners);
  MeshBuilder& Disc(Vec3 center, float radius, Vec3 facing, int sides = 12);
  /// A sheet through rows of equal length. It faces you when rows run upwards and follow each other to the right.
  MeshBuilder& Surface(const std::vector<Ring>& rows);

  MeshBuilder& Box(Vec3 center, Vec3 size);
  /// A box that stands on `base` and has no underside.
  MeshBuilder& Block(Vec3 base, Vec3 size);
  MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
  /// Stands on `base`. The sizes and the shift of the top are in X and Z.
  MeshBuilder& TaperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift = {});
  /// A bar of the given width and height between two points.
  MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
  /// An outline in X and Z, raised between two heights.
  MeshBuilder& Prism(const std::vector<Vec2>& outline, float bottom, float top);
  /// A side view in Z and Y, drawn out between two values of X.
  MeshBuilder& Extrude(const std::vector<Vec2>& sideView, float left, float right);
  /// Stands on `base`, with its ridge along Z.
  MeshBuilder& GableRoof(Vec3 base, Vec3 size);

  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Ends ends = Ends::Capped);
  MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8, Ends ends = Ends::Capped);
  MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8) { return Ellipsoid(center, Vec3(radius), sides); }
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 8);
  /// Lies level.
  MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
  /// Turns (radius, height) points about the Y axis. A rising profile faces outwards, a narrowing one up.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 12);
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6, Ends ends = Ends::Capped);
  /// Skins closed cross-sections that have equally many points.
  MeshBuilder& Loft(std::vector<Ring> sections, Ends ends = Ends::Capped);

  /// Copies a mesh into the current frame and slot, with its own colours.
  MeshBuilder& Append(const Mesh& mesh);

  /// Changes every vertex made so far.
  MeshBuilder& Edit(const std::function<void(Vertex&)>& change);
  /// Bakes a shade into everything made so far: `darkest` at Y = 0, fading out at `height`.
  MeshBuilder& DarkenTowardsGround(float height, float darkest = 0.62f);
  /// Gives everything made so far texture coordinates, projected along the axis that each vertex faces most.
  MeshBuilder& MapByMetres(float metresPerRepeat);
  /// Merges the vertices made so far that are alike in every way.
  MeshBuilder& Weld();

  int TriangleCount() const;
  MeshPtr Build() const;

 private:
  std::uint32_t AddVertex(const Vertex& local);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddSheet(const std::vector<Ring>& rows, bool closedRows);
  void SetFrame(const Mat4& frame);

  std::vector<Vertex> m_vertices;
  std::vector<std::vector<std::uint32_t>> m_slots{1};
  int m_slot = 0;
  Color m_color = kWhite;
  float m_creaseDegrees = 0;
  Mat4 m_frame{1};
  glm::mat3 m_normalFrame{1};
  bool m_mirrored = false;
};

}  // namespace cs
