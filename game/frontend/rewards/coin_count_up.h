#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"

namespace cs {

std::string YouGotCoins(int coins);
/// Counts a doubled prize up from nothing, in its message and on its button, to a ticking sound.
void CountUpCoins(int coins, UiText& message, UiText& buttonNumber, const Ref<AudioSource>& ticking);

}  // namespace cs
