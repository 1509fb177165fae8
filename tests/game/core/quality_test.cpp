/*
 * Checks how the quality setting reaches the scene: the manager writes view distances to the
 * camera, terrain and backdrop, and a one-frame refresh flag makes marked objects switch on or off
 * by distance. Both work through static Config values, so the tests set these before the frames
 * that read them.
 */
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/quality/distance_switches.h"
#include "game/core/quality/manage_quality.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

class Quality : public EngineTest {
 protected:
  /// A camera, a backdrop and the ground, then the quality manager.
  ManageQuality& AddQuality() {
    camera = SceneObject::Create("Main Camera").SetTag("MainCamera").Add<Camera>();
    // No preset uses 123, so finding it afterwards proves that the camera was left alone.
    camera->farClip = 123;
    sky = SceneObject::Create("Sky");
    ground = SceneObject::Create("Ground").Add<Terrain>();
    auto& quality = SceneObject::Create("Quality").Add<ManageQuality>();
    quality.SkyboxCube = sky;
    return quality;
  }

  Ref<Camera> camera;
  Ref<SceneObject> sky;
  Ref<Terrain> ground;
};

TEST_F(Quality, EachPresetSetsTheViewAndNoneIsAppliedOutsideTheirRange) {
  struct Case {
    int quality;
    float farClip, objectDistance;
    std::array<float, 3> cullDistances;
    bool vertexLit;
  };
  const Case cases[] = {
      {Config::qualityLow, 500, 500, {120, 250, 450}, true},
      {Config::qualityNormal, 800, 500, {140, 280, 500}, false},
      {Config::qualityHigh, 1300, 550, {180, 380, 600}, false},
      {2, 123, 0, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    // Every case begins with a new engine; otherwise the row that expects nothing applied would
    // find the distances of the preset before it.
    Restart();
    Config::Quality = c.quality;
    AddQuality();
    RunFrames(2);
    EXPECT_EQ(camera->farClip, c.farClip) << c.quality;
    EXPECT_EQ(Config::ObjectDistance, c.objectDistance) << c.quality;
    EXPECT_EQ(camera->layerCullDistances[Layer::SmallObject], c.cullDistances[0]) << c.quality;
    EXPECT_EQ(camera->layerCullDistances[Layer::MediumObject], c.cullDistances[1]) << c.quality;
    EXPECT_EQ(camera->layerCullDistances[Layer::LargeObject], c.cullDistances[2]) << c.quality;
    EXPECT_EQ(camera->vertexLit, c.vertexLit) << c.quality;
  }
  // A later call takes the high column for any value out of range.
  Restart();
  Config::Quality = 2;
  // At start a quality of 2 applies nothing, as the last row above shows, but this direct call
  // does, with the far clip of the high preset.
  AddQuality().SetQuality(0.25f);
  EXPECT_EQ(camera->farClip, 1300);
  EXPECT_EQ(ground->pixelError, 120);
  EXPECT_EQ(ground->treeDistance, 525);
  EXPECT_EQ(ground->treeBillboardDistance, 17.5f);
  EXPECT_EQ(ground->treeCrossFadeLength, 12.5f);
  EXPECT_EQ(ground->detailDistance, 150);
  EXPECT_EQ(ground->detailDensity, 1);
  const Vec3 scale = sky->LocalScale();
  // The backdrop is not scaled evenly: its x is four fifths of y and z.
  EXPECT_NEAR(scale.x, 676.6f, 0.1f);
  EXPECT_NEAR(scale.y, 845.7f, 0.1f);
  EXPECT_NEAR(scale.z, 845.7f, 0.1f);
}

TEST_F(Quality, ARefreshLastsOneFrameAndSwitchesObjectsByTheirDistance) {
  Config::Quality = Config::qualityNormal;
  AddQuality();
  // The marker argument serves only for its type, which picks the component to add; x is the
  // distance from the camera at the origin.
  const auto marked = [](const char* name, float x, auto marker) -> SceneObject& {
    SceneObject& object = SceneObject::Create(name, {x, 0, 0});
    object.Add<decltype(marker)>();
    return object;
  };
  // At normal quality the object distance is 500. Near at 200 is within it, Small is beyond 500 /
  // 3 = 166.7, Mission at 600 is out, and Track at 700 stays on because its kind reaches further.
  SceneObject& near = marked("Near", 200, DistanceObject());
  SceneObject& small = marked("Small", 200, DistanceObjectMini());
  SceneObject& track = marked("Track", 700, DistanceObjectTrack());
  SceneObject& mission = marked("Mission", 600, DistanceObjectMission());
  SceneObject::Create("Switches").Add<ManageObject>();
  RunFrames(1);
  EXPECT_TRUE(Config::refreshObjectQuality);
  EXPECT_TRUE(near.IsActive());
  EXPECT_FALSE(small.IsActive());  // beyond a third of 500
  EXPECT_TRUE(track.IsActive());
  EXPECT_FALSE(mission.IsActive());
  RunFrames(1);
  EXPECT_FALSE(Config::refreshObjectQuality);

  // While a mission runs its markers keep their state.
  Config::MissionStep = Config::mstepInGame;
  // Both objects trade sides of the limit: the mission's comes within 500 and the plain one leaves
  // it. Only the plain one may switch during the mission.
  mission.SetPosition({100, 0, 0});
  near.SetPosition({600, 0, 0});
  Config::ForceQualityRefresh();
  RunFrames(1);
  EXPECT_TRUE(Config::refreshObjectQuality);
  EXPECT_FALSE(near.IsActive());
  EXPECT_FALSE(mission.IsActive());
  Config::MissionStep = Config::mstepNone;
  // The earlier refresh is used up after its frame, so a new one is requested for the mission's
  // object to be judged at its distance of 100.
  Config::ForceQualityRefresh();
  RunFrames(1);
  EXPECT_TRUE(mission.IsActive());
}

}  // namespace
}  // namespace cs
