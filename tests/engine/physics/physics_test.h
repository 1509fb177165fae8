/*
 * Supplies the scenery for the physics tests: boxes, bodies, a floor and two kinds of ground built
 * from the same height function. The builders create the object and hand back its component,
 * through which the object can be reached. HeightField and TriangleField cover the same area with
 * the same cells, so a test can run on both and expect equal results. EachStep lets a test act
 * from within the physics step.
 */
#pragma once

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain.h"
#include "tests/support/engine_test.h"

namespace cs {

/// Pieces for small physical scenes.
class PhysicsTest : public EngineTest {
 protected:
  static BoxCollider& Block(Vec3 position, Vec3 size, Quat rotation = {}) {
    return SceneObject::Create("Block", position, rotation).Add<BoxCollider>(size);
  }
  /// Its top is at height 0.
  static BoxCollider& Floor() { return Block({0, -1, 0}, {4000, 2, 4000}); }
  // A Block with a body added, so its object is named "Block" too.
  static Body& Crate(Vec3 position, Vec3 size = Vec3(1)) { return Block(position, size).Object().Add<Body>(); }

  // Stays between -1 and 1. The slopes are gentle, at most 0.02 along x and 0.025 along z.
  static float Hills(float x, float z) { return 0.5f * std::sin(x / 25) + 0.5f * std::sin(z / 20); }
  static constexpr int kCells = 128;
  static constexpr float kCellSize = 2;

  /// From the origin towards +x and +z.
  static Collider& HeightField(float (*height)(float, float)) {
    // 128 cells of 2 units make 256 a side, and need 129 samples in each direction.
    auto data = std::make_shared<TerrainData>(TerrainData{kCells * kCellSize, kCells + 1});
    for (int z = 0; z <= kCells; ++z) {
      // x runs fastest, so the sample for (x, z) is at z * 129 + x.
      for (int x = 0; x <= kCells; ++x) data->heights.push_back(height(x * kCellSize, z * kCellSize));
    }
    return SceneObject::Create("Terrain").Add<TerrainCollider>(data);
  }

  static Collider& TriangleField(float (*height)(float, float)) {
    auto mesh = std::make_shared<Mesh>();
    constexpr std::uint32_t kRow = kCells + 1;
    for (std::uint32_t i = 0; i < kRow * kRow; ++i) {
      const Vec2 place = Vec2(i % kRow, i / kRow) * kCellSize;
      mesh->positions.emplace_back(place.x, height(place.x, place.y), place.y);
      mesh->uvs.push_back(place / (kCells * kCellSize));
      // The last vertex of a row and the whole last row begin no cell. Vertex 128, for one, ends
      // the first row, and a cell made there would wrap round to the next.
      if (i % kRow == kCells || i / kRow == kCells) continue;
      // Splits the cell between i + 1 and i + kRow, the same diagonal that TerrainData uses for
      // its heights.
      mesh->indices.insert(mesh->indices.end(), {i, i + kRow, i + 1, i + 1, i + kRow, i + kRow + 1});
    }
    return SceneObject::Create("Triangles").Add<MeshCollider>(mesh);
  }
};

/// Runs a function in each physics step.
struct EachStep : Component {
  // Whatever the function refers to must live as long as this component does.
  explicit EachStep(std::function<void()> call) : call(std::move(call)) {}
  void OnPhysicsStep() override { call(); }
  std::function<void()> call;
};

}  // namespace cs
