#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Integers, floats and texts by key, kept in settings.json. A key of another type reads as missing.
///
/// The settings file is also the data folder's one commit point: a file handed over with WriteWith is written beside
/// its place first, the settings then record its digest, and only then does it take its place. After a crash at any
/// moment the next Open finds the settings and every file handed over with them as they were before a Save, or as
/// they are after it, never a mix.
///
/// Saves are written behind the frame, by a thread of the store's own, in the order they were asked for; a file
/// handed over reads as handed over at once (ReadFile), whether or not it has reached the disk.
namespace cs::SettingsStore {

int GetInt(std::string_view key, int fallback = 0);
/// The fallback also stands in for a value outside low..high.
int GetIntWithin(std::string_view key, int low, int high, int fallback);
/// Always finite.
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// A value that is not finite is not stored.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// A file of the data folder, by its plain name, to be written by the next Save together with the settings.
void WriteWith(std::string_view fileName, std::string bytes);
/// Deletes a file of the data folder, and what was handed over for it and not yet written.
void DeleteWith(std::string_view fileName);
/// A file of the data folder as the saves handed over leave it: the newest bytes handed over for it, else the file
/// on disk. Nothing for a file that is missing or deleted, unreadable or larger than `maxBytes`.
std::optional<std::string> ReadFile(std::string_view fileName, std::size_t maxBytes = 64 << 20);
bool HasFile(std::string_view fileName);

/// A step run at the start of every Save, whoever asks for it: what another part keeps in memory for the settings
/// joins them there, so that it is never written without the keys that changed with it. One at a time.
void BeforeEachSave(std::function<void()> step);

/// Has the file, and the files handed over, written if anything changed, and returns at once. Pausing and quitting
/// do so too, and wait for it. What cannot be written is kept, and the next Save that can writes it.
void Save();
/// Waits until every Save asked for is written or has failed. False when something could not be written.
bool Settle();
/// Why the last Save failed; nothing once one has succeeded.
std::error_code LastFailure();
/// Reads the data folder's file, and finishes a Save that a crash interrupted; the engine does when it starts.
void Open();

}  // namespace cs::SettingsStore
