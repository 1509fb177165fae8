/*
 * Feeds stick and button values straight into the helicopter's input component and reads the
 * forces it sets on the flight controller beside it. What the input does depends on the shared
 * Config::Step and the current mission, so each test sets these before it calls.
 */
#include "engine/physics/body.h"
#include "game/core/config.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/kinds/no_escape_heli.h"
#include "game/missions/one_mission.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

class HelicopterInput : public EngineTest {
 protected:
  HelicopterInput() {
    SceneObject& helicopter = SceneObject::Create("Player");
    helicopter.Add<Body>();
    flight = helicopter.Add<HelicopterController>();
    input = helicopter.Add<PlayerMoveCopter2>();
    // A frame runs first so that the components have started before a test calls them.
    RunFrames(1);
  }
  ~HelicopterInput() override {
    // Both are static and outlive the engine of one test, so they are put back for the next.
    Config::Step = Config::stepRotation;
    Config::currentMISSION = nullptr;
  }

  Ref<HelicopterController> flight;
  Ref<PlayerMoveCopter2> input;
};

TEST_F(HelicopterInput, TheFirstStickThatMovesOnlyStartsPlay) {
  Config::Step = Config::stepInGameButNotReady;
  input->Altitude(0);
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady) << "a stick at rest";
  input->Altitude(0.3f);
  EXPECT_EQ(Config::Step, Config::stepInGame);
  EXPECT_EQ(flight->forceAltitude, 0) << "without lifting";
  input->Altitude(0.3f);
  EXPECT_GT(flight->forceAltitude, 0);
}

TEST_F(HelicopterInput, ClimbingOrSinkingHardHoldsTheSlide) {
  Config::Step = Config::stepInGame;
  // The direction does not matter, only the strength: 0.6 either way blocks the slide, while 0.5
  // further down still lets it through.
  for (const float altitude : {0.6f, -0.6f}) {
    input->Altitude(altitude);
    // The slide is judged by the altitude given last, so the order of the two calls matters.
    input->Strafe(1);
    EXPECT_EQ(flight->forceStrafe, 0) << altitude;
  }
  input->Altitude(0.5f);
  input->Strafe(1);
  EXPECT_GT(flight->forceStrafe, 0);
}

TEST_F(HelicopterInput, TheSecondButtonDropsTheMagnetsLoadOnlyInTheMagnetKind) {
  const Ref<Aimant> magnet = SceneObject::Create("Magnet").Add<Aimant>();
  SceneObject& wreck = SceneObject::Create("Wreck");
  wreck.Add<Body>();
  const Ref<CanMagnet> load = wreck.Add<CanMagnet>();
  RunFrames(1);
  Config::Step = Config::stepInGame;
  magnet->AttachObject(load);
  ASSERT_TRUE(load->isConnect);
  // The kind as it stands when its mission starts, before its first frame.
  const Ref<NoEscapeMagnet> kind = SceneObject::Create("Mission").Add<NoEscapeMagnet>();
  kind->myRockets = magnet;
  // No frame has run since the kind was added, so the link must be made as it is added, not on its
  // first update.
  ASSERT_TRUE(input->myEscapeMagnet == kind) << "the kind fills its slot";

  // The magnet kind stays linked to the input during both presses, so the mission's type alone
  // decides whether the load drops.
  Config::currentMISSION = std::make_shared<OneMission>(OneMission{.Type = 47});
  input->SecondBT();
  EXPECT_TRUE(load->isConnect) << "another kind's button";
  Config::currentMISSION = std::make_shared<OneMission>(OneMission{.Type = Config::typeNoEscapeMagnet});
  input->SecondBT();
  EXPECT_FALSE(load->isConnect);
}

}  // namespace
}  // namespace cs
