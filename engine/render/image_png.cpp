#include <png.h>

#include "engine/render/image_codecs.h"

namespace cs::codecs {
namespace {

png_image Described(png_uint_32 width = 0, png_uint_32 height = 0) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGBA;
  return png;
}

/// A negative stride tells libpng that the bottom row comes first, as Image keeps them.
png_int_32 BottomUp(const png_image& png) { return -png_int_32(PNG_IMAGE_ROW_STRIDE(png)); }

}  // namespace

std::optional<Image> DecodePng(std::string_view bytes, int maxSide) {
  png_image png = Described();
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  const auto side = png_uint_32(maxSide);
  if (png.width < 1 || png.height < 1 || png.width > side || png.height > side) {
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image(int(png.width), int(png.height));
  // Reading to the end frees what libpng holds, in success and in failure.
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), BottomUp(png), nullptr)) return std::nullopt;
  return image;
}

std::string EncodePng(const Image& image) {
  png_image png = Described(png_uint_32(image.width), png_uint_32(image.height));
  png.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(size, '\0');
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, image.pixels.data(), BottomUp(png), nullptr)) return {};
  file.resize(size);
  return file;
}

}  // namespace cs::codecs
