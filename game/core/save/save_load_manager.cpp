/*
 * Turns the save record into an NRBF stream and back, and mends what it reads. Each record type
 * lists its members in one Visit, so Pack and Unpack walk the same names, recursing through
 * records and arrays down to plain values. Saving packs and encodes the record, then hands the
 * stream to the settings store. Loading decodes it and ends in Repair, which compares the fields
 * with a fresh record and the stock cars. A damaged stream yields nothing and its file is set
 * aside, while a readable one with impossible values loses only those fields.
 */
#include "game/core/save/save_load_manager.h"

#include "engine/math/format.h"
#include "engine/platform/log.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/settings_store.h"

namespace cs {
namespace {

// The limit given to ReadFile: 262144 bytes, about a hundred times a normal save.
constexpr std::size_t kLargestFile = 256 << 10;  // a save takes about 2.5 KB

/// A record's class name and its members in stream order, for both directions.
template <class T>
struct Layout;

template <>
struct Layout<GameData> {
  static constexpr auto kClassName = "GameData";

  // `auto&` binds to a const record for Pack and to a mutable one for Unpack, which lets one list
  // serve both. The quoted names are the keys in the stream, so renaming one breaks the match with
  // files already written; the C++ field can be renamed freely.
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
  // .NET joins a nested class to its outer one with a plus sign, and the stream keeps that
  // spelling.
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

// True only where Layout is specialised. The primary template is declared but never defined, so
// for an int the test fails quietly instead of stopping the build.
template <class T>
concept IsRecord = requires {
  Layout<T>::kClassName;
};

// Matches std::array, whose length is part of its type. A std::string has no tuple_size and so
// travels as a plain value.
template <class T>
concept IsArray = requires {
  std::tuple_size<T>::value;
};

// The element type comes from T and not from the items. The record's arrays hold either records or
// ints, which is why Int32 is the only other case; an array of floats would need a branch of its
// own.
template <class T>
Nrbf::Array EmptyArrayOf() {
  if constexpr (IsRecord<T>) {
    return Nrbf::Array::OfClass(Layout<T>::kClassName);
  } else {
    return Nrbf::Array::Of(Nrbf::Primitive::Int32);
  }
}

// Members are appended in Visit's order, which is therefore their order in the stream. The last
// branch needs Nrbf::Value to accept the field's own type, so a new kind of field has to be one
// that it can hold.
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
    // The target arrays have a fixed length, so a stream with nine cars for ten places is refused
    // whole and not filled in part. The test also keeps the loop below within both arrays.
    if (stored.Items().size() != value.size()) throw Nrbf::BadStream("an array has the wrong length");
    for (std::size_t i = 0; i < value.size(); ++i) Unpack(stored.Items()[i], value[i]);
  } else {
    value = stored.As<T>();
  }
}

/// Puts back the default of each field that holds what the game never writes there, and names those fields.
class Repair {
 public:
  // Keeps a reference and mends the caller's record in place, so the record must outlive this
  // object.
  explicit Repair(GameData& data) : m_data(data) {}

  // Callable only on a temporary, since it moves the list of names out. The order matters: the
  // owned flags are mended before the cars, whose parts are tested against them, and the cars
  // before selectedCar, which must point to an unlocked one.
  std::vector<std::string> Fields() && {
    const GameData fresh{GameData::Unpainted{}};
    Field("balance", m_data.balance, m_data.balance >= 0, fresh.balance);
    Field("gems", m_data.gems, m_data.gems >= 0, fresh.gems);
    Field("maxBalance", m_data.maxBalance, m_data.maxBalance > 0, fresh.maxBalance);
    Field("playerXp", m_data.playerXp, m_data.playerXp >= 0, fresh.playerXp);
    Field("chaptersUnlocked", m_data.chaptersUnlocked, Within(m_data.chaptersUnlocked, 1, GameData::kChapterCount),
          fresh.chaptersUnlocked);
    Field("unlockedCars", m_data.unlockedCars, Within(m_data.unlockedCars, 1, GameData::kCarCount), fresh.unlockedCars);
    Field("selectedChapter", m_data.selectedChapter, IsIndex(m_data.selectedChapter, GameData::kChapterCount),
          fresh.selectedChapter);
    for (int i = 0; i < GameData::kChapterCount; ++i) Chapter(i, fresh.chapters[i]);
    Owned("bonnetStickers", m_data.bonnetStickers);
    Owned("sideStickers", m_data.sideStickers);
    Owned("rims", m_data.rims);
    Owned("spoilers", m_data.spoilers);
    // Owned accepts 0 here, but rim 0 is what a car falls back to and has to be owned. A stored 7
    // becomes 0 in Owned and then 1 here.
    Field("rims[0]", m_data.rims[0], m_data.rims[0] == 1, fresh.rims[0]);
    for (int i = 0; i < GameData::kCarCount; ++i) Car(i, CarData::Stock(i));
    // The range test guards the index into carData. The fallback, car 0, is sure to be unlocked,
    // because Car has just restored that flag if it was missing.
    Field("selectedCar", m_data.selectedCar,
          IsIndex(m_data.selectedCar, GameData::kCarCount) && m_data.carData[m_data.selectedCar].unlocked,
          fresh.selectedCar);
    return std::move(m_repaired);
  }

