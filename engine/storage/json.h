#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cs {

/// A text is not JSON, or a value is not of the type that was asked for.
struct BadJson : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value in a JSON document, for reading. Null, like a missing member, reads as empty; any other wrong type throws.
class JsonValue {
 public:
  static JsonValue Parse(std::string_view text);

  bool IsNull() const;
  JsonValue operator[](std::string_view key) const;
  std::vector<JsonValue> Items() const;
  std::optional<std::string> Text() const;
  std::int64_t Integer() const;
  bool Flag() const;

 private:
  std::shared_ptr<const void> m_node;  // keeps its document alive
};

}  // namespace cs
