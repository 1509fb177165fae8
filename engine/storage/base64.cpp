/*
 * Converts between bytes and base64 text by shifting bits through an accumulator, of which only
 * the lowest `bitCount` bits still count; older ones drift out at the top.
 */
#include "engine/storage/base64.h"

namespace cs {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // "Hi" gives S after its first byte and G after its second. The four bits left over, 1001, are
    // filled up to 100100, which is k, and padding makes it "SGk=".
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
  }
  if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return {};
  // A third '=' stays in the text and fails the alphabet lookup below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char letter : text) {
    const std::size_t value = kAlphabet.find(letter);
    if (value == std::string_view::npos) return {};
    bits = bits << 6 | unsigned(value);
    bitCount += 6;
    // The cast keeps the lowest eight bits. The two or four bits left at the end of a padded text
    // are dropped.
    if (bitCount >= 8) bytes += char(bits >> (bitCount -= 8));
  }
  return bytes;
}

}  // namespace cs
