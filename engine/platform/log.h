#pragma once

#include <functional>
#include <string_view>

#include "engine/math/format.h"

/// Lines on standard error. Arguments are joined as by Concat.
namespace cs::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void Info(const auto&... pieces) { Write(Level::Info, Concat(pieces...)); }
void Warning(const auto&... pieces) { Write(Level::Warning, Concat(pieces...)); }
void Error(const auto&... pieces) { Write(Level::Error, Concat(pieces...)); }

/// Text from outside with its control characters spelt out (\n, \x1b, ...), so that it cannot forge a line.
std::string Escaped(std::string_view text);

int ErrorCount();

using Sink = std::function<void(Level, std::string_view)>;
/// Sends the lines elsewhere; an empty sink means standard error. Returns the one it replaces.
Sink Redirect(Sink sink);

}  // namespace cs::Log