 private:
  static bool Within(auto value, auto low, auto high) { return value >= low && value <= high; }
  static bool IsIndex(int index, std::size_t count) { return index >= 0 && std::size_t(index) < count; }

  // The caller works out `sound` before the call, so a check sees the value as stored, together
  // with any earlier repairs to the fields it depends on.
  template <class T>
  void Field(std::string name, T& value, bool sound, const T& fallback) {
    if (sound) return;
    value = fallback;
    m_repaired.push_back(std::move(name));
  }

  void Owned(std::string_view name, std::span<int> flags) {
    for (std::size_t i = 0; i < flags.size(); ++i)
      Field(Concat(name, "[", i, "]"), flags[i], Within(flags[i], 0, 1), 0);
  }

  void Chapter(int i, const GameData::Chapters& fresh) {
    GameData::Chapters& chapter = m_data.chapters[i];
    const std::string name = Concat("chapters[", i, "].");
    // Chapter names never vary, so a name that differs from the fresh record's counts as damage.
    Field(name + "chapterName", chapter.chapterName, chapter.chapterName == fresh.chapterName, fresh.chapterName);
    for (int& level : chapter.completeLevels) Field(name + "completeLevels", level, Within(level, 0, 1), 0);
    // The first chapter must be open, or the career could not begin; a later one may be either.
    Field(name + "unlocked", chapter.unlocked, chapter.unlocked || i > 0, fresh.unlocked);
  }

  /// A part shown on a car is one that is owned, or none.
  void Part(std::string name, int& part, std::span<const int> owned, int none) {
    // `none` is tested first because kNone is -1 and no index. For rims it is rim 0, which Fields
    // has already made owned.
    Field(std::move(name), part, part == none || (IsIndex(part, owned.size()) && owned[part] == 1), none);
  }

  /// A statistic is the stock value with one step for each upgrade bought, added as the garage adds it.
  void Statistic(std::string name, float& value, int upgrades, float stock, float step) {
    // Car 0 starts at speed 90, so a count of 3 gives 90 + 20 + 20 = 130. Values strictly between
    // 120 and 140 pass, and 140 itself is reset to 130. Half a step absorbs rounding yet still
    // tells neighbouring counts apart. A NaN fails the comparison and is replaced too.
    float expected = stock;
    for (int i = 1; i < upgrades; ++i) expected += step;
    Field(std::move(name), value, std::abs(value - expected) < step / 2, expected);
  }

