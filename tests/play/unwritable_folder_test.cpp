/*
 * Checks that progress which can't be written stays in memory, that the player is told, and that
 * it reaches the disk once writing works again. One test takes the write permission from the data
 * folder while tyres are bought; the other fills a small disk and drives the playtest program
 * through its standard input. Both end by starting the game anew on the same folder, to see what
 * was really stored.
 */
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/storage/settings_store.h"
#include "game/core/save/data_handler.h"
#include "tests/play/player.h"
#include "tests/play/program.h"

namespace cs {
namespace {

constexpr std::string_view kNotSaved = "Your progress could not be saved";

/// Takes away the right to write in a folder, also from root, on every thread (the settings store writes on its
/// own), while it exists.
class ReadOnly {
 public:
  explicit ReadOnly(std::filesystem::path folder) : m_folder(std::move(folder)) {
    // The mode is changed before the user, because an unprivileged user couldn't change it on
    // root's folder. The destructor goes the other way round for the same reason.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    // Root may write whatever the mode bits say, so for root the change above has no effect until
    // the effective user is another.
    if (m_wasRoot) {
      EXPECT_EQ(seteuid(kNobody), 0);
    }
  }
  ~ReadOnly() {
    if (m_wasRoot) {
      EXPECT_EQ(seteuid(0), 0);
    }
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  std::filesystem::path m_folder;
  // Initialised before the constructor's body switches the user, so it still tells the destructor
  // whether there is a root identity to return to.
  bool m_wasRoot = geteuid() == 0;
};

/// In the showroom's tyre list, buys the tyre in that row.
void BuyTyre(Player& player, int row) {
  player.TapWhenReady(Concat("Tire", row));
  player.TapWhenReady("Unlock");
}

TEST(UnwritableFolder, IsToldOnceAndWhatWasBoughtIsWrittenWhenItCanBe) {
  const TemporaryFolder folder;
  Player player("Garage", {.dataFolder = folder.Path(), .setUp = [first = true]() mutable {
                             // Coins are given on the first call only; a further call on a restart
                             // would overwrite the balance that the test wants to read back.
                             if (std::exchange(first, false)) SettingsStore::SetInt("coins", 800);
                           }});
  player.TapWhenReady("Tyres");
  int toldAgain = 0;
  {
    const ReadOnly readOnly(folder.Path());
    BuyTyre(player, 2);
    EXPECT_TRUE(player.WaitToSee("Tire unlocked !"));
    EXPECT_TRUE(player.WaitToSee(kNotSaved));
    player.Wait(9);
    EXPECT_FALSE(player.Sees(kNotSaved)) << "the notice goes";
    BuyTyre(player, 3);
    // Looks at every frame, so that even a notice shown for a moment is counted.
    for (int frame = 0; frame < 200; ++frame, player.RunFrame()) toldAgain += player.Sees(kNotSaved);
    EXPECT_TRUE(player.errors.Take("Cannot write"));
  }
  EXPECT_EQ(toldAgain, 0) << "told once";
  // The two tyres together took 450 of the 800 coins, although nothing could be written.
  EXPECT_EQ(player.Balance(), 350);

  player.SetPaused(true);  // the first save that can writes it all
  player.SetPaused(false);
  player.Restart("Garage");
  EXPECT_EQ(player.Balance(), 350);
  EXPECT_EQ(SettingsStore::GetInt("iap-tire2") + SettingsStore::GetInt("iap-tire3"), 2);
}

// A full disk in a mount of its own: the wheel's prize is kept in memory and written once there is room.
constexpr auto kFullDisk = R"sh(
  mkdir data && mount -t tmpfs -o size=256k tmpfs data || exit 77
  playtest --data-dir data --scene MainMenu </dev/null >/dev/null 2>&1
  dd if=/dev/zero of=data/filler bs=4k count=100 2>/dev/null
  { cat; sleep 1; printf "wait 0.1\nstate\n"; sleep 1; rm data/filler; printf "pause\nresume\nstate\n"; } |
    playtest --data-dir data --scene MainMenu 2>log
  printf "state\n" | playtest --data-dir data --scene MainMenu 2>>log
)sh";

TEST(FullDisk, KeepsAWheelPrizeUntilThereIsRoomAndTellsThePlayer) {
  // The new user and mount namespaces let the script mount a tmpfs without real root rights. The
  // script stands inside single quotes, so it can't contain one itself. Its filler asks for 400 KB
  // on a 256 KB disk, which leaves no room, and the commands given here reach the game through the
  // script's cat.
  const Outcome outcome = RunCommand(Concat("unshare -rm sh -c '", kFullDisk, "'"),
                                     "wait 1\ntap Close\ntap Wheel\ntap Spin\nwait 12\ntap Claim\nwait 1\n");
  if (outcome.status == 77) GTEST_SKIP() << "no mount of our own here: " << outcome.log;
  std::vector<nlohmann::json> states;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    // With exceptions off, a line that isn't JSON gives a discarded value, for which contains is
    // false, so other output is skipped.
    const auto answer = nlohmann::json::parse(line, nullptr, false);
    if (answer.contains("texts")) states.push_back(answer);
  }
  // One state from the full disk, one after the filler is gone and the game was paused and
  // resumed, and one from a new process that has only the folder to go by.
  ASSERT_EQ(states.size(), 3u) << outcome.output << outcome.log;
  const auto sees = [](const nlohmann::json& state, std::string_view text) {
    return std::ranges::any_of(state["texts"], [&](const auto& shown) {
      return shown.template get<std::string>().find(text) != std::string::npos;
    });
  };
  const int prize = states[0]["balance"];
  EXPECT_GT(prize, 0);
  EXPECT_TRUE(sees(states[0], "the storage is full")) << outcome.output;
  EXPECT_EQ(states[1]["balance"], prize);
  EXPECT_EQ(states[2]["balance"], prize) << "written once there was room";
}

}  // namespace
}  // namespace cs
