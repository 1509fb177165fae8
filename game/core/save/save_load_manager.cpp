#include "game/core/save/save_load_manager.h"

#include "engine/platform/log.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"

namespace cs {
namespace {

constexpr std::size_t kLargestFile = 256 << 10;  // a save takes about 2.5 KB

/// A record's class name and its members in stream order, for both directions.
template <class T>
struct Layout;

template <>
struct Layout<GameData> {
  static constexpr auto kClassName = "GameData";

  static void Visit(auto& data, auto member) {
    member("balance", data.balance);
    member("gems", data.gems);
    member("maxBalance", data.maxBalance);
    member("playerXp", data.playerXp);
    member("chaptersUnlocked", data.chaptersUnlocked);
    member("chapters", data.chapters);
    member("unlockedCars", data.unlockedCars);
    member("selectedCar", data.selectedCar);
    member("selectedChapter", data.selectedChapter);
    member("carData", data.carData);
    member("bonnetStickers", data.bonnetStickers);
    member("sideStickers", data.sideStickers);
    member("rims", data.rims);
    member("spoilers", data.spoilers);
  }
};

template <>
struct Layout<GameData::Chapters> {
  static constexpr auto kClassName = "GameData+Chapters";

  static void Visit(auto& chapter, auto member) {
    member("chapterName", chapter.chapterName);
    member("completeLevels", chapter.completeLevels);
    member("completed", chapter.completed);
    member("unlocked", chapter.unlocked);
  }
};

template <>
struct Layout<CarData> {
  static constexpr auto kClassName = "CarData";

  static void Visit(auto& car, auto member) {
    member("carID", car.carID);
    member("color", car.color);
    member("price", car.price);
    member("carName", car.carName);
    member("unlocked", car.unlocked);
    member("bought", car.bought);
    member("bonnetSticker", car.bonnetSticker);
    member("sideSticker", car.sideSticker);
    member("wheelRim", car.wheelRim);
    member("spoiler", car.spoiler);
    member("carAccel", car.carAccel);
    member("carSpeed", car.carSpeed);
    member("handelling", car.handelling);
    member("nos", car.nos);
    member("SpeedUpgradeCount", car.SpeedUpgradeCount);
    member("AccelUpgradeCount", car.AccelUpgradeCount);
    member("HandllingUpgradeCount", car.HandllingUpgradeCount);
    member("speedTuningValue", car.speedTuningValue);
    member("accelTuningValue", car.accelTuningValue);
    member("handellingTunngValue", car.handellingTunngValue);
    member("nosTuneValue", car.nosTuneValue);
  }
};

template <class T>
concept IsRecord = requires {
  Layout<T>::kClassName;
};

template <class T>
concept IsArray = requires {
  std::tuple_size<T>::value;
};

template <class T>
Nrbf::Array EmptyArrayOf() {
  if constexpr (IsRecord<T>) {
    return Nrbf::Array::OfClass(Layout<T>::kClassName);
  } else {
    return Nrbf::Array::Of(Nrbf::Primitive::Int32);
  }
}

template <class T>
Nrbf::Value Pack(const T& value) {
  if constexpr (IsRecord<T>) {
    Nrbf::Record record{Layout<T>::kClassName};
    Layout<T>::Visit(value,
                     [&](const char* name, const auto& field) { record.members.emplace_back(name, Pack(field)); });
    return record;
  } else if constexpr (IsArray<T>) {
    Nrbf::Array array = EmptyArrayOf<typename T::value_type>();
    for (const auto& item : value) array.items.push_back(Pack(item));
    return array;
  } else {
    return value;
  }
}

template <class T>
void Unpack(const Nrbf::Value& stored, T& value) {
  if constexpr (IsRecord<T>) {
    const Nrbf::Record& record = stored.AsRecord(Layout<T>::kClassName);
    Layout<T>::Visit(value, [&](const char* name, auto& field) { Unpack(record[name], field); });
  } else if constexpr (IsArray<T>) {
    if (stored.Items().size() != value.size()) throw Nrbf::BadStream("an array has the wrong length");
    for (std::size_t i = 0; i < value.size(); ++i) Unpack(stored.Items()[i], value[i]);
  } else {
    value = stored.As<T>();
  }
}

bool IsIndex(int index, std::size_t count) { return index >= 0 && std::size_t(index) < count; }
bool IsIndexOrNone(int index, std::size_t count) { return index == CarData::kNone || IsIndex(index, count); }

bool IsSound(const GameData& data) {
  const auto isSound = [&](const CarData& car) {
    return IsIndex(car.carID, GameData::kCarCount) && IsIndex(car.color, GameData::kPaintCount) &&
           IsIndexOrNone(car.bonnetSticker, data.bonnetStickers.size()) &&
           IsIndexOrNone(car.sideSticker, data.sideStickers.size()) && IsIndex(car.wheelRim, data.rims.size()) &&
           IsIndexOrNone(car.spoiler, data.spoilers.size()) &&
           std::isfinite(car.carAccel + car.carSpeed + car.handelling + car.nos);
  };
  return IsIndex(data.selectedCar, GameData::kCarCount) && IsIndex(data.selectedChapter, GameData::kChapterCount) &&
         std::all_of(data.carData.begin(), data.carData.end(), isSound);
}

}  // namespace

void SaveLoadManager::SaveDefualtData(const GameData& data) {
  if (!Files::Exists(Files::DataPath(fileName))) SaveDate(data);
}

bool SaveLoadManager::SaveDate(const GameData& data) { return Files::Replace(Files::DataPath(fileName), Encode(data)); }

std::optional<GameData> SaveLoadManager::LoadData() {
  const auto path = Files::DataPath(fileName);
  if (!Files::Exists(path)) {
    Log::Error("No Data File Saved");
    return {};
  }
  std::optional<GameData> data = Decode(Files::Read(path, kLargestFile).value_or(""));
  if (!data) Files::SetAside(path);
  return data;
}

std::string SaveLoadManager::Encode(const GameData& data) {
  return Nrbf::Write(Pack(data).AsRecord(Layout<GameData>::kClassName), kLibraryName);
}

std::optional<GameData> SaveLoadManager::Decode(std::string_view stream) {
  GameData data;
  try {
    Unpack(
        Nrbf::Read(stream, kLibraryName,
                   {Layout<GameData>::kClassName, Layout<GameData::Chapters>::kClassName, Layout<CarData>::kClassName}),
        data);
  } catch (const Nrbf::BadStream&) {
    return {};
  }
  return IsSound(data) ? data : std::optional<GameData>();
}

}  // namespace cs
