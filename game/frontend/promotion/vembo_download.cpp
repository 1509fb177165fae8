/*
 * Fetches the documents in jsonUrls one after another and builds a fresh catalogue beside the one
 * in use. DownloadVemboData owns the Update that the steps fill in: DownloadDocument requests and
 * reads a document, StoreEntry turns an entry into an advert, and PlaceAdvert makes room for it.
 * The old catalogue stays in place meanwhile, because rotation positions and picture state are
 * carried over from it. It is replaced only once the documents have all succeeded; a failure text
 * ends the loop and drops the work.
 */
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "game/frontend/promotion/server_document.h"
#include "game/frontend/promotion/vembo_manager.h"

namespace cs {
namespace {

constexpr std::size_t kMaxDocumentBytes = 128 << 10;

/// The document's entries, or none and the reason.
std::vector<JsonSlotData> EntriesOf(const HttpRequest& request, std::string& failure) {
  const auto fail = [&](std::string reason) {
    failure = std::move(reason);
    return std::vector<JsonSlotData>();
  };
  if (!request.Error().empty()) return fail("JSON download error! " + request.Error());
  // Tested before parsing, so that an error page gets its own message rather than one about
  // invalid JSON.
  if (IsServerErrorPage(request.Body())) return fail("JSON download error! Serverside system error!");
  if (request.Body().empty()) return fail("JSON download error! Empty JSON!");
  try {
    std::optional<JsonFileData> document = JsonFileData::Parse(request.Body());
    if (!document) return fail("Temp advert data was null!");
    if (document->slots.empty()) return fail("Temp advert data has no slots!");
    return std::move(document->slots);
  } catch (const BadJson& error) {
    return fail(Concat("JSON data invalid!", error.what()));
  }
}

// Lets an advert whose update time has not moved on keep its texture and cached file. The texture
// index stays valid because advertTextures is not reset when the catalogue is replaced.
void InheritImage(AdData& advert, const AdData& former) {
  advert.adTextureId = former.adTextureId;
  advert.isTextureReady = former.isTextureReady;
  advert.lastUpdated = former.lastUpdated;
  advert.isTextureFileCached = former.isTextureFileCached;
  advert.isDownloading = former.isDownloading;
}

}  // namespace

Routine Vembo_Manager::DownloadVemboData(bool cachedDataLoaded) {
  Trace("Vembo downloading data..");
  Update update;
  m_downloading = true;
  for (int fileId = 0; fileId < int(jsonUrls.size()) && update.failure.empty(); ++fileId) {
    // One flag for each document, in step with fileId. With a cache it starts false, and
    // StoreEntry raises it for an advert that is new or newer.
    update.needsImages.push_back(!cachedDataLoaded);
    // The pointer stays good while the other routine runs, as `update` lives in this one's frame.
    co_await DownloadDocument(fileId, &update);
  }
  m_downloading = false;
  if (!update.failure.empty()) {
    Trace(update.failure);
    co_return;
  }

  // From here to the end nothing waits, so no frame sees a half-replaced catalogue. Pointers into
  // the old one end here, which is why LoadImages looks its advert up again after a request.
  advertData = std::move(update.catalogue);
  for (int fileId = 0; fileId < int(advertData.size()); ++fileId) {
    if (update.needsImages[fileId]) RefreshActiveAdSlots(fileId);
  }
  SaveVemboData(false);
  Trace("Vembo Done");
}

std::string Vembo_Manager::AddressOf(const std::string& url) const {
  if (!url.starts_with('/')) return url;
  return serverAddress.empty() ? "" : serverAddress + url;
}

Routine Vembo_Manager::DownloadDocument(int fileId, Update* update) {
  const HttpRequest request(AddressOf(jsonUrls[fileId]), kMaxDocumentBytes, timeoutSeconds);
  co_await request.UntilDone();
  const std::vector<JsonSlotData> entries = EntriesOf(request, update->failure);

  // PlaceAdvert indexes the catalogue by fileId, so this document's place must exist before its
  // first entry is stored.
  update->catalogue.emplace_back();
  update->needsRandomising = false;
  for (const JsonSlotData& entry : entries) {
    // Waiting a frame after a stored entry spreads a long document over many frames.
    if (StoreEntry(entry, fileId, *update)) co_await NextFrame();
    if (!update->failure.empty()) co_return;
  }
  if (update->needsRandomising) RandomizeAdSlots(fileId, &update->catalogue);
}

bool Vembo_Manager::StoreEntry(const JsonSlotData& entry, int fileId, Update& update) {
  const auto lacks = [this](const std::optional<std::string>& value, std::string_view name) {
    if (!value) Trace("Missing slot parameter! ", name);
    return !value;
  };

  if (lacks(entry.slotid, "slotid")) return false;
  const std::optional<int> number = SlotNumberOf(*entry.slotid);
  const std::optional<char16_t> letter = SlotLetterOf(*entry.slotid);
  // An id that cannot be read fails the whole update, whereas a missing field only ends the work
  // on its entry. "12" has a number but no letter, so its message says "char".
  if (!number || !letter) {
    update.failure = Concat("Failed to parse slot ", number ? "char" : "int", " from '", *entry.slotid, "'");
    return false;
  }

  // The advert has its place before the remaining fields are checked, so a missing link does not
  // shift the positions of later adverts.
  AdData& advert = PlaceAdvert(fileId, *number, *letter, update);
  if (lacks(entry.adurl, "adurl")) return false;
  advert.packageName = PackageNameOf(*entry.adurl);
  if (lacks(entry.imgurl, "imgurl")) return false;
  advert.fileName = *entry.slotid + ImageExtensionOf(*entry.imgurl);
  advert.isSelf = advert.packageName.find(bundleId) != std::string::npos;
  advert.isActive = entry.active;
  advert.isInstalled = IsPackageInstalled(advert.packageName);
  advert.imgUrl = *entry.imgurl;
  advert.adUrl = *entry.adurl;

  const AdData* former = FormerAdvert(fileId, *number, *letter, update);
  // A former time of 100 against an entry's 100 keeps the picture; against 101 the picture is
  // wanted anew. A former time of 0 never counts as current.
  if (former && former->newUpdateTime != 0 && former->newUpdateTime >= entry.updatetime) {
    InheritImage(advert, *former);
  } else {
    update.needsImages[fileId] = true;
  }
  advert.newUpdateTime = entry.updatetime;
  return true;
}

// A repeated id finds the advert made earlier, and StoreEntry then overwrites its fields. The
// returned reference holds only until the next entry is placed, since a push_back may move the
// elements.
AdData& Vembo_Manager::PlaceAdvert(int fileId, int slotNumber, char16_t letter, Update& update) {
  Catalogue* fresh = &update.catalogue;
  if (!DoesSlotIntExist(fileId, slotNumber, fresh)) update.catalogue[fileId].slotInts.push_back({slotNumber});
  AdSlotData& slot = *GetAdSlotData(fileId, slotNumber, fresh);
  if (!DoesSlotCharExist(fileId, slotNumber, letter, fresh)) slot.advert.push_back({letter});

  if (const AdSlotData* former = SlotAt(fileId, GetSlotIndex(fileId, slotNumber, fresh))) {
    slot.lastSlotId = former->lastSlotId;
  } else {
    // A single slot without a counterpart in the old catalogue is enough to have the document's
    // starting positions drawn at random.
    update.needsRandomising = true;
  }
  return *GetAdDataByChar(fileId, slotNumber, letter, fresh);
}

const AdSlotData* Vembo_Manager::SlotAt(int fileId, int position) const {
  // The cast turns a negative index, such as the -1 of a failed look-up, into a huge one, so one
  // comparison covers both ends.
  if (std::size_t(fileId) >= advertData.size()) return nullptr;
  const std::vector<AdSlotData>& slots = advertData[fileId].slotInts;
  return std::size_t(position) < slots.size() ? &slots[position] : nullptr;
}

// Old and new are matched by their positions, not by their numbers and letters.
const AdData* Vembo_Manager::FormerAdvert(int fileId, int slotNumber, char16_t letter, Update& update) {
  const AdSlotData* slot = SlotAt(fileId, GetSlotIndex(fileId, slotNumber, &update.catalogue));
  const auto position = std::size_t(GetAdIndex(fileId, slotNumber, letter, &update.catalogue));
  return slot && position < slot->advert.size() ? &slot->advert[position] : nullptr;
}

}  // namespace cs
