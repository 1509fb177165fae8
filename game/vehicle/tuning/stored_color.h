#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"

namespace cs {

/// Keeps a colour in the settings store as Base64 text: a zero byte, then four little-endian floats.
void StoreColor(const std::string& key, Color color);
/// Nothing for a text that is damaged, or holds fewer than four floats; that is logged as a warning.
std::optional<Color> ReadStoredColor(const std::string& key);

}  // namespace cs
