#pragma once

#include <map>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/program.h"

namespace cs {
class Projector;
struct Shot;
}  // namespace cs

namespace cs::gl {

/// Draws a queue's meshes, each with the smallest variant of the surface shader that will do.
class SurfacePass {
 public:
  SurfacePass();

  /// Takes the queue's placements, and draws the shadow map if the shot has one. That changes the target.
  void Prepare(const Shot& shot, const DrawQueue& queue);
  enum class Order {
    AsGiven,
    /// Items that draw alike go together, otherwise in the order given.
    ByState,
  };
  void Draw(const Shot& shot, std::span<const DrawItem> items, Order order = Order::AsGiven);
  /// Throws a projector's picture onto items drawn before, which lie in `pixels` of the target.
  void Project(const Shot& shot, const Projector& projector, std::span<const DrawItem> items, Rect pixels);

 private:
  struct Variant {
    Variant(std::string_view vertex, std::string_view fragment) : program(vertex, fragment) {}

    Program program;
    int shotNumber = 0;  // that its shared uniforms were set for
  };

  /// A rectangle of a map, the last ones not included.
  struct Texels {
    glm::ivec2 low, high;
  };

  /// An item, the material whose uniforms it needs, if any, and the features of the shader variant that draws it.
  struct Setup {
    const DrawItem* item;
    const Material* material;
    unsigned features;
  };

  /// Only once shadows are wanted, as the maps take much memory.
  void MakeShadowMaps();
  /// Draws what never moves anew, into its own map and then the one looked up in.
  void DrawStillShadows(const Shot& shot, std::span<const DrawItem> casters);
  /// Takes back what moved from the map looked up in, and draws it where it is now.
  void DrawMovingShadows(const Shot& shot, std::span<const DrawItem> casters);
  void DrawCasters(const Shot& shot, std::span<const DrawItem> casters);
  /// A lamp that first reaches things in sight would have all their variants made in one frame, each stalling it.
  /// Beyond a few new variants a shot, a thing draws with the variant that differs from its own only in lamps, if
  /// that drew in the shot before, until its own is made in a later shot. With lamps the picture is the same, as a
  /// lamp lights nothing beyond its range; without, a lamp's light reaches the thing a frame or two late, where it is
  /// faintest. A scene's first shot makes what it needs at once.
  std::vector<Setup> SetUp(const Shot& shot, std::span<const DrawItem> items);
  /// A software rasteriser takes as long to change its program, a texture or the way it culls as to set up a few
  /// hundred triangles, while a draw call that changes none of these costs it little. So within each band of distance
  /// items that draw alike go together, and the groups of one program too: each in the order of its first item, the
  /// items keeping theirs.
  static void GroupByState(std::vector<Setup>& setups);
  void DrawAll(const Shot& shot, std::span<const Setup> setups, bool mirroredView);
  /// Null if it does not compile.
  Program* Use(unsigned features, const Shot& shot);
  void SetShot(Program& program, unsigned features, const Shot& shot) const;
  void SetMaterial(Program& program, unsigned features, const Material& material) const;
  void DrawMesh(const DrawItem& item, bool mirroredView) const;

  std::map<unsigned, Variant> m_variants;
  int m_shotNumber = 0;
  std::vector<unsigned> m_madeThisShot;  // the variants that this shot makes
  Handle m_instances{Handle::Kind::Buffer};
  Handle m_shadowMap{Handle::Kind::Texture};
  Handle m_shadowTarget{Handle::Kind::Framebuffer};
  Handle m_stillMap{Handle::Kind::Texture};  // the shadows of what never moves, alone
  Handle m_stillTarget{Handle::Kind::Framebuffer};
  bool m_shadowMapsMade = false;
  std::vector<Texels> m_moved;  // of the map, that what moves covered in the last shot
  TexturePtr m_waves;
};

}  // namespace cs::gl
