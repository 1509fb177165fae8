/*
 * Wraps nlohmann::json behind an untyped shared pointer, which keeps that library out of the
 * header. Parse makes the document, and each value taken from it points at a node inside while
 * sharing ownership of the whole. The typed readers go through Expect, which merges null with
 * missing and throws on a wrong type.
 */
#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

namespace cs {
namespace {

using Node = nlohmann::json;

/// Null for a value that is null or missing.
const Node* Expect(const std::shared_ptr<const void>& held, bool (Node::*isRightType)() const noexcept) {
  const auto* node = static_cast<const Node*>(held.get());
  if (!node || node->is_null()) return nullptr;
  if (!(node->*isRightType)()) throw BadJson(std::string("unexpected ") + node->type_name());
  return node;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  try {
    JsonValue root;
    root.m_node = std::make_shared<const Node>(Node::parse(text));
    // Library exceptions become BadJson, so callers need to know only that type.
    return root;
  } catch (const Node::exception& failure) {
    throw BadJson(failure.what());
  }
}

bool JsonValue::IsNull() const { return !m_node || static_cast<const Node*>(m_node.get())->is_null(); }

JsonValue JsonValue::operator[](std::string_view key) const {
  JsonValue member;
  const Node* object = Expect(m_node, &Node::is_object);
  // The aliasing pointer owns the document but points at the member, so the result may outlive the
  // value it came from. `contains` comes first because `at` throws for a missing key.
  if (object && object->contains(key)) member.m_node = {m_node, &object->at(key)};
  return member;
}

std::vector<JsonValue> JsonValue::Items() const {
  std::vector<JsonValue> items;
  if (const Node* array = Expect(m_node, &Node::is_array)) {
    for (const Node& item : *array) items.emplace_back().m_node = {m_node, &item};
  }
  return items;
}

std::optional<std::string> JsonValue::Text() const {
  const Node* text = Expect(m_node, &Node::is_string);
  return text ? std::optional(text->get<std::string>()) : std::nullopt;
}

std::int64_t JsonValue::Integer() const {
  // A number written with a fraction, such as 3.0, is not an integer to the library and throws.
  const Node* number = Expect(m_node, &Node::is_number_integer);
  return number ? number->get<std::int64_t>() : 0;
}

bool JsonValue::Flag() const {
  const Node* flag = Expect(m_node, &Node::is_boolean);
  return flag && flag->get<bool>();
}

}  // namespace cs
