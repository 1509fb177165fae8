#include "tests/support/kill_points.h"

#include <fcntl.h>
#include <stdio.h>

#include "engine/math/format.h"

namespace cs {
namespace {

KillPoints* watching = nullptr;

}  // namespace

KillPoints::KillPoints(std::filesystem::path folder) : m_folder(std::move(folder)) { watching = this; }

KillPoints::~KillPoints() { Stop(); }

void KillPoints::Stop() {
  if (watching == this) watching = nullptr;
}

void KillPoints::BeforeRename(const std::filesystem::path& to) {
  if (std::filesystem::absolute(to).parent_path() != std::filesystem::absolute(m_folder)) return;
  const std::filesystem::path copy = m_kept->Path() / Concat("kill", m_copies.size() + 1);
  std::filesystem::copy(m_folder, copy, std::filesystem::copy_options::recursive);
  m_copies.push_back(copy);
}

}  // namespace cs

// Every rename of the process comes through here; the game's code is the same as in a release.
extern "C" int rename(const char* from, const char* to) {
  if (cs::watching) cs::watching->BeforeRename(to);
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
