/*
 * Checks the settings store by what it leaves in the data folder and what it reads back after
 * Restart(). Values and companion files are handed over first, Save() asks for the write, and
 * Settle() reports whether it succeeded, so the files are looked at only after that. Failures are
 * staged on the real file system: a link to /dev/full or a directory sits at a path the store must
 * write.
 */
#include "engine/storage/settings_store.h"

#include <set>

#include "engine/math/format.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/kill_points.h"

namespace cs {
namespace {

using Settings = EngineTest;

TEST_F(Settings, ValuesKeepTheirTypeAcrossARestart) {
  SettingsStore::SetInt("int", -7);
  SettingsStore::SetFloat("whole", 2);
  SettingsStore::SetFloat("tenth", 0.1f);
  SettingsStore::SetString("text", "Zoë \"Z\"");
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("int"), -7);
  // The stored -7 lies outside 0 to 9, so the fallback 1 comes back; clamping would have given 0.
  EXPECT_EQ(SettingsStore::GetIntWithin("int", 0, 9, 1), 1);
  EXPECT_EQ(SettingsStore::GetFloat("whole"), 2);
  // A float that happens to be whole must not turn into an integer on disk, so reading it as one
  // yields the fallback 5.
  EXPECT_EQ(SettingsStore::GetInt("whole", 5), 5);
  EXPECT_EQ(SettingsStore::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(SettingsStore::GetString("text"), "Zoë \"Z\"");
}

TEST_F(Settings, ADamagedFileIsKeptAsideBesideTheOnesBeforeAndAbsurdValuesAreDropped) {
  for (const char* kept : {"settings.json.bad", "settings.json.bad2", "settings.json.bad3"}) {
    // The missing closing brace makes the JSON unreadable, and the name at its end makes each
    // damaged text different, so a copy that overwrote another would show.
    const std::string damaged = Concat("{\"coins\": 5 ", kept);
    Files::Replace(Files::DataPath("settings.json"), damaged);
    Restart();
    EXPECT_FALSE(SettingsStore::Has("coins"));
    EXPECT_EQ(Files::Read(Files::DataPath(kept)), damaged);
  }
  EXPECT_EQ(Files::Read(Files::DataPath("settings.json.bad")), "{\"coins\": 5 settings.json.bad");
  // 1e300 is beyond a float, 99999999999 is beyond a 32-bit integer and an array is no setting.
  // The good "d" beside them must survive.
  Files::Replace(Files::DataPath("settings.json"), R"({"a": 1e300, "b": 99999999999, "c": [1], "d": 4})");
  Restart();
  EXPECT_FALSE(SettingsStore::Has("a") || SettingsStore::Has("b") || SettingsStore::Has("c"));
  EXPECT_EQ(SettingsStore::GetInt("d"), 4);
}

TEST_F(Settings, AFullDiskIsLoggedAndLeavesTheOldFile) {
  SettingsStore::SetInt("coins", 1);
  SettingsStore::Save();
  SettingsStore::Settle();
  const auto before = Files::Read(Files::DataPath("settings.json"));
  // /dev/full opens normally but refuses every write for lack of space, so the save fails in its
  // temporary file, before settings.json is touched.
  std::filesystem::create_symlink("/dev/full", Files::DataPath("settings.json.tmp"));
  SettingsStore::SetInt("coins", 2);
  SettingsStore::Save();
  EXPECT_FALSE(SettingsStore::Settle());
  EXPECT_TRUE(errors.Take("Cannot write"));
  EXPECT_EQ(Files::Read(Files::DataPath("settings.json")), before);

  // The refused value is not lost: 2 is read after the restart although the file still held 1.
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("coins"), 2);
}

TEST_F(Settings, AFileHandedOverLandsWithTheSettingsOrNotAtAll) {
  SettingsStore::SetInt("coins", 1);
  SettingsStore::WriteWith("record", "old");
  SettingsStore::Save();
  ASSERT_TRUE(SettingsStore::Settle());
  std::vector<std::filesystem::path> kills;
  {
    KillPoints watch(folder.Path());
    SettingsStore::SetInt("coins", 2);
    SettingsStore::WriteWith("record", "new");
    SettingsStore::Save();
    ASSERT_TRUE(SettingsStore::Settle());
    // Each copy is the folder as a process killed at that moment would have left it.
    for (const auto& copy : watch.Copies()) kills.push_back(copy);
    watch.Stop();
    ASSERT_EQ(kills.size(), 3u) << "beside its place, the settings, into its place";
    std::set<std::pair<int, std::string>> found;
    for (const auto& kill : kills) {
      // The engine goes first, so that it is not running on the folder while its contents are
      // swapped.
      engine.reset();
      std::filesystem::remove_all(folder.Path());
      std::filesystem::copy(kill, folder.Path());
      Restart();
      // The set merges equal outcomes, so three kills leave two pairs. A half-done save would add
      // a mixed one such as 2 with "old".
      found.emplace(SettingsStore::GetInt("coins"), Files::Read(Files::DataPath("record")).value_or("none"));
      EXPECT_FALSE(Files::Exists(Files::DataPath("record.next")));
    }
    EXPECT_EQ(found, (std::set<std::pair<int, std::string>>{{1, "old"}, {2, "new"}}));
  }

  // What the settings never recorded is dropped, and a name that is not a file of the folder is not followed.
  engine.reset();
  Files::Replace(folder.Path() / "record", "kept");
  Files::Replace(folder.Path() / "record.next", "forged");
  Files::Replace(folder.Path() / "settings.json", R"({"commit:../outside": "0", "commit:record": "0"})");
  // This is where "commit:../outside" would lead if the name were joined to the folder unchecked.
  Files::Replace(folder.Path().parent_path() / "outside.next", "x");
  Restart();
  EXPECT_FALSE(Files::Exists(Files::DataPath("record.next")));
  EXPECT_EQ(Files::Read(Files::DataPath("record")), "kept");
  EXPECT_TRUE(Files::Exists(folder.Path().parent_path() / "outside.next"));
  Files::Delete(folder.Path().parent_path() / "outside.next");
}

TEST_F(Settings, WhatAFullDiskRefusedIsKeptAndWrittenByTheNextSaveThatCan) {
  // Only the picture's temporary file is blocked; settings.json could be written, so its absence
  // below proves that the settings come after the files.
  const auto full = Files::DataPath("painted.jpg.next.tmp");
  std::filesystem::create_symlink("/dev/full", full);
  SettingsStore::SetInt("coins", 3);
  SettingsStore::WriteWith("painted.jpg", "picture");
  SettingsStore::WriteWith("sketch.jpg", "lines");
  SettingsStore::Save();
  EXPECT_FALSE(SettingsStore::Settle());
  EXPECT_EQ(SettingsStore::LastFailure(), std::errc::no_space_on_device);
  EXPECT_TRUE(errors.Take("Cannot write " + full.string() + ": No space left on device"));
  EXPECT_FALSE(Files::Exists(Files::DataPath("settings.json"))) << "the settings wait for the file that goes with them";
  EXPECT_EQ(SettingsStore::ReadFile("painted.jpg"), "picture") << "what is kept reads as handed over";
  // "picture" has 7 bytes, one more than the limit of 6, and is refused whole instead of being cut
  // short.
  EXPECT_EQ(SettingsStore::ReadFile("painted.jpg", 6), std::nullopt);
  SettingsStore::DeleteWith("sketch.jpg");
  EXPECT_FALSE(SettingsStore::HasFile("sketch.jpg"));

  std::filesystem::remove(full);
  // Nothing is handed over again: the picture kept from the failed save goes out with this one.
  SettingsStore::Save();
  EXPECT_TRUE(SettingsStore::Settle());
  EXPECT_FALSE(SettingsStore::LastFailure());
  EXPECT_FALSE(Files::Exists(Files::DataPath("sketch.jpg")) || Files::Exists(Files::DataPath("sketch.jpg.next")));
  EXPECT_EQ(Files::Read(Files::DataPath("painted.jpg")), "picture");
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("coins"), 3);
}

TEST_F(Settings, AFailedWriteNamesThePathThatFailed) {
  std::filesystem::create_directory(Files::DataPath("settings.json.tmp"));
  SettingsStore::SetInt("coins", 4);
  SettingsStore::Save();
  EXPECT_FALSE(SettingsStore::Settle());
  EXPECT_TRUE(errors.Take(Concat("Cannot write ", Files::DataPath("settings.json.tmp").string(), ": Is a directory")));
  std::filesystem::remove(Files::DataPath("settings.json.tmp"));
  // Now the temporary file can be written and the final name is what is blocked, so the message
  // must name the other path.
  std::filesystem::create_directory(Files::DataPath("settings.json"));
  SettingsStore::Save();
  EXPECT_FALSE(SettingsStore::Settle());
  EXPECT_TRUE(errors.Take(Concat("Cannot write ", Files::DataPath("settings.json").string(), ": Is a directory")));
  std::filesystem::remove(Files::DataPath("settings.json"));
}

}  // namespace
}  // namespace cs
