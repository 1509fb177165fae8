/*
 * Starts the advert catalogue, keeps it between sessions and answers look-ups in it. OnFirstFrame
 * lists the installed sister apps, loads the cached catalogue and starts the download, in that
 * order, because the download marks adverts by the list and inherits from the cache. Saves are put
 * off by a counter that OnFrame runs down, or done at once on pause and quit. The look-ups build
 * on one another, from document to slot to advert, and search the catalogue passed in or else
 * advertData.
 */
#include "game/frontend/promotion/vembo_manager.h"

#include <sstream>

#include "engine/math/text.h"
#include "engine/platform/application.h"
#include "engine/storage/base64.h"
#include "engine/storage/settings_store.h"
#include "game/frontend/promotion/jar_loader.h"

namespace cs {
namespace {

constexpr auto kCacheKey = "VemboAdvertData";
constexpr auto kGamesLoggedKey = "VemboTotalGamesLogged";
constexpr int kSaveDelayFrames = 15;

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold;
  // hence the cast.
  for (char& letter : lower) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

/// Each name ends with a comma.
std::string ListSisterApps() {
  const std::string first = JarLoader::GetPackageList("com.ulmcrest.");
  const std::string second = JarLoader::GetPackageList("com.fennowick.");
  // The lists can be joined as they are, because the first one brings its closing comma along.
  return (first.size() > 2 ? first : "") + second;
}

}  // namespace

void Vembo_Manager::OnCreate() {
  if (Instance) {
    Log::Error("You have multiple Vembo_Manager scripts!");
  } else {
    // The first manager keeps Instance; a second one logs the error and leaves it alone.
    Instance = this;
  }
  if (platform == Device::TV && !jsonUrls.empty()) jsonUrls.front() = "/ad/6.json";
  bundleId = *Application::identifier;
  appVersion = *Application::version;
}

void Vembo_Manager::OnFirstFrame() {
  Log::Info("Vembo Init [", internalScriptVersion, "] ", bundleId, " (", appVersion, ") - VemboLog[");
  UpdateInstalledPackages();
  const bool cached = LoadVemboData();
  for (int fileId = 0; cached && fileId < int(advertData.size()); ++fileId) RefreshActiveAdSlots(fileId);
  Start(DownloadVemboData(cached));
}

void Vembo_Manager::OnFrame() {
  // Counts down from 15 and saves on the frame that reaches 0. At -1 nothing is pending, and the
  // first test keeps the counter from running on.
  if (framesUntilVemboSave > 0 && --framesUntilVemboSave == 0) SaveVemboData(true);
}

void Vembo_Manager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveOnLeaving();
  } else {
    // Coming back arms the save again, so that the next pause or quit writes the newer state.
    hasQuitForceSaveBeenCalled = false;
  }
}

void Vembo_Manager::SaveOnLeaving() {
  // exchange returns the old value, so when a quit follows a pause only the first of the two
  // writes.
  if (!std::exchange(hasQuitForceSaveBeenCalled, true)) SaveVemboData(true);
}

void Vembo_Manager::UpdateInstalledPackages() {
  Trace("Vembo Updating Installed Packages");
  installedApps.clear();
  const std::string list = ListSisterApps();
  std::istringstream names{std::string(Trimmed(list))};
  // The closing comma yields no further name: "a,b," gives "a" and "b".
  for (std::string name; std::getline(names, name, ',');) {
    // An empty name would match every package.
    if (!Trimmed(name).empty()) installedApps.push_back(LowerCase(Trimmed(name)));
  }
  if (list.empty()) {
    Trace("Filtered package list was empty!");
  } else if (installedApps.empty()) {
    Trace("No other installed packages found matching filter!");
  }
  if (!SettingsStore::Has(kGamesLoggedKey)) SettingsStore::SetInt(kGamesLoggedKey, 1);
}

bool Vembo_Manager::IsPackageInstalled(std::string_view packageName) const {
  const std::string name = LowerCase(packageName);
  // An installed name only has to occur within the advert's, so "com.example.game" also covers
  // "com.example.game.lite". Both sides are in lower case.
  return std::ranges::any_of(installedApps, [&](const std::string& app) { return name.find(app) != name.npos; });
}

bool Vembo_Manager::LoadVemboData() {
  std::optional<Catalogue> cached = DecodeVemboData(SettingsStore::GetString(kCacheKey));
  // Assigned only after decoding has worked, so an unreadable cache leaves the catalogue alone.
  if (cached) advertData = std::move(*cached);
  return cached.has_value();
}

