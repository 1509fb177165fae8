#pragma once

namespace cs {

/// The pieces of the drift-track missions: one for each spot of the island, and one for each of the mountain map.
void RegisterTrackPieces();

}  // namespace cs
