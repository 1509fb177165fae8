#pragma once

#include <string>

#include "engine/math/color.h"

namespace cs {

/// Keeps a colour in the settings store as Base64 text: a zero byte, then four little-endian floats.
void StoreColor(const std::string& key, Color color);
/// A damaged text is a logged error and reads as kClear.
Color ReadStoredColor(const std::string& key);

}  // namespace cs
