/*
 * Keeps one table of promoted games alive across scenes and fills it from the network. On the
 * first frame the pictures and the link texts load in two parallel routines, and the status
 * requests join them if isAdBackendCall is set. Results are written straight into the members,
 * where other components look them up.
 */
#include "game/frontend/promotion/cp_manager.h"

#include "engine/math/text.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "game/frontend/promotion/pictures.h"

namespace cs {
namespace {

constexpr std::size_t kMaxTextBytes = 4 << 10;

// The address is taken by value because the routine outlives the call. The target must stay valid
// until the request ends, so _links must not be resized meanwhile.
Routine FetchText(std::string url, std::string* text) {
  const HttpRequest request(url, kMaxTextBytes);
  co_await request.UntilDone();
  if (!request.Error().empty()) co_return;
  *text = Trimmed(request.Body());
  Log::Info(Log::Escaped(*text));
}

}  // namespace

void cpManager::OnCreate() {
  // A second copy removes itself before it can replace the instance or be kept across scenes.
  if (instance) return Object().Destroy();
  instance = this;
  Object().KeepAcrossScenes();
}

void cpManager::OnFirstFrame() {
  if (instance != this) return;
  Start(GetTexture());
  Start(GetText());
  if (!isAdBackendCall) return;
  Start(checkAdsStatus());
  Start(checkBannerAds());
  versionID = ParseFloat(*Application::version).value_or(versionID);
}

Routine cpManager::FetchPicture(int entry) {
  const HttpRequest request(_links[entry].ImageUrl, kMaxPictureBytes);
  co_await request.UntilDone();
  // A body that doesn't decode leaves the former picture in place.
  if (const TexturePtr picture = DecodePicture(request.Body())) _links[entry].CpTexture = picture;
}

Routine cpManager::FetchLink(int entry) { return FetchText(_links[entry].TextUrl, &_links[entry].Link); }

Routine cpManager::GetTexture() {
  // Waits for one picture before asking for the next, so this loop has a single request open at a
  // time.
  for (int entry = 0; entry < int(_links.size()); ++entry) co_await FetchPicture(entry);
}

Routine cpManager::GetText() {
  for (int entry = 0; entry < int(_links.size()); ++entry) co_await FetchLink(entry);
}

Routine cpManager::checkAdsStatus() {
  co_await FetchText(AdsStatusLink, &getAdsStatus);
  // Must follow the wait, since getAdsStatus is filled by it. Text that is not a number keeps the
  // former version.
  AdsVersionID = ParseFloat(getAdsStatus).value_or(AdsVersionID);
}

Routine cpManager::checkBannerAds() { return FetchText(bannerAdLink, &getBannerStatus); }

}  // namespace cs
