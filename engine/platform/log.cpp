#include "engine/platform/log.h"

#include <cstdio>
#include <utility>

namespace cs::Log {
namespace {

Sink currentSink;
int errorCount = 0;

}  // namespace

void Write(Level level, std::string_view line) {
  if (level == Level::Error) ++errorCount;
  if (currentSink) return currentSink(level, line);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

int ErrorCount() { return errorCount; }

Sink Redirect(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

}  // namespace cs::Log
