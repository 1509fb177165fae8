#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cs {

/// One advert as the cross-promotion server lists it.
struct JsonSlotData {
  std::optional<std::string> slotid;  // such as "12b"
  std::int64_t updatetime = 0;
  bool active = false;
  std::optional<std::string> adurl, imgurl;
};

struct JsonFileData {
  std::vector<JsonSlotData> slots, containers;

  /// Nothing for the document `null`. Throws BadJson.
  static std::optional<JsonFileData> Parse(std::string_view text);
};

std::optional<int> SlotNumberOf(std::string slotid);
std::optional<char16_t> SlotLetterOf(std::string slotid);
/// What follows "id=" in a store link.
std::string PackageNameOf(std::string_view adurl);
/// With its dot; empty for a picture outside the server's folder of adverts.
std::string ImageExtensionOf(std::string_view imgurl);
/// The server's error pages come with the status of a success.
bool IsServerErrorPage(std::string_view body);

}  // namespace cs