  void Car(int i, const CarData& stock) {
    CarData& car = m_data.carData[i];
    const std::string name = Concat("carData[", i, "].");
    Field(name + "carID", car.carID, car.carID == i, stock.carID);
    Field(name + "color", car.color, IsIndex(car.color, GameData::kPaintCount), stock.color);
    Field(name + "price", car.price, car.price == stock.price, stock.price);
    Field(name + "carName", car.carName, car.carName == stock.carName, stock.carName);
    // Only car 0 is unlocked in stock, so only there does a locked state count as damage.
    Field(name + "unlocked", car.unlocked, car.unlocked || !stock.unlocked, stock.unlocked);
    // Uses the flag mended just above: a car that is bought but locked goes back to not bought.
    Field(name + "bought", car.bought, car.unlocked || !car.bought, stock.bought);
    Part(name + "bonnetSticker", car.bonnetSticker, m_data.bonnetStickers, CarData::kNone);
    Part(name + "sideSticker", car.sideSticker, m_data.sideStickers, CarData::kNone);
    Part(name + "wheelRim", car.wheelRim, m_data.rims, stock.wheelRim);
    Part(name + "spoiler", car.spoiler, m_data.spoilers, CarData::kNone);
    // The counts are mended before the statistics derived from them. If a car claims 9 upgrades,
    // its count returns to 1 and its speed is then held against the plain stock value. The valid
    // range is 1 to 4, as an untouched car counts 1 and three upgrades can follow.
    for (auto [count, label] : {std::pair{&CarData::SpeedUpgradeCount, "SpeedUpgradeCount"},
                                {&CarData::AccelUpgradeCount, "AccelUpgradeCount"},
                                {&CarData::HandllingUpgradeCount, "HandllingUpgradeCount"}}) {
      Field(name + label, car.*count, Within(car.*count, 1, CarData::kMostUpgrades + 1), stock.*count);
    }
    Statistic(name + "carSpeed", car.carSpeed, car.SpeedUpgradeCount, stock.carSpeed, CarData::kSpeedStep);
    Statistic(name + "carAccel", car.carAccel, car.AccelUpgradeCount, stock.carAccel, CarData::kAccelStep);
    Statistic(name + "handelling", car.handelling, car.HandllingUpgradeCount, stock.handelling, CarData::kHandlingStep);
    // The nitro and the four tuning values below have a single valid value each, the stock one.
    Field(name + "nos", car.nos, car.nos == stock.nos, stock.nos);
    for (auto [tuning, label] : {std::pair{&CarData::speedTuningValue, "speedTuningValue"},
                                 {&CarData::accelTuningValue, "accelTuningValue"},
                                 {&CarData::handellingTunngValue, "handellingTunngValue"},
                                 {&CarData::nosTuneValue, "nosTuneValue"}}) {
      Field(name + label, car.*tuning, car.*tuning == stock.*tuning, stock.*tuning);
    }
  }

  GameData& m_data;
  std::vector<std::string> m_repaired;
};

}  // namespace

void SaveLoadManager::SaveDefualtData(const GameData& data) {
  // Goes by the file's existence alone, so a damaged file is not overwritten here and LoadData
  // gets to judge it.
  if (!SettingsStore::HasFile(fileName)) SaveDate(data);
}

void SaveLoadManager::SaveDate(const GameData& data) {
  // The stream is handed over before Save, so that the record and the settings go out in the same
  // save.
  SettingsStore::WriteWith(fileName, Encode(data));
  SettingsStore::Save();
}

std::optional<GameData> SaveLoadManager::LoadData() {
  if (!SettingsStore::HasFile(fileName)) {
    Log::Error("No Data File Saved");
    return {};
  }
  // A failed read is passed on as an empty stream, which leaves the verdict to Decode.
  std::optional<GameData> data = Decode(SettingsStore::ReadFile(fileName, kLargestFile).value_or(""));
  if (!data) Files::SetAside(Files::DataPath(fileName));
  return data;
}

std::string SaveLoadManager::Encode(const GameData& data) {
  return Nrbf::Write(Pack(data).AsRecord(Layout<GameData>::kClassName), kLibraryName);
}

std::optional<GameData> SaveLoadManager::Decode(std::string_view stream) {
  // Unpack writes straight into this, so a throw can leave it half filled; it is then dropped,
  // never returned.
  GameData data;
  try {
    // The list names each class that Pack can write, so a new record type belongs here as well as
    // in a Layout.
    Unpack(
        Nrbf::Read(stream, kLibraryName,
                   {Layout<GameData>::kClassName, Layout<GameData::Chapters>::kClassName, Layout<CarData>::kClassName}),
        data);
  } catch (const Nrbf::BadStream&) {
    // Only BadStream is taken as a damaged save; any other exception goes on to the caller.
    return {};
  }
  // One warning names all the repaired fields, as in "gems, carData[2].color".
  if (const std::vector<std::string> repaired = Repair(data).Fields(); !repaired.empty()) {
    std::string fields = repaired.front();
    for (std::size_t i = 1; i < repaired.size(); ++i) fields += ", " + repaired[i];
    Log::Warning(fileName, ": ", fields, " held what the game never writes; each is back at its default");
  }
  return data;
}

}  // namespace cs
