#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>

namespace cs {
namespace {

constexpr int kChannels = 4;

/// Files start with the top row.
std::vector<Color32> FlipRows(const Color32* pixels, int width, int height) {
  std::vector<Color32> flipped;
  flipped.reserve(std::size_t(width) * height);
  for (int y = height - 1; y >= 0; --y) {
    const Color32* row = pixels + std::size_t(y) * width;
    flipped.insert(flipped.end(), row, row + width);
  }
  return flipped;
}

void AppendBytes(void* file, void* bytes, int count) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

std::string Image::EncodePng() const {
  std::string file;
  if (pixels.empty()) return file;
  stbi_write_png_to_func(AppendBytes, &file, width, height, kChannels, FlipRows(pixels.data(), width, height).data(),
                         0);
  return file;
}

std::string Image::EncodeJpeg(int quality) const {
  std::string file;
  if (pixels.empty()) return file;
  stbi_write_jpg_to_func(AppendBytes, &file, width, height, kChannels, FlipRows(pixels.data(), width, height).data(),
                         quality);
  return file;
}

std::optional<Image> Image::Decode(std::string_view bytes, int maxSide) {
  const bool knownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
  if (!knownFormat || bytes.size() > INT_MAX) return std::nullopt;

  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  Image image;
  if (!stbi_info_from_memory(data, int(bytes.size()), &image.width, &image.height, nullptr)) return std::nullopt;
  if (image.width < 1 || image.height < 1 || image.width > maxSide || image.height > maxSide) return std::nullopt;

  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, int(bytes.size()), &image.width, &image.height, nullptr, kChannels), stbi_image_free);
  if (!decoded) return std::nullopt;
  image.pixels = FlipRows(reinterpret_cast<const Color32*>(decoded.get()), image.width, image.height);
  return image;
}

}  // namespace cs