void Vembo_Manager::SaveVemboData(bool forceSave) {
  // A forced save cancels a pending one. An unforced one restarts the count, so a burst of changes
  // ends in a single write.
  framesUntilVemboSave = forceSave ? -1 : kSaveDelayFrames;
  // An empty catalogue is not written, or a session that never got any data would wipe the cache.
  if (forceSave && !advertData.empty()) SettingsStore::SetString(kCacheKey, EncodeVemboData());
}

std::string Vembo_Manager::EncodeVemboData() const {
  // Cleared on a copy, since the live adverts still need their picture state. A texture index
  // means nothing in the next session, when advertTextures starts out empty; isTextureFileCached
  // is kept, so that the picture can be read back from its file.
  Catalogue stored = DeepCopyAsJsonFileData(advertData);
  for (AdJsonFileData& document : stored) {
    for (AdSlotData& slot : document.slotInts) {
      for (AdData& advert : slot.advert) {
        advert.adTextureId = AdData::kNoTexture;
        advert.isTextureReady = false;
        advert.isDownloading = false;
        advert.lastUpdated = 0;
      }
    }
  }
  return EncodeBase64(WriteCatalogue(stored));
}

std::optional<Catalogue> Vembo_Manager::DecodeVemboData(std::string_view rawBase64Data) {
  const std::optional<std::string> stream = DecodeBase64(rawBase64Data);
  return stream ? ReadCatalogue(*stream) : std::nullopt;
}

bool Vembo_Manager::DoesSlotFileIdExist(int jsonFileId, Catalogue* customData) {
  return jsonFileId >= 0 && jsonFileId < int(Either(customData).size());
}

AdSlotData* Vembo_Manager::GetAdSlotData(int jsonFileId, int wantedSlotInt, Catalogue* customData) {
  const int index = GetSlotIndex(jsonFileId, wantedSlotInt, customData);
  // The pointer leads into a vector: it ends when a slot is added or the catalogue is replaced.
  return index < 0 ? nullptr : &Either(customData)[jsonFileId].slotInts[index];
}

bool Vembo_Manager::DoesSlotIntExist(int jsonFileId, int wantedSlotInt, Catalogue* customData) {
  return GetSlotIndex(jsonFileId, wantedSlotInt, customData) >= 0;
}

int Vembo_Manager::GetSlotIndex(int jsonFileId, int wantedSlotInt, Catalogue* customData) {
  // Has to come first, as the next line indexes by jsonFileId unchecked.
  if (!DoesSlotFileIdExist(jsonFileId, customData)) return -1;
  const std::vector<AdSlotData>& slots = Either(customData)[jsonFileId].slotInts;
  const auto found = std::ranges::find(slots, wantedSlotInt, &AdSlotData::slotInt);
  return found == slots.end() ? -1 : int(found - slots.begin());
}

AdData* Vembo_Manager::GetAdDataByChar(int jsonFileId, int wantedSlotInt, char16_t wantedSlotChar,
                                       Catalogue* customData) {
  const int index = GetAdIndex(jsonFileId, wantedSlotInt, wantedSlotChar, customData);
  // Needs no null check on the slot: GetAdIndex found the index through the same look-up.
  return index < 0 ? nullptr : &GetAdSlotData(jsonFileId, wantedSlotInt, customData)->advert[index];
}

bool Vembo_Manager::DoesSlotCharExist(int jsonFileId, int wantedSlotInt, char16_t wantedSlotChar,
                                      Catalogue* customData) {
  return GetAdIndex(jsonFileId, wantedSlotInt, wantedSlotChar, customData) >= 0;
}

int Vembo_Manager::GetAdIndex(int jsonFileId, int wantedSlotInt, char16_t wantedSlotChar, Catalogue* customData) {
  const AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt, customData);
  if (!slot) return -1;
  const auto found = std::ranges::find(slot->advert, wantedSlotChar, &AdData::slotChar);
  return found == slot->advert.end() ? -1 : int(found - slot->advert.begin());
}

AdData* Vembo_Manager::GetAdData(int jsonFileId, int wantedSlotInt, int offset, Catalogue* customData) {
  const char16_t letter = GetSlotChar(jsonFileId, wantedSlotInt, offset, customData);
  // A letter of 0, for no advert, matches none of the 'a' to 'z' that a download stores, and so
  // gives null.
  return GetAdDataByChar(jsonFileId, wantedSlotInt, letter, customData);
}

}  // namespace cs
