/*
 * Sets up small scenes, draws them at 320 by 180 and checks single pixels, whole pictures, or the
 * triangles and draw calls of the last frame. A test fills the scene, calls Draw to render and
 * capture, then asks At for the colour where a world point falls on the screen. At projects with
 * the camera as it stands now, so the camera must stay put between the two calls. The Shadows
 * fixture adds a slanting sun and view, and judges shade by comparing two points of the ground.
 * Two tests build a Shot without drawing, to check the choices made before a frame. Many expected
 * counts rest on a square being two triangles.
 */
#include <atomic>
#include <glm/ext/matrix_transform.hpp>
#include <thread>

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/scenery.h"
#include "engine/render/shot.h"
#include "engine/render/terrain.h"
#include "tests/support/engine_test.h"

namespace cs {
namespace {

constexpr Color kRed = Rgb(0xff0000), kGreen = Rgb(0x00ff00), kBlue = Rgb(0x0000ff);

/// A square that faces -Z, or with `level` faces up.
MeshPtr Square(float side, bool level = false) {
  // The two vectors given to AddQuad reach from the centre to the edges, hence the halves: side 2
  // spans -1 to 1.
  auto mesh = std::make_shared<Mesh>();
  AddQuad(*mesh, Vec3(), kRight * side / 2.f, (level ? kForward : kUp) * side / 2.f, kWhite);
  mesh->RecalculateNormals();
  return mesh;
}

MeshRenderer& Show(MeshPtr mesh, Vec3 position, MaterialPtr material) {
  return SceneObject::Create("Thing", position).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

class Picture : public EngineTest {
 protected:
  // A plain background makes empty pixels predictable. The tests that leave its colour alone
  // expect black there.
  Picture() : EngineTest({.width = 320, .height = 180}) { camera.background = Camera::Background::Color; }

  // Replaces the last picture, so whatever a test still needs from an earlier one must be read or
  // copied first.
  void Draw(const DrawList& overlay = {}) {
    Renderer::Draw(overlay);
    picture = Renderer::Capture();
  }
  // Drops the fraction of the pixel position. The point must lie in view, and something nearer on
  // the same line of sight is what gets read.
  Color At(Vec3 worldPoint) const {
    const Vec3 pixel = camera.ToScreen(worldPoint);
    return picture.At(int(pixel.x), int(pixel.y)).ToColor();
  }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  Image picture;
};

TEST_F(Picture, ShowsFrontFacesAlsoOfMirroredThingsAndInAMirror) {
  const MaterialPtr red = MakeMaterial(Shaders::kUnlit, kRed);
  Show(Square(1), {2, 1, 5}, red);
  // A negative scale on one axis reverses the winding of the triangles, yet this square must still
  // count as facing the camera.
  Show(Square(1), {0, 1, 5}, red).Object().SetLocalScale({-1, 1, 1});
  // Turned half round, this one shows its back, so the black background is expected in its place.
  Show(Square(1), {-2, 1, 5}, red).Object().SetEulerAngles({0, 180, 0});
  for (const bool mirror : {false, true}) {
    // glm::scale multiplies on the right, so X flips in view space before the projection. That
    // reverses every winding on screen, which is why invertCulling is switched along with it;
    // otherwise the backs would show and the fronts vanish.
    if (mirror) camera.projection = glm::scale(camera.ProjectionMatrix(), {-1, 1, 1});
    camera.invertCulling = mirror;
    Draw();
    EXPECT_EQ(At({2, 1, 5}), kRed);
    EXPECT_EQ(At({0, 1, 5}), kRed);
    EXPECT_EQ(At({-2, 1, 5}), kBlack);
  }
}

TEST_F(Picture, ThingsThatDrawAlikeGoTogetherYetEachKeepsItsOwnLookAndPlace) {
  // From near to far the materials take turns, so that drawing them by material changes the order.
  const std::array materials{MakeMaterial(Shaders::kUnlit, kRed), MakeMaterial(Shaders::kUnlit, kGreen),
                             MakeMaterial(Shaders::kLit, kBlue)};
  // Squares 0 and 3 are red, 1 and 4 green, 2 and 5 blue, each a metre further right and deeper
  // than the last.
  for (int i = 0; i < 6; ++i) {
    MeshRenderer& square = Show(Square(0.8f), {float(i) - 2.5f, 1, 5.f + float(i)}, materials[i % 3]);
    // Square 4 shares its green material with square 1 but is mirrored, so the two need opposite
    // windings although they draw alike.
    if (i == 4) square.Object().SetLocalScale({-1, 1, 1});
  }
  // A square behind the nearest, in the material of the farthest, stays hidden.
  Show(Square(2), {-2.5f, 1, 20}, materials[2]);
  Draw();
  for (int i = 0; i < 6; ++i) {
    const Color seen = At({float(i) - 2.5f, 1, 5.f + float(i)});
    // The blue material is lit, so its exact shade depends on the light. Only the unlit red and
    // green can be compared exactly.
    if (i % 3 == 2) {
      EXPECT_GT(seen.b, 0.1f) << i;
      EXPECT_EQ(seen.r, 0) << i;
    } else {
      EXPECT_EQ(seen, i % 3 ? kGreen : kRed) << i;
    }
  }
}

TEST_F(Picture, TheSunCastsShadowsExceptOnTheCheapPath) {
  camera.Object().SetPose({{0, 6, -10}, Euler(30, 0, 0)});
  SceneObject::Create("Sun", {}, Euler(45, 90, 0)).Add<Light>().kind = Light::Kind::Directional;
  Show(Square(60, true), {}, MakeMaterial(Shaders::kLit, Rgb(0x808080)));
  Show(Square(2, true), {0, 3, 0}, MakeMaterial(Shaders::kLit));
  Draw();
  // Sunlight falls at 45 degrees towards +X, so the board 3 m up shades the ground around x = 3.
  // The point at x = -3 is equally far from the camera and stays lit. The factor asks for a clear
  // drop without asking for black.
  EXPECT_LT(At({3, 0, 0}).r, At({-3, 0, 0}).r * 0.7f);
  camera.vertexLit = true;
  Draw();
  // Exact equality works because the ground is flat and of one colour, so without a shadow the sun
  // lights both points alike.
  EXPECT_EQ(At({3, 0, 0}), At({-3, 0, 0}));
}

// With this sun a thing 3 m up casts its shadow 3 m towards +X.
class Shadows : public Picture {
 protected:
  Shadows() {
    camera.Object().SetPose({{0, 6, -10}, Euler(30, 0, 0)});
    SceneObject::Create("Sun", {}, Euler(45, 90, 0)).Add<Light>().kind = Light::Kind::Directional;
  }

  void Ground(Vec3 middle) { Show(Square(60, true), middle, MakeMaterial(Shaders::kLit, Rgb(0x808080))); }
  /// Whether the ground there is in the shade, beside a point 6 m off it.
  bool Shaded(Vec3 point) { return At(point).r < At(point - kRight * 6.f).r * 0.7f; }

  const MaterialPtr m_white = MakeMaterial(Shaders::kLit);
};

TEST_F(Shadows, AThingThatMovesCastsItsShadowWhereItIsNowAndNoLongerWhereItWas) {
  Ground({});
  MeshRenderer& board = Show(Square(2, true), {0, 3, 0}, m_white);
  Draw();
  EXPECT_TRUE(Shaded({3, 0, 0}));
  for (const float x : {6.f, -2.f, 0.5f}) {
    board.Object().SetPosition({x, 3, 0});
    Draw();
    EXPECT_TRUE(Shaded({x + 3, 0, 0})) << x;
    for (const float before : {6.f, -2.f, 0.f}) {
      // The shadow of the 2 m board reaches 1 m to either side of its middle, so only places well
      // clear of the present shadow are checked. With the board at x = -2, the place for 0 is
      // skipped and the one for 6 is tested.
      if (std::abs(before - x) > 2.5f) {
        EXPECT_FALSE(Shaded({before + 3, 0, 0})) << x << " " << before;
      }
    }
  }
}

TEST_F(Shadows, AThingWithAShadowMeshCastsThatInstead) {
  Ground({});
  MeshRenderer& board = Show(Square(1, true), {0, 3, 0}, m_white);
  Draw();
  // The 1 m board shades x from 2.5 to 3.5, which leaves 5 in the sun. The 5 m shadow mesh set
  // below widens that to 0.5 to 5.5, while the visible board stays as small as before.
  EXPECT_FALSE(Shaded({5, 0, 0}));
  board.shadowMesh = Square(5, true);
  Draw();
  EXPECT_TRUE(Shaded({5, 0, 0}));
}

TEST_F(Shadows, WhatNeverMovesKeepsItsShadowAsTheViewMovesLeavesAndComesBack) {
  auto& scenery = SceneObject::Create("Scenery").Add<Scenery>();
  auto board = std::make_shared<SceneryModel>(SceneryModel{.levels = {{Square(2, true)}}, .material = m_white});
  for (const float x : {0.f, 1000.f}) {
    // The ground is an object of its own and not part of the scenery, so it is still there to be
    // looked at once the scenery is switched off below.
    Ground({x, 0, 0});
    scenery.Add(board, Placement({x, 3, 0}));
  }
  // Moves the eye but keeps the fixture's downward tilt, then draws, so that Shaded reads a
  // picture taken from the new place.
  const auto lookFrom = [&](Vec3 eye) {
    camera.Object().SetPosition(eye);
    Draw();
  };
  lookFrom({0, 6, -10});
  EXPECT_TRUE(Shaded({3, 0, 0}));
  lookFrom({1, 6, -9});
  EXPECT_TRUE(Shaded({3, 0, 0}));
  // A kilometre away stands a second board over a second ground. Its shadow must appear there, and
  // the first one must be right again on the way back.
  lookFrom({1000, 6, -10});
  EXPECT_TRUE(Shaded({1003, 0, 0}));
  lookFrom({0, 6, -10});
  EXPECT_TRUE(Shaded({3, 0, 0}));

  // Scenery added or hidden since shows so at once.
  scenery.Add(board, Placement({-6, 3, 0}));
  lookFrom({0, 6, -10});
  EXPECT_TRUE(Shaded({-3, 0, 0}));
  scenery.Object().SetActive(false);
  lookFrom({0, 6, -10});
  EXPECT_FALSE(Shaded({3, 0, 0}));
}

TEST_F(Shadows, TheMapOfWhatNeverMovesIsDrawnAgainOnlyOnceTheViewWouldReachPastIt) {
  // Lives outside the lambda because it carries what one Shot settled on to the next. With a fresh
  // anchor each time, nothing could be found still good.
  Shot::ShadowAnchor anchor;
  const auto redrawnFrom = [&](Vec3 eye, float yaw = 0) {
    camera.Object().SetPose({eye, Euler(30, yaw, 0)});
    // Building the Shot is enough to learn the decision, with no frame drawn. The flag is returned
    // by value, so it outlives the temporary Shot. The fixture's sun is needed here, as shadows is
    // followed without a check.
    return Shot(camera, &anchor).view.shadows->stillRedrawn;
  };
  EXPECT_TRUE(redrawnFrom({0, 6, -10}));
  EXPECT_FALSE(redrawnFrom({0, 6, -10}));
  // Turning round on the spot, and a short drive.
  for (const float yaw : {90.f, 180.f, 270.f}) EXPECT_FALSE(redrawnFrom({0, 6, -10}, yaw)) << yaw;
  EXPECT_FALSE(redrawnFrom({4, 6, -4}));
  EXPECT_TRUE(redrawnFrom({400, 6, -10}));
  EXPECT_FALSE(redrawnFrom({401, 6, -10}));
  // The eye stays where it was, so the longer shadow distance alone must force the redraw.
  Environment::Current().shadowDistance *= 2;
  EXPECT_TRUE(redrawnFrom({401, 6, -10}));
}

TEST_F(Picture, ShadowsAreLookedUpWhereverTheMapCanDarkenAndNowhereElse) {
  camera.Object().SetPose({{0, 2, 0}, Euler(10, 30, 0)});
  SceneObject::Create("Sun", {}, Euler(50, 120, 0)).Add<Light>().kind = Light::Kind::Directional;
  const Shot shot(camera);
  // An assertion that ends the test, since the lines below follow this pointer.
  ASSERT_TRUE(shot.view.shadows);
  // How strongly the map darkens a point, as the surface shaders weigh it.
  const auto weight = [&](Vec3 point) {
    // The matrix expects positions relative to the eye, so the eye is subtracted first.
    const Vec4 map = shot.toShadowMap * Vec4(point - shot.view.eye, 1);
    // Gives 10 in the middle of the map, 0 at its edge and less than 0 outside, so darkening fades
    // over the outermost twentieth. At 0.98 across, the offset is 0.48 and the weight 10 - 9.6 =
    // 0.4.
    const Vec2 inside = 10.f - 20.f * glm::abs(Vec2(map) - 0.5f);
    // The weakest of the two edge fades and the map's w decides, held between 0 and 1.
    return std::clamp(std::min({inside.x, inside.y, map.w}), 0.f, 1.f);
  };
  int looked = 0, skipped = 0;
  for (float x = -80; x <= 80; x += 4) {
    for (float z = -80; z <= 80; z += 4) {
      for (const float y : {0.f, 12.f}) {
        const Bounds box = Bounds::Around({x, y, z}, Vec3(1));
        const float distance = Distance(box, shot.view.eye);
        if (distance >= shot.view.shadows->distance) continue;  // too far for any shadow
        const bool looks = shot.view.HasShadowsOn(box, distance);
        looks ? ++looked : ++skipped;
        // Skipping the lookup is right only where the map would not darken anyway. A lookup that
        // turns out needless is no error here, and the counts after the loops keep those in
        // bounds.
        if (!looks) {
          EXPECT_EQ(weight(box.Center()), 0) << x << " " << y << " " << z;
        }
      }
    }
  }
  EXPECT_GT(looked, 100);
  // Without this, answering yes for every box would pass the loop above.
  EXPECT_GT(skipped, looked);
  // A caster so far ahead that its shadow could only fall where shadows have faded is left out of the map.
  const auto ahead = [&](float metres) { return Bounds::Around(shot.view.eye + shot.view.forward * metres, Vec3(2)); };
  EXPECT_TRUE(shot.view.SeesShadowOf(ahead(30)));
  // Three metres past nine tenths of the shadow distance, straight ahead. The next check shows
  // that both frustums touch this box, so neither of them can be the reason it is left out.
  const Bounds beyond = ahead(shot.view.shadows->distance * 0.9f + 3);
  EXPECT_TRUE(shot.view.shadows->frustum.Touches(beyond) && shot.view.frustum.Touches(beyond));
  EXPECT_FALSE(shot.view.SeesShadowOf(beyond));
}

TEST_F(Picture, SceneryChangesLevelWithDistanceAndFadesBeforeItIsCulled) {
  auto model = std::make_shared<SceneryModel>();
  // The first level serves up to 100 m and the second takes over beyond. Each has a mesh of its
  // own, so painting the four corners of one red leaves the other white and the colour tells which
  // was drawn.
  model->levels = {{Square(40), 100}, {Square(40)}};
  model->levels[0].mesh->colors.assign(4, kRed);
  model->material = MakeMaterial(Shaders::kUnlit);
  model->layer = 13;
  SceneObject::Create("Scenery").Add<Scenery>().Add(model, Placement({}));
  const auto seenFrom = [&](float distance) {
    camera.Object().SetPosition({0, 0, -distance});
    Draw();
    return At({});
  };
  EXPECT_EQ(seenFrom(90), kRed);
  EXPECT_EQ(seenFrom(110), kWhite);
  EXPECT_LT(seenFrom(770).r, 0.02f);
  // Two triangles were still drawn although the square has all but vanished into the black, so it
  // faded and was not culled.
  EXPECT_EQ(Renderer::LastFrame().triangles, 2);

  // At 110 m the square was drawn a moment ago, so only this shorter limit for layer 13 can remove
  // it.
  camera.layerCullDistances[13] = 105;
  seenFrom(110);
  EXPECT_EQ(Renderer::LastFrame().triangles, 0);
}

TEST_F(Picture, CoarseTerrainHasNoCracksAndLeavesARoadInACuttingUncovered) {
  auto data = std::make_shared<TerrainData>(TerrainData{.size = 512, .resolution = 129, .layers = {{kGreen}}});
  constexpr int kRoadRow = 67;
  for (int row = 0; row < data->resolution; ++row) {
    for (int column = 0; column < data->resolution; ++column) {
      const bool cutting = row == kRoadRow || row == kRoadRow + 1;
      // The ground beside the cutting lies between 0.1 and 1.1, and the cutting at 0. The road at
      // 0.05 is thus above its bed but below everything around, and any coarse triangle that
      // bridges the cutting would cover it.
      data->heights.push_back(cutting ? 0 : 0.6f + 0.5f * std::sin(float(column * row)));
    }
  }
  // An allowed error far larger than the 180 pixel high picture pushes the terrain to coarse
  // levels, where cracks and bridged cuttings would show.
  SceneObject::Create("Ground").Add<Terrain>(data).pixelError = 800;
  const Vec3 road{256, 0.05f, (kRoadRow + 0.5f) * data->CellSize()};
  Show(Square(1, true), road, MakeMaterial(Shaders::kUnlit, kRed)).Object().SetLocalScale({500, 1, 4});
  // Neither the green ground nor the red road has this colour, so a single blue pixel means a gap.
  camera.backgroundColor = kBlue;
  Environment::Current().hazeStart = 0.9f;

  for (const float height : {60.f, 90.f, 150.f}) {
    camera.Object().SetPose({road + Vec3(0, height, -20), Euler(80, 0, 0)});
    Draw();
    for (const float along : {-40.f, 0.f, 25.f}) EXPECT_EQ(At(road + kRight * along), kRed) << height;
    EXPECT_EQ(std::ranges::count(picture.pixels, Color32(kBlue)), 0) << height;
  }
  // The full grid has 128 by 128 cells, or 32768 triangles, so a count this low proves that coarse
  // levels were in use.
  EXPECT_LT(Renderer::LastFrame().triangles, 4000);
}

TEST_F(Picture, LevelTerrainTakesFewTrianglesWithoutCracks) {
  auto data = std::make_shared<TerrainData>(TerrainData{.size = 512, .resolution = 129, .layers = {{kGreen}}});
  for (int row = 0; row < data->resolution; ++row) {
    // Columns up to 96 are dead level and the rest are rough, so large flat pieces have to meet
    // finely divided ones without a gap.
    for (int column = 0; column < data->resolution; ++column)
      data->heights.push_back(column > 96 ? 2 + std::sin(float(column * row)) : 0);
  }
  auto& ground = SceneObject::Create("Ground").Add<Terrain>(data);
  ground.pixelError = 800;
  camera.backgroundColor = kBlue;
  for (const float height : {40.f, 120.f}) {
    camera.Object().SetPose({{200, height, 256}, Euler(60, 90, 0)});
    Draw();
    EXPECT_EQ(std::ranges::count(picture.pixels, Color32(kBlue)), 0) << height;
    // The view tilts down 60 degrees towards +X, so its centre meets level ground at height / tan
    // 60. From 40 m up that is about 23 m ahead.
    const Vec3 middle{200 + height / std::sqrt(3.f), 0, 256};
    EXPECT_GT(At(middle).g, 0.2f);
    // Points on level ground must match exactly, so the joins between large triangles may not tint
    // it.
    EXPECT_EQ(At(middle + kForward * 10.f), At(middle));
  }
  // Straight down over the level part. Column 96 lies at x = 384, far from this eye at 128.
  camera.Object().SetPose({{128, 60, 128}, Euler(90, 0, 0)});
  Draw();
  EXPECT_LT(Renderer::LastFrame().triangles, 100);
}

TEST_F(Picture, ABuildingSparesDrawingWhatItHidesWhollyButNotWhatPeersRoundIt) {
  // A wall that fills the occluder's face towards the camera, and a sign well behind it.
  auto& scenery = SceneObject::Create("Scenery").Add<Scenery>();
  scenery.Add(Square(6), MakeMaterial(Shaders::kUnlit, kGreen));
  // The box is centred at z = 3 and 6 m deep, so its front lies at z = 0, in the plane of the
  // green wall. The wall is what the eye sees, the box is what hides things.
  scenery.AddOccluder({{0, 0, 3}}, Vec3(6), 0);
  auto sign = std::make_shared<SceneryModel>(SceneryModel{{{Square(2)}}, MakeMaterial(Shaders::kUnlit, kRed)});
  scenery.Add(sign, Placement({0, 0, 20}));
  scenery.Add(sign, Placement({20, 0, 20}));
  const auto trianglesFrom = [&](Vec3 eye) {
    camera.Object().SetPosition(eye);
    Draw();
    return Renderer::LastFrame().triangles;
  };
  // Two triangles for the wall and two for the sign at x = 20. The sign straight behind the wall
  // is not drawn.
  EXPECT_EQ(trianglesFrom({0, 0, -5}), 4);
  EXPECT_EQ(At({20, 0, 20}), kRed);
  // From the side, the hidden sign peers round the building's edge.
  EXPECT_EQ(trianglesFrom({8, 0, -5}), 6);
  EXPECT_EQ(At({0, 0, 20}), kRed);
  // An eye inside the box hides nothing.
  trianglesFrom({0, 0, 2});
  EXPECT_EQ(At({0, 0, 20}), kRed);
  // Further off, in cells of their own: one straight behind it, and one beside the narrower cone that it fills.
  auto board = std::make_shared<SceneryModel>(SceneryModel{{{Square(4)}}, MakeMaterial(Shaders::kUnlit, kRed)});
  scenery.Add(board, Placement({0, 0, 100}));
  scenery.Add(board, Placement({-50, 0, 100}));
  // The wall, the sign at x = 20 and the board at x = -50, two triangles each. The sign and the
  // board straight behind the building are left out.
  EXPECT_EQ(trianglesFrom({0, 0, -12}), 6);
  EXPECT_EQ(At({-50, 0, 100}), kRed);
}

TEST_F(Picture, AHillSparesDrawingWhatItHidesButNotWhatShowsAboveIt) {
  auto data = std::make_shared<TerrainData>(TerrainData{.size = 512, .resolution = 33, .layers = {{kGreen}}});
  // Row 4 of 33 is a ridge across the view. Rows are 16 m apart and the ground starts at y = -2,
  // so its crest is at z = 64 and y = 8.
  for (int i = 0; i < 33 * 33; ++i) data->heights.push_back(i / 33 == 4 ? 10 : 0);
  SceneObject::Create("Ground", {-256, -2, 0}).Add<Terrain>(data);
  Draw();
  // Measured first and not written as a number, because the ground's own count depends on its
  // levels of detail.
  const int groundAlone = Renderer::LastFrame().triangles;

  SceneObject& sign = Show(Square(8), {0, 4, 150}, MakeMaterial(Shaders::kUnlit, kRed)).Object();
  Draw();
  EXPECT_EQ(Renderer::LastFrame().triangles, groundAlone);
  // The line from the eye at the origin over the crest reaches y = 18.75 at z = 150. The sign
  // first topped out at 8, well below it. Now it spans 14 to 22, so the point at 21 shows.
  sign.SetPosition({0, 18, 150});
  Draw();
  EXPECT_EQ(At({0, 21, 150}), kRed);
}

TEST_F(Picture, ARenderTargetReadsBackItsSpritesInOrderWithoutAFrameBeingDrawn) {
  camera.orthographic = true;
  // The view is one unit high over 32 pixels, so 0.25 lands on pixel (0.25 + 0.5) * 32 = 24 and
  // -0.25 on 8.
  camera.orthographicSize = 0.5f;
  camera.target = Texture::RenderTarget(32, 32);
  const Sprite dot{Texture::FromImage(Image(25, 25, kWhite))};
  const auto stamp = [&](Vec3 position, Color color, int order) {
    auto& sprite = SceneObject::Create("Stroke", position).Add<SpriteRenderer>();
    sprite.sprite = dot;
    sprite.color = color;
    sprite.order = order;
  };
  stamp({0.25f, 0.25f, 1}, kRed, 0);
  // Same place and same order as the red before it, so the later sprite must win. In the next pair
  // blue comes first but has the higher order, and must win over the later red.
  stamp({0.25f, 0.25f, 1}, kGreen, 0);
  stamp({-0.25f, -0.25f, 1}, kBlue, 1);
  stamp({-0.25f, -0.25f, 1}, kRed, 0);

  // Draw is not called in this test, so asking for the pixels has to bring the target up to date
  // by itself.
  const Image& canvas = camera.target->Pixels();
  EXPECT_EQ(canvas.At(24, 24), Color32(kGreen));
  EXPECT_EQ(canvas.At(8, 8), Color32(kBlue));
  EXPECT_EQ(canvas.At(8, 24), Color32(kBlack));
}

TEST_F(Picture, ImageEffectsChainUnderTheClippedOverlay) {
  // The swizzle swaps red and green, so a red square that passed through this effect comes out
  // green.
  Shaders::RegisterEffect("Swap", "vec4 Effect(vec2 uv) { return Frame(uv).grba; }");
  Shaders::RegisterEffect("Near", R"(uniform float _Limit;
      vec4 Effect(vec2 uv) { return Depth(uv) < _Limit ? Frame(uv) : vec4(1); })");
  camera.Object().Add<ImageEffect>().material = MakeMaterial("Swap");
  (camera.Object().Add<ImageEffect>().material = MakeMaterial("Near"))->SetFloat("_Limit", 6);
  Show(Square(1), {-1, 0, 5}, MakeMaterial(Shaders::kUnlit, kRed));
  Show(Square(1), {1, 0, 7}, MakeMaterial(Shaders::kUnlit, kRed));

  DrawList overlay;
  // The triangle's legs are 99 long, so the pixel at (15, 5) lies inside it and only the clip
  // keeps blue away. At (5, 5) blue survives, which Near would have turned white, so the overlay
  // goes on after the effects.
  overlay.clip = {0, 0, 10, 10};
  overlay.AddTriangle({}, {{{{0, 0}, {}, kBlue}, {{0, 99}, {}, kBlue}, {{99, 0}, {}, kBlue}}});
  Draw(overlay);
  EXPECT_EQ(At({-1, 0, 5}), kGreen);
  EXPECT_EQ(At({1, 0, 7}), kWhite);
  EXPECT_EQ(picture.At(5, 5), Color32(kBlue));
  EXPECT_EQ(picture.At(15, 5), Color32(kWhite));
}

TEST_F(Picture, APictureIsPaintedBesideTheFrameThatFirstShowsItAndAPartChangedIsSentAlone) {
  // Atomic because the painting happens on another thread. The function captures these locals by
  // reference, so they must outlive it.
  std::atomic<int> paintings = 0;
  std::thread::id painter;
  const TexturePtr texture = Texture::Painted(16, 16,
                                              [&] {
                                                ++paintings;
                                                painter = std::this_thread::get_id();
                                                Image image(16, 16, kRed);
                                                for (int y = 0; y < 16; ++y)
                                                  std::fill_n(&image.At(8, y), 8, Color32(kGreen));
                                                return image;
                                              },
                                              {.mipmaps = false, .smooth = false});
  DrawList overlay;
  // Positions are in pixels and texture coordinates from 0 to 1, so the texture fills the picture.
  // Pixel 40 of 320 falls on texel 2 in the red half, pixel 280 on texel 14 in the green.
  const auto corner = [](float x, float y) { return DrawList::Vertex{{x * 320, y * 180}, {x, y}, kWhite}; };
  overlay.AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});

