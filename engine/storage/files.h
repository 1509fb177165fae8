#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as byte strings.
namespace cs::Files {

/// A file of the data folder.
std::filesystem::path DataPath(std::string_view name);
bool Exists(const std::filesystem::path& path);
/// Nothing for a file that is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);
/// All or nothing: a failure is logged and leaves the old file.
bool Replace(const std::filesystem::path& path, std::string_view bytes);
void Delete(const std::filesystem::path& path);
/// Keeps a damaged file beside as "<name>.bad", with a warning.
void SetAside(const std::filesystem::path& path);

}  // namespace cs::Files
