/*
 * Tests the modelling tools against results that can be worked out by hand. Solids are compared by
 * signed volume, which exposes holes, wrong winding and bad mirroring in one number, and a spline
 * through a circle by the circle's own length and curvature. The painter is checked on single
 * pixels and the noise at two points one period apart.
 */
#include <gtest/gtest.h>

#include "content/modelling/mesh_builder.h"
#include "content/modelling/noise.h"
#include "content/modelling/painter.h"
#include "content/modelling/polygons.h"
#include "content/modelling/spline.h"

namespace cs {
namespace {

/// Negative for a solid that is inside out. Also checks that the normals agree with the winding.
float VolumeOf(const Mesh& mesh) {
  // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the
  // parts outside the solid cancel, so its position does not matter.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]];
    const Vec3 c = mesh.positions[mesh.indices[i + 2]];
    EXPECT_GE(Dot(Cross(b - a, c - a), mesh.normals[mesh.indices[i]]), 0);
    volume += Dot(a, Cross(b, c)) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    float volume;
  } solids[] = {
      {"box",
       [](MeshBuilder& mesh) {
         mesh.Box({}, {1, 2, 3});
       },
       6},
      {"bevelled box",
       [](MeshBuilder& mesh) {
         // A cube of 8 loses about 0.1 * 0.1 / 2 * 2 = 0.01 along each of 12 edges, which leaves
         // roughly 7.88. The tolerance covers the corners.
         mesh.BevelledBox({}, {2, 2, 2}, 0.1f);
       },
       7.89f},
      {"pyramid",
       [](MeshBuilder& mesh) {
         mesh.TaperedBox({}, {2, 2}, {}, 3);
       },
       4},
      {"upright beam",
       [](MeshBuilder& mesh) {
         mesh.Beam({}, {0, 4, 0}, {1, 2});
       },
       8},
      {"concave prism", [&](MeshBuilder& mesh) { mesh.Prism(letterL, 0, 2); }, 6},
      {"concave extrusion", [&](MeshBuilder& mesh) { mesh.Extrude(letterL, -1, 1); }, 6},
      {"roof",
       [](MeshBuilder& mesh) {
         mesh.GableRoof({}, {2, 1, 3});
       },
       3},
      {"cone",
       [](MeshBuilder& mesh) {
         mesh.Cone({}, {0, -3, 0}, 1, 0, 48);
       },
       kPi},
      {"sphere", [](MeshBuilder& mesh) { mesh.Smooth().Sphere({}, 1, 48); }, kPi * 4 / 3},
      {"torus", [](MeshBuilder& mesh) { mesh.Smooth().Torus({}, 2, 0.5f, 48, 32); }, kPi * kPi},
      {"tube",
       [](MeshBuilder& mesh) {
         // The path is 5 + sqrt(1 + 25), about 10.1 long, and the cross-section has an area of
         // about pi.
         mesh.Tube({{0, 0, 0}, {0, 0, 5}, {0, 1, 10}}, 1, 48);
       },
       kPi * 10.1f},
  };
  for (const auto& solid : solids) {
    SCOPED_TRACE(solid.name);
    MeshBuilder mesh;
    // Builds the solid twice, once mirrored, hence the division by two below. A mirrored half with
    // its winding left unturned would subtract its volume instead of adding it. The frame must
    // stay in a named variable to last while the solid is built.
    mesh.BothSides([&] {
      const auto frame = mesh.At({5, 1, 2}, Euler(10, 20, 30));
      solid.build(mesh);
    });
    EXPECT_NEAR(VolumeOf(*mesh.Build()) / 2, solid.volume, solid.volume * 0.02f);
  }
}

TEST(Spline, MeasuresACircleAndFindsItsNearestPoint) {
  constexpr float kRadius = 50;
  std::vector<Vec3> points;
  for (const Vec2& point : EllipseOutline({}, Vec2(kRadius), 24)) points.push_back({point.x, 0, point.y});
  const Spline circle(points, Spline::Ends::Closed);

  EXPECT_NEAR(circle.Length(), kTwoPi * kRadius, 0.5f);
  // The sign tells the side of the bend: this circle turns left, so its curvature is negative.
  EXPECT_NEAR(circle.CurvatureAt(6), -1 / kRadius, 0.002f);
  // A negative distance wraps round a closed spline, so a quarter lap back from the start at +X
  // lies at -Z.
  EXPECT_LT(Distance(circle.PointAt(-circle.Length() / 4), {0, 0, -kRadius}), 0.1f);
  for (float along = 1; along < circle.Length(); along += 37) {
    const Spline::Nearest nearest =
        circle.NearestOnMap(circle.PointAt(along) + circle.RightAt(along) * 3.f + kUp * 9.f);
    EXPECT_NEAR(nearest.along, along, 0.1f);
    // The point was also raised by 9, yet the distance is 3 and not about 9.5, because height is
    // left out.
    EXPECT_NEAR(nearest.distance, 3, 0.05f);
  }
}

TEST(Painter, SoftensEdgesAndInksJointsOnce) {
  Painter painter(32, 32);
  // The box ends at 2 + 4.5 = 6.5, so it covers half of pixel 6 and nothing of pixel 7. The line
  // runs on past the picture's lower edge at 32.
  painter.Box({2, 2, 4.5f, 4}, kWhite).Polyline({{0, 20}, {16, 20}, {16, 99}}, 4, kWhite.WithAlpha(0.5f));
  const Image picture = painter.Take();
  EXPECT_EQ(picture.At(5, 3), Color32(kWhite));
  EXPECT_EQ(picture.At(6, 3), Color32(kWhite.WithAlpha(0.5f)));
  EXPECT_EQ(picture.At(7, 3), Color32(kWhite.WithAlpha(0)));
  // Pixel (16, 20) is at the bend. Inking both segments there one over the other would give an
  // alpha of 0.75 instead of 0.5.
  EXPECT_EQ(picture.At(16, 20), picture.At(8, 20));
}

TEST(Noise, TilesAfterItsPeriod) {
  // The points differ by 4 on both axes, and one of them has a negative coordinate.
  EXPECT_NEAR(FractalNoise({-0.25f, 1.5f}, 3, 7, 4), FractalNoise({3.75f, 5.5f}, 3, 7, 4), 1e-5f);
}

}  // namespace
}  // namespace cs
