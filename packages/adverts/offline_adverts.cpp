/*
 * Plays a rewarded advert as a card that stays up for a set time, then pays the reward.
 */
#include "packages/adverts/offline_adverts.h"

namespace cs {

void OfflineAdverts::ShowRewarded(std::function<void()> reward) {
  if (!m_cardIsUp) Start(PlayCard(std::move(reward)));
}

Routine OfflineAdverts::PlayCard(std::function<void()> reward) {
  Ref<SceneObject> card;
  if (rewardCard) card = Instantiate(rewardCard);
  m_cardIsUp = true;
  co_await WaitUnscaled(cardSeconds);
  // Cleared before the reward runs, so that the reward may itself start another card.
  m_cardIsUp = false;
  if (card) card->Destroy();
  reward();
}

}  // namespace cs
