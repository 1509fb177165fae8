#pragma once

#include "engine/render/image.h"

// The two file formats behind Image, each read and written by the library made for it. Decoders check the size that
// the header gives before they allocate or decode a pixel, and refuse a file that is damaged anywhere.
namespace cs::codecs {

std::optional<Image> DecodePng(std::string_view bytes, int maxSide);
std::string EncodePng(const Image& image);

std::optional<Image> DecodeJpeg(std::string_view bytes, int maxSide);
std::string EncodeJpeg(const Image& image, int quality);

}  // namespace cs::codecs
