#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace cs {

/// The tyre marks of every car in the scene: a ring of sections in one mesh, the newest replacing the oldest. Its
/// object stands at the origin.
class Quorv1_Skidmarks : public Component {
 public:
  static constexpr int MAX_MARKS = 128;
  static constexpr float MARK_WIDTH = 0.35f;     // metres
  static constexpr float GROUND_OFFSET = 0.02f;  // metres
  static constexpr float MIN_DISTANCE = 0.1f;    // metres between sections
  static constexpr float MIN_SQR_DISTANCE = MIN_DISTANCE * MIN_DISTANCE;
  /// The index that starts a new strip.
  static constexpr int kNoMark = -1;

  MaterialPtr skidmarksMaterial;

  void OnCreate() override;
  void OnLateFrame() override;

  /// Continues the strip that ended at `lastIndex`, and returns the index to pass next time. `intensity` is the
  /// opacity; a negative one ends the strip.
  int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

 private:
  struct MarkSection {
    Vec3 Pos, Normal;
    Vec3 Posl, Posr;
    std::uint8_t Intensity = 0;
    int LastIndex = 0;
  };

  void WriteQuad(int index, const MarkSection& from, const MarkSection& to);

  std::array<MarkSection, MAX_MARKS> skidmarks;
  int markIndex = 0;
  MeshPtr m_mesh;
  bool meshUpdated = false;
};

}  // namespace cs
