/*
 * Decides which advert of a slot has its turn, and fetches the pictures of those coming up. A slot
 * remembers the position shown last; turns are counted on from there, past adverts that are
 * inactive, for this app itself, repeated or already installed. IncSlotChar records the advert
 * whose turn it is and starts LoadImages, which walks the next offsets and takes missing pictures
 * from the file cache or the network. A picture that decodes goes into advertTextures, and its
 * advert keeps the index.
 */
#include <set>

#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "game/frontend/promotion/pictures.h"
#include "game/frontend/promotion/server_document.h"
#include "game/frontend/promotion/vembo_manager.h"

namespace cs {
namespace {

constexpr int kPreloadedSlot = 1;

bool IsUsable(const AdData& advert) { return advert.isActive && !advert.isSelf; }

bool NeedsImage(const AdData& advert) {
  // A loaded picture counts as outdated once the server's time passes the one it was loaded for:
  // 100 against 120 loads again.
  return IsUsable(advert) && !(advert.isTextureReady && advert.lastUpdated >= advert.newUpdateTime);
}

/// The position that lies `steps` beyond the advert after the one shown last.
int PositionAhead(const AdSlotData& slot, std::int64_t steps) {
  // Wraps around: with 4 adverts and lastSlotId 2, 0 steps give position 3 and 1 step gives 0. The
  // slot must not be empty, or the remainder would divide by zero.
  return int(std::abs(steps + slot.lastSlotId + 1) % std::ssize(slot.advert));
}

/// How many adverts are passed over on the way to the one `offset` turns ahead. Installed apps get a turn only when
/// there is nothing else.
int CountSkipped(const AdSlotData& slot, int offset) {
  const int count = int(slot.advert.size());
  std::set<std::string_view> accepted;
  int skipped = 0;
  // Each pass accepts a package or skips an advert, and the sum of both is the next step to look
  // at. With adverts a, b and c, c shown last and a installed, offset 0 skips a, accepts b and
  // returns 1. The cap ends the search when there are fewer packages than turns.
  while (std::ssize(accepted) <= offset && skipped < 2 * count) {
    const AdData& advert = slot.advert[PositionAhead(slot, std::ssize(accepted) + skipped)];
    // Installed apps become acceptable once more than `count` adverts were skipped; with three
    // adverts, after the fourth skip.
    const bool isWanted = IsUsable(advert) && !(advert.isInstalled && skipped <= count);
    if (!isWanted || !accepted.insert(advert.packageName).second) ++skipped;
  }
  return skipped;
}

/// The name comes from the server, so only a plain one may become a path.
std::optional<std::filesystem::path> CachePathOf(const AdData& advert) {
  constexpr std::size_t kLongestName = 200;
  const auto isPlain = [](unsigned char letter) {
    return (letter < 128 && std::isalnum(letter)) || letter == '.' || letter == '-' || letter == '_';
  };
  // Without a path the picture is still kept in memory; only its file is left out.
  if (advert.fileName.size() > kLongestName || !std::ranges::all_of(advert.fileName, isPlain)) return {};
  return Files::DataPath("Vembo_" + advert.fileName);
}

}  // namespace

void Vembo_Manager::RandomizeAdSlots(int jsonFileId, Catalogue* customData) {
  // Counts slot numbers up from 1 and ends at the first one not found.
  for (int number = 1; AdSlotData* slot = GetAdSlotData(jsonFileId, number, customData); ++number) {
    // PlaceAdvert gives each slot it makes an advert, so the upper bound is at least 0 there.
    slot->lastSlotId = Random::Shared().Int(0, int(slot->advert.size()) - 1);
  }
}

void Vembo_Manager::IncSlotChar(int jsonFileId, int wantedSlotInt, Catalogue* customData) {
  if (std::ranges::count(blacklistedSlots, wantedSlotInt) > 0) return;
  const char16_t letter = customData ? 0 : GetSlotChar(jsonFileId, wantedSlotInt, 0);
  if (letter != 0) {
    // Turns the letter back into a position: with the default offset, 'c' becomes 2.
    GetAdSlotData(jsonFileId, wantedSlotInt)->lastSlotId = letter - slotIdDecimalOffset;
    Trace("Last char was ", char(letter));
  }
  // Comes after the step above, so offset 0 in LoadImages already means the advert after the one
  // just recorded.
  Start(LoadImages(jsonFileId, wantedSlotInt));
}

char16_t Vembo_Manager::GetSlotChar(int jsonFileId, int wantedSlotInt, int offset, Catalogue* customData) {
  const AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt, customData);
  if (!slot || slot->advert.empty()) return 0;
  // Skips are counted in the live catalogue only; a custom one is walked position by position. The
  // sum is widened first, so a large offset cannot overflow it.
  const int position = PositionAhead(*slot, std::int64_t(offset) + (customData ? 0 : CountSkipped(*slot, offset)));
  Trace("WantedSlotCharId: ", position);
  const bool ranOut =
      !customData && GetUniqueUsableAdCount(jsonFileId, wantedSlotInt) < offset && position + 1 < offset;
  // Position 1 becomes 'b' by default, which relies on adverts lying in the order of their letters
  // from 'a' on.
  return ranOut ? 0 : char16_t(position + slotIdDecimalOffset);
}

