#include "engine/storage/settings_store.h"

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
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

/// One state of a file handed over; none is a file to delete. Shared by the store, its writer and its readers, and
/// compared by address: the writer lets go of a file's newest state once it is on disk.
struct Version {
  std::optional<std::string> bytes;
};
using VersionPtr = std::shared_ptr<const Version>;
using Versions = std::map<std::string, VersionPtr, std::less<>>;

/// What the saves asked for and not yet taken up by the writer: the newest of each, so it never grows past one copy.
struct Work {
  bool saveAsked = false;
  std::optional<std::string> settings;  // the newest text, when the values changed
  Versions files;                       // to write
  Versions deletions;                   // carried out before `files`, which then holds nothing older of theirs

  bool Empty() const { return !saveAsked && deletions.empty(); }
};

/// Writes the saves on a thread of its own, so that a frame never waits for the disk.
class Writer {
 public:
  Writer() : m_thread([this] { Run(); }) {}
  /// Writes what was handed over first.
  ~Writer() {
    {
      const std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  /// The newest state of a file, which reads as such until the disk holds it; a later Save writes it.
  void HandOver(std::string_view name, VersionPtr version) {
    const std::lock_guard lock(m_mutex);
    m_newest.insert_or_assign(std::string(name), std::move(version));
  }

  void Save(std::optional<std::string> settings, Versions files) {
    {
      const std::lock_guard lock(m_mutex);
      m_inbox.saveAsked = true;
      if (settings) m_inbox.settings = std::move(settings);
      for (auto& [name, version] : files) m_inbox.files.insert_or_assign(name, std::move(version));
    }
    m_wake.notify_one();
  }

  void Delete(std::string_view name) {
    {
      const std::lock_guard lock(m_mutex);
      const auto gone = std::make_shared<const Version>();
      m_newest.insert_or_assign(std::string(name), gone);
      m_inbox.files.erase(std::string(name));
      m_inbox.deletions.insert_or_assign(std::string(name), gone);
    }
    m_wake.notify_one();
  }

  /// The newest state handed over and not yet on disk, or nothing when the disk has it.
  std::optional<VersionPtr> Find(std::string_view name) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_newest.find(name);
    return found == m_newest.end() ? std::nullopt : std::optional(found->second);
  }

  bool Settle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_inbox.Empty() && !m_busy; });
    return !m_failure;
  }

  std::error_code Failure() {
    const std::lock_guard lock(m_mutex);
    return m_failure;
  }

 private:
  struct Staged {
    VersionPtr version;
    bool beside = false;  // written beside its place
  };

  void Run() {
    for (;;) {
      Work work;
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_inbox.Empty(); });
        if (m_inbox.Empty()) return;
        work = std::exchange(m_inbox, Work{});
        m_busy = true;
      }
      for (const auto& [name, version] : work.deletions) Remove(name, version);
      for (auto& [name, version] : work.files) m_files.insert_or_assign(name, Staged{.version = std::move(version)});
      if (work.settings) m_settings = std::move(work.settings);
      std::error_code failure;
      // A file staged earlier must be in place before another is staged over it.
      const bool saved =
          !work.saveAsked || (MoveCommitted(failure) && Stage(failure) && Commit(failure) && MoveCommitted(failure));
      {
        const std::lock_guard lock(m_mutex);
        if (work.saveAsked) m_failure = saved ? std::error_code() : failure;
        m_busy = false;
      }
      m_idle.notify_all();
    }
  }

  void Remove(const std::string& name, const VersionPtr& version) {
    const auto staged = m_files.find(name);
    const bool beside = (staged != m_files.end() && staged->second.beside) || m_committed.erase(name) > 0;
    if (staged != m_files.end()) m_files.erase(staged);
    if (beside) Files::Delete(StagedPath(name));
    Files::Delete(Files::DataPath(name));
    Landed(name, version);
  }

  /// Lets go of the newest state of a file once the disk holds it.
  void Landed(const std::string& name, const VersionPtr& version) {
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_newest.find(name); found != m_newest.end() && found->second == version) {
      m_newest.erase(found);
    }
  }

  bool MoveCommitted(std::error_code& failure) {
    while (!m_committed.empty()) {
      const auto& [name, version] = *m_committed.begin();
      if (!Files::Move(StagedPath(name), Files::DataPath(name), &failure)) return false;
      Landed(name, version);
      m_committed.erase(m_committed.begin());
    }
    return true;
  }

  bool Stage(std::error_code& failure) {
    for (auto& [name, file] : m_files) {
      if (file.beside) continue;
      if (!Files::Replace(StagedPath(name), *file.version->bytes, &failure)) return false;
      file.beside = true;
    }
    return true;
  }

  /// The commit point.
  bool Commit(std::error_code& failure) {
    if (m_settings && !Files::Replace(Files::DataPath(kFileName), *m_settings, &failure)) return false;
    m_settings.reset();
    for (auto& [name, file] : m_files) m_committed.insert_or_assign(name, std::move(file.version));
    m_files.clear();
    return true;
  }

  // Shared with the other threads.
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  Work m_inbox;
  Versions m_newest;  // of each file handed over whose newest state the disk does not hold yet
  std::error_code m_failure;
  bool m_busy = false;
  bool m_stopping = false;

  // The writer's own: what it took up and has not yet written, kept across a failure.
  std::optional<std::string> m_settings;
  std::map<std::string, Staged, std::less<>> m_files;
  Versions m_committed;  // beside their place, recorded by the settings on disk

  std::thread m_thread;  // last: it starts once the rest is ready
};

