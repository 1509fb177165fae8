/*
 * Defines the stream's fixed numbers: record tags, array shape and version. They are part of the
 * format, so they must keep their values.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace cs::Nrbf {

// The reader copies integers and floats straight from the stream, which stores them with the low
// byte first.
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

/// The byte that starts each record of a stream.
enum class Tag : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

inline constexpr std::uint8_t kSingleArray = 0;
inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;

}  // namespace cs::Nrbf
