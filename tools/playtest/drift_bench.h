#pragma once

namespace cs {

/// Drives every player car into a handbrake drift on the proving ground and prints how it holds and answers; the exit
/// status.
int RunDrift();

}  // namespace cs
