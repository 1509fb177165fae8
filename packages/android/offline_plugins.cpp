/*
 * Answers calls to two Android plugins by method name. Queries return a value, commands change
 * state or log and return an empty value, and an unknown name throws, so a misspelt call doesn't
 * pass unnoticed.
 */
#include "packages/android/offline_plugins.h"

#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace cs {

JavaValue OfflineAdvertPlugin::Invoke(std::string_view method, const JavaArguments&) {
  constexpr std::array kWithoutEffect{"initBanner", "initInterstitial", "reloadAd", "pauseAd", "resumeAd"};

  if (method == "isAdMini") return m_bannerShown;
  if (method == "isInterstitialLoaded") return m_interstitialLoaded;
  if (method == "showAd") {
    m_bannerShown = true;
  } else if (method == "hideAd" || method == "killAd") {
    m_bannerShown = false;
  } else if (method == "loadInterstitial") {
    m_interstitialLoaded = true;
  } else if (method == "showInterstitial") {
    // Showing uses the interstitial up: isInterstitialLoaded is false again until the next
    // loadInterstitial.
    m_interstitialLoaded = false;
  } else if (std::ranges::count(kWithoutEffect, method) == 0) {
    throw std::runtime_error(Concat("the advertising plugin has no method ", method));
  }
  return {};
}

JavaValue OfflinePackageLister::Invoke(std::string_view method, const JavaArguments& arguments) {
  // The activity comes first.
  const auto text = [&] { return std::get<std::string>(arguments.at(1)); };

  if (method == "GetPackageList") return ListStartingWith(text());
  if (method == "GetDensity") return RoundToInt(Screen::Dpi());
  if (method == "DisplayToast") {
    Log::Info("Toast: ", text());
  } else if (method != "ForceEndToast") {
    throw std::runtime_error(Concat("the package lister has no method ", method));
  }
  return {};
}

std::string OfflinePackageLister::ListStartingWith(const std::string& prefix) const {
  std::string list;
  for (const std::string& name : m_installed) {
    // The last name gets a comma too: "a.b" and "a.c" give "a.b,a.c,". An empty prefix lists every
    // name.
    if (name.starts_with(prefix)) list += name + ",";
  }
  return list;
}

}  // namespace cs
