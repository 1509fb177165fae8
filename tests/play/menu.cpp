/*
 * Holds steps through the menu and the workshop for tests to share, each waiting for the button
 * that proves arrival.
 */
#include "tests/play/menu.h"

namespace cs {

void ReachHomeScreen(Player& player) {
  ASSERT_TRUE(player.WaitForScene("MainMenu"));
  ASSERT_TRUE(player.WaitUntil([&] {
    // One panel may follow another, so the list is gone through at each asking.
    for (const char* wayOut : {"ProfileDone", "Back", "Close"}) {
      if (player.CanTap(wayOut)) player.Press(kBackKey);
    }
    return player.CanTap("FreeRoam");
  }));
  player.Wait(0.5f);  // its buttons slide in
}

void GetIntoTheFirstCar(Player& player) {
  player.Wait(1);
  player.Hold(Key::Up, 2.2f);
  player.Press(Key::E);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Tune"); }));
}

}  // namespace cs
