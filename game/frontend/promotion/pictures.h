#pragma once

#include "engine/render/texture.h"

namespace cs {

// The bounds on a picture that a server sends.
inline constexpr std::size_t kMaxPictureBytes = 2 << 20;
inline constexpr int kMaxPictureSide = 1280;

/// Null for anything but a PNG or JPEG within the bounds.
inline TexturePtr DecodePicture(std::string_view bytes) {
  std::optional<Image> image = Image::Decode(bytes, kMaxPictureSide);
  return image ? Texture::FromImage(std::move(*image)) : nullptr;
}

}  // namespace cs