struct Store {
  std::map<std::string, Value, std::less<>> values;
  bool changed = false;
  Versions handedOver;             // files for the next Save
  std::unique_ptr<Writer> writer;  // made when first needed; stopping it writes what it holds
};
RunState<Store> store;
RunState<std::function<void()>> beforeSave;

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

namespace {

Writer& TheWriter() {
  if (!store->writer) store->writer = std::make_unique<Writer>();
  return *store->writer;
}

/// Nothing when the disk holds the newest state of the file.
std::optional<VersionPtr> NewestHandedOver(std::string_view fileName) {
  return store->writer ? store->writer->Find(fileName) : std::nullopt;
}

std::string Text() {
  Json json = Json::object();
  for (const auto& [key, value] : store->values) {
    std::visit([&json, &key = key](const auto& held) { json[key] = held; }, value);
  }
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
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

void SettingsStore::WriteWith(std::string_view fileName, std::string bytes) {
  const auto version = std::make_shared<const Version>(Version{std::move(bytes)});
  TheWriter().HandOver(fileName, version);
  store->handedOver.insert_or_assign(std::string(fileName), version);
}

void SettingsStore::DeleteWith(std::string_view fileName) {
  store->handedOver.erase(std::string(fileName));
  TheWriter().Delete(fileName);
}

std::optional<std::string> SettingsStore::ReadFile(std::string_view fileName, std::size_t maxBytes) {
  // Once the writer lets go of a file's newest state the disk holds it, and nothing newer can come meanwhile: only
  // this thread hands files over.
  const std::optional<VersionPtr> newest = NewestHandedOver(fileName);
  if (!newest) return Files::Read(Files::DataPath(fileName), maxBytes);
  const std::optional<std::string>& bytes = (*newest)->bytes;
  return bytes && bytes->size() <= maxBytes ? bytes : std::nullopt;
}

bool SettingsStore::HasFile(std::string_view fileName) {
  const std::optional<VersionPtr> newest = NewestHandedOver(fileName);
  return newest ? (*newest)->bytes.has_value() : Files::Exists(Files::DataPath(fileName));
}

void SettingsStore::BeforeEachSave(std::function<void()> step) { beforeSave = std::move(step); }

void SettingsStore::Save() {
  if (*beforeSave) (*beforeSave)();
  Versions files = std::exchange(store->handedOver, {});
  for (const auto& [name, version] : files) Set(CommitKey(name), Digest(*version->bytes));
  std::optional<std::string> settings;
  if (std::exchange(store->changed, false)) settings = Text();
  TheWriter().Save(std::move(settings), std::move(files));
}

bool SettingsStore::Settle() { return !store->writer || store->writer->Settle(); }

std::error_code SettingsStore::LastFailure() { return store->writer ? store->writer->Failure() : std::error_code(); }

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
