#include "engine/storage/settings_store.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/scene/run_state.h"
#include "engine/storage/files.h"

namespace cs {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

constexpr auto kFileName = "settings.json";

struct Store {
  std::map<std::string, Value, std::less<>> values;
  bool changed = false;
};
RunState<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store->values.find(key);
  const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  const auto [entry, isNew] = store->values.try_emplace(std::string(key), value);
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  store->changed = true;
}

/// Nothing for what the store cannot hold.
std::optional<Value> FromJson(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_number()) return {};
  const auto number = json.get<double>();
  if (json.is_number_float()) {
    return std::abs(number) <= std::numeric_limits<float>::max() ? Value(float(number)) : std::optional<Value>();
  }
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? Value(int(number)) : std::optional<Value>();
}

}  // namespace

int SettingsStore::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float SettingsStore::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

int SettingsStore::GetIntWithin(std::string_view key, int low, int high, int fallback) {
  const int value = GetInt(key, fallback);
  return value >= low && value <= high ? value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (std::isfinite(value)) Set(key, value);
}

bool SettingsStore::Has(std::string_view key) { return store->values.contains(key); }
void SettingsStore::Delete(std::string_view key) { store->changed |= store->values.erase(std::string(key)) > 0; }
void SettingsStore::DeleteAll() { store = Store{.changed = true}; }

void SettingsStore::Save() {
  if (!store->changed) return;
  Json json = Json::object();
  for (const auto& [key, value] : store->values) {
    std::visit([&json, &key = key](const auto& held) { json[key] = held; }, value);
  }
  const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
  store->changed = !Files::Replace(Files::DataPath(kFileName), text);
}

void SettingsStore::Open() {
  store = Store{};
  const auto path = Files::DataPath(kFileName);
  if (!Files::Exists(path)) return;
  const Json json = Json::parse(Files::Read(path).value_or(""), nullptr, false);
  if (!json.is_object()) return Files::SetAside(path);
  for (const auto& [key, stored] : json.items()) {
    if (auto value = FromJson(stored)) store->values.emplace(key, std::move(*value));
  }
}

}  // namespace cs
