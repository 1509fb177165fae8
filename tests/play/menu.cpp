#include "tests/play/menu.h"

namespace cs {

void ReachHomeScreen(Player& player) {
  ASSERT_TRUE(player.WaitForScene("MainMenu"));
  ASSERT_TRUE(player.WaitUntil([&] {
    for (const char* wayOut : {"ProfileDone", "Back", "Close"}) {
      if (player.CanTap(wayOut)) player.Press(kBackKey);
    }
    return player.CanTap("FreeRoam");
  }));
  player.Wait(0.5f);  // its buttons slide in
}

}  // namespace cs
