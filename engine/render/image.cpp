/*
 * Picks the codec for an Image: Decode goes by the leading signature bytes and gives nullopt for
 * other data, while encoding an image without pixels gives an empty string.
 */
#include "engine/render/image.h"

#include "engine/render/image_codecs.h"

namespace cs {

std::string Image::EncodePng() const { return pixels.empty() ? std::string() : codecs::EncodePng(*this); }

std::string Image::EncodeJpeg(int quality) const {
  return pixels.empty() ? std::string() : codecs::EncodeJpeg(*this, quality);
}

std::optional<Image> Image::Decode(std::string_view bytes, int maxSide) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return codecs::DecodePng(bytes, maxSide);
  if (bytes.starts_with("\xff\xd8\xff")) return codecs::DecodeJpeg(bytes, maxSide);
  return std::nullopt;
}

}  // namespace cs
