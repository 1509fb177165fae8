/*
 * Runs cross-promotion against a local web server and checks what is downloaded, cached, shown and
 * opened. A test puts answers on the server, calls Launch() to start or restart the game, and
 * inspects the manager or the banner. Since the network follows the wall clock while the player
 * runs in frames, waiting goes through WaitForNetwork(). Settings changed on the fixture have to
 * be in place before Launch(), because the scene's set-up reads them.
 */
#include <set>
#include <thread>

#include "content/adverts/adverts.h"
#include "content/adverts/publisher.h"
#include "content/ui/kit.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/base64.h"
#include "engine/storage/settings_store.h"
#include "game/frontend/promotion/jar_loader.h"
#include "game/frontend/promotion/server_document.h"
#include "game/frontend/promotion/vembo_manager.h"
#include "packages/android/offline_plugins.h"
#include "tests/play/player.h"
#include "tests/support/web_server.h"

namespace cs {
namespace {

using Answer = WebServer::Answer;

constexpr auto kScene = "Promoting", kDocument = "/ad/1.json", kPicture = "/uploads/adverts/a.png", kLink = "/link";
constexpr auto kBanner = "PromotionBanner";

class Promotion : public testing::Test {
 protected:
  Promotion() {
    server.Serve(kPicture, {Image(8, 4, kWhite).EncodePng()});
    server.Serve(kLink, {"https://example.org/game\n"});
  }

  void SetUpGame() {
    Publisher::Get().catalogueServer = catalogueServer;
    Publisher::Get().promotedGames = {{"Game", server.Address(kLink), server.Address(kPicture)}};
    JavaBridge::Register(JarLoader::kPluginClass, [] {
      return std::make_shared<OfflinePackageLister>(std::vector<std::string>{"com.ulmcrest.Owned", "com.other.app"});
    });
    Scenes::Register({.name = kScene, .build = [this] {
                        BuildCrossPromotion();
                        // The manager exists only once BuildCrossPromotion has run, so its timeout
                        // cannot be set earlier.
                        FindOn<Vembo_Manager>("Vembo")->timeoutSeconds = timeoutSeconds;
                        AddPromotionBanner(ui::Node(ui::Canvas("Canvas"), "Place", ui::Sized(400, 200)));
                      }});
  }

  /// Starts the game, or starts it again, and lets the catalogue's download end.
  void Launch() {
    // Restarting keeps what the last run stored, which the cache tests need.
    if (player) {
      player->Restart();
    } else {
      player.emplace(kScene, DriverOptions{.touch = true, .setUp = [this] { SetUpGame(); }});
    }
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(WaitForNetwork([] { return !Manager().IsDownloading(); }));
  }

  /// The network runs by the wall clock.
  testing::AssertionResult WaitForNetwork(const std::function<bool()>& condition, int frames = 10000) {
    // Each check sleeps 2 ms, so 10000 of them last at least 20 seconds and outlive the 15-second
    // download timeout.
    const auto slowly = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return condition();
    };
    return player->WaitUntil(slowly, float(frames) * player->FrameSeconds());
  }

  static Vembo_Manager& Manager() { return *Vembo_Manager::Instance; }

  // The link has a parameter after the package and the picture address a query at its end, so the
  // reader has to cut both out cleanly to get "com.some.game" and "1a.png".
  std::string Entry(std::string slotid, std::string package = "com.some.game", int time = 5, bool active = true) const {
    return Concat(R"({"slotid":")", slotid, R"(","updatetime":)", time, R"(,"active":)", active ? "true" : "false",
                  R"(,"adurl":"https://example.org/store?id=)", package, R"(&from=here","imgurl":")",
                  server.Address(kPicture), R"(?v=2"})");
  }

  static std::string Document(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    return R"({"containers":[],"slots":[)" + list + "]}";
  }

  void FetchPicture(int slot) {
    Manager().IncSlotChar(0, slot);
    ASSERT_TRUE(WaitForNetwork([&] { return Manager().GetAdDataByChar(0, slot, 'a')->isTextureReady; }));
  }

  // Subfolders are not searched; a picture that escaped from "Vembo_/.." into the data folder
  // would be listed.
  std::set<std::string> CachedPictures() const {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(player->DataFolder())) {
      if (file.path().string().ends_with(".png")) names.insert(file.path().filename());
    }
    return names;
  }

  WebServer server;
  std::string catalogueServer = server.Address();
  float timeoutSeconds = 15;
  // Declared last and so destroyed first, while the server and the values used by its set-up still
  // exist.
  std::optional<Player> player;
};