int Vembo_Manager::GetUniqueUsableAdCount(int jsonFileId, int wantedSlotInt) {
  const AdSlotData* slot = SlotAt(jsonFileId, wantedSlotInt - 1);
  if (!slot) return 0;
  std::set<std::string_view> packages;
  for (const AdData& advert : slot->advert) {
    // Two adverts for one package count once, and installed apps count too.
    if (IsUsable(advert)) packages.insert(advert.packageName);
  }
  return int(packages.size());
}

Routine Vembo_Manager::LoadImages(int jsonFileId, int wantedSlotInt) {
  co_await NextFrame();
  // The preloaded slot looks at 4 turns by default, the others only at the next one.
  const int wanted = wantedSlotInt == kPreloadedSlot ? maxAdsToPreload + 1 : 1;
  for (int offset = 0; offset < wanted; ++offset) {
    // Looked up anew in each round, because the catalogue may have been replaced during a wait.
    const AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt);
    if (!slot || offset >= int(slot->advert.size())) break;
    const char16_t letter = GetSlotChar(jsonFileId, wantedSlotInt, offset);
    Trace("char was ", char(letter));
    Trace("i was ", offset);
    AdData* advert = GetAdDataByChar(jsonFileId, wantedSlotInt, letter);
    if (!advert || advert->isDownloading) continue;

    if (NeedsImage(*advert)) {
      Trace("(char: ", char(letter), ") Load tex for ", advert->adUrl);
      advert->lastUpdated = advert->newUpdateTime;
      if (advert->isTextureFileCached) {
        if (!ReadCachedImage(*advert)) co_return;
      } else {
        // Keeps a second run from requesting the same picture while this one waits.
        advert->isDownloading = true;
        const HttpRequest request(advert->imgUrl, kMaxPictureBytes, timeoutSeconds);
        co_await request.UntilDone();
        // A new catalogue may have arrived meanwhile.
        advert = GetAdDataByChar(jsonFileId, wantedSlotInt, letter);
        if (!advert || !KeepFetchedImage(*advert, request)) co_return;
      }
    }
    OnVemboImageDownloaded->Raise();
    co_await NextFrame();
  }
}

bool Vembo_Manager::ReadCachedImage(AdData& advert) {
  const auto path = CachePathOf(advert);
  const auto bytes = path ? Files::Read(*path, kMaxPictureBytes) : std::nullopt;
  if (bytes && KeepImage(advert, *bytes)) return true;
  // Sends a later run that still needs the picture to the network instead of to the same file.
  advert.isTextureFileCached = false;
  SaveVemboData(false);
  return false;
}

bool Vembo_Manager::KeepFetchedImage(AdData& advert, const HttpRequest& request) {
  // Cleared before any return, or LoadImages would pass this advert over after a failure.
  advert.isDownloading = false;
  if (IsServerErrorPage(request.Body()) || !KeepImage(advert, request.Body())) return false;
  const auto path = CachePathOf(advert);
  // Written only once the bytes have decoded, so a broken picture does not reach the file cache.
  advert.isTextureFileCached = path && Files::Replace(*path, request.Body());
  SaveVemboData(false);
  return true;
}

bool Vembo_Manager::KeepImage(AdData& advert, std::string_view bytes) {
  const TexturePtr picture = DecodePicture(bytes);
  if (!picture) return false;
  // Taken before the push_back, so it is the new element's index. Older textures stay in the list,
  // as removing one would shift the indexes that other adverts hold.
  advert.adTextureId = int(advertTextures.size());
  advert.isTextureReady = true;
  advertTextures.push_back(picture);
  return true;
}

}  // namespace cs
