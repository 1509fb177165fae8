#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace cs {

enum class SmallBanner { First, Second };
enum class BannerPosition { BottomLeft, BottomRight, TopLeft, TopRight };

/// An advertising network, as the game sees it. A scene holds at most one.
class AdvertHandler : public Component {
 public:
  virtual void ShowSmallBanner(SmallBanner banner) = 0;
  virtual void HideSmallBanner(SmallBanner banner) = 0;
  virtual void ShowMediumBanner(BannerPosition position) = 0;
  virtual void HideMediumBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  /// Calls `reward` once, if the player earns it.
  virtual void ShowRewarded(std::function<void()> reward) = 0;
};

/// Calls on the scene's handler. Each is skipped when there is none.
namespace Adverts {

void ShowSmallBanner(SmallBanner banner = SmallBanner::First);
void HideSmallBanner(SmallBanner banner = SmallBanner::First);
void ShowMediumBanner(BannerPosition position = BannerPosition::BottomLeft);
void HideMediumBanner();
void LoadInterstitial();
void ShowInterstitial();

/// The reward is dropped if `receiver` has gone by the time it is earned.
void ShowRewarded(Component& receiver, std::function<void()> reward);
template <class Receiver>
void ShowRewarded(Receiver& receiver, void (Receiver::*reward)()) {
  ShowRewarded(receiver, [&receiver, reward] { (receiver.*reward)(); });
}

}  // namespace Adverts
}  // namespace cs
