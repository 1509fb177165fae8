/*
 * Checks terrain heights, camera projection, material copies and particle counts, without
 * comparing any drawn picture. The terrain test works on plain data; the others create components
 * in a running engine.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/terrain.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

class RenderAssets : public EngineTest {};

TEST(TerrainData, SplitsEachCellAlongTheDiagonalThatPhysicsUses) {
  // Just the corner at (10, 10) is raised. The centre lies on the diagonal between two corners at
  // 0 and so reads 0, where blending all four would give 2. Halfway from there to the raised
  // corner it is 4, and places outside take the height of the nearest edge.
  const TerrainData data{.size = 10, .resolution = 2, .heights = {0, 0, 0, 8}};
  EXPECT_FLOAT_EQ(data.HeightAt(5, 5), 0);
  EXPECT_FLOAT_EQ(data.HeightAt(7.5f, 7.5f), 4);
  EXPECT_FLOAT_EQ(data.HeightAt(99, 99), 8);
}

TEST_F(RenderAssets, ARayThroughAPointsPixelMeetsThatPoint) {
  auto& camera = SceneObject::Create("Camera", {3, 4, -5}, Euler(20, 30, 0)).Add<Camera>();
  camera.viewport = {0.5f, 0, 0.5f, 1};
  const Vec3 point = camera.Object().PointToWorld({1, 2, 12});
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 pixel = camera.ToScreen(point);
    // The point is right of and above the middle of the view, which is at (960, 360) for the right
    // half of a screen of 1280 by 720.
    EXPECT_GT(pixel.x, 960);
    EXPECT_GT(pixel.y, 360);
    EXPECT_NEAR(pixel.z, 12, 1e-3);
    const Ray ray = camera.RayThrough(Vec2(pixel));
    // Measured from the ray's own origin, because an orthographic ray does not start at the
    // camera's position.
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.01f);
  }
}

TEST_F(RenderAssets, AnOwnMaterialIsCopiedOnceAndShowsNowhereElse) {
  const MaterialPtr shared = MakeMaterial(Shaders::kLit);
  auto& renderer = SceneObject::Create("Thing").Add<MeshRenderer>(nullptr, shared);
  Material& own = renderer.OwnMaterial();
  own.SetColor(kBlack);
  // A second call must give the same copy, or the colour set before would be lost.
  EXPECT_EQ(&renderer.OwnMaterial(), &own);
  EXPECT_EQ(shared->MainColor(), kWhite);

  own.SetShader("Velvet");
  EXPECT_TRUE(errors.Take("Velvet"));
}

TEST_F(RenderAssets, ParticlesComeAtTheirRateAndOutliveTheirEmission) {
  auto& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>();
  smoke.rate = 20;
  RunFor(3);
  // 20 a second settle at 20 when a particle lives for one second.
  EXPECT_NEAR(smoke.ParticleCount(), 20, 1);

  smoke.Stop();
  RunFor(0.5f);
  // Stopping ends the emission only: the particles already there live on, and half a second later
  // half of them are left.
  EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
  RunFor(0.6f);
  EXPECT_FALSE(smoke.IsPlaying());

  smoke.loop = false;
  smoke.burst = 500;
  smoke.Play();
  RunFrames(1);
  // A burst of 500 is cut down to the maximum.
  EXPECT_EQ(smoke.ParticleCount(), smoke.maxParticles);
  RunFor(2.1f);
  EXPECT_FALSE(smoke.IsPlaying());
}

}  // namespace
}  // namespace cs
