#pragma once

namespace cs {

/// Drives every player car into a handbrake drift on the proving ground and prints how it holds and answers.
void PrintDriftTable();

}  // namespace cs
