#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Trees of records and arrays in the MS-NRBF stream format.
namespace cs::Nrbf {

/// A stream is damaged, or does not hold what was asked of it.
struct BadStream : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Primitive : std::uint8_t { Boolean = 1, Char = 3, Int32 = 8, Int64 = 9, Single = 11 };

/// The declared type of a member or of an array's items.
struct Type {
  enum class Kind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
  };
  Kind kind = Kind::Object;
  Primitive primitive{};    // of Primitive and PrimitiveArray
  std::string className{};  // of SystemClass and Class
};

struct Record;
struct Array;

struct Value {
  std::variant<std::monostate, bool, char16_t, std::int32_t, std::int64_t, float, std::string,
               std::shared_ptr<const Record>, std::shared_ptr<const Array>>
      held;

  Value() = default;
  template <class T>
  requires std::is_arithmetic_v<T> Value(T number) : held(number) {}
  Value(std::string text) : held(std::move(text)) {}
  Value(Record record);
  Value(Array array);

  bool IsNull() const { return held.index() == 0; }
  // Each throws BadStream when the value is something else.
  template <class T>
  const T& As() const {
    if (const T* value = std::get_if<T>(&held)) return *value;
    throw BadStream("a value has the wrong type");
  }
  const Record& AsRecord(std::string_view className) const;
  const std::vector<Value>& Items() const;
};

struct Member {
  std::string name;
  Type type;
  Value value;

  /// Declared as what it holds; null counts as a string.
  Member(std::string name, Value value);
  Member(std::string name, Type type, Value value);
};

struct Record {
  std::string className;
  std::vector<Member> members;
  bool isSystemClass = false;  // of the platform's own library, such as a list

  /// Throws BadStream when there is no such member.
  const Value& operator[](std::string_view name) const;
};

struct Array {
  Type itemType;
  std::vector<Value> items;

  static Array OfClass(std::string className) { return {{Type::Kind::Class, {}, std::move(className)}, {}}; }
  static Array Of(Primitive primitive) { return {{Type::Kind::Primitive, primitive}, {}}; }
};

/// Objects follow the root in the order in which they were first referred to. Records of one class must have the same
/// members.
std::string Write(const Record& root, std::string_view library);

/// Takes the records in any legal order. Only the named classes are made, and only from that library or the system's.
/// Time and memory are bounded by the stream's size. Throws BadStream.
Value Read(std::string_view stream, std::string_view library, const std::vector<std::string>& classNames);

}  // namespace cs::Nrbf
