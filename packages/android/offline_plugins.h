#pragma once

#include "packages/android/java_bridge.h"

namespace cs {

/// Answers the advertising plugin's calls without showing anything. An interstitial loads at once.
class OfflineAdvertPlugin : public JavaObject {
 public:
  JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

 private:
  bool m_bannerShown = false;
  bool m_interstitialLoaded = false;
};

/// Answers the package-listing plugin's static calls from a given list; toasts go to the log.
class OfflinePackageLister : public JavaObject {
 public:
  explicit OfflinePackageLister(std::vector<std::string> installed = {}) : m_installed(std::move(installed)) {}

  JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

 private:
  std::string ListStartingWith(const std::string& prefix) const;

  std::vector<std::string> m_installed;
};

}  // namespace cs
