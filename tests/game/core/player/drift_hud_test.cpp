#include "content/driving/hud/hud.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/core/save/data_handler.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

class DriftHud : public EngineTest {
 protected:
  DriftHud() {
    SettingsStore::SetInt("coins", 1000);
    SceneObject::Create("DataHandler").Add<DataHandler>();
    SceneObject& gui = SceneObject::Create("GuiManager");
    gui.SetActive(false);  // built whole, then woken, as a scene is
    hud = &BuildDriftHud(gui);
    gui.SetActive(true);
  }

  const std::string& Coins() const { return hud->totalCoins->text; }
  static int Balance() { return DataHandler::Instance->data.balance; }

  DriftManager* hud = nullptr;
};

TEST_F(DriftHud, AFreeRoamDriftPaysACoinForEveryTenPointsThenCountsUpToTheBalance) {
  struct Case {
    int points, coins;
    std::string before, after;
  };
  // Nothing to count still ends on the balance, in place of leaving "+0" up for good.
  for (const Case& drift :
       {Case{9, 0, "1 000", "1 000"}, Case{12345, 1234, "1 000", "2 234"}, Case{10, 1, "2 234", "2 235"}}) {
    const int balance = Balance();
    hud->UpdatePointFreeFlight(drift.points);
    EXPECT_EQ(Balance(), balance + drift.coins) << drift.points;
    EXPECT_EQ(Coins(), Concat(drift.before, " <color=yellow><size=24>+", drift.coins, "</size></color>"));
    EXPECT_EQ(SettingsStore::GetInt("coins"), Balance()) << "saved at once";
    RunFor(1.2f);
    EXPECT_NE(Coins(), drift.after) << "the payment shows for a moment first";
    RunFor(1);
    EXPECT_EQ(Coins(), drift.after) << drift.points;
  }

  // A star or the drift world pays without a word to the HUD; it shows the new balance all the same.
  DataHandler::Instance->IncreamentBalance(10000);
  RunFrames(1);
  EXPECT_EQ(Coins(), "12 235");
}

}  // namespace
}  // namespace cs
