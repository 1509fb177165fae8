/*
 * Turns a byte stream into a tree of Values in two passes. The first walks the records in order
 * and files each object under its id, leaving references as bare ids, because a reference may come
 * before its object. The second follows the ids from the root and copies out the tree. Cursor
 * keeps reads within the stream, while Reader limits nesting, counts and total size; a breach ends
 * in BadStream.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace cs::Nrbf {
namespace {

using Kind = Type::Kind;
using Id = std::int32_t;

void Require(bool condition, const char* complaint) {
  if (!condition) throw BadStream(complaint);
}

/// The stream's numbers and texts, never read past its end.
class Cursor {
 public:
  explicit Cursor(std::string_view stream) : m_rest(stream) {}

  std::string_view Bytes(std::size_t count) {
    // Comparing with what is left, rather than adding to a position, cannot overflow however large
    // the count.
    Require(count <= m_rest.size(), "the stream is cut short");
    const std::string_view bytes = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return bytes;
  }

  // Copies because the stream's numbers may lie unaligned. For an enum any byte gets through, so
  // callers must reject the values they don't know.
  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
    return value;
  }

  // The length comes first, seven bits a byte with the lowest first, and a set top bit means that
  // more follow. The bytes AC 02 give 44 + (2 << 7) = 300. Five bytes are the most allowed.
  std::string Text() {
    std::size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Take<std::uint8_t>();
      length |= std::size_t(byte & 0x7f) << shift;
      if (byte < 0x80) return std::string(Bytes(length));
    }
    throw BadStream("a text's length does not end");
  }

  Value Number(Primitive type) {
    switch (type) {
      case Primitive::Boolean:
        return Take<std::uint8_t>() != 0;
      case Primitive::Char:
        return Letter();
      case Primitive::Int32:
        return Take<std::int32_t>();
      case Primitive::Int64:
        return Take<std::int64_t>();
      case Primitive::Single:
        return Take<float>();
    }
    throw BadStream("a primitive type is not supported");
  }

 private:
  // One UTF-16 unit stored as one to three bytes of UTF-8. For E2 82 AC there are two tails: the
  // lead gives 2, then 2 << 6 | 2 = 130, then 130 << 6 | 44 = 8364, which is U+20AC.
  char16_t Letter() {
    const auto lead = Take<std::uint8_t>();
    const int tails = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : 2;
    unsigned letter = tails == 0 ? lead : lead & 0x3f >> tails;
    for (int i = 0; i < tails; ++i) letter = letter << 6 | (Take<std::uint8_t>() & 0x3f);
    return char16_t(letter);
  }

  std::string_view m_rest;
};

/// Reads all objects flat, then builds the tree from the root. Everything made is paid for from a budget that the
/// stream's size sets, which bounds runs of nulls and objects that are referred to many times.
class Reader {
 public:
  Reader(std::string_view stream, std::string_view library, const std::vector<std::string>& classNames)
      : m_in(stream), m_library(library), m_classNames(classNames), m_budget(kBudgetPerByte * stream.size()) {}

  Value Read() {
    Require(m_in.Take<Tag>() == Tag::Header, "the header is missing");
    const Id root = m_in.Take<Id>();
    // The header's own id is not needed, but must be read to get past it.
    m_in.Take<Id>();
    Require(m_in.Take<Id>() == kMajorVersion && m_in.Take<Id>() == kMinorVersion, "the version is unknown");
    for (Tag tag = NextTag(); tag != Tag::MessageEnd; tag = NextTag()) ReadObject(tag, 0);
    // Only now are all objects known, so the root may stand anywhere in the stream.
    return Resolve(root, 0);
  }

 private:
  // Bounds the recursion of both passes, and in the second also ends circular references.
  static constexpr int kMaxDepth = 32;
  // A stream of 1000 bytes may thus unfold to 256000 bytes.
  static constexpr std::size_t kBudgetPerByte = 256;

  using Slot = std::variant<Value, Id>;
  struct FlatObject {
    // Points into m_layouts, a std::map, whose entries stay in place as others are added.
    const Record* layout = nullptr;  // of a record
    std::optional<Type> itemType{};  // of an array; a string has neither, and one slot
    std::vector<Slot> slots{};
  };

  void Spend(std::size_t bytes) {
    // Checked before the subtraction, which would otherwise wrap round to a huge budget.
    Require(bytes <= m_budget, "the stream unfolds to too much");
    m_budget -= bytes;
  }

  // The sign is checked before the count becomes unsigned, and the slots are paid for before
  // anything is allocated.
  std::size_t TakeCount() {
    const auto count = m_in.Take<std::int32_t>();
    Require(count >= 0, "a count is negative");
    Spend(count * sizeof(Slot));
    return count;
  }

  /// A library may be declared before any record.
  Tag NextTag() {
    for (;;) {
      const auto tag = m_in.Take<Tag>();
      if (tag != Tag::BinaryLibrary) return tag;
      const Id id = m_in.Take<Id>();
      // Other libraries are read past without complaint; ReadLayout refuses a class that belongs
      // to one.
      if (m_in.Text() == m_library) m_libraryIds.insert(id);
    }
  }

  Type ReadTypeDetails(Kind kind) {
    Require(kind <= Kind::PrimitiveArray, "a type is unknown");
    Type type{kind};
    if (kind == Kind::Primitive || kind == Kind::PrimitiveArray) type.primitive = m_in.Take<Primitive>();
    if (kind == Kind::SystemClass || kind == Kind::Class) type.className = m_in.Text();
    // The library id is read only to move past it.
    if (kind == Kind::Class) m_in.Take<Id>();
    return type;
  }

  const Record& ReadLayout(Id id, bool isSystemClass) {
    Record layout{m_in.Text(), {}, isSystemClass};
    // System classes must be on the list too.
    Require(std::count(m_classNames.begin(), m_classNames.end(), layout.className), "a class was not asked for");
    // The stream holds all names, then all kinds, then all details, so these three loops cannot be
    // merged.
    for (std::size_t left = TakeCount(); left > 0; --left) layout.members.emplace_back(m_in.Text(), Value());
    for (Member& member : layout.members) member.type.kind = m_in.Take<Kind>();
    for (Member& member : layout.members) member.type = ReadTypeDetails(member.type.kind);
    // A system class has no library id in the stream, so the test must stop before reading one.
    Require(isSystemClass || m_libraryIds.contains(m_in.Take<Id>()), "a class is from another library");
    // If the id is already taken, the earlier layout is returned, and ReadObject then rejects the
    // record for its repeated id.
    return m_layouts.try_emplace(id, std::move(layout)).first->second;
  }

  const Record& ReadEarlierLayout() {
    const auto layout = m_layouts.find(m_in.Take<Id>());
    Require(layout != m_layouts.end(), "a record's class was never described");
    return layout->second;
  }

  FlatObject ReadRecord(const Record& layout, int depth) {
    // Paid for each record, because one that reuses an earlier layout takes few bytes yet brings
    // as many slots as that layout has members.
    Spend(layout.members.size() * sizeof(Slot));
    FlatObject record{.layout = &layout};
    // A room of one gives each member exactly one slot. ResolveRecord relies on this to pair slots
    // with members by index.
    for (const Member& member : layout.members) ReadSlots(record.slots, member.type, 1, depth);
    return record;
  }

  FlatObject ReadArray(Tag tag, int depth) {
    if (tag == Tag::BinaryArray) {
      Require(m_in.Take<std::uint8_t>() == kSingleArray && m_in.Take<Id>() == 1, "an array is not a plain one");
    }
    const std::size_t length = TakeCount();
    // String arrays are read as Object too, since ReadSlots treats all kinds but Primitive alike.
    const Kind kind = tag == Tag::BinaryArray            ? m_in.Take<Kind>()
                      : tag == Tag::ArraySinglePrimitive ? Kind::Primitive
                                                         : Kind::Object;
    FlatObject array{.itemType = ReadTypeDetails(kind)};
    while (array.slots.size() < length) ReadSlots(array.slots, *array.itemType, length - array.slots.size(), depth);
    return array;
  }

  /// One value, or a run of at most `room` nulls.
  void ReadSlots(std::vector<Slot>& slots, const Type& type, std::size_t room, int depth) {
    // Values of a declared primitive type carry no tag of their own.
    if (type.kind == Kind::Primitive) return slots.push_back(m_in.Number(type.primitive));
    const auto addNulls = [&](std::size_t count) {
      // With room for four, a run of four fits and a run of five throws. Refusing zero ensures
      // that each call adds a slot, so the loop in ReadArray comes to an end.
      Require(count > 0 && count <= room, "a run of nulls does not fit");
      slots.resize(slots.size() + count);
    };
    switch (const Tag tag = NextTag()) {
      case Tag::ObjectNull:
        return addNulls(1);
      case Tag::ObjectNullMultiple256:
        return addNulls(m_in.Take<std::uint8_t>());
      case Tag::ObjectNullMultiple:
        return addNulls(m_in.Take<std::uint32_t>());
      case Tag::MemberPrimitiveTyped:
        return slots.push_back(m_in.Number(m_in.Take<Primitive>()));
      case Tag::MemberReference:
        return slots.push_back(m_in.Take<Id>());
      default:
        // A nested object is filed like a top-level one and leaves only its id here, just as a
        // reference does.
        return slots.push_back(ReadObject(tag, depth + 1));
    }
  }

  Id ReadObject(Tag tag, int depth) {
    Require(depth < kMaxDepth, "records are nested too deeply");
    const Id id = m_in.Take<Id>();
    // The contents are read before the object is filed, so m_objects holds only complete objects.
    Require(m_objects.try_emplace(id, ReadContents(tag, id, depth)).second, "an id is used twice");
    return id;
  }

  FlatObject ReadContents(Tag tag, Id id, int depth) {
    switch (tag) {
      case Tag::BinaryObjectString:
        return {.slots = {Value(m_in.Text())}};
      case Tag::ClassWithId:
        return ReadRecord(ReadEarlierLayout(), depth);
      case Tag::ClassWithMembersAndTypes:
      case Tag::SystemClassWithMembersAndTypes:
        return ReadRecord(ReadLayout(id, tag == Tag::SystemClassWithMembersAndTypes), depth);
      case Tag::BinaryArray:
      case Tag::ArraySinglePrimitive:
      case Tag::ArraySingleObject:
      case Tag::ArraySingleString:
        return ReadArray(tag, depth);
      default:
        throw BadStream("a record's kind is not supported");
    }
  }

  // An object is copied out anew for each reference to it, and each copy is paid for. A chain of
  // 30 records that each refer twice to the next would make about a billion copies; the budget
  // stops it early.
  Value Resolve(const Slot& slot, int depth) {
    if (const auto* value = std::get_if<Value>(&slot)) {
      const auto* text = std::get_if<std::string>(&value->held);
      Spend(sizeof(Value) + (text ? text->size() : 0));
      return *value;
    }
    Require(depth < kMaxDepth, "references run in a circle");
    const auto found = m_objects.find(std::get<Id>(slot));
    Require(found != m_objects.end(), "a reference leads nowhere");
    const FlatObject& object = found->second;
    if (object.layout) return ResolveRecord(object, depth + 1);
    if (object.itemType) return ResolveArray(object, depth + 1);
    // A string's single slot holds its text, so this goes no deeper.
    return Resolve(object.slots.front(), depth);
  }

  Record ResolveRecord(const FlatObject& object, int depth) {
    Spend(sizeof(Record) + object.layout->className.size());
    // The layout supplies the name and the members' types; the values are filled in below.
    Record record = *object.layout;
    for (const Member& member : record.members)
      Spend(sizeof member + member.name.size() + member.type.className.size());
    for (std::size_t i = 0; i < record.members.size(); ++i) record.members[i].value = Resolve(object.slots[i], depth);
    return record;
  }

  Array ResolveArray(const FlatObject& object, int depth) {
    Spend(sizeof(Array) + object.itemType->className.size());
    Array array{*object.itemType, {}};
    for (const Slot& item : object.slots) array.items.push_back(Resolve(item, depth));
    return array;
  }

  Cursor m_in;
  // This view and the list below belong to the caller and must outlive the Reader.
  std::string_view m_library;
  const std::vector<std::string>& m_classNames;
  std::size_t m_budget;
  std::set<Id> m_libraryIds;
  std::map<Id, Record> m_layouts;
  std::map<Id, FlatObject> m_objects;
};

}  // namespace

Value Read(std::string_view stream, std::string_view library, const std::vector<std::string>& classNames) {
  return Reader(stream, library, classNames).Read();
}

}  // namespace cs::Nrbf
