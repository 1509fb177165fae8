/*
 * Makes a uniquely named folder and deletes it with all its contents on destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>

namespace cs {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "countersteer-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Errors are dropped, as destructors must not throw.
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace cs
