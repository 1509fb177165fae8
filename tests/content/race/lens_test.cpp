#include "content/race/race_content.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/core/effects/material_effects.h"
#include "game/race/effects/vehicle_avfx.h"
#include "tests/support/engine_test.h"

namespace cs::race {
namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr int kEdge = 64;  // pixels from the left, where the blur reaches far

/// The race camera's speed blur and colour fringe over a picture that is black on the left and white on the right.
class Lens : public EngineTest {
 protected:
  Lens() : EngineTest({.width = kWidth, .height = kHeight}) {
    RegisterImageEffects();
    camera.background = Camera::Background::Color;
    blur.material = MakeMaterial("Radial Blur");
    fringe.material = MakeMaterial("Colour Fringe");
  }

  /// Puts the edge between black and white that many pixels from the left.
  void PlaceEdge(float pixels) {
    constexpr float kDistance = 5, kSide = 20;
    const Ray ray = camera.RayThrough({pixels, kHeight / 2.f});
    const Vec3 left = ray.At(kDistance / ray.direction.z);
    auto mesh = std::make_shared<Mesh>();
    AddQuad(*mesh, Vec3(), kRight * kSide / 2.f, kUp * kSide / 2.f, kWhite);
    SceneObject::Create("White", left + kRight * kSide / 2.f)
        .Add<MeshRenderer>(mesh, MakeMaterial(Shaders::kUnlit, kWhite));
  }

  /// One channel of the middle row, from the left.
  std::vector<int> Row(int channel) {
    Renderer::Draw({});
    const Image picture = Renderer::Capture();
    std::vector<int> row;
    for (int x = 0; x < kWidth; ++x) {
      const Color32 pixel = picture.At(x, kHeight / 2);
      row.push_back(channel == 0 ? pixel.r : channel == 1 ? pixel.g : pixel.b);
    }
    return row;
  }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  RadialBlur& blur = camera.Object().Add<RadialBlur>();
  ChromaticAbriation& fringe = camera.Object().Add<ChromaticAbriation>();
};

int Darkenings(const std::vector<int>& row, int from, int to) {
  int count = 0;
  for (int x = from + 1; x < to; ++x) count += row[x] < row[x - 1];
  return count;
}

TEST_F(Lens, AStrongFringeMovesTheColoursOfTheBlurredPictureWithoutSharpEdges) {
  PlaceEdge(kEdge);
  blur.intensity = 0.2f;      // at top speed
  fringe.intensity = 0.013f;  // just after a jump
  const std::vector<int> red = Row(0), green = Row(1), blue = Row(2);
  // The blur draws the white out from the middle, over a stretch before the edge; across it every colour only
  // brightens, red a little nearer the middle and blue a little farther from it.
  for (const std::vector<int>* channel : {&red, &green, &blue}) {
    EXPECT_EQ(Darkenings(*channel, 0, kWidth / 2), 0);
    EXPECT_LT((*channel)[kEdge - 30], 10);
    EXPECT_GT((*channel)[kEdge - 12], 20);
    EXPECT_GT((*channel)[kEdge + 6], 245);
  }
  const auto brightens = [&](const std::vector<int>& row) {
    return std::ranges::find_if(row, [](int value) { return value > 127; }) - row.begin();
  };
  EXPECT_GT(brightens(red), brightens(green));
  EXPECT_LT(brightens(blue), brightens(green));
}

TEST_F(Lens, AFringeThatMovesNoColourByAPixelCostsNoPass) {
  PlaceEdge(kEdge);
  const auto draws = [&] {
    Renderer::Draw({});
    return Renderer::LastFrame().drawCalls;
  };
  fringe.intensity = 0.001f;  // at rest: 0.4 pixels in a corner of this picture
  EXPECT_EQ(draws(), 1);
  fringe.intensity = 0.004f;
  EXPECT_EQ(draws(), 2);
  blur.intensity = 0.2f;  // with the blur, as one pass and its half-sized picture
  EXPECT_EQ(draws(), 3);
}

TEST_F(Lens, TheMiddleOfThePictureStaysSharp) {
  PlaceEdge(kWidth / 2 - 10);
  blur.intensity = 0.2f;
  fringe.intensity = 0.001f;  // at rest
  for (int channel = 0; channel < 3; ++channel) {
    const std::vector<int> row = Row(channel);
    EXPECT_LT(row[kWidth / 2 - 11], 10);
    EXPECT_GT(row[kWidth / 2 - 9], 245);
  }
}

}  // namespace
}  // namespace cs::race
