#pragma once

namespace cs {

/// The briefing and the win dialog speak of drift points; for an older kind they tell its goal and star rule.
void RewordDialogsForKinds();

}  // namespace cs
