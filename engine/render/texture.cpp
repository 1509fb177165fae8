#include "engine/render/texture.h"

#include <mutex>
#include <utility>

#include "engine/render/gl/texture_store.h"
#include "engine/render/paintings.h"
#include "engine/render/renderer.h"

namespace cs {
namespace {

/// The textures that are painted ahead: every one made since the last draw, and all that are still alive, for a new
/// GPU context. Textures are made on the main thread as a rule, but a scene's preparation may make some beside it.
struct Register {
  std::mutex mutex;
  std::vector<std::weak_ptr<Texture>> made, all;
  int context = 0;  // that the textures of `all` were sent to
};

Register& Registered() {
  static Register textures;
  return textures;
}

/// Each texel the mean of the two by two beneath it, the last row or column repeated where a side is odd.
Image HalfSize(const Image& image) {
  Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    const int low = std::min(2 * y, image.height - 1), high = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, image.width - 1), right = std::min(2 * x + 1, image.width - 1);
      const Color32 a = image.At(left, low), b = image.At(right, low), c = image.At(left, high),
                    d = image.At(right, high);
      const auto mean = [&](std::uint8_t Color32::*channel) {
        return std::uint8_t((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
      };
      Color32& texel = half.At(x, y);
      for (std::uint8_t Color32::*channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
        texel.*channel = mean(channel);
      }
    }
  }
  return half;
}

// Pictures of a scene's load, not of a car that comes into sight.
constexpr std::size_t kTexelsWorthTrimming = 4 << 20;

}  // namespace

TexturePtr Texture::FromImage(Image image, Sampling sampling) {
  TexturePtr texture = Painted(image.width, image.height, {}, sampling);
  texture->m_image = std::move(image);
  return texture;
}

TexturePtr Texture::Painted(int width, int height, std::function<Image()> paint, Sampling sampling) {
  auto texture = std::make_shared<Texture>();
  texture->m_width = width;
  texture->m_height = height;
  texture->m_paint = std::move(paint);
  texture->m_sampling = sampling;
  if (texture->m_paint) {
    Register& textures = Registered();
    const std::lock_guard lock(textures.mutex);
    textures.made.push_back(texture);
  }
  return texture;
}

TexturePtr Texture::PaintedAside(int width, int height, std::function<Image()> paint, Sampling sampling) {
  TexturePtr texture = Painted(width, height, std::move(paint), sampling);
  texture->StartPainting();
  return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
  TexturePtr texture = Painted(width, height, {}, {.mipmaps = false});
  texture->m_isTarget = true;
  return texture;
}

TexturePtr Texture::Cube(int side, std::function<Color(Vec3)> paint) {
  TexturePtr texture = Painted(side, side, {}, {.mipmaps = false});
  texture->m_paintCube = std::move(paint);
  return texture;
}

const Image& Texture::Pixels() {
  if (m_isTarget) m_image = Renderer::Read(*this);
  if (m_painted.valid()) m_image = std::exchange(m_painted, {}).get().front();
  if (m_paint && m_image.pixels.empty()) m_image = m_paint();
  m_paint = {};
  return m_image;
}

Image& Texture::Edit() {
  Pixels();
  m_stale = true;
  return m_image;
}

Image& Texture::Edit(int x, int y, int width, int height) {
  Pixels();
  if (m_sampling.mipmaps || m_stale) return Edit();
  if (m_changed.IsEmpty()) {
    m_changed = {x, y, x + width, y + height};
  } else {
    m_changed = {std::min(m_changed.left, x), std::min(m_changed.bottom, y), std::max(m_changed.right, x + width),
                 std::max(m_changed.top, y + height)};
  }
  return m_image;
}

// Mipmaps are made here rather than by the driver, which is far slower at it on a software rasteriser.
Texture::Levels Texture::LevelsOf(Image image, Sampling sampling) {
  Levels levels{std::move(image)};
  while (sampling.mipmaps && (levels.back().width > 1 || levels.back().height > 1)) {
    levels.push_back(HalfSize(levels.back()));
  }
  return levels;
}

void Texture::StartPainting() {
  m_painted = Paintings::Start([paint = m_paint, sampling = m_sampling] { return LevelsOf(paint(), sampling); });
}

void Texture::SendNew() {
  std::vector<TexturePtr> unpainted;
  {
    Register& textures = Registered();
    const std::lock_guard lock(textures.mutex);
    const bool newContext = textures.context != gl::ContextNumber();
    textures.context = gl::ContextNumber();
    std::erase_if(textures.all, [](const std::weak_ptr<Texture>& texture) { return texture.expired(); });
    const std::vector<std::weak_ptr<Texture>> made = std::exchange(textures.made, {});
    textures.all.insert(textures.all.end(), made.begin(), made.end());
    for (const std::weak_ptr<Texture>& each : newContext ? textures.all : made) {
      if (const TexturePtr texture = each.lock()) unpainted.push_back(texture);
    }
  }
  // A texture whose pixels someone asked for is sent as it stands, when it is drawn.
  std::erase_if(unpainted, [](const TexturePtr& texture) {
    return !texture->m_paint || (texture->m_store && !texture->m_store->IsLost() && !texture->m_stale);
  });
  if (unpainted.empty()) return;
  for (const TexturePtr& texture : unpainted) {
    if (!texture->m_painted.valid()) texture->StartPainting();
  }
  // Each is sent as soon as it is painted, so that few pictures are held twice at once. Paintings that no texture
  // waits for, such as a preparation's, go on: a loading screen drawn meanwhile must not stop for them.
  std::size_t texels = 0;
  for (const TexturePtr& texture : unpainted) {
    texture->Store();
    texels += std::size_t(texture->m_width) * std::size_t(texture->m_height);
  }
  // The workers' copies are gone, but not yet the memory that held them.
  if (texels > kTexelsWorthTrimming) Paintings::GiveBackMemory();
}

}  // namespace cs
