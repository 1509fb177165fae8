#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/storage/temporary_folder.h"

namespace cs {

/// Stands in for a kill at each change that the game makes to a folder. Whatever the game writes becomes visible
/// only by a rename, so a copy of the folder taken before each rename into it is what a kill at that moment, or at
/// any moment since the rename before, would leave on disk. Watches until stopped or gone; one at a time.
class KillPoints {
 public:
  explicit KillPoints(std::filesystem::path folder);
  ~KillPoints();
  KillPoints(const KillPoints&) = delete;
  KillPoints& operator=(const KillPoints&) = delete;

  /// The folder as each kill would have left it, oldest first.
  const std::vector<std::filesystem::path>& Copies() const { return m_copies; }
  void Stop();
  /// Called for every rename in the process.
  void BeforeRename(const std::filesystem::path& to);

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<TemporaryFolder> m_kept = std::make_unique<TemporaryFolder>();
  std::vector<std::filesystem::path> m_copies;
};

}  // namespace cs
