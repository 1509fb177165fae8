#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files as byte strings.
namespace cs::Files {

/// A file of the data folder.
std::filesystem::path DataPath(std::string_view name);
bool Exists(const std::filesystem::path& path);
/// Nothing for a file that is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);
/// All or nothing, and lasting once it returns: a failure is logged, told in `failure`, and leaves the old file.
bool Replace(const std::filesystem::path& path, std::string_view bytes, std::error_code* failure = nullptr);
/// Moves a file onto another in the same folder, lastingly; as Replace on failure.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code* failure = nullptr);
void Delete(const std::filesystem::path& path);
/// Keeps a damaged file beside as "<name>.bad", with a warning. A later one becomes "<name>.bad2" and so on, so
/// that the first is kept too.
void SetAside(const std::filesystem::path& path);

}  // namespace cs::Files
