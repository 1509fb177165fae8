#pragma once

#include "engine/platform/log.h"
#include "engine/render/texture.h"
#include "engine/scene/event.h"
#include "engine/scene/run_state.h"
#include "game/frontend/promotion/catalogue.h"

namespace cs {

class HttpRequest;
struct JsonSlotData;

/// Keeps the catalogue of adverts for the publisher's other apps: cached in the settings store, and downloaded anew at
/// each start. Showing them is switched off: the queries of the banner views have fixed answers.
class Vembo_Manager : public Component {
 public:
  enum class Device { Standard, TV };

  static inline Ref<Vembo_Manager> Instance;
  static inline RunState<Event<>> OnVemboImageDownloaded, OnForceChangeWanted;

  int internalScriptVersion = 18;
  Device platform = Device::Standard;
  std::string serverAddress;                        // empty: nothing is asked of it
  std::vector<std::string> jsonUrls{"/ad/1.json"};  // paths on the server, or whole addresses
  float timeoutSeconds = 15;
  int slotIdDecimalOffset = 'a';  // from an advert's position to its letter
  bool useStorageCache = true, logAdImpressions = true, logAdClicks = true;
  bool advancedLogging = false;
  int maxAdsToPreload = 3;
  std::vector<int> blacklistedSlots;  // these do not rotate

  std::string bundleId, appVersion;
  std::vector<std::string> installedApps;  // in lower case
  Catalogue advertData;
  std::vector<TexturePtr> advertTextures;

  static bool IsAdReady(int /*jsonFileId*/, int /*wantedSlotInt*/, int /*offset*/) { return true; }
  static TexturePtr GetAdTexture(int /*jsonFileId*/, int /*wantedSlotInt*/, int /*offset*/) { return {}; }
  static std::string GetAdURL(int /*jsonFileId*/, int /*wantedSlotInt*/, int /*offset*/) { return {}; }
  static std::string GetAdPackageName(int /*jsonFileId*/, int /*wantedSlotInt*/, int /*offset*/) { return {}; }
  static void OnImpression(std::string_view /*packageName*/, bool /*isBackscreen*/) {}
  static void OnClick(std::string_view /*packageName*/, bool /*isBackscreen*/) {}
  static void RefreshBanners(int /*jsonFileId*/, int /*wantedSlotInt*/, bool /*forceChangeActive*/ = false,
                             Catalogue* /*customData*/ = nullptr) {}

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveOnLeaving(); }

  void UpdateInstalledPackages();
  bool IsPackageInstalled(std::string_view packageName) const;

  /// Whether there was a cache that could be read.
  bool LoadVemboData();
  /// Unless forced, a few frames from now.
  void SaveVemboData(bool forceSave);
  std::string EncodeVemboData() const;
  static std::optional<Catalogue> DecodeVemboData(std::string_view rawBase64Data);
  static Catalogue DeepCopyAsJsonFileData(const Catalogue& input) { return input; }

  /// Any fault in any document leaves the catalogue as it was.
  Routine DownloadVemboData(bool cachedDataLoaded);
  bool IsDownloading() const { return m_downloading; }

  // Look-ups, in `customData` or else in `advertData`. What is not found is null, or position -1.
  bool DoesSlotFileIdExist(int jsonFileId, Catalogue* customData = nullptr);
  AdSlotData* GetAdSlotData(int jsonFileId, int wantedSlotInt, Catalogue* customData = nullptr);
  bool DoesSlotIntExist(int jsonFileId, int wantedSlotInt, Catalogue* customData = nullptr);
  int GetSlotIndex(int jsonFileId, int wantedSlotInt, Catalogue* customData = nullptr);
  AdData* GetAdDataByChar(int jsonFileId, int wantedSlotInt, char16_t wantedSlotChar, Catalogue* customData = nullptr);
  bool DoesSlotCharExist(int jsonFileId, int wantedSlotInt, char16_t wantedSlotChar, Catalogue* customData = nullptr);
  int GetAdIndex(int jsonFileId, int wantedSlotInt, char16_t wantedSlotChar, Catalogue* customData = nullptr);
  AdData* GetAdData(int jsonFileId, int wantedSlotInt, int offset, Catalogue* customData = nullptr);

  // The rotation of a slot's adverts.
  void RandomizeAdSlots(int jsonFileId, Catalogue* customData = nullptr);
  /// Moves on to the next advert, and fetches the pictures that are coming up.
  void IncSlotChar(int jsonFileId, int wantedSlotInt, Catalogue* customData = nullptr);
  /// The letter of the advert that is `offset` turns ahead, or 0.
  char16_t GetSlotChar(int jsonFileId, int wantedSlotInt, int offset, Catalogue* customData = nullptr);
  int GetUniqueUsableAdCount(int jsonFileId, int wantedSlotInt);
  /// Where a document's rotation would start, were adverts shown.
  void RefreshActiveAdSlots(int /*jsonFileId*/) {}

 private:
  /// A download on its way.
  struct Update {
    Catalogue catalogue;
    std::vector<bool> needsImages;  // for each document
    bool needsRandomising = false;
    std::string failure;
  };

  void Trace(const auto&... pieces) const {
    if (advancedLogging) Log::Info(Log::Escaped(Concat(pieces...)));
  }
  Catalogue& Either(Catalogue* customData) { return customData ? *customData : advertData; }
  void SaveOnLeaving();

  std::string AddressOf(const std::string& url) const;
  Routine DownloadDocument(int fileId, Update* update);
  /// False when the entry could not be stored whole.
  bool StoreEntry(const JsonSlotData& entry, int fileId, Update& update);
  AdData& PlaceAdvert(int fileId, int slotNumber, char16_t letter, Update& update);
  const AdSlotData* SlotAt(int fileId, int position) const;
  const AdData* FormerAdvert(int fileId, int slotNumber, char16_t letter, Update& update);

  Routine LoadImages(int jsonFileId, int wantedSlotInt);
  bool ReadCachedImage(AdData& advert);
  bool KeepFetchedImage(AdData& advert, const HttpRequest& request);
  bool KeepImage(AdData& advert, std::string_view bytes);

  int framesUntilVemboSave = -1;
  bool hasQuitForceSaveBeenCalled = false;
  bool m_downloading = false;
};

}  // namespace cs
