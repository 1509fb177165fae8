/*
 * Turns the promotion server's JSON into plain entries, and picks slot numbers, letters, package
 * names and picture extensions out of the strings they carry. Text that an entry lacks stays an
 * empty optional, and the caller decides what it can do without. The helpers work on their
 * arguments alone and share no state.
 */
#include "game/frontend/promotion/server_document.h"

#include "engine/math/format.h"
#include "engine/storage/json.h"

namespace cs {
namespace {

std::vector<JsonSlotData> ReadEntries(const JsonValue& array) {
  std::vector<JsonSlotData> entries;
  for (const JsonValue& entry : array.Items()) {
    entries.push_back({.slotid = entry["slotid"].Text(),
                       .updatetime = entry["updatetime"].Integer(),
                       .active = entry["active"].Flag(),
                       .adurl = entry["adurl"].Text(),
                       .imgurl = entry["imgurl"].Text()});
  }
  return entries;
}

void KeepOnly(std::string& text, char first, char last) {
  std::erase_if(text, [&](char letter) { return letter < first || letter > last; });
}

/// Empty when the marker is not there.
std::string_view TextAfter(std::string_view text, std::string_view marker) {
  const std::size_t at = text.find(marker);
  return at == text.npos ? std::string_view() : text.substr(at + marker.size());
}

}  // namespace

std::optional<JsonFileData> JsonFileData::Parse(std::string_view text) {
  const JsonValue root = JsonValue::Parse(text);
  if (root.IsNull()) return {};
  return JsonFileData{ReadEntries(root["slots"]), ReadEntries(root["containers"])};
}

std::optional<int> SlotNumberOf(std::string slotid) {
  // Works on its own copy, since all but the digits is erased: "12b" becomes "12".
  KeepOnly(slotid, '0', '9');
  return ParseInt(slotid);
}

std::optional<char16_t> SlotLetterOf(std::string slotid) {
  KeepOnly(slotid, 'a', 'z');
  // Exactly one lower-case letter may remain, so "12b" gives 'b', while "12" and "12ab" give
  // nothing.
  if (slotid.size() != 1) return {};
  return slotid.front();
}

std::string PackageNameOf(std::string_view adurl) {
  const std::string_view rest = TextAfter(adurl, "id=");
  // With no ender in sight, find_first_of returns npos and the whole rest is taken.
  // "id=com.example.app&hl=en" gives "com.example.app".
  return std::string(rest.substr(0, rest.find_first_of("&?\n")));
}

std::string ImageExtensionOf(std::string_view imgurl) {
  constexpr std::string_view kEnders = "(?|\")";
  const std::string_view path = TextAfter(imgurl, "/uploads/adverts/");
  // A dot, letters, and one more character unless that ends the path.
  for (std::size_t dot = path.find('.'); dot != path.npos; dot = path.find('.', dot + 1)) {
    std::size_t end = dot + 1;
    while (end < path.size() && path[end] >= 'A' && path[end] <= 'z') ++end;
    // The extra character turns "pic.mp4" into ".mp4", while "pic.jpg?v=2" stops at the '?' and
    // gives ".jpg".
    if (end < path.size() && kEnders.find(path[end]) == kEnders.npos) ++end;
    if (end > dot + 1) return std::string(path.substr(dot, end - dot));
  }
  return {};
}

bool IsServerErrorPage(std::string_view body) { return body.find("There was an error") != body.npos; }

}  // namespace cs
