/*
 * Serializes a tree of records and arrays into a .NET binary stream held in one string. Header and
 * library come first, then the root, then a queue of referred objects until it runs dry, then the
 * end mark. Plain values and strings sit inline in their owner, while a nested object leaves only
 * a reference there and joins the queue. Ids must be unique across the stream, so strings and
 * objects draw from one counter.
 */
#include <deque>
#include <map>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace cs::Nrbf {
namespace {

using Kind = Type::Kind;

class Writer {
 public:
  std::string Write(const Record& root, std::string_view library) {
    constexpr std::int32_t kNoHeaders = -1;
    Put(Tag::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(Tag::BinaryLibrary, kLibraryId);
    PutText(library);
    PutObject(kRootId, root);
    // Writing an object can queue more, so the loop tests the queue afresh each time.
    for (; !m_referred.empty(); m_referred.pop_front()) {
      const auto [id, object] = m_referred.front();
      std::visit([this, id = id](const auto* target) { PutObject(id, *target); }, object);
    }
    Put(Tag::MessageEnd);
    return std::move(m_stream);
  }

 private:
  static constexpr std::int32_t kRootId = 1, kLibraryId = 2;

  // Appends raw memory, so the argument's type fixes the width: an int32 takes four bytes, a uint8
  // one.
  void Put(auto... values) { (m_stream.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

  void PutText(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits a byte, low ones first, the top bit meaning more follow: 300 becomes AC 02.
    for (; length >= 0x80; length >>= 7) Put(std::uint8_t(length | 0x80));
    Put(std::uint8_t(length));
    m_stream += text;
  }

  void PutTypeDetails(const Type& type) {
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) Put(type.primitive);
    if (type.kind == Kind::SystemClass || type.kind == Kind::Class) PutText(type.className);
    if (type.kind == Kind::Class) Put(kLibraryId);
  }

  void PutObject(std::int32_t id, const Record& record) {
    // A class is described once; later records name the id of the first, so all records of a class
    // must list the same members in the same order.
    if (const auto [first, isFirst] = m_firstOfClass.try_emplace(record.className, id); isFirst) {
      PutClass(id, record);
    } else {
      Put(Tag::ClassWithId, id, first->second);
    }
    for (const Member& member : record.members) PutValue(member.value);
  }

  void PutClass(std::int32_t id, const Record& record) {
    Put(record.isSystemClass ? Tag::SystemClassWithMembersAndTypes : Tag::ClassWithMembersAndTypes, id);
    PutText(record.className);
    Put(std::int32_t(record.members.size()));
    for (const Member& member : record.members) PutText(member.name);
    for (const Member& member : record.members) Put(member.type.kind);
    for (const Member& member : record.members) PutTypeDetails(member.type);
    if (!record.isSystemClass) Put(kLibraryId);
  }

  void PutObject(std::int32_t id, const Array& array) {
    constexpr std::int32_t kRank = 1;
    const auto length = std::int32_t(array.items.size());
    if (array.itemType.kind == Kind::Primitive) {
      Put(Tag::ArraySinglePrimitive, id, length);
    } else {
      Put(Tag::BinaryArray, id, kSingleArray, kRank, length, array.itemType.kind);
    }
    PutTypeDetails(array.itemType);
    for (const Value& item : array.items) PutValue(item);
  }

  void PutValue(const Value& value) {
    std::visit([this](const auto& held) { PutHeld(held); }, value.held);
  }
  void PutHeld(std::monostate) { Put(Tag::ObjectNull); }
  void PutHeld(auto number) requires std::is_arithmetic_v<decltype(number)> { Put(number); }

  // UTF-8, one to three bytes: U+20AC becomes E2 82 AC. Being no template, this overload wins over
  // the arithmetic one.
  void PutHeld(char16_t letter) {
    const auto tail = [&](int shift) { return std::uint8_t(0x80 | (letter >> shift & 0x3f)); };
    if (letter < 0x80) return Put(std::uint8_t(letter));
    if (letter < 0x800) return Put(std::uint8_t(0xc0 | letter >> 6), tail(0));
    Put(std::uint8_t(0xe0 | letter >> 12), tail(6), tail(0));
  }

  void PutHeld(const std::string& text) {
    Put(Tag::BinaryObjectString, m_nextId++);
    PutText(text);
  }

  template <class Object>
  void PutHeld(const std::shared_ptr<const Object>& object) {
    // The queue keeps a bare pointer, so the root must keep the object alive until the end of
    // Write.
    m_referred.emplace_back(m_nextId, object.get());
    Put(Tag::MemberReference, m_nextId++);
  }

  std::string m_stream;
  std::int32_t m_nextId = kLibraryId + 1;
  std::deque<std::pair<std::int32_t, std::variant<const Record*, const Array*>>> m_referred;
  std::map<std::string, std::int32_t> m_firstOfClass;
};

}  // namespace

std::string Write(const Record& root, std::string_view library) { return Writer().Write(root, library); }

}  // namespace cs::Nrbf
