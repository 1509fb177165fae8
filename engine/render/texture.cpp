#include "engine/render/texture.h"

#include <future>
#include <utility>

#include "engine/render/renderer.h"

namespace cs {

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
  return texture;
}

TexturePtr Texture::PaintedAside(int width, int height, std::function<Image()> paint, Sampling sampling) {
  std::shared_future<Image> painting = std::async(std::launch::async, std::move(paint));
  return Painted(
      width, height, [painting = std::move(painting)] { return painting.get(); }, sampling);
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
  if (m_paint) m_image = std::exchange(m_paint, {})();
  return m_image;
}

Image& Texture::Edit() {
  Pixels();
  m_stale = true;
  return m_image;
}

}  // namespace cs
