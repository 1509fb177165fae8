/*
 * Runs a shell command in a fresh scratch folder, with the test binary's own folder first on the
 * path, and collects its exit status and output.
 */
#include "tests/play/program.h"

#include <sys/wait.h>

#include "engine/math/format.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace cs {

Outcome RunCommand(const std::string& command, const std::string& input) {
  const TemporaryFolder folder;
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  setenv("PROGRAMS", programs.c_str(), 1);
  setenv("SCRATCH", folder.Path().c_str(), 1);
  Files::Replace(folder.Path() / "input", input);

  // The parentheses make the redirections cover the whole command, even one joined by `&&`. They
  // come after the `cd`, so the three files lie in the scratch folder.
  const int status =
      std::system(Concat(R"(cd "$SCRATCH" && PATH="$PROGRAMS:$PATH" && ()", command, ") <input >output 2>log").c_str());
  // Anything but a normal exit of the shell becomes -1. The files are read before `folder` goes
  // out of scope.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.Path() / "output").value_or(""),
          Files::Read(folder.Path() / "log").value_or("")};
}

}  // namespace cs
