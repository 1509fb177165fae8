#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/context.h"
#include "engine/render/texture.h"

namespace cs::gl {

/// A texture on the GPU, which can also be drawn into.
class TextureStore {
 public:
  explicit TextureStore(GLenum type = GL_TEXTURE_2D) : m_type(type) {}

  bool IsLost() const { return m_texture.IsLost(); }
  void Bind(int unit) const;
  /// `pixels` may be null, for a texture that is only drawn into.
  void Fill(int width, int height, const Color32* pixels, Sampling sampling);
  /// From the full size down: the mipmaps that the sampling asks for come after the picture.
  void Fill(std::span<const Image> levels, Sampling sampling);
  /// Sends again those pixels of `image`, which has the texture's size.
  void FillPart(const Image& image, int left, int bottom, int width, int height);
  void FillCube(int side, const std::function<Color(Vec3)>& paint);

  /// Makes it the place to draw and to read from, with a depth buffer.
  void BindAsTarget();
  void BindDepth(int unit) const;
  bool HasSize(int width, int height) const { return m_width == width && m_height == height; }

 private:
  struct Target {
    Handle framebuffer{Handle::Kind::Framebuffer};
    Handle depth{Handle::Kind::Texture};
  };

  GLenum m_type;
  Handle m_texture{Handle::Kind::Texture};
  int m_width = 0, m_height = 0;
  std::optional<Target> m_target;
};

/// The unit that textures are bound to while they are filled, so that filling one disturbs no draw.
inline constexpr int kScratchUnit = 15;

void BindTexture(int unit, GLuint texture, GLenum type = GL_TEXTURE_2D);
void SetSampling(GLenum type, Sampling sampling);
/// From the bound framebuffer.
Image ReadPixels(int width, int height);

}  // namespace cs::gl
