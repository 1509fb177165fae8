#include "engine/storage/settings_store.h"

#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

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
  EXPECT_EQ(SettingsStore::GetIntWithin("int", 0, 9, 1), 1);
  EXPECT_EQ(SettingsStore::GetFloat("whole"), 2);
  EXPECT_EQ(SettingsStore::GetInt("whole", 5), 5);
  EXPECT_EQ(SettingsStore::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(SettingsStore::GetString("text"), "Zoë \"Z\"");
}

TEST_F(Settings, ADamagedFileIsKeptAsideAndAbsurdValuesAreDropped) {
  for (const char* damaged : {"{\"coins\": 5", "[1]", ""}) {
    Files::Replace(Files::DataPath("settings.json"), damaged);
    Restart();
    EXPECT_FALSE(SettingsStore::Has("coins"));
    EXPECT_EQ(Files::Read(Files::DataPath("settings.json.bad")), damaged);
  }
  Files::Replace(Files::DataPath("settings.json"), R"({"a": 1e300, "b": 99999999999, "c": [1], "d": 4})");
  Restart();
  EXPECT_FALSE(SettingsStore::Has("a") || SettingsStore::Has("b") || SettingsStore::Has("c"));
  EXPECT_EQ(SettingsStore::GetInt("d"), 4);
}

TEST_F(Settings, AFullDiskIsLoggedAndLeavesTheOldFile) {
  SettingsStore::SetInt("coins", 1);
  SettingsStore::Save();
  const auto before = Files::Read(Files::DataPath("settings.json"));
  std::filesystem::create_symlink("/dev/full", Files::DataPath("settings.json.tmp"));
  SettingsStore::SetInt("coins", 2);
  SettingsStore::Save();
  EXPECT_TRUE(errors.Take("Cannot write"));
  EXPECT_EQ(Files::Read(Files::DataPath("settings.json")), before);

  Restart();
  EXPECT_EQ(SettingsStore::GetInt("coins"), 2);
}

}  // namespace
}  // namespace cs
