/*
 * Creates, fills and binds GL textures, and brings a Texture's pixels to the GPU when its store is
 * asked for. Texture::Store makes or remakes the TextureStore, then sends everything, just the
 * changed rectangle, or nothing. Fills go through the scratch unit and leave it active, with the
 * texture still bound there. A store becomes a render target on its first BindAsTarget, which
 * needs the size that an earlier Fill recorded.
 */
#include "engine/render/gl/texture_store.h"

namespace cs {
namespace gl {
namespace {

/// The direction through a point of a cube's face, in GL's order and orientation of faces.
Vec3 CubeDirection(int face, float s, float t) {
  // The order follows GL's face constants, +X, -X, +Y, -Y, +Z, -Z, so `face` can index both; s and
  // t run from -1 to 1.
  const Vec3 directions[] = {{1, -t, -s}, {-1, -t, s}, {s, 1, t}, {s, -1, -t}, {s, -t, 1}, {-s, -t, -1}};
  return Normalized(directions[face]);
}

}  // namespace

void BindTexture(int unit, GLuint texture, GLenum type) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(type, texture);
}

void SetSampling(GLenum type, Sampling sampling) {
  const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Only the shrinking filter may name mipmaps; GL rejects such a value for GL_TEXTURE_MAG_FILTER.
  glTexParameteri(type, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
  glTexParameteri(type, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(type, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(type, GL_TEXTURE_WRAP_T, wrap);
}

// GL also starts at the bottom row, so no flip is needed, and four bytes a pixel meet the default
// row alignment at any width.
Image ReadPixels(int width, int height) {
  Image image(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void TextureStore::Bind(int unit) const { BindTexture(unit, m_texture, m_type); }

// Needs a target, so BindAsTarget must have run since the size last changed.
void TextureStore::BindDepth(int unit) const { BindTexture(unit, m_target->depth); }

void TextureStore::Fill(int width, int height, const Color32* pixels, Sampling sampling) {
  // The depth buffer has the old size and its storage cannot be resized, so the target goes and
  // BindAsTarget builds another.
  if (!HasSize(width, height)) m_target.reset();
  m_width = width;
  m_height = height;
  Bind(kScratchUnit);
  SetSampling(m_type, sampling);
  glTexImage2D(m_type, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  if (sampling.mipmaps) glGenerateMipmap(m_type);
}

void TextureStore::Fill(std::span<const Image> levels, Sampling sampling) {
  const Image& full = levels.front();
  if (!HasSize(full.width, full.height)) m_target.reset();
  m_width = full.width;
  m_height = full.height;
  Bind(kScratchUnit);
  SetSampling(m_type, sampling);
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const Image& level = levels[index];
    glTexImage2D(m_type, GLint(index), GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
}

void TextureStore::FillPart(const Image& image, int left, int bottom, int width, int height) {
  Bind(kScratchUnit);
  // Makes GL step by whole rows of the image rather than by the width of the part. In an image 256
  // wide, a part at left 10, bottom 2 starts at pixel 522.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
  glTexSubImage2D(m_type, 0, left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  &image.pixels[std::size_t(bottom) * image.width + left]);
  // This is context state: left set, it would skew later uploads that expect tightly packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void TextureStore::FillCube(int side, const std::function<Color(Vec3)>& paint) {
  Bind(kScratchUnit);
  SetSampling(m_type, {.mipmaps = false});
  Image image(side, side);
  // Samples texel centres: with a side of 4 the values are -0.75, -0.25, 0.25 and 0.75.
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
  // Must come before BindDepth, which reads the handle from m_target.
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
    // A new store is empty, so a partial update would not do.
    m_stale = true;
  }
  // A full upload covers any changed part too, so it is tested first, and Upload clears m_changed.
  if (std::exchange(m_stale, false)) {
    Upload();
  } else if (!m_changed.IsEmpty()) {
    const Changed changed = std::exchange(m_changed, {});
    m_store->FillPart(m_image, changed.left, changed.bottom, changed.right - changed.left,
                      changed.top - changed.bottom);
  }
  return *m_store;
}

void Texture::Upload() {
  m_changed = {};
  if (IsCube()) return m_store->FillCube(m_width, m_paintCube);
  // The exchange empties m_painted, so its result is used once and a later upload falls through to
  // the sources below.
  if (m_painted.valid()) return Fill(std::exchange(m_painted, {}).get());
  // Pixels that nobody has asked for are not kept in memory a second time.
  if (m_paint) return Fill(LevelsOf(m_paint(), m_sampling));
  // With no pixels at all, a clear image of at least 1 by 1 is sent, as a texture without size
  // cannot be sampled.
  if (m_image.pixels.empty()) return Fill(LevelsOf(Image(std::max(m_width, 1), std::max(m_height, 1)), m_sampling));
  if (!m_sampling.mipmaps) return Fill({&m_image, 1});
  Fill(LevelsOf(m_image, m_sampling));
}

void Texture::Fill(std::span<const Image> levels) {
  m_width = levels.front().width;
  m_height = levels.front().height;
  m_store->Fill(levels, m_sampling);
}

}  // namespace cs
