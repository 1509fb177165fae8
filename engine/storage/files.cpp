/*
 * Reads, replaces and sets aside whole files. Replace writes a temporary neighbour, flushes it to
 * disk, renames it over the target and flushes the folder, so the path holds either the old bytes
 * or the new ones throughout. The helpers report through errno, which Fail turns into a log line
 * and an error code, so nothing that may change errno can come between a failure and Fail.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/math/format.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

constexpr int kMostSetAside = 9;  // of one file; the last is replaced after that

// Appends without a separator, so the result stays in the same folder.
fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

// write may accept only a part or be interrupted by a signal; the loop goes on from the first byte
// not yet accepted.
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
  // O_TRUNC clears what an interrupted earlier attempt may have left.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  // The bytes must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  const bool written = WriteAll(file, bytes) && fsync(file) == 0;
  // close may overwrite errno, so an earlier error is put back below. If only close fails, its own
  // error stands.
  const int error = errno;
  if (close(file) != 0 || !written) {
    if (!written) errno = error;
    return false;
  }
  return true;
}

/// Without this a power cut may undo a rename that has returned.
void SyncFolder(const fs::path& file) {
  // A bare file name has no parent path and lies in the current folder.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure is ignored here, as the rename itself has already happened.
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

bool Fail(const fs::path& path, std::error_code* failure) {
  // Taken first, because logging may change errno.
  const int error = errno;
  Log::Error("Cannot write ", path.string(), ": ", std::strerror(error));
  if (failure) *failure = std::error_code(error, std::generic_category());
  return false;
}

bool Succeed(std::error_code* failure) {
  if (failure) failure->clear();
  return true;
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
  // The limit is checked before any memory is taken for the file.
  if (error || size > maxBytes) return {};
  std::string bytes(size, '\0');
  // A file that has shrunk since it was measured reads short and yields nothing.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
  return bytes;
}

bool Files::Replace(const fs::path& path, std::string_view bytes, std::error_code* failure) {
  const fs::path temporary = WithSuffix(path, ".tmp");
  if (!WriteDurably(temporary, bytes)) {
    // Reported before the clean-up, which may change errno.
    Fail(temporary, failure);
    Delete(temporary);
    return false;
  }
  if (Move(temporary, path, failure)) return true;
  Delete(temporary);
  return false;
}

bool Files::Move(const fs::path& from, const fs::path& to, std::error_code* failure) {
  // rename puts the new file in place of an existing target in one step.
  if (std::rename(from.c_str(), to.c_str()) != 0) return Fail(to, failure);
  SyncFolder(to);
  return Succeed(failure);
}

void Files::Delete(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void Files::SetAside(const fs::path& path) {
  fs::path kept = WithSuffix(path, ".bad");
  // With ".bad" and ".bad2" present this ends at ".bad3". With all nine present it stops at
  // ".bad9", which the rename replaces.
  for (int copy = 2; copy <= kMostSetAside && Exists(kept); ++copy) kept = WithSuffix(path, Concat(".bad", copy));
  if (std::rename(path.c_str(), kept.c_str()) == 0) {
    SyncFolder(kept);
    Log::Warning(path.string(), " cannot be read; it is kept as ", kept.filename().string());
  } else {
    Log::Error(path.string(), " can be neither read nor kept aside: ", std::strerror(errno));
  }
}

}  // namespace cs