  EXPECT_EQ(paintings, 0);
  Draw(overlay);
  EXPECT_EQ(paintings, 1);
  EXPECT_NE(painter, std::this_thread::get_id());
  EXPECT_EQ(picture.At(40, 90), Color32(kRed));
  EXPECT_EQ(picture.At(280, 90), Color32(kGreen));

  // A stripe along the top of the green half, as a glyph is added to its page.
  Image& pixels = texture->Edit(8, 12, 8, 4);
  for (int y = 12; y < 16; ++y) std::fill_n(&pixels.At(8, y), 8, Color32(kBlue));
  Draw(overlay);
  EXPECT_EQ(picture.At(280, 170), Color32(kBlue));
  EXPECT_EQ(picture.At(280, 90), Color32(kGreen));
  EXPECT_EQ(picture.At(40, 170), Color32(kRed));
}

TEST_F(Picture, TwoEffectsWithAFusedSourceRunAsOnePassThatLooksTheSame) {
  Shaders::RegisterEffect("Darken", "uniform float _Dark; vec4 Effect(vec2 uv) { return Frame(uv) * _Dark; }");
  // Both names get the same source, but only Flip has a fused partner. The other gives the
  // two-pass picture to compare with.
  for (const char* flip : {"Flip", "Unfused Flip"})
    Shaders::RegisterEffect(flip, "vec4 Effect(vec2 uv) { return Frame(vec2(1.0 - uv.x, uv.y)); }");
  Shaders::RegisterFusedEffect("Darken", "Flip", R"(uniform float _Dark;
      vec4 Effect(vec2 uv) { return Frame(vec2(1.0 - uv.x, uv.y)) * _Dark; })");
  auto& darken = camera.Object().Add<ImageEffect>();
  (darken.material = MakeMaterial("Darken"))->SetFloat("_Dark", 0.5f);
  auto& flip = camera.Object().Add<ImageEffect>();
  Show(Square(1), {-1, 0, 5}, MakeMaterial(Shaders::kUnlit, kRed));

  std::vector<Image> pictures;
  std::vector<int> draws;
  for (const char* second : {"Unfused Flip", "Flip"}) {
    flip.material = MakeMaterial(second);
    Draw();
    pictures.push_back(picture);
    draws.push_back(Renderer::LastFrame().drawCalls);
  }
  // One draw call fewer shows that the two effects ran as one pass, and equal pixels that the
  // fused source does the same work.
  EXPECT_EQ(draws[1], draws[0] - 1);
  EXPECT_EQ(pictures[1].pixels, pictures[0].pixels);
  // The red square stands at x = -1, but the flip shows it at 1, at half its brightness.
  EXPECT_NEAR(At({1, 0, 5}).r, 0.5f, 0.01f);

  // Either alone runs as itself.
  darken.SetEnabled(false);
  Draw();
  EXPECT_EQ(At({1, 0, 5}), kRed);
}

TEST_F(Picture, AnEffectReadsTheHalfSizedPictureThatItsHalfSourceDrawsFirst) {
  // The half source keeps the red of the frame, and marks that it ran with blue; its picture is a quarter of the
  // pixels.
  Shaders::RegisterEffect("Halved", "vec4 Effect(vec2 uv) { return vec4(Here().rg, Half(uv).b, 1.0); }",
                          R"(vec4 Effect(vec2 uv) {
        return vec4(Frame(uv).r, 0.0, gl_FragCoord.x < FrameSize().x / 2.0 ? 1.0 : 0.5, 1.0);
      })");
  // Frame coordinates in a half-sized pass stay below 160, which is half of 320, so blue is 1.0
  // everywhere. Were the pass full-sized, the right half would get 0.5 and the check of the last
  // pixel would fail.
  camera.Object().Add<ImageEffect>().material = MakeMaterial("Halved");
  Show(Square(1), {0, 0, 5}, MakeMaterial(Shaders::kUnlit, kRed));
  Draw();
  EXPECT_EQ(At({0, 0, 5}), Rgb(0xff00ff));
  EXPECT_EQ(picture.At(0, 0), Color32(kBlue));
  EXPECT_EQ(picture.At(319, 179), Color32(kBlue));
  // One call for the square, one for the half source and one for the effect itself.
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 3);
}

