#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

class GuiButtonRect;
class StartMission;

/// The minimap in the top right corner, which grows into the whole map on request.
class MapGui : public Component {
 public:
  static constexpr float kWorldSide = 3400;  // metres that the picture covers, round the origin
  enum View { kMinimap, kOpening, kClosing, kWholeMap };

  TexturePtr txtMap, txtPlayer, txtLevel;
  float Speed = 10;             // transitions a second
  float ZoomMiniMap = 0.3f;     // the share of the picture in the minimap
  float inset = 0;              // pixels from the screen's corner
  Ref<GuiButtonRect> myButton;  // its width is the minimap's

  bool isActive = true;
  View Step = kMinimap;
  Rect rectMap;  // pixels from the top left

  void OnFrame() override;
  void OnGui() override;

  void StartMe();
  /// Takes the sizes from the button again, and closes the whole map.
  void FitToButton();
  void wholemapShow() { BeginTransition(kOpening); }
  void wholemapHide() { BeginTransition(kClosing); }
  /// A world coordinate as pixels across the whole map.
  float ProjectionMap(float v) const { return ratioMap2D3D * v + wWholeMap / 2; }

 private:
  void BeginTransition(View transition);
  void Resize(float side);
  Vec2 OnWholeMap(Vec3 position) const;
  void DrawMinimap() const;
  void DrawSpots() const;
  void DrawPlayer(Vec2 center, float side) const;

  Ref<SceneObject> playerPosition;
  std::vector<Ref<StartMission>> allLevelPositions;
  float wMiniMap = 0, wWholeMap = 0, wFrom = 0, currentW = 0;
  float ratioMap2D3D = 0;
  float timeStep = 0;
};

}  // namespace cs
