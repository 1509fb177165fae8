#pragma once

#include <istream>
#include <ostream>

namespace cs {

class Driver;

/// Carries out commands, one a line, and answers each with a line of JSON. True when none of them failed.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace cs
