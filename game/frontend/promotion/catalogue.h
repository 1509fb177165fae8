#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cs {

/// One advert for another of the publisher's apps.
struct AdData {
  static constexpr int kNoTexture = -1;

  char16_t slotChar = 0;
  std::string fileName{};  // of its picture in the cache
  bool isTextureFileCached = false, isTextureReady = false;
  bool isInstalled = false, isSelf = false, isActive = false, isDownloading = false;
  std::int64_t lastUpdated = 0;    // of the picture that is held
  std::int64_t newUpdateTime = 0;  // in the server's document
  std::string imgUrl{}, adUrl{}, packageName{};
  std::int32_t adTextureId = kNoTexture;

  bool operator==(const AdData&) const = default;
};

/// The adverts that take turns in one place.
struct AdSlotData {
  std::int32_t slotInt = 0;
  std::vector<AdData> advert{};
  std::int32_t lastSlotId = 0;  // the position of the advert shown last

  bool operator==(const AdSlotData&) const = default;
};

/// The slots of one of the server's documents.
struct AdJsonFileData {
  std::vector<AdSlotData> slotInts{};

  bool operator==(const AdJsonFileData&) const = default;
};

using Catalogue = std::vector<AdJsonFileData>;

/// As an MS-NRBF object stream.
std::string WriteCatalogue(const Catalogue& catalogue);
/// Nothing for a damaged stream.
std::optional<Catalogue> ReadCatalogue(std::string_view stream);

/// A hand-made advert.
struct VemboOne {
  std::string ID, LinkAndroid, LinkIos, ImagePub, ImageIcon, txt1, txt2, txt3;

  std::string showString() const;
};

/// Marks the place for a hand-made advert.
class VemboPerso : public Component {};

}  // namespace cs
