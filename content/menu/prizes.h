#pragma once

#include "content/ui/kit.h"
#include "engine/audio/audio.h"

namespace cs {

/// A heap of 1 to 6 coins.
Sprite CoinHeap(int coins);

/// The pop-up that tells of won coins and offers a video for more.
struct PrizeCard {
  UiImage& picture;
  UiText& message;
  UiText& number;  // on the video button
  ui::ButtonParts close, video;
  AudioSource& ticking;
};
/// The video button, worded by `offer`, serves once each time that `panel` is shown.
PrizeCard BuildPrizeCard(SceneObject& panel, std::string title, std::string offer);

}  // namespace cs