TEST_F(Picture, ATextureSeenFromAfarShowsTheMeanOfItsTexels) {
  Image checks(64, 48);
  for (int y = 0; y < checks.height; ++y) {
    for (int x = 0; x < checks.width; ++x) checks.At(x, y) = (x + y) % 2 ? kWhite : kBlack;
  }
  // So far off, the square covers far fewer pixels than it has texels. Reading one texel per pixel
  // would give black or white, while the mean of a checkerboard is half grey.
  Show(Square(1), {0, 0, 60}, MakeMaterial(Shaders::kUnlit, kWhite, Texture::FromImage(checks)));
  Draw();
  EXPECT_NEAR(At({0, 0, 60}).g, 0.5f, 0.05f);
}

TEST_F(Picture, AProjectorMarksOnlyWhatLiesInItsBeam) {
  Show(Square(8), {0, 0, 6}, MakeMaterial(Shaders::kUnlit, kBlack));
  auto& projector = SceneObject::Create("Projector", {1, 0, 5}).Add<Projector>();
  projector.orthographic = true;
  projector.material = MakeMaterial(Shaders::kAdditive, kRed);
  // An evenly white texture, so the limits of the beam alone shape the mark.
  projector.material->SetTexture("_ShadowTex", Texture::FromImage(Image(2, 2, kWhite)));
  Draw();
  EXPECT_GT(At({1, 0, 6}).r, 0.9f);
  EXPECT_EQ(At({-0.5f, 0, 6}), kBlack);

  // The square was left on layer 0, so ignoring that layer must take the mark away.
  projector.ignoreLayers = MaskOf(0);
  Draw();
  EXPECT_EQ(At({1, 0, 6}), kBlack);
}

