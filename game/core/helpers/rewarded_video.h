#pragma once

#include "engine/platform/log.h"
#include "packages/adverts/advert_handler.h"

namespace cs {

/// Asks for a rewarded video on a button's behalf; every such offer is noted in the log.
template <class Receiver, class Reward>
void OfferRewardedVideo(Receiver& receiver, Reward reward) {
  Adverts::ShowRewarded(receiver, reward);
  Log::Info("AdsShowingHere");
}

}  // namespace cs
