#include "engine/storage/settings_store.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "engine/math/format.h"
#include "engine/scene/run_state.h"
#include "engine/storage/files.h"

namespace cs {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

constexpr auto kFileName = "settings.json";
constexpr std::string_view kCommitPrefix = "commit:";  // + a file's name: the digest of what it must hold
constexpr auto kStagedSuffix = ".next";

struct HandedOver {
  std::string bytes;
  bool staged = false;  // beside its place, with its digest among the values
};

struct Store {
  std::map<std::string, Value, std::less<>> values;
  bool changed = false;
  std::map<std::string, HandedOver, std::less<>> files;
  std::set<std::string, std::less<>> committed;  // recorded by the settings on disk, not yet in place
  std::error_code failure;
};
RunState<Store> store;
RunState<std::function<void()>> beforeSave;

std::string Digest(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037u;  // 64-bit FNV-1a
  for (const char byte : bytes) hash = (hash ^ std::uint8_t(byte)) * 1099511628211u;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string CommitKey(std::string_view fileName) { return Concat(kCommitPrefix, fileName); }
std::filesystem::path StagedPath(std::string_view fileName) { return Files::DataPath(Concat(fileName, kStagedSuffix)); }

/// A name that the settings file could hold but that is not a file of the data folder is ignored.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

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
void SettingsStore::DeleteAll() {
  store->values.clear();
  store->changed = true;
}

void SettingsStore::WriteWith(std::string_view fileName, std::string bytes) {
  store->files.insert_or_assign(std::string(fileName), HandedOver{.bytes = std::move(bytes)});
}

void SettingsStore::DeleteWith(std::string_view fileName) {
  if (const auto found = store->files.find(fileName); found != store->files.end()) store->files.erase(found);
  if (const auto found = store->committed.find(fileName); found != store->committed.end()) {
    store->committed.erase(found);
    Files::Delete(StagedPath(fileName));
  }
  Files::Delete(Files::DataPath(fileName));
}

namespace {

bool MoveCommitted() {
  Store& s = *store;
  while (!s.committed.empty()) {
    const std::string& name = *s.committed.begin();
    if (!Files::Move(StagedPath(name), Files::DataPath(name), &s.failure)) return false;
    s.committed.erase(s.committed.begin());
  }
  return true;
}

bool Stage() {
  Store& s = *store;
  for (auto& [name, file] : s.files) {
    if (file.staged) continue;
    if (!Files::Replace(StagedPath(name), file.bytes, &s.failure)) return false;
    file.staged = true;
    Set(CommitKey(name), Digest(file.bytes));
  }
  return true;
}

std::string Text() {
  Json json = Json::object();
  for (const auto& [key, value] : store->values) {
    std::visit([&json, &key = key](const auto& held) { json[key] = held; }, value);
  }
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// The commit point.
bool Commit() {
  Store& s = *store;
  if (s.changed && !Files::Replace(Files::DataPath(kFileName), Text(), &s.failure)) return false;
  s.changed = false;
  for (const auto& [name, file] : s.files) s.committed.insert(name);
  s.files.clear();
  return true;
}

/// Puts in place a file whose digest the settings hold; one that they do not was never committed.
void FinishInterruptedSave() {
  for (const auto& [key, value] : store->values) {
    if (!key.starts_with(kCommitPrefix) || !std::holds_alternative<std::string>(value)) continue;
    const std::string_view name = std::string_view(key).substr(kCommitPrefix.size());
    if (!IsPlainName(name) || !Files::Exists(StagedPath(name))) continue;
    const std::optional<std::string> staged = Files::Read(StagedPath(name));
    if (staged && Digest(*staged) == std::get<std::string>(value)) {
      Files::Move(StagedPath(name), Files::DataPath(name));
    } else {
      Files::Delete(StagedPath(name));
    }
  }
}

}  // namespace

void SettingsStore::BeforeEachSave(std::function<void()> step) { beforeSave = std::move(step); }

bool SettingsStore::Save() {
  if (*beforeSave) (*beforeSave)();
  // A file staged earlier must be in place before another is staged over it.
  const bool saved = MoveCommitted() && Stage() && Commit() && MoveCommitted();
  if (saved) store->failure.clear();
  return saved;
}

std::error_code SettingsStore::LastFailure() { return store->failure; }

void SettingsStore::Open() {
  store = Store{};
  const auto path = Files::DataPath(kFileName);
  if (!Files::Exists(path)) return;
  const Json json = Json::parse(Files::Read(path).value_or(""), nullptr, false);
  if (!json.is_object()) return Files::SetAside(path);
  for (const auto& [key, stored] : json.items()) {
    if (auto value = FromJson(stored)) store->values.emplace(key, std::move(*value));
  }
  FinishInterruptedSave();
}

}  // namespace cs