TEST_F(Picture, ALampThatFirstReachesManyThingsLightsThemOverAFewFramesRatherThanStallingOne) {
  using namespace Shaders;
  Light& lamp = SceneObject::Create("Lamp", {0, 1, 3}).Add<Light>();
  lamp.range = 12;
  // Dark at first, so that the first frame draws everything unlit and gives each thing's own
  // brightness to compare with.
  lamp.intensity = 0;
  const Color grey = Rgb(0x606060);
  std::vector<Vec3> places;
  for (const char* shader : {kLit, kLitCutout, kLitTransparent, kPaint}) {
    for (const bool textured : {false, true}) {
      places.push_back({float(places.size()) - 3.5f, 1, 6});
      Show(Square(0.8f), places.back(),
           MakeMaterial(shader, grey, textured ? Texture::FromImage(Image(2, 2, kWhite)) : nullptr));
    }
  }
  Draw();
  std::vector<float> dark;
  for (const Vec3& place : places) dark.push_back(At(place).r);

  lamp.intensity = 1;
  const auto litUp = [&] {
    int count = 0;
    // Adds one for each thing that is clearly brighter than it was in the dark.
    for (std::size_t i = 0; i < places.size(); ++i) count += At(places[i]).r > dark[i] + 0.05f;
    return count;
  };
  Draw();
  EXPECT_GT(litUp(), 0);
  // Some but not all may light up at once. The four frames that follow are the most that the rest
  // may take.
  EXPECT_LT(litUp(), int(places.size())) << "each thing's lamp-lit variant would be made in this one frame";
  for (int frame = 0; frame < 4; ++frame) Draw();
  EXPECT_EQ(litUp(), int(places.size()));

  lamp.intensity = 0;
  Draw();
  EXPECT_EQ(litUp(), 0) << "a lamp gone leaves nothing lit, whichever variant draws";
}

