/*
 * Writes log lines to the current sink, or to standard error when there is none, and counts the
 * errors either way. One mutex guards both the sink and the count.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace cs::Log {
namespace {

// Lines come from the workers too. Recursive, so that a sink may log.
std::recursive_mutex mutex;
Sink currentSink;
int errorCount = 0;

}  // namespace

void Write(Level level, std::string_view line) {
  const std::lock_guard lock(mutex);
  if (level == Level::Error) ++errorCount;
  // The sink runs with the lock held, so other threads wait until it returns.
  if (currentSink) return currentSink(level, line);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // The length is passed along because a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters;
    // unsigned, they go through unchanged and UTF-8 survives.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      // Room for the backslash, the x, two digits and the closing null: byte 27 becomes \x1b.
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      escaped += code;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

int ErrorCount() {
  const std::lock_guard lock(mutex);
  return errorCount;
}

Sink Redirect(Sink sink) {
  const std::lock_guard lock(mutex);
  return std::exchange(currentSink, std::move(sink));
}

}  // namespace cs::Log
