/*
 * Drives the Android plugin through a Java bridge object and decides on which visits an
 * interstitial interrupts the player. Commands go through Send, which traces them and drops them
 * when there is no bridge. The three public pacing methods differ only in their counter and their
 * test for a due visit; Pace does the rest.
 */
#include "game/frontend/adverts/admob_controller.h"

#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/core/config.h"

namespace cs {
namespace {

constexpr float kReloadDelay = 1;
constexpr int kRefuelPeriod = 2;

void Trace(const auto&... pieces) {
  if (Config::DEBUG) Log::Info(pieces...);
}

}  // namespace

Ref<AdmobController> AdmobController::Find() { return FindOn<AdmobController>(kObjectName); }

void AdmobController::OnCreate() {
  Trace("initAdmob : ", NameID);
  if (Platform::IsAndroid()) jo = JavaBridge::Create(pluginClass);
  if (!jo) return;
  jo->Call("initBanner", {NameID, TestDevice, BannerID});
  jo->Call("initInterstitial", {InterstitialID});
}

void AdmobController::reloadAd() { Send("reloadAd", "reloadAdmob"); }
void AdmobController::killAd() { Send("killAd", "killAd"); }
void AdmobController::showAd() { Send("showAd", "showAdmob"); }
void AdmobController::pauseAd() { Send("pauseAd", "pauseAdmob"); }
void AdmobController::resumeAd() { Send("resumeAd", "resumeAdmob"); }
void AdmobController::loadInterstitial() { Send("loadInterstitial", "loadInterstitial"); }

void AdmobController::hideAd() {
  Send("hideAd", "hideAdmob");
  if (jo) reloadAd();
}

bool AdmobController::isInterstitielLoaded() {
  // Without a plugin this reports loaded, so Pace still counts due visits there instead of waiting
  // for a load that cannot come.
  const bool loaded = !jo || jo->Call<bool>("isInterstitialLoaded");
  Trace("isInterstitielLoaded - ", loaded);
  return loaded;
}

bool AdmobController::isAdMini() {
  const bool shown = jo && jo->Call<bool>("isAdMini");
  Trace("isAdMini - ", shown);
  return shown;
}

void AdmobController::showInterstitial() {
  // Raised before the plugin is called, so it already stands when the advert takes over.
  Config::PauseBecauseInterstitial = true;
  Send("showInterstitial", "showInterstitial");
  if (jo) After(kReloadDelay, &AdmobController::ReloadIntAdmob);
}

bool AdmobController::PaceMenuInterstitial(bool force) {
  // With a PubHz of 3, menu counts 1, 4 and 7 are due, while mission counts 0, 3 and 6 are. PubHz
  // must not be 0.
  return Pace(Config::nbMissionMenu, force || Config::nbMissionMenu % Config::PubHz == 1);
}

bool AdmobController::PaceMissionInterstitial() {
  return Pace(Config::nbMissionJouer, Config::nbMissionJouer % Config::PubHz == 0);
}

bool AdmobController::PaceRefuelInterstitial() {
  return Pace(Config::nbMissionRefuel, Config::nbMissionRefuel % kRefuelPeriod == 0);
}

bool AdmobController::Pace(int& visits, bool isDue) {
  const bool loaded = isInterstitielLoaded();
  if (!loaded) loadInterstitial();
  // A visit that was due but had nothing to show does not count, so the next one tries again.
  if (isDue && !loaded) return false;
  // The caller worked out isDue from the count before this step: a refuel count of 2 shows an
  // interstitial and becomes 3, which is not due.
  ++visits;
  if (isDue) showInterstitial();
  return isDue;
}

void AdmobController::Send(std::string_view method, std::string_view debugLine) {
  Trace(debugLine);
  if (jo) jo->Call(method);
}

}  // namespace cs
