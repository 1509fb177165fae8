#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

/// The table of promoted games, whose pictures and links are fetched once in a run. An empty address is not asked.
class cpManager : public Component {
 public:
  struct Links {
    std::string name{};
    std::string TextUrl{};  // answers with the link
    std::string ImageUrl{};
    std::string Link{};
    TexturePtr CpTexture{};
  };

  static inline Ref<cpManager> instance;

  std::vector<Links> _links;
  bool isAdBackendCall = false;
  std::string AdsStatusLink, bannerAdLink;

  std::string getAdsStatus, getBannerStatus;
  float AdsVersionID = 0, versionID = 0;

  void OnCreate() override;
  void OnFirstFrame() override;

  // A failed request leaves the entry as it is.
  Routine FetchPicture(int entry);
  Routine FetchLink(int entry);

 private:
  Routine GetTexture();
  Routine GetText();
  Routine checkAdsStatus();
  Routine checkBannerAds();
};

}  // namespace cs
