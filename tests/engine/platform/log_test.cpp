/*
 * Checks that escaping makes control characters visible and leaves other text as it was.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

TEST(Log, TextFromOutsideCannotForgeALine) {
  // A backslash is doubled, so a typed "\n" stays distinct from a real line break.
  EXPECT_EQ(Log::Escaped("ok\nerror: forged\r\t\x1b[2J\x7f\\n"), R"(ok\nerror: forged\r\t\x1b[2J\x7f\\n)");
  EXPECT_EQ(Log::Escaped("Zoë «quoted»"), "Zoë «quoted»");
}

}  // namespace
}  // namespace cs
