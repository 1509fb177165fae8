#pragma once

#include "engine/scene/component.h"
#include "packages/android/java_bridge.h"

namespace cs {

/// The Android advertising plugin: one banner and paced interstitials. Elsewhere its calls are skipped.
class AdmobController : public Component {
 public:
  static constexpr auto kObjectName = "Admob";

  std::string pluginClass;
  std::string NameID = "BRELLMAVONgp";
  std::string BannerID, InterstitialID, TestDevice;

  /// Empty in a scene without adverts.
  static Ref<AdmobController> Find();

  void OnCreate() override;

  void reloadAd();
  void killAd();
  void showAd();
  void hideAd();
  void pauseAd();
  void resumeAd();
  bool isInterstitielLoaded();
  bool isAdMini();
  void showInterstitial();
  void loadInterstitial();
  void ReloadIntAdmob() { loadInterstitial(); }

  // Each place shows an interstitial on some visits and preloads one on the others. True when one was shown.
  bool PaceMenuInterstitial(bool force = false);
  bool PaceMissionInterstitial();
  bool PaceRefuelInterstitial();

 private:
  bool Pace(int& visits, bool isDue);
  void Send(std::string_view method, std::string_view debugLine);

  JavaObjectPtr jo;
};

}  // namespace cs
