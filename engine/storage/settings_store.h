#pragma once

#include <string>
#include <string_view>

/// Integers, floats and texts by key, kept in settings.json. A key of another type reads as missing.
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

/// Writes the file if anything changed. Pausing and quitting do so too.
void Save();
/// Reads the data folder's file; the engine does when it starts.
void Open();

}  // namespace cs::SettingsStore
