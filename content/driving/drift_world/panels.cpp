/*
 * Builds the dialogs that offer the cash run, the chase and the new car, and those that report the
 * results of the first two. AddChallengePanels creates the canvas, hangs the panels under it
 * hidden, and stores them in the controller, which shows them by activating them. Buttons call
 * straight into TrackComponents or MainMenuManager, so the panels hold no mission logic of their
 * own.
 */
#include "content/driving/drift_world/drift_world.h"
#include "content/driving/effects.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/missions/drift_world/track_components.h"

namespace cs {
namespace {

using namespace ui;

struct Offer {
  const char* title;
  const char* icon;
  const char* text;
  // Called on the controller when the player accepts. Refusing needs no entry, as the offers share
  // Reject.
  void (TrackComponents::*accept)();
};

// CanvasMenu must be set before this is called. The panel is hidden before its sound is added, so
// the sound belongs to the moment of showing.
SceneObject& AddPanel(TrackComponents& driftWorld, std::string name, AudioClipPtr sound) {
  SceneObject& panel = Node(*driftWorld.CanvasMenu, std::move(name));
  panel.SetActive(false);
  AddSound(panel, std::move(sound)).playOnEnable = true;
  return panel;
}

// The title serves twice, as the card's heading and as the panel object's name.
SceneObject& AddOffer(TrackComponents& driftWorld, const Offer& offer) {
  SceneObject& panel = AddPanel(driftWorld, offer.title, sounds::Notification());
  Card card(panel, offer.title);
  Icon(card.Line(84), offer.icon, Sized(84, 84), kGold);
  card.Paragraph(offer.text);
  card.Button("Accept", driftWorld, offer.accept).OnKey(Key::Return);
  card.Button("Reject", driftWorld, &TrackComponents::Reject).OnBackKey();
  return panel;
}

// With a single button there is nothing to refuse, so both Return and the back key lead on through
// Next.
SceneObject& AddCashResult(TrackComponents& driftWorld) {
  SceneObject& panel = AddPanel(driftWorld, "MissionWin", sounds::WinJingle());
  Card card(panel, "TIME!");
  Picture(card.Line(84), "Coin", Sized(84, 84), CoinSprite());
  driftWorld.CollectedCash = card.Row("Cash collected so far");
  card.Button("Continue", driftWorld, &TrackComponents::Next).OnKey(Key::Return).OnBackKey();
  return panel;
}

// Its work is split between two owners: the figures and the advert bonus belong to the level
// manager, while Continue goes to the controller.
SceneObject& AddChaseResult(TrackComponents& driftWorld, MainMenuManager& levels) {
  SceneObject& panel = AddPanel(driftWorld, "MissionChaseWin", sounds::WinJingle());
  Card card(panel, "TAKEDOWN!", 680);
  Icon(card.Line(84), "local_police", Sized(84, 84), kGold);
  levels.TotalDriftPointInChase = card.Row("Balance");
  levels.GainDriftPointsShowInRewardsChase = card.Row("Bonus for watching an advert");
  card.Button("Continue", driftWorld, &TrackComponents::ChaseNext).OnKey(Key::Return).OnBackKey();
  const ButtonParts bonus =
      card.Button("2x bonus", levels, &MainMenuManager::Get2xRewardInChase).WithIcon("play_circle");
  // The bonus button hides itself once used, so one win is not doubled twice. As the panel is
  // reused for later chases, showing it again brings the button back.
  bonus.Hides(bonus.object);
  WhenShown(panel, [&button = bonus.object] { button.SetActive(true); });
  return panel;
}

}  // namespace

void AddChallengePanels(TrackComponents& driftWorld, MainMenuManager& levels) {
  // Comes first, because AddPanel hangs all the panels below under this canvas.
  driftWorld.CanvasMenu = Canvas("CanvasMenu", kOrderDialog);
  // The 45 seconds are wording only and set no limit, so a change to the length of the run has to
  // be repeated in this text.
  driftWorld.Objective = AddOffer(
      driftWorld, {"CASH RUN", "paid", "Coins are strewn along the road ahead. Grab as many as you can in 45 seconds.",
                   &TrackComponents::Accept});
  driftWorld.ChaseMissionObjective =
      AddOffer(driftWorld,
               {"CHASE", "local_police", "A getaway car is loose on this track. Ram it seven times within two minutes.",
                &TrackComponents::ChaseMissionAccept});
  driftWorld.MissionObjective =
      AddOffer(driftWorld, {"NEW CAR", "rocket_launch",
                            "A hover racer from the race mode is parked here. Take it out for 45 seconds.",
                            &TrackComponents::AcceptCarMisison});
  driftWorld.MissionWin = AddCashResult(driftWorld);
  driftWorld.MissionChaseWin = AddChaseResult(driftWorld, levels);
}

}  // namespace cs
