#pragma once

#include <string>

namespace cs {

struct Outcome {
  int status = -1;
  std::string output, log;  // standard output and standard error
};

/// Runs a shell command, which finds the built programs by their bare names.
Outcome RunCommand(const std::string& command, const std::string& input = {});

}  // namespace cs
