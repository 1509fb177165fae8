/*
 * Sets up the controller of the driving missions and the offer points that stand on the road.
 * BuildDriftWorld comes first: it creates the TrackComponents and gives it the countdown, the run
 * timer and the music. AddChallenges then fills the same object with the panels, runs, chases and
 * jumps, and relies on what the first step left there, such as GamePlayAudio. Both mostly work by
 * building hidden objects and storing references to them in the controller, so that a mission has
 * only to switch them on.
 */
#include "content/driving/drift_world/drift_world.h"

#include "content/driving/effects.h"
#include "content/driving/hud/hud.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/painter.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"
#include "game/core/config.h"
#include "game/core/effects/billboards.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/missions/drift_world/track_components.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

using namespace ui;

// Metres. The trigger sphere and the column of light both take it, so a change keeps what the
// player sees in step with what the trigger reaches.
constexpr float kOfferRadius = 2.6f;

// The count is hidden before its sound is attached. As the sound plays on enable, activating the
// object is enough to show the number and beep together, and building the scene stays silent.
SceneObject& AddCount(SceneObject& canvas, std::string text, Color color, AudioClipPtr beep) {
  SceneObject& count = Label(canvas, std::move(text), At(Align::Center, {0, 110}, {420, 190}),
                             kTitle.Sized(170).Colored(color).Shadowed())
                           .Object();
  count.SetActive(false);
  PopIn(count);
  AddSound(count, std::move(beep)).playOnEnable = true;
  return count;
}

void AddCountdown(TrackComponents& driftWorld, const Hud& hud) {
  SceneObject& canvas = Canvas(hud.layer, "Countdown");
  driftWorld.three = AddCount(canvas, "3", kText, sounds::CountdownBeep());
  driftWorld.two = AddCount(canvas, "2", kText, sounds::CountdownBeep());
  driftWorld.one = AddCount(canvas, "1", kText, sounds::CountdownBeep());
  driftWorld.Go = AddCount(canvas, "GO!", kAccent, sounds::CountdownGo());

  // The time text is a child of this plate, so it can be seen only while the plate is active.
  SceneObject& plate = Panel(canvas, "RunTimer", At(Align::Top, {0, kMargin}, {170, 82}), kGlass);
  plate.SetActive(false);
  Label(plate, "TIME", Strip(Align::Top, 24, 7), kCaption.Sized(17));
  driftWorld.timeText = Label(plate, "", Strip(Align::Bottom, 50, 3), kNumber.Sized(42));
  driftWorld.timer = plate;
}

/// One piece of music at a time: a mission's own source takes over from the challenge's, and both from the road's.
void AddMusicDesk(TrackComponents& driftWorld, AudioSource& missionMusic) {
  SceneObject& root = driftWorld.Object();
  driftWorld.DriftingMusic = missionMusic;
  driftWorld.DriftAudio = missionMusic.clip;
  AudioSource& roam = AddMusic(root.AddChild("RoamMusic"), sounds::RoamMusic());
  roam.playOnEnable = true;
  driftWorld.GamePlayAudio = roam;
  // MoveTowards takes unscaled seconds as its step, so the volume changes by one unit per second
  // even while game time stands still: a full volume of 0.4 fades out in 0.4 s. The full level is
  // captured once here, so a later change to roam.volume is pulled back to it.
  EachFrame(root, [&roam, &missionMusic, full = roam.volume] {
    // The mission step counts as well as the source, so the road's music stays down through a
    // mission's silent stretches.
    const bool isQuiet = missionMusic.IsPlaying() || Config::MissionStep != Config::mstepNone;
    roam.volume = MoveTowards(roam.volume, isQuiet ? 0 : full, Clock::UnscaledDelta());
  });
}

}  // namespace

// The hub's audioMusic must be set already, as it is dereferenced here; BuildHub sees to that.
TrackComponents& BuildDriftWorld(ManageMission& hub, const Hud& hud) {
  auto& driftWorld = SceneObject::Create("DriftWorld").Add<TrackComponents>();
  // Holds for scenes that get no challenges; AddChallenges clears it.
  driftWorld.isBigMission = true;
  driftWorld.Quorv_Canvas = hud.controls;
  driftWorld.GuiControls = hud.roamButtons;
  AddCountdown(driftWorld, hud);
  AddMusicDesk(driftWorld, *hub.audioMusic);
  return driftWorld;
}

void AddChallenges(TrackComponents& driftWorld, MainMenuManager& levels, const world::Layout& layout) {
  SceneObject& freeRoam = SceneObject::Create("FreeModeMissions");
  levels.FreeModeMissions = freeRoam;
  levels.MaingamePlay = driftWorld.GamePlayAudio;
  driftWorld.isBigMission = false;
  driftWorld.TimerGameObject = levels.TimerGameObject;
  // Must be set before the builders below run: AddChases and AddNewCarRun hang their offer points
  // under it.
  driftWorld.Checkpoints = freeRoam.AddChild("Checkpoints");

  AddChallengePanels(driftWorld, levels);
  AddCashRun(driftWorld, layout);
  AddChases(driftWorld, layout);
  AddJumps(driftWorld, freeRoam, layout);
  AddNewCarRun(driftWorld, layout);
}

// The marker has to stay the point's first child, because AddChases fetches it with Child(0) to
// hide and show it apart from the trigger.
SceneObject& AddOfferPoint(SceneObject& parent, std::string tag, Vec3 position, const char* icon, Color color) {
  SceneObject& point = parent.AddChild(tag, position).SetTag(tag);
  point.Add<SphereCollider>(kOfferRadius).isTrigger = true;
  SceneObject& marker = point.AddChild("Marker");
  AddLightColumn(marker, color, kOfferRadius, 9);

  // The painter keeps the icon's pointer and not a copy of its text, so callers should pass a
  // literal, as AddChases does. The coloured disc of radius 56 over the white one of 62 leaves a
  // white rim 6 pixels wide.
  const TexturePtr badge = Texture::Painted(128, 128, [icon, color] {
    Painter painter(128, 128);
    return painter.Circle({64, 64}, 62, kWhite)
        .Circle({64, 64}, 56, color)
        .Text(icon, {64, 64}, 80, kInk, Font::Icons)
        .Take();
  });
  SceneObject& sign = marker.AddChild("Sign", {0, 3.6f, 0});
  auto& renderer = sign.Add<MeshRenderer>(MeshBuilder().Panel({}, {2.6f, 2.6f}, -kForward).Build(),
                                          MakeMaterial(Shaders::kUnlitTransparent, kWhite, badge));
  renderer.castShadows = false;
  renderer.maxDistance = 350;
  sign.Add<BillboardLook>();
  return point;
}

}  // namespace cs