TEST_F(Promotion, TheCatalogueIsDownloadedCachedAndReadBack) {
  server.Serve(kDocument, {Document({Entry("1a"), Entry("12b", "com.ulmcrest.owned"), R"({"slotid":"3a"})", "{}",
                                     Entry("1b", "org.countersteer.game", 7, false)})});
  Launch();
  // Of the two packages the lister reports, just one is kept, and in lower case. That is what lets
  // the entry for "com.ulmcrest.owned" count as installed.
  EXPECT_EQ(Manager().installedApps, std::vector<std::string>{"com.ulmcrest.owned"});
  const AdData* first = Manager().GetAdDataByChar(0, 1, 'a');
  ASSERT_TRUE(first && Manager().DoesSlotCharExist(0, 1, 'b') && Manager().DoesSlotCharExist(0, 12, 'b'));
  EXPECT_EQ(first->packageName, "com.some.game");
  EXPECT_EQ(first->fileName, "1a.png");
  EXPECT_TRUE(first->isActive && !first->isSelf && !first->isInstalled);
  EXPECT_TRUE(Manager().GetAdDataByChar(0, 1, 'b')->isSelf);
  EXPECT_TRUE(Manager().GetAdDataByChar(0, 12, 'b')->isInstalled);
  EXPECT_TRUE(Manager().DoesSlotCharExist(0, 3, 'a')) << "an entry stays as far as it got";

  // The cache is written some frames after the download ends, not at once.
  EXPECT_FALSE(SettingsStore::Has("VemboAdvertData"));
  for (int frame = 0; frame < 15; ++frame) player->RunFrame();
  EXPECT_TRUE(SettingsStore::Has("VemboAdvertData"));

  // A copy, because the manager it comes from is replaced by the next launch.
  const Catalogue downloaded = Manager().advertData;
  catalogueServer.clear();
  Launch();
  EXPECT_EQ(Manager().advertData, downloaded);
  // Still one request, so the second catalogue came from the cache.
  EXPECT_EQ(server.RequestsFor(kDocument), 1);
}

TEST_F(Promotion, ABadAnswerLeavesThePreviousCatalogue) {
  server.Serve(kDocument, {Document({Entry("1a")})});
  Launch();
  const Catalogue previous = Manager().advertData;
  ASSERT_EQ(previous.size(), 1u);

  // A sound document for another slot: if a faulty delivery of it were accepted, the catalogue
  // would visibly change.
  const std::string other = Document({Entry("2a")});
  // "huge" is the same document followed by a megabyte of spaces, still valid JSON, so its size
  // alone must rule it out. In "no number" and "no letter" one bad entry sinks the good one before
  // it too.
  const std::map<std::string, Answer> answers{
      {"refused", {other}},
      {"stalled", {other, 200, Answer::Fault::Stall}},
      {"cut short", {other, 200, Answer::Fault::CutShort}},
      {"error status", {other, 503}},
      {"error page", {Document({Entry("2a", "There was an error")})}},
      {"huge", {other + std::string(1 << 20, ' ')}},
      {"empty", {""}},
      {"malformed", {other.substr(0, 40)}},
      {"deeply nested", {std::string(50000, '[') + std::string(50000, ']')}},
      {"wrong type", {R"({"slots":[{"slotid":7}]})"}},
      {"null", {"null"}},
      {"no entries", {Document({})}},
      {"no number", {Document({Entry("2a"), Entry("ab")})}},
      {"no letter", {Document({Entry("2a"), Entry("1")})}},
      {"number too large", {Document({Entry("99999999999999999999a")})}},
      {"hostile name", {Document({Entry("1/../../../home/x")})}},
  };
  for (const auto& [name, answer] : answers) {
    server.Serve(kDocument, answer);
    catalogueServer = name == "refused" ? WebServer::kDeadAddress : server.Address();
    // Short for the stalled answer alone, which would otherwise hold the test up for 15 seconds.
    timeoutSeconds = name == "stalled" ? 0.3f : 15;
    Launch();
    EXPECT_EQ(Manager().advertData, previous) << name;
  }
}

TEST_F(Promotion, ADamagedCacheCountsAsNone) {
  const std::string stream = WriteCatalogue({{{{1, {{'a', "1a.png"}}}}}});
  ASSERT_TRUE(ReadCatalogue(stream));
  for (std::size_t length = 0; length < stream.size(); ++length) EXPECT_FALSE(ReadCatalogue(stream.substr(0, length)));

  server.Serve(kDocument, {Document({Entry("1a")})});
  // The second value is valid Base64, so it gets past decoding and must be refused by
  // ReadCatalogue. That needs a stream longer than 200 bytes.
  for (const std::string& cache : {std::string("not Base64!"), EncodeBase64(stream.substr(0, 200))}) {
    // A new player each time, with the damaged cache planted during set-up, before the manager can
    // look for it.
    player.emplace(kScene, DriverOptions{.setUp = [&] {
                     SetUpGame();
                     SettingsStore::SetString("VemboAdvertData", cache);
                   }});
    EXPECT_TRUE(WaitForNetwork([] { return Manager().DoesSlotCharExist(0, 1, 'a'); }));
  }
}

