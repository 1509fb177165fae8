#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cs {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);
/// Nothing for a text that is not in that form.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace cs
