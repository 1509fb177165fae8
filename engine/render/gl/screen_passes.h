#pragma once

#include <map>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace cs {
struct Shot;
}

namespace cs::gl {

class TextureStore;

/// The passes that are flat on the picture: the sky, image effects and the overlay.
class ScreenPasses {
 public:
  ScreenPasses();

  /// Fills what the opaque things have left.
  void DrawSky(const Shot& shot);
  /// What an effect reads: `scene` holds the depth of the picture in `frame`.
  struct EffectInput {
    const TextureStore& frame;
    const TextureStore& scene;
    const TextureStore* half = nullptr;  // drawn by the effect's half source
  };

  /// One pass of `source` with the values of `materials`.
  void DrawEffect(const Shot& shot, const std::string& source, std::span<const MaterialPtr> materials,
                  const EffectInput& input);
  void DrawOverlay(const DrawList& list, Vec2 screenSize);

 private:
  /// Makes it current. Null if it does not compile.
  Program* Use(const char* vertex, const std::string& fragment);
  void CoverViewport();

  std::map<std::string, Program> m_programs;  // by fragment source
  Handle m_noAttributes{Handle::Kind::VertexArray};
  Handle m_overlayLayout{Handle::Kind::VertexArray};
  Handle m_overlayVertices{Handle::Kind::Buffer};
  TexturePtr m_clouds;
};

}  // namespace cs::gl
