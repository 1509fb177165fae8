/*
 * Plots the mission spots on a square image and writes it as a PNG next to the data folder. The
 * scale and the image are made on creation and kept, so a later click draws over the earlier
 * marks.
 */
#include "game/core/dev/generate_map.h"

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "game/core/dev/debug_overlays.h"
#include "game/missions/start_mission.h"

namespace cs {
namespace {

constexpr float kWorldSide = 3400;  // metres
constexpr Color kMark{1, 0, 0, 1};
constexpr std::pair<int, int> kCross[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

void GenerateMap::OnCreate() {
  ratioMap2D3D = float(sizePNG) / kWorldSide;
  myMiniMap = Image(sizePNG, sizePNG);
}

void GenerateMap::OnGui() {
  if (!Gui::Button({Screen::Size().x / 2, 0, 100, 50}, "Generate Map")) return;
  MarkSpots();
  Files::Replace((Platform::DataFolder() / ".." / "Minimap.png").lexically_normal(), myMiniMap.EncodePng());
}

void GenerateMap::MarkSpots() {
  for (const Ref<StartMission>& spot : FindMissionSpots()) {
    // The world's origin falls on the picture's middle: with 512 pixels, 850 metres become 128 +
    // 256 = 384.
    const Vec3 pixel = spot->Object().Position() * ratioMap2D3D + float(sizePNG) / 2;
    for (const auto& [right, up] : kCross) {
      const int x = RoundToInt(pixel.x) + right, y = RoundToInt(pixel.z) + up;
      // A cross at the border loses just the pixels that fall outside.
      if (myMiniMap.Contains(x, y)) myMiniMap.At(x, y) = kMark;
    }
  }
}

}  // namespace cs
