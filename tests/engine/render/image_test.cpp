#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/engine/render/test_pictures.h"

namespace cs {
namespace {

template <std::size_t size>
std::string File(const unsigned char (&bytes)[size]) {
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

/// A picture with something in every row and column, so that a decoder that drops or swaps any is seen.
Image Pattern(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = Color32(Color{x / float(width), y / float(height), 0.5f, 1});
  }
  return image;
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < 4; ++k) value = value << 8 | std::uint8_t(bytes[at + k]);
  return value;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t k = 0; k < 4; ++k) bytes[at + k] = char(value >> (24 - 8 * k));
}

/// Gives every whole chunk of a PNG the checksum of what it now holds, so that a mutation reaches the decoder proper.
void MendChecksums(std::string& png) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = BigEndian(png, at);
    if (length > png.size() - at - 12) return;
    PutBigEndian(png, at + 8 + length, Crc32(std::string_view(png).substr(at + 4, 4 + length)));
    at += 12 + length;
  }
}

/// What a damaged download or an edited file looks like: bits flipped, bytes set, pieces cut, repeated or lost.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : m_random(seed) {}

  std::string Mutate(std::string file, std::size_t keep) {
    const int count = Below(4) + 1;
    for (int k = 0; k < count && file.size() > keep; ++k) {
      const std::size_t at = keep + Below(file.size() - keep);
      switch (Below(6)) {
        case 0:
          file[at] = char(file[at] ^ (1 << Below(8)));
          break;
        case 1:
          file[at] = char(Below(256));
          break;
        case 2:
          file[at] = char(kExtremes[Below(std::size(kExtremes))]);
          break;
        case 3:
          file.resize(at);
          break;
        case 4:
          file.insert(at, file.substr(keep + Below(file.size() - keep), 1 + Below(16)));
          break;
        default:
          file.erase(at, 1 + Below(16));
          break;
      }
    }
    return file;
  }

 private:
  static constexpr unsigned char kExtremes[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};

  std::size_t Below(std::size_t end) { return std::uniform_int_distribution<std::size_t>(0, end - 1)(m_random); }

  std::mt19937 m_random;
};

TEST(Image, SurvivesItsFileFormatsTheRightWayUpAndRefusesBadFiles) {
  Image image(16, 32, kBlack);
  std::fill_n(image.pixels.begin(), 16 * 16, Color32(kWhite));

  EXPECT_EQ(Image::Decode(image.EncodePng())->pixels, image.pixels);
  const std::optional<Image> lossy = Image::Decode(image.EncodeJpeg());
  EXPECT_GT(lossy->At(8, 2).g, 240);
  EXPECT_LT(lossy->At(8, 30).g, 15);

  EXPECT_FALSE(Image::Decode(image.EncodePng(), 31));
  EXPECT_FALSE(Image::Decode(image.EncodeJpeg(), 31));
  EXPECT_TRUE(Image::Decode(image.EncodeJpeg(), 32));
  EXPECT_FALSE(Image::Decode(image.EncodePng().substr(0, 40)));
  const std::string jpeg = Pattern(64, 64).EncodeJpeg();
  EXPECT_FALSE(Image::Decode(jpeg.substr(0, jpeg.size() - 40))) << "a cut file is refused, not filled with grey";
  EXPECT_FALSE(Image::Decode(""));
  EXPECT_FALSE(Image::Decode("GIF89a"));
}

TEST(Image, ReadsTheFormsOfItsFormatsThatOthersWrite) {
  const struct {
    std::string file;
    int width, height;
  } kCases[] = {
      {File(test_pictures::kProgressiveJpeg), 16, 16}, {File(test_pictures::kGreyJpegWithRestarts), 16, 8},
      {File(test_pictures::kArithmeticJpeg), 8, 8},    {File(test_pictures::kPalettePng), 8, 8},
      {File(test_pictures::kInterlacedDeepPng), 8, 8},
  };
  for (const auto& [file, width, height] : kCases) {
    const std::optional<Image> image = Image::Decode(file);
    ASSERT_TRUE(image) << width << " by " << height;
    EXPECT_EQ(image->width, width);
    EXPECT_EQ(image->height, height);
  }
  const Image grey = *Image::Decode(File(test_pictures::kGreyJpegWithRestarts));
  EXPECT_TRUE(std::ranges::all_of(grey.pixels, [](Color32 pixel) { return pixel.r == pixel.g && pixel.g == pixel.b; }));
  const Image palette = *Image::Decode(File(test_pictures::kPalettePng));
  EXPECT_TRUE(std::ranges::any_of(palette.pixels, [](Color32 pixel) { return pixel.a == 0; }));
  EXPECT_TRUE(std::ranges::any_of(palette.pixels, [](Color32 pixel) { return pixel.a == 255; }));
}

// The header's size is checked before any pixel is made, so a file a few hundred bytes long cannot ask for gigabytes.
TEST(Image, RefusesAPictureLargerThanAllowedFromItsHeaderAlone) {
  std::string jpeg = Pattern(16, 16).EncodeJpeg();
  const std::size_t frame = jpeg.find("\xff\xc0");
  ASSERT_NE(frame, std::string::npos);
  jpeg.replace(frame + 5, 4, "\xff\xdc\xff\xdc");  // 65500 by 65500
  EXPECT_FALSE(Image::Decode(jpeg));

  std::string png = Pattern(16, 16).EncodePng();
  PutBigEndian(png, 16, 1 << 20);  // the header's width
  MendChecksums(png);
  EXPECT_FALSE(Image::Decode(png));
}

// Damaged and hostile files, as a server or an edited data folder may hand them over: each is refused or gives a
// picture of its stated size, and nothing reads or writes outside what it owns (run under the sanitizers to see that).
TEST(Image, DecodesOrRefusesEveryMutationOfItsFormats) {
  constexpr int kMutationsOfEach = 10000;
  constexpr int kMaxSide = 64;
  constexpr std::size_t kPngSignature = 8, kJpegStart = 3;
  const Image pattern = Pattern(24, 16);
  const std::string kPng = "\x89PNG";
  const std::string seeds[] = {
      pattern.EncodePng(),
      pattern.EncodeJpeg(),
      File(test_pictures::kProgressiveJpeg),
      File(test_pictures::kGreyJpegWithRestarts),
      File(test_pictures::kArithmeticJpeg),
      File(test_pictures::kPalettePng),
      File(test_pictures::kInterlacedDeepPng),
  };
  Mutator mutator(9005);
  int decoded = 0, refused = 0;
  for (const std::string& seed : seeds) {
    const bool png = seed.starts_with(kPng);
    for (int k = 0; k < kMutationsOfEach; ++k) {
      std::string file = mutator.Mutate(seed, png ? kPngSignature : kJpegStart);
      // Half of the damaged PNGs carry checksums that match, as a hostile one would.
      if (png && k % 2) MendChecksums(file);
      const std::optional<Image> image = Image::Decode(file, kMaxSide);
      if (!image) {
        ++refused;
        continue;
      }
      ++decoded;
      ASSERT_TRUE(image->width >= 1 && image->width <= kMaxSide && image->height >= 1 && image->height <= kMaxSide);
      ASSERT_EQ(image->pixels.size(), std::size_t(image->width) * image->height);
    }
  }
  // Both outcomes are common, so the mutations reach past the first check of each format.
  EXPECT_GT(decoded, kMutationsOfEach / 2);
  EXPECT_GT(refused, kMutationsOfEach / 2);
}

}  // namespace
}  // namespace cs