TEST_F(Promotion, PicturesAreCachedUnderPlainNamesUntilTheyChange) {
  server.Serve(kDocument, {Document({Entry("1a"), Entry("/../2a")})});
  Launch();
  // With this folder the hostile name would be a path that can be written.
  std::filesystem::create_directory(player->DataFolder() / "Vembo_");
  FetchPicture(1);
  FetchPicture(2);
  // The second picture is loaded for display but not stored, since its slot name contains a path.
  EXPECT_EQ(CachedPictures(), std::set<std::string>{"Vembo_1a.png"});

  server.Serve(kPicture, {.status = 404});
  Launch();
  FetchPicture(1);
  // The server now answers 404, so a width of 8 must come from the stored file.
  EXPECT_EQ(Manager().advertTextures.at(0)->Width(), 8);

  // The update time goes from 5 to 6, after which the stored picture no longer counts as cached.
  server.Serve(kDocument, {Document({Entry("1a", "com.some.game", 6)})});
  Launch();
  EXPECT_FALSE(Manager().GetAdDataByChar(0, 1, 'a')->isTextureFileCached);
}

TEST_F(Promotion, TheRotationPassesOverWhatShouldNotBeShown) {
  server.Serve(kDocument,
               {Document({Entry("1a", "one"), Entry("1b", "org.countersteer.game"), Entry("1c", "two"),
                          Entry("1d", "off", 5, false), Entry("1e", "com.ulmcrest.owned"), Entry("1f", "two")})});
  Launch();
  Manager().GetAdSlotData(0, 1)->lastSlotId = 0;
  // Left over are a, c and f: b advertises the game itself, d is inactive and e is installed. That
  // c and f share the package "two" does not lower the count.
  EXPECT_EQ(Manager().GetUniqueUsableAdCount(0, 1), 3);
  EXPECT_EQ(Manager().GetSlotChar(0, 1, 0), 'c');
  // One place after c comes a, not f, whose package is the same as c's. After a turn f has its
  // chance.
  EXPECT_EQ(Manager().GetSlotChar(0, 1, 1), 'a');
  Manager().IncSlotChar(0, 1);
  EXPECT_EQ(Manager().GetSlotChar(0, 1, 0), 'f');

  // Slot 2 exists without entries and slot 3 not at all; turning either must do no harm.
  Manager().advertData[0].slotInts.push_back({2});
  Manager().RandomizeAdSlots(0);
  for (int emptyOrMissing : {2, 3}) {
    Manager().IncSlotChar(0, emptyOrMissing);
    EXPECT_EQ(Manager().GetAdData(0, emptyOrMissing, 0), nullptr);
  }
  player->Wait(0.2f);
}

TEST_F(Promotion, TheBannerShowsItsPictureOpensItsLinkAndFetchesOncePerRun) {
  Launch();
  // Picture and link arrive by separate requests in either order, so both are awaited.
  ASSERT_TRUE(WaitForNetwork([&] { return player->CanTap(kBanner) && !cpManager::instance->_links[0].Link.empty(); }));
  EXPECT_EQ(FindOn<UiImage>(kBanner)->sprite.Size(), Vec2(8, 4));
  player->Tap(kBanner);
  // The server's text ends in a line break, which must be gone from the opened link.
  EXPECT_EQ(player->OpenedLinks(), std::vector<std::string>{"https://example.org/game"});

  server.Serve(kPicture, {.status = 404});
  Scenes::Load(kScene);
  player->RunFrame();
  // One frame after the reload, with the picture now a 404, the banner can rely only on what the
  // first load fetched.
  EXPECT_TRUE(player->CanTap(kBanner));
  EXPECT_EQ(FindAllOfType<cpManager>().size(), 1u);
}

TEST_F(Promotion, TheBannerOpensOnlyWebLinksAndShowsOnlySoundPictures) {
  server.Serve(kLink, {"file:///etc/passwd"});
  Launch();
  // The file link is accepted as text, so the refusal has to happen when the banner is tapped.
  ASSERT_TRUE(WaitForNetwork([&] { return player->CanTap(kBanner) && !cpManager::instance->_links[0].Link.empty(); }));
  player->Tap(kBanner);
  EXPECT_TRUE(player->OpenedLinks().empty());

  for (const Answer& answer :
       {Answer{Image(8, 4).EncodePng(), 404}, Answer{"text"}, Answer{Image(5000, 1).EncodePng()}}) {
    server.Serve(kPicture, answer);
    Launch();
    // Success here means that the wait runs out. It is cut to 100 checks because nothing is
    // expected to arrive.
    EXPECT_FALSE(WaitForNetwork([&] { return player->CanTap(kBanner); }, 100));
  }
}

TEST(ServerDocument, TheExtensionComesFromTheAdvertsFolder) {
  // Four characters are taken from the dot on, so ".mp4x" gives ".mp4", and the dot in "v=1.2" is
  // not mistaken for the extension's. Outside the adverts folder the result is empty.
  const std::map<std::string, std::string> extensions{{"http://a.org/uploads/adverts/x.png", ".png"},
                                                      {"http://a.org/uploads/adverts/x.jpg?v=1.2", ".jpg"},
                                                      {"http://a.org/uploads/adverts/x.mp4x", ".mp4"},
                                                      {"http://a.org/uploads/adverts/x", ""},
                                                      {"http://a.org/x.png", ""}};
  for (const auto& [address, extension] : extensions) EXPECT_EQ(ImageExtensionOf(address), extension) << address;
}

}  // namespace
}  // namespace cs
