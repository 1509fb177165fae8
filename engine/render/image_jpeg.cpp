#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// After the two above, which it needs and does not include.
#include <jpeglib.h>

#include "engine/render/image_codecs.h"

namespace cs::codecs {
namespace {

constexpr int kChannels = 4;
// A progressive file needs a dozen scans; thousands of them are a way to keep the decoder busy, not a picture.
constexpr int kMostScans = 100;

/// libjpeg reports a fault through a call that must not return: it jumps back to where the work began. Only the
/// library's own frames lie between, so no destructor is skipped.
struct Failure {
  jpeg_error_mgr errors;  // first: the library hands back a pointer to it
  std::jmp_buf jump;
  jpeg_progress_mgr progress;
};

[[noreturn]] void Jump(j_common_ptr info) { std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1); }

void Quiet(j_common_ptr) {}

/// libjpeg goes on past damaged data, filling the rest with grey; a damaged file is refused instead.
void RefuseDamage(j_common_ptr info, int level) {
  if (level < 0) Jump(info);
}

void LimitScans(j_common_ptr info) {
  if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) Jump(info);
}

template <class Info>
void Attach(Info& info, Failure& failure) {
  info.err = jpeg_std_error(&failure.errors);
  failure.errors.error_exit = Jump;
  failure.errors.output_message = Quiet;
  failure.errors.emit_message = RefuseDamage;
  failure.progress.progress_monitor = LimitScans;
}

JSAMPROW Row(const Image& image, JDIMENSION fromTop) {
  const Color32* row = &image.pixels[std::size_t(image.height - 1 - int(fromTop)) * image.width];
  return const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(row));
}

bool Decompress(jpeg_decompress_struct& info, Failure& failure, std::string_view bytes, int maxSide, Image& image) {
  if (setjmp(failure.jump)) return false;
  jpeg_create_decompress(&info);
  info.progress = &failure.progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  const auto side = JDIMENSION(maxSide);
  if (info.image_width > side || info.image_height > side) return false;
  if (info.num_components != 1 && info.num_components != 3) return false;  // grey or colour; no print separations

  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image = Image(int(info.output_width), int(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = Row(image, info.output_scanline);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool Compress(jpeg_compress_struct& info, Failure& failure, const Image& image, int quality, unsigned char*& buffer,
              unsigned long& size) {
  if (setjmp(failure.jump)) return false;
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(image.width);
  info.image_height = JDIMENSION(image.height);
  info.input_components = kChannels;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = Row(image, info.next_scanline);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

std::optional<Image> DecodeJpeg(std::string_view bytes, int maxSide) {
  jpeg_decompress_struct info{};
  Failure failure{};
  Attach(info, failure);
  Image image;
  const bool decoded = Decompress(info, failure, bytes, maxSide, image);
  jpeg_destroy_decompress(&info);
  return decoded ? std::optional(std::move(image)) : std::nullopt;
}

std::string EncodeJpeg(const Image& image, int quality) {
  jpeg_compress_struct info{};
  Failure failure{};
  Attach(info, failure);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::string file;
  if (Compress(info, failure, image, quality, buffer, size)) file.assign(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return file;
}

}  // namespace cs::codecs
