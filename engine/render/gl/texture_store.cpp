#include "engine/render/gl/texture_store.h"

namespace cs {
namespace gl {
namespace {

/// The direction through a point of a cube's face, in GL's order and orientation of faces.
Vec3 CubeDirection(int face, float s, float t) {
  const Vec3 directions[] = {{1, -t, -s}, {-1, -t, s}, {s, 1, t}, {s, -1, -t}, {s, -t, 1}, {-s, -t, -1}};
  return Normalized(directions[face]);
}

/// The next level of a mipmap: each texel the mean of the two by two beneath it, the last row or column repeated
/// where a side is odd.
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

}  // namespace

void BindTexture(int unit, GLuint texture, GLenum type) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(type, texture);
}

void SetSampling(GLenum type, Sampling sampling) {
  const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(type, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
  glTexParameteri(type, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(type, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(type, GL_TEXTURE_WRAP_T, wrap);
}

Image ReadPixels(int width, int height) {
  Image image(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void TextureStore::Bind(int unit) const { BindTexture(unit, m_texture, m_type); }

void TextureStore::BindDepth(int unit) const { BindTexture(unit, m_target->depth); }

void TextureStore::Fill(int width, int height, const Color32* pixels, Sampling sampling) {
  if (!HasSize(width, height)) m_target.reset();
  m_width = width;
  m_height = height;
  Bind(kScratchUnit);
  SetSampling(m_type, sampling);
  glTexImage2D(m_type, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  if (!sampling.mipmaps) return;
  if (!pixels) return glGenerateMipmap(m_type);
  // Made here rather than by the driver, which is far slower at it on a software rasteriser.
  Image level(width, height);
  std::copy_n(pixels, level.pixels.size(), level.pixels.begin());
  for (int index = 1; level.width > 1 || level.height > 1; ++index) {
    level = HalfSize(level);
    glTexImage2D(m_type, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
  }
}

void TextureStore::FillCube(int side, const std::function<Color(Vec3)>& paint) {
  Bind(kScratchUnit);
  SetSampling(m_type, {.mipmaps = false});
  Image image(side, side);
  const auto across = [side](int texel) { return (float(texel) + 0.5f) / float(side) * 2 - 1; };
  for (int face = 0; face < 6; ++face) {
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) image.At(x, y) = paint(CubeDirection(face, across(x), across(y)));
    }
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  }
}

void TextureStore::BindAsTarget() {
  if (m_target) return glBindFramebuffer(GL_FRAMEBUFFER, m_target->framebuffer);
  m_target.emplace();
  BindDepth(kScratchUnit);
  SetSampling(GL_TEXTURE_2D, {.mipmaps = false, .smooth = false});
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, m_width, m_height);
  glBindFramebuffer(GL_FRAMEBUFFER, m_target->framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_target->depth, 0);
}

}  // namespace gl

gl::TextureStore& Texture::Store() {
  if (!m_store || m_store->IsLost()) {
    m_store = std::make_shared<gl::TextureStore>(IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
    m_stale = true;
  }
  if (std::exchange(m_stale, false)) Upload();
  return *m_store;
}

void Texture::Upload() {
  if (IsCube()) return m_store->FillCube(m_width, m_paintCube);
  // Pixels that nobody has asked for are not kept in memory a second time.
  const bool blank = !m_paint && m_image.pixels.empty();
  const Image passing = m_paint ? m_paint() : blank ? Image(std::max(m_width, 1), std::max(m_height, 1)) : Image();
  const Image& image = passing.pixels.empty() ? m_image : passing;
  m_width = image.width;
  m_height = image.height;
  m_store->Fill(m_width, m_height, image.pixels.data(), m_sampling);
}

}  // namespace cs