TEST_F(Picture, EveryShaderAndMovingEffectLeavesAMark) {
  using namespace Shaders;
  const Vec3 middle{0, 0, 5};
  SceneObject::Create("Lamp", {0, 1, 3}).Add<Light>();
  const auto expectMark = [&](SceneObject& object, std::string_view what) {
    Draw();
    EXPECT_NE(At(middle), kBlack) << what;
    // Switched off after its check, so that its mark at the same spot cannot stand in for the next
    // thing's.
    object.SetActive(false);
  };
  for (const char* shader :
       {kLit, kLitCutout, kLitTransparent, kPaint, kGlass, kWater, kUnlit, kUnlitTransparent, kAdditive}) {
    const MaterialPtr material = MakeMaterial(shader, kWhite, Texture::FromImage(Image(2, 2, kWhite)));
    material->SetTexture("_Cube", Texture::Cube(4, [](Vec3) { return kBlue; }));
    material->SetFloat("_SliceAmount", 0.001f);
    expectMark(Show(Square(2), middle, material).Object(), shader);
  }
  expectMark(SceneObject::Create("Flare", middle).Add<LensFlare>().Object(), "flare");

  auto& puffs = SceneObject::Create("Puffs", middle).Add<ParticleSystem>();
  puffs.Emit(1);
  expectMark(puffs.Object(), "particles");

  auto& trail = SceneObject::Create("Trail", middle - kRight).Add<TrailRenderer>();
  RunFrames(1);
  // A trail needs movement. It starts a metre left of the middle and ends a metre right, with a
  // frame run at each end, so the strip crosses the point that is checked.
  trail.Object().SetPosition(middle + kRight);
  RunFrames(1);
  expectMark(trail.Object(), "trail");

  camera.background = Camera::Background::Sky;
  Environment::Current().sky.stars = 1;
  Draw();
  EXPECT_NE(At(middle), kBlack);
}

}  // namespace
}  // namespace cs
