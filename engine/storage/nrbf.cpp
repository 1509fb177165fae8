/*
 * Builds and inspects the value trees. Records and arrays are held by shared pointers to const, so
 * copying a Value shares its subtree instead of duplicating it. The checked accessors throw
 * BadStream, which spares callers a test at every level.
 */
#include "engine/storage/nrbf.h"

namespace cs::Nrbf {
namespace {

using Kind = Type::Kind;

// A visitor with one overload for each alternative of Value::held; a new alternative does not
// compile until it has one here.
struct DeclaredType {
  Type operator()(std::monostate) const { return {Kind::String}; }
  Type operator()(const std::string&) const { return {Kind::String}; }
  Type operator()(bool) const { return {Kind::Primitive, Primitive::Boolean}; }
  Type operator()(char16_t) const { return {Kind::Primitive, Primitive::Char}; }
  Type operator()(std::int32_t) const { return {Kind::Primitive, Primitive::Int32}; }
  Type operator()(std::int64_t) const { return {Kind::Primitive, Primitive::Int64}; }
  Type operator()(float) const { return {Kind::Primitive, Primitive::Single}; }
  Type operator()(const std::shared_ptr<const Record>& record) const {
    return {record->isSystemClass ? Kind::SystemClass : Kind::Class, {}, record->className};
  }
  Type operator()(const std::shared_ptr<const Array>& array) const {
    const Type& item = array->itemType;
    if (item.kind == Kind::Primitive) return {Kind::PrimitiveArray, item.primitive};
    // An array whose items are of class "Item" is declared with the items' kind and the name
    // "Item[]".
    return {item.kind, {}, item.className + "[]"};
  }
};

}  // namespace

Value::Value(Record record) : held(std::make_shared<const Record>(std::move(record))) {}
Value::Value(Array array) : held(std::make_shared<const Array>(std::move(array))) {}

// The name must match exactly. The reference is valid only while some Value still holds the
// record.
const Record& Value::AsRecord(std::string_view className) const {
  const Record& record = *As<std::shared_ptr<const Record>>();
  if (record.className != className) throw BadStream("a record has the wrong class");
  return record;
}

const std::vector<Value>& Value::Items() const { return As<std::shared_ptr<const Array>>()->items; }

// Members are initialised in the order in which the struct declares them, so `type` is deduced
// before `value` is moved from. Declaring `value` ahead of `type` would break this.
Member::Member(std::string name, Value value)
    : name(std::move(name)), type(std::visit(DeclaredType{}, value.held)), value(std::move(value)) {}

Member::Member(std::string name, Type type, Value value)
    : name(std::move(name)), type(std::move(type)), value(std::move(value)) {}

// Searches in order, so the first of two members with the same name wins.
const Value& Record::operator[](std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.value;
  }
  throw BadStream("a member is missing");
}

}  // namespace cs::Nrbf
