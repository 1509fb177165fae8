#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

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

/// A picture for drawing. It reaches the GPU in the first draw after it was made.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static TexturePtr FromImage(Image image, Sampling sampling = {});
  /// `paint` returns an image of that size. It runs on a worker thread before the next draw (SendNew), or once the
  /// pixels are needed, so what it uses must be safe to use there: never another texture's pixels.
  static TexturePtr Painted(int width, int height, std::function<Image()> paint, Sampling sampling = {});
  /// The same, but `paint` starts at once on a worker thread, for a picture that will soon be drawn.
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
  /// For changing only the `width` by `height` pixels from (x, y), which alone are sent again.
  Image& Edit(int x, int y, int width, int height);

  /// For the renderer, before a draw: paints on worker threads, with their mipmaps, the textures made since the last
  /// draw (all of them for a new GPU context), and sends each once it is done. So the frame that enters a scene
  /// paints its pictures, and no later frame stops to paint one when it comes into sight.
  static void SendNew();

  bool IsCube() const { return bool(m_paintCube); }
  /// For the renderer: the GPU's copy, brought up to date.
  gl::TextureStore& Store();

 private:
  /// The picture and the mipmaps that its sampling asks for, each half the size of the one before.
  using Levels = std::vector<Image>;
  struct Changed {
    int left = 0, bottom = 0, right = 0, top = 0;  // the pixels to send again; none when empty
    bool IsEmpty() const { return right <= left || top <= bottom; }
  };

  static Levels LevelsOf(Image image, Sampling sampling);
  void Upload();
  void Fill(std::span<const Image> levels);
  void StartPainting();

  int m_width = 0, m_height = 0;
  Sampling m_sampling;
  Image m_image;
  std::function<Image()> m_paint;        // set until someone asks for the pixels
  std::shared_future<Levels> m_painted;  // painted on a worker, until it is sent
  std::function<Color(Vec3)> m_paintCube;
  bool m_isTarget = false;
  bool m_stale = true;
  Changed m_changed;  // of a texture that is not stale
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
