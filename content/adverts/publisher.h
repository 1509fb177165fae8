#pragma once

#include <string>
#include <vector>

#include "game/frontend/promotion/cp_manager.h"

namespace cs {

/// Whatever a publisher fills in. With an empty address no request is made.
struct Publisher {
  static constexpr auto kPath = "Publisher";  // among the resources

  std::string applicationId = "org.countersteer.game";
  std::string version = "1.0";
  std::string homePage, socialPage, storePage;
  std::string gamePagePrefix;  // an application's id completes the address of its store page

  std::string makerCredit = "Design, code and cars";
  std::string contactCredit;
  std::string musicCredit = "Composed in code and synthesised as you play";
  std::string assetCredit = "Fonts: Roboto, Material Icons (Apache 2.0); Bebas Neue, DSEG (OFL 1.1)";

  std::string advertPluginClass = "org.countersteer.adverts.AdvertPlugin";
  std::string bannerUnit, interstitialUnit, testDevice;

  std::string catalogueServer;  // such as "https://example.org"
  std::vector<cpManager::Links> promotedGames;
  std::string advertStatusAddress, bannerStatusAddress;

  static Publisher& Get();
};

}  // namespace cs
