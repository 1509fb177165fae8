/*
 * Turns the advert catalogue into an MS-NRBF stream and back. One ForEachMember overload per
 * record names its members for both directions. PackList and the list form of Unpack walk these
 * members and call themselves again for nested lists, from documents to slots to adverts. Damage
 * met while reading surfaces as BadStream, which ReadCatalogue turns into an empty optional.
 */
#include "game/frontend/promotion/catalogue.h"

#include "engine/math/format.h"
#include "engine/storage/nrbf.h"
#include "game/core/save/save_load_manager.h"

namespace cs {
namespace {

constexpr auto kLibrary = SaveLoadManager::kLibraryName;

template <class Record>
constexpr auto kClassName = "";
template <>
constexpr auto kClassName<AdData> = "AdData";
template <>
constexpr auto kClassName<AdSlotData> = "AdSlotData";
template <>
constexpr auto kClassName<AdJsonFileData> = "AdJsonFileData";

template <class Item>
std::string ListClassName() {
  // The stream names a list by its .NET generic type, with the item's class and library inside the
  // double brackets.
  return Concat("System.Collections.Generic.List`1[[", kClassName<Item>, ", ", kLibrary, "]]");
}

// The members of each record, in the stream's order.

void ForEachMember(AdData& data, auto&& visit) {
  // These names are part of the stored format. Reading looks members up by them, so renaming one
  // here breaks streams that were written before.
  visit("slotChar", data.slotChar);
  visit("fileName", data.fileName);
  visit("isTextureFileCached", data.isTextureFileCached);
  visit("isTextureReady", data.isTextureReady);
  visit("isInstalled", data.isInstalled);
  visit("isSelf", data.isSelf);
  visit("isActive", data.isActive);
  visit("isDownloading", data.isDownloading);
  visit("lastUpdated", data.lastUpdated);
  visit("newUpdateTime", data.newUpdateTime);
  visit("imgUrl", data.imgUrl);
  visit("adUrl", data.adUrl);
  visit("packageName", data.packageName);
  visit("adTextureId", data.adTextureId);
}

void ForEachMember(AdSlotData& slot, auto&& visit) {
  visit("slotInt", slot.slotInt);
  visit("advert", slot.advert);
  visit("lastSlotId", slot.lastSlotId);
}

void ForEachMember(AdJsonFileData& document, auto&& visit) { visit("slotInts", document.slotInts); }

// Declared early because Pack and PackList call each other for lists inside records.
template <class Item>
Nrbf::Record PackList(const std::vector<Item>& list);

Nrbf::Value Pack(const auto& plain) { return plain; }

// For a vector this overload is more specialized than the plain one above, so nested lists come
// here.
template <class Item>
Nrbf::Value Pack(const std::vector<Item>& list) {
  return PackList(list);
}

template <class Item>
Nrbf::Record PackList(const std::vector<Item>& list) {
  Nrbf::Array items = Nrbf::Array::OfClass(kClassName<Item>);
  // The item is copied because ForEachMember takes a mutable reference and the list is const.
  for (Item item : list) {
    Nrbf::Record record{kClassName<Item>, {}};
    ForEachMember(item, [&](const char* name, const auto& member) { record.members.emplace_back(name, Pack(member)); });
    items.items.emplace_back(std::move(record));
  }
  // The array is written without spare room: three items give an array of three with _size 3.
  // _version is the .NET list's change counter and simply gets the same number.
  const auto size = std::int32_t(list.size());
  return {ListClassName<Item>(), {{"_items", std::move(items)}, {"_size", size}, {"_version", size}}, true};
}

template <class Plain>
void Unpack(const Nrbf::Value& value, Plain& plain) {
  // A null in the stream becomes the type's default, such as an empty string.
  plain = value.IsNull() ? Plain{} : value.As<Plain>();
}

template <class Item>
void Unpack(const Nrbf::Value& value, std::vector<Item>& list) {
  const Nrbf::Record& stored = value.AsRecord(ListClassName<Item>());
  const std::vector<Nrbf::Value>& items = stored["_items"].Items();
  // The array may have room to spare.
  const auto size = std::size_t(stored["_size"].As<std::int32_t>());
  // Guards the indexing below. A negative _size turns into a huge unsigned number and is refused
  // here as well.
  if (size > items.size()) throw Nrbf::BadStream("a list is longer than its array");
  for (std::size_t i = 0; i < size; ++i) {
    const Nrbf::Record& record = items[i].AsRecord(kClassName<Item>);
    // Items are appended, so the list passed in should be empty. The lambda picks the plain or the
    // list form of Unpack by the member's type.
    ForEachMember(list.emplace_back(), [&](const char* name, auto& member) { Unpack(record[name], member); });
  }
}

}  // namespace

std::string WriteCatalogue(const Catalogue& catalogue) { return Nrbf::Write(PackList(catalogue), kLibrary); }

std::optional<Catalogue> ReadCatalogue(std::string_view stream) {
  // Both names of each record type are passed to the reader, its own and its list's.
  const std::vector<std::string> classes{kClassName<AdData>,         ListClassName<AdData>(),
                                         kClassName<AdSlotData>,     ListClassName<AdSlotData>(),
                                         kClassName<AdJsonFileData>, ListClassName<AdJsonFileData>()};
  try {
    Catalogue catalogue;
    // Fills a local catalogue, so a stream that breaks halfway gives nothing rather than half of
    // the adverts.
    Unpack(Nrbf::Read(stream, kLibrary, classes), catalogue);
    return catalogue;
  } catch (const Nrbf::BadStream&) {
    // This is an empty optional, which callers can tell from a valid catalogue with no documents.
    return {};
  }
}

std::string VemboOne::showString() const {
  std::string text = ID;
  // Empty fields keep their separator, so the text has seven of them even when just the ID is set.
  for (const std::string& field : {LinkAndroid, LinkIos, ImagePub, ImageIcon, txt1, txt2, txt3}) text += " - " + field;
  return text;
}

}  // namespace cs
