#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace cs {

/// A button that marks the mission spots on a clear picture of the world's square, to draw a minimap over.
class GenerateMap : public Component {
 public:
  int sizePNG = 512;  // pixels

  void OnCreate() override;
  void OnGui() override;

 private:
  void MarkSpots();

  float ratioMap2D3D = 0;  // pixels a metre
  Image myMiniMap;
};

}  // namespace cs
