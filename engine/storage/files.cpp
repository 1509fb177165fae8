#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

/// On failure, errno says why.
bool WriteDurably(const fs::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes) && fsync(file) == 0;
  return close(file) == 0 && written;
}

}  // namespace

fs::path Files::DataPath(std::string_view name) { return Platform::DataFolder() / name; }

bool Files::Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > maxBytes) return {};
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
  return bytes;
}

bool Files::Replace(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = WithSuffix(path, ".tmp");
  if (WriteDurably(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  Log::Error("Cannot write ", path.string(), ": ", std::strerror(errno));
  Delete(temporary);
  return false;
}

void Files::Delete(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void Files::SetAside(const fs::path& path) {
  const fs::path kept = WithSuffix(path, ".bad");
  if (std::rename(path.c_str(), kept.c_str()) == 0) {
    Log::Warning(path.string(), " cannot be read; it is kept as ", kept.filename().string());
  } else {
    Log::Error(path.string(), " can be neither read nor kept aside: ", std::strerror(errno));
  }
}

}  // namespace cs
