/*
 * Checks saved games byte by byte and through the running game. Small helpers glue bytes, numbers
 * and texts into records, Records() lists those of a whole game, and Stream() frames them, so the
 * encoder is compared with something it did not produce. The decoder is then given cut, flipped,
 * hostile and out-of-range input. The SaveOwner tests work on the file on disk: they boot a
 * DataHandler, change its data through the returned reference and, where a new run matters,
 * restart and boot again.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/settings_store.h"
#include "game/core/save/data_handler.h"
#include "game/core/save/save_load_manager.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

// Streams are spelt out by hand here, apart from the writer.
std::string Bytes(auto... values) { return {char(values)...}; }
// Copies the number as it lies in memory, so the argument's type sets the width: 2.f gives four
// bytes where 2.0 would give eight. The result matches the little-endian format on little-endian
// machines.
std::string Raw(auto number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
std::string Ints(auto... values) { return (Raw(std::int32_t(values)) + ...); }
// One byte holds the length, which is right for texts below 128 bytes; longer ones would need a
// second length byte. Texts("CarData") gives 7 and then the seven letters.
std::string Texts(auto... texts) { return ((Bytes(std::string(texts).size()) + texts) + ...); }
std::string Reference(int id) { return Bytes(9) + Ints(id); }
std::string Text(int id, const std::string& text) { return Bytes(6) + Ints(id) + Texts(text); }

// Object 1 is announced as the root. Library 2 is declared ahead of the class records, since they
// name their library by that number.
const std::string kOpening = Bytes(0) + Ints(1, -1, 1, 0) + Bytes(12) + Ints(2) + Texts(SaveLoadManager::kLibraryName);
const std::string kEnd = Bytes(11);

std::string IntArray(int id, const auto& values) {
  std::string record = Bytes(15) + Ints(id, values.size()) + Bytes(8);
  for (const int value : values) record += Ints(value);
  return record;
}

// Holds references, not objects: ClassArray(3, ..., 9, 4) points at ids 9 to 12, which have to
// agree with the ids given out in Chapters().
std::string ClassArray(int id, const char* className, int firstItem, int length) {
  std::string record = Bytes(7) + Ints(id) + Bytes(0) + Ints(1, length) + Bytes(4) + Texts(className) + Ints(2);
  for (int i = 0; i < length; ++i) record += Reference(firstItem + i);
  return record;
}

// Member names come first, then one kind byte for each of the 14, then further type details for
// the kinds that need them, and last the values in the same order. A new member has to be added in
// each of these places and to the count. Only balance and playerXp are taken from the data; a game
// that differs in gems or selectedCar would not match.
std::string Root(const GameData& data) {
  return Bytes(5) + Ints(1) + Texts("GameData") + Ints(14) +
         Texts("balance", "gems", "maxBalance", "playerXp", "chaptersUnlocked", "chapters", "unlockedCars",
               "selectedCar", "selectedChapter", "carData", "bonnetStickers", "sideStickers", "rims", "spoilers") +
         Bytes(0, 0, 0, 0, 0, 4, 0, 0, 0, 4, 7, 7, 7, 7) + Bytes(8, 8, 8, 9, 8) + Texts("GameData+Chapters[]") +
         Ints(2) + Bytes(8, 8, 8) + Texts("CarData[]") + Ints(2) + Bytes(8, 8, 8, 8) + Ints(2) +
         Ints(data.balance, 50, 9999999) + Raw(data.playerXp) + Ints(1) + Reference(3) + Ints(1, 0, 0) + Reference(4) +
         Reference(5) + Reference(6) + Reference(7) + Reference(8);
}

// The first chapter carries the class description. The other three name object 9 as the one whose
// layout they share, so it has to stay in front of them.
std::string Chapters() {
  std::string records;
  for (int i = 0; i < 4; ++i) {
    records += i > 0 ? Bytes(1) + Ints(9 + i, 9)
                     : Bytes(5) + Ints(9) + Texts("GameData+Chapters") + Ints(4) +
                           Texts("chapterName", "completeLevels", "completed", "unlocked") + Bytes(1, 7, 0, 0) +
                           Bytes(8, 1, 1) + Ints(2);
    // The name stands inside the chapter, while the level flags are referred to. For i = 2 that is
    // text 27, "Chapter03", and array 28.
    records += Text(23 + 2 * i, Concat("Chapter0", i + 1)) + Reference(24 + 2 * i) + Bytes(0, i == 0);
  }
  return records;
}

// Follows the scheme of Chapters(), with object 13 as the model. The 21 kinds are three numbers,
// one text and 17 more plain values; the text needs no further type detail, so 20 detail bytes
// follow.
std::string Cars(const GameData& data) {
  std::string records;
  for (int i = 0; i < 10; ++i) {
    const CarData& car = data.carData[i];
    records += i > 0 ? Bytes(1) + Ints(13 + i, 13)
                     : Bytes(5) + Ints(13) + Texts("CarData") + Ints(21) +
                           Texts("carID", "color", "price", "carName", "unlocked", "bought", "bonnetSticker",
                                 "sideSticker", "wheelRim", "spoiler", "carAccel", "carSpeed", "handelling", "nos",
                                 "SpeedUpgradeCount", "AccelUpgradeCount", "HandllingUpgradeCount", "speedTuningValue",
                                 "accelTuningValue", "handellingTunngValue", "nosTuneValue") +
                           Bytes(0, 0, 0, 1) + std::string(17, 0) + Bytes(8, 8, 8, 1, 1, 8, 8, 8, 8, 11, 11, 11, 11) +
                           std::string(7, 8) + Ints(2);
    // Car names take ids from 31, clear of the chapters' 23 to 30. Ownership, parts, upgrade
    // counts and tuning are written out, not read from the data.
    records += Ints(i, car.color, car.price) + Text(31 + i, Concat("Car", i + 1)) + Bytes(i == 0, i == 0) +
               Ints(-1, -1, 0, -1) + Raw(car.carAccel) + Raw(car.carSpeed) + Raw(car.handelling) + Raw(2.f) +
               Ints(1, 1, 1, 0, 0, 0, 0);
  }
  return records;
}

// The order is the one the encoder is expected to write. Tests also pick records by position:
// index 5 is the rims array.
std::vector<std::string> Records(const GameData& data) {
  std::vector records{Root(data),
                      ClassArray(3, "GameData+Chapters", 9, 4),
                      ClassArray(4, "CarData", 13, 10),
                      IntArray(5, data.bonnetStickers),
                      IntArray(6, data.sideStickers),
                      IntArray(7, data.rims),
                      IntArray(8, data.spoilers),
                      Chapters(),
                      Cars(data)};
  // These arrays answer the references made in Chapters(), so both places must use the same
  // formula for the id.
  for (int i = 0; i < 4; ++i) records.push_back(IntArray(24 + 2 * i, data.chapters[i].completeLevels));
  return records;
}

std::string Stream(const std::vector<std::string>& records) {
  std::string stream = kOpening;
  for (const std::string& record : records) stream += record;
  return stream + kEnd;
}

TEST(SaveFile, IsLaidOutRecordForRecordAndReadsBackInAnyOrder) {
  GameData data;
  data.balance = 123456;
  // This does not fit in 32 bits, so writing playerXp too narrow would show.
  data.playerXp = 1LL << 40;
  data.chapters[2].completeLevels = {1, 0, 1};
  std::vector<std::string> records = Records(data);
  EXPECT_EQ(SaveLoadManager::Encode(data), Stream(records));

  // Now the root comes last and its references point backwards. Chapters and cars each form one
  // string, so the class description still precedes the records that reuse it.
  std::reverse(records.begin(), records.end());
  EXPECT_EQ(SaveLoadManager::Decode(Stream(records)), data);
}

TEST(SaveFile, SurvivesEveryCutAndFlippedBit) {
  const std::string whole = SaveLoadManager::Encode({});
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // Even the longest cut, one byte short, lacks the closing record and must be refused.
    EXPECT_FALSE(SaveLoadManager::Decode(whole.substr(0, at))) << at;
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = whole;
      flipped[at] ^= char(1 << bit);
      // The result is not checked, because a flipped bit inside a number can leave a readable
      // stream with another value. What counts is that the call returns without throwing.
      SaveLoadManager::Decode(flipped);
    }
  }
}

TEST(SaveFile, HostileStreamsAreRefused) {
  const auto objects = [](int id, int length) { return Bytes(16) + Ints(id, length); };
  std::string doubling, nested;
  // Each of 29 arrays refers twice to the next, so a reader that expands references anew would
  // reach array 30 2^29 times, over 500 million.
  for (int id = 1; id < 30; ++id) doubling += objects(id, 2) + Reference(id + 1) + Reference(id + 1);
  // Here the arrays sit directly inside one another, 49,999 deep, which would exhaust the stack of
  // a reader that recursed without a limit.
  for (int id = 1; id < 50000; ++id) nested += objects(id, 1);
  // The large sizes are claims with no data behind them. The text's length bytes 255, 255, 255,
  // 255, 7 carry seven bits each and come to 2147483647.
  const std::pair<const char*, std::string> cases[] = {
      {"huge array", Bytes(15) + Ints(1, INT32_MAX) + Bytes(8)},
      {"negative length", objects(1, -1)},
      {"huge run of nulls", objects(1, 1 << 28) + Bytes(14) + Ints(1 << 28)},
      {"huge text", Bytes(6) + Ints(1) + Bytes(255, 255, 255, 255, 7)},
      {"huge member count", Bytes(5) + Ints(1) + Texts("GameData") + Ints(INT32_MAX)},
      {"cycle", objects(1, 1) + Reference(1)},
      {"dangling reference", objects(1, 1) + Reference(7)},
      {"doubling references", doubling + objects(30, 0)},
      {"deep nesting", nested + Bytes(10)},
      {"class not asked for", Bytes(5) + Ints(1) + Texts("Other") + Ints(0, 2)},
      {"another library", Bytes(5) + Ints(1) + Texts("GameData") + Ints(0, 3)},
      {"class never described", Bytes(1) + Ints(1, 1)},
  };
  for (const auto& [name, records] : cases) {
    // Nrbf::Read is called directly because it reports a refusal by throwing, where Decode returns
    // an empty result. The opening and end are well formed, so the refusal must come from the
    // record.
    EXPECT_THROW(Nrbf::Read(Stream({records}), SaveLoadManager::kLibraryName, {"GameData"}), Nrbf::BadStream) << name;
  }
}

class SaveOwner : public EngineTest {
 protected:
  static GameData& Boot() { return SceneObject::Create("DataHandler").Add<DataHandler>().data; }
  // Returns a new path each time, so tests can write SavePath() += ".bad", which extends the file
  // name without adding a folder separator.
  static std::filesystem::path SavePath() { return Files::DataPath(SaveLoadManager::fileName); }
};

TEST_F(SaveOwner, AnUnreadableFileIsKeptAsideWithTheOnesBeforeAndTheGameStartsAfresh) {
  GameData rich;
  rich.balance = 900;
  std::vector<std::string> shortRims = Records(rich);
  // Id 7 is kept so that the root's reference still resolves; just the length is wrong. The other
  // bad stream reads as a text where the game should be.
  shortRims[5] = IntArray(7, std::array{1, 0});
  const std::string unreadable[] = {Stream(shortRims), Stream({Text(1, "root")})};
  for (const std::string& bad : unreadable) {
    Restart();
    Files::Replace(SavePath(), bad);
    // The first stream carries a balance of 900, so 0 shows that nothing is taken from a file that
    // is given up.
    EXPECT_EQ(Boot().balance, 0);
    Restart();
    EXPECT_TRUE(SaveLoadManager::LoadData());
  }
  EXPECT_EQ(Files::Read(SavePath() += ".bad"), unreadable[0]);
  EXPECT_EQ(Files::Read(SavePath() += ".bad2"), unreadable[1]);
}

TEST(SaveFile, AFieldOutOfRangeTakesItsDefaultAndKeepsTheRest) {
  GameData earned;
  earned.balance = 12345;
  earned.chapters[1].unlocked = true;
  earned.chapters[0].completeLevels = {1, 1, 0};
  // These two parts must be owned, or fitting spoiler 2 and rim 4 to the third car below would
  // itself count as damage.
  earned.spoilers[2] = earned.rims[4] = 1;
  CarData& third = earned.carData[2];
  third.unlocked = third.bought = true;
  third.spoiler = 2;
  third.wheelRim = 4;
  // Counts start at 1, so 3 stands for two steps of speed, and the 4 below for three steps of
  // handling.
  third.SpeedUpgradeCount = 3;
  third.carSpeed += 2 * CarData::kSpeedStep;
  third.HandllingUpgradeCount = 4;
  // The steps are added one by one, which in floating point can differ in the last bits from
  // adding three at once.
  for (int i = 0; i < 3; ++i) third.handelling += CarData::kHandlingStep;
  earned.selectedCar = 2;

  using Damage = std::function<void(GameData&)>;
  const std::pair<const char*, Damage> cases[] = {
      {"negative balance", [](GameData& d) { d.balance = -1; }},
      {"negative gems", [](GameData& d) { d.gems = -5; }},
      {"no chapter unlocked", [](GameData& d) { d.chaptersUnlocked = 0; }},
      {"chapter past the last", [](GameData& d) { d.selectedChapter = 4; }},
      {"negative experience", [](GameData& d) { d.playerXp = -1; }},
      {"selected car past the last", [](GameData& d) { d.selectedCar = 10; }},
      {"selected car locked", [](GameData& d) { d.selectedCar = 5; }},
      {"chapter renamed", [](GameData& d) { d.chapters[1].chapterName = "Chapter99"; }},
      {"level flag 2", [](GameData& d) { d.chapters[0].completeLevels[2] = 2; }},
      {"first chapter locked", [](GameData& d) { d.chapters[0].unlocked = false; }},
      {"car renumbered", [](GameData& d) { d.carData[4].carID = 7; }},
      {"paint past the palette", [](GameData& d) { d.carData[2].color = GameData::kPaintCount; }},
      {"price changed", [](GameData& d) { d.carData[6].price = -1; }},
      {"car renamed", [](GameData& d) { d.carData[1].carName = "Car\n1"; }},
      {"first car locked", [](GameData& d) { d.carData[0].unlocked = false; }},
      {"bought but locked", [](GameData& d) { d.carData[7].bought = true; }},
      {"sticker not owned", [](GameData& d) { d.carData[0].bonnetSticker = 3; }},
      {"spoiler past the last", [](GameData& d) { d.carData[3].spoiler = 9; }},
      {"rim negative", [](GameData& d) { d.carData[2].wheelRim = -1; }},
      {"upgrade count -1", [](GameData& d) { d.carData[0].SpeedUpgradeCount = -1; }},
      {"upgrade count 5", [](GameData& d) { d.carData[0].AccelUpgradeCount = 5; }},
      {"speed not a number", [](GameData& d) { d.carData[2].carSpeed = std::nanf(""); }},
      {"speed past its upgrades", [](GameData& d) { d.carData[2].carSpeed += CarData::kSpeedStep; }},
      {"handling below stock", [](GameData& d) { d.carData[9].handelling = 0; }},
      {"boost changed", [](GameData& d) { d.carData[5].nos = 1e30f; }},
      {"tuning value set", [](GameData& d) { d.carData[8].nosTuneValue = 3; }},
      {"first rim not owned", [](GameData& d) { d.rims[0] = 0; }},
      {"ownership flag 7", [](GameData& d) { d.sideStickers[5] = 7; }},
  };
  const GameData stock;
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    GameData damaged = earned;
    damage(damaged);
    // Guards against a case that sets a value already there and so tests nothing.
    ASSERT_NE(damaged, earned);
    const std::optional<GameData> read = SaveLoadManager::Decode(SaveLoadManager::Encode(damaged));
    ASSERT_TRUE(read);
    // Put back by hand, field by field, what the reader must have put back.
    GameData expected = damaged;
    const auto mend = [&](auto GameData::*field) { expected.*field = earned.*field; };
    if (damaged.balance < 0) expected.balance = 0;
    if (damaged.gems < 0) expected.gems = stock.gems;
    if (damaged.chaptersUnlocked != earned.chaptersUnlocked) mend(&GameData::chaptersUnlocked);
    if (damaged.selectedChapter != earned.selectedChapter) mend(&GameData::selectedChapter);
    if (damaged.playerXp < 0) mend(&GameData::playerXp);
    if (damaged.selectedCar != earned.selectedCar) expected.selectedCar = 0;
    // The damaged chapter fields still had their defaults in the earned game, so copying the
    // earned chapters is right. It also demands that chapter 1 stays unlocked when its name is
    // mended.
    if (damaged.chapters != earned.chapters) mend(&GameData::chapters);
    if (damaged.rims != earned.rims || damaged.sideStickers != earned.sideStickers) {
      mend(&GameData::rims);
      mend(&GameData::sideStickers);
    }
    for (int i = 0; i < GameData::kCarCount; ++i) {
      CarData& car = expected.carData[i];
      const CarData& was = earned.carData[i];
      // Names, prices, speeds and the like return to the earned value. The lines below cover
      // fields with a fixed fallback: a rim of -1 on the third car becomes 0, not the earned 4.
      car = was;
      if (damaged.carData[i].color != was.color) car.color = CarData::Stock(i).color;
      if (damaged.carData[i].SpeedUpgradeCount != was.SpeedUpgradeCount) car.SpeedUpgradeCount = 1;
      if (damaged.carData[i].AccelUpgradeCount != was.AccelUpgradeCount) car.AccelUpgradeCount = 1;
      if (damaged.carData[i].bonnetSticker != was.bonnetSticker) car.bonnetSticker = CarData::kNone;
      if (damaged.carData[i].spoiler != was.spoiler) car.spoiler = CarData::kNone;
      if (damaged.carData[i].wheelRim != was.wheelRim) car.wheelRim = 0;
    }
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(read->balance, damaged.balance < 0 ? 0 : earned.balance) << "the rest of the progress is kept";
  }
}

TEST_F(SaveOwner, QuittingKeepsTheBalanceButNoPartThatWasOnlyTriedOn) {
  SettingsStore::SetInt("coins", 500);
  GameData& data = Boot();
  DataHandler::Instance->DecreamentBalance(200);
  data.spoilers[2] = 1;
  data.carData[0].spoiler = 2;
  data.carData[0].wheelRim = 4;
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("coins"), 300);

  // With the setting gone, the 300 has to come from the save file.
  SettingsStore::Delete("coins");
  const GameData& after = Boot();
  EXPECT_EQ(after.balance, 300);
  // Spoiler 2 was marked as owned and stays; rim 4 was not and falls back to 0.
  EXPECT_EQ(after.carData[0].spoiler, 2);
  EXPECT_EQ(after.carData[0].wheelRim, 0);

  // Taking away -2147483648 from 300 would give 2147483948, past the 32-bit range, so the balance
  // must stop at the maximum.
  DataHandler::Instance->DecreamentBalance(INT32_MIN);
  EXPECT_EQ(after.balance, INT32_MAX);
}

TEST_F(SaveOwner, AFailedSaveLosesNothingInMemoryOrOnDisk) {
  GameData& data = Boot();
  data.gems = 7;
  // Gets the first save onto the disk before writing is blocked. The 7 gems are not in it, since
  // Save has not been called for them.
  ASSERT_TRUE(SettingsStore::Settle());
  // Writes to /dev/full fail as on a full disk. The test depends on the writer using this
  // temporary name.
  std::filesystem::create_symlink("/dev/full", SavePath() += ".next.tmp");
  DataHandler::Instance->Save();
  // Loading right after the failed save must not bring back the 50 gems on disk.
  DataHandler::Instance->Load();
  EXPECT_FALSE(SettingsStore::Settle());
  EXPECT_TRUE(errors.Take("Cannot write"));
  EXPECT_EQ(data.gems, 7);
  EXPECT_EQ(SaveLoadManager::LoadData().value().gems, 7) << "what is kept reads as saved";
  EXPECT_EQ(SaveLoadManager::Decode(Files::Read(SavePath()).value()).value().gems, 50) << "the old file stays";
}

TEST_F(SaveOwner, AProcessKilledWhileSavingLeavesOneWholeRecord) {
  Random random;
  for (int round = 0; round < 25; ++round) {
    // Dropped before the fork so that the child builds its own engine; a fork copies only the
    // calling thread.
    engine.reset();
    const pid_t saver = fork();
    if (saver == 0) {
      Restart();
      // Runs until it is killed and so never returns into the test framework. Each save keeps
      // balance equal to gems minus 50, which a mixture of two saves would break.
      for (GameData& data = Boot();; DataHandler::Instance->Save()) data.balance = ++data.gems - 50;
    }
    usleep(random.Int(0, 40'000));
    kill(saver, SIGKILL);
    // Waits until the child is gone, so that it no longer touches the files the parent opens next.
    waitpid(saver, nullptr, 0);
    Restart();
    const GameData& data = Boot();
    // Also holds if the child died before its first save: a new game has 50 gems and a balance of
    // 0.
    EXPECT_EQ(data.balance, data.gems - 50);
    EXPECT_FALSE(Files::Exists(SavePath() += ".bad"));
  }
}

}  // namespace
}  // namespace cs
