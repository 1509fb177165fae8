/*
 * Runs two three-second tweens side by side, one for each text, and stops the looping tick when
 * the first is done.
 */
#include "game/frontend/rewards/coin_count_up.h"

#include "engine/animation/tween.h"
#include "engine/math/format.h"

namespace cs {

std::string YouGotCoins(int coins) { return Concat("YOU GOT<color=#2AFF00> ", coins, " </color>COINS"); }

void CountUpCoins(int coins, UiText& message, UiText& buttonNumber, const Ref<AudioSource>& ticking) {
  constexpr float kSeconds = 3;
  ticking->loop = true;
  ticking->Play();
  // Both texts are held by reference and must outlive the tweens.
  TweenCount(message, 0, coins, kSeconds, [&message](int value) { message.text = YouGotCoins(value); },
             {.onDone = [ticking] { ticking->Stop(); }});
  TweenCount(buttonNumber, 0, coins, kSeconds, [&buttonNumber](int value) { buttonNumber.text = ToText(value); });
}

}  // namespace cs
