#include "game/vehicle/tuning/stored_color.h"

#include <bit>

#include "engine/platform/log.h"
#include "engine/storage/base64.h"
#include "engine/storage/settings_store.h"

namespace cs {
namespace {

constexpr char kFloatElements = 0;  // the first byte names the kind of what follows
constexpr std::size_t kFloatSize = 4;

void AppendFloat(std::string& bytes, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < kFloatSize; ++i) bytes += char(bits >> 8 * i);
}

float Element(std::string_view bytes, std::size_t index) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < kFloatSize; ++i) {
    bits |= std::uint32_t(std::uint8_t(bytes[1 + index * kFloatSize + i])) << 8 * i;
  }
  return std::bit_cast<float>(bits);
}

}  // namespace

void StoreColor(const std::string& key, Color color) {
  std::string bytes(1, kFloatElements);
  for (const float channel : {color.r, color.g, color.b, color.a}) AppendFloat(bytes, channel);
  SettingsStore::SetString(key, EncodeBase64(bytes));
}

std::optional<Color> ReadStoredColor(const std::string& key) {
  const std::optional<std::string> bytes = DecodeBase64(SettingsStore::GetString(key));
  if (!bytes || bytes->size() % kFloatSize != 1 || bytes->front() != kFloatElements ||
      bytes->size() < 1 + 4 * kFloatSize) {
    // The settings file is the player's to edit; a wrong colour in it must not change the car.
    Log::Warning("The stored colour ", key, " is damaged");
    return {};
  }
  return Color{Element(*bytes, 0), Element(*bytes, 1), Element(*bytes, 2), Element(*bytes, 3)};
}

}  // namespace cs
