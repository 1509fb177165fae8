#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/math/shapes.h"
#include "engine/render/image.h"

namespace cs {

namespace gl {
class TextureStore;
}

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Sampling {
  bool repeat = false;
  bool mipmaps = true;
  bool smooth = true;
};

/// A picture for drawing. It reaches the GPU when first drawn.
class Texture {
 public:
  static TexturePtr FromImage(Image image, Sampling sampling = {});
  /// `paint` runs only once the pixels are needed, and returns an image of that size.
  static TexturePtr Painted(int width, int height, std::function<Image()> paint, Sampling sampling = {});
  /// The same, but `paint` starts at once on another thread, for a picture that will soon be drawn: what it uses
  /// must be safe to use there, and must outlive it.
  static TexturePtr PaintedAside(int width, int height, std::function<Image()> paint, Sampling sampling = {});
  /// Something for a camera to draw into.
  static TexturePtr RenderTarget(int width, int height);
  /// A cube map from the colour seen in each direction, made when first drawn.
  static TexturePtr Cube(int side, std::function<Color(Vec3 direction)> paint);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  /// A render target is first drawn by its cameras, as the scene stands now, and read back.
  const Image& Pixels();
  /// For changing the pixels; they are sent again before the next draw.
  Image& Edit();

  bool IsCube() const { return bool(m_paintCube); }
  /// For the renderer: the GPU's copy, brought up to date.
  gl::TextureStore& Store();

 private:
  void Upload();

  int m_width = 0, m_height = 0;
  Sampling m_sampling;
  Image m_image;
  std::function<Image()> m_paint;  // set until someone asks for the pixels
  std::function<Color(Vec3)> m_paintCube;
  bool m_isTarget = false;
  bool m_stale = true;
  std::shared_ptr<gl::TextureStore> m_store;
};

/// A picture, or a piece of one, for the UI and for sprite renderers.
struct Sprite {
  TexturePtr texture{};
  Rect uv{0, 0, 1, 1};
  Vec4 border{};  // texels that slicing leaves unstretched: left, bottom, right, top

  explicit operator bool() const { return bool(texture); }
  Vec2 Size() const { return texture ? Vec2(texture->Width(), texture->Height()) * uv.Size() : Vec2(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace cs
