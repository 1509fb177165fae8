#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls.h"
#include "game/frontend/showroom/car_info.h"
#include "game/frontend/showroom/texture_painter.h"

namespace cs {

class CamGarage;

/// The paint view's panel: four tools (brush, decals, reflection effect, repaint), undo, reset and save.
class PaintMenu : public Component {
 public:
  enum Tool : int { kToolPaint, kToolDecals, kToolEffect, kToolRepaint };

  Ref<TexturePainter> myTexturePainter;
  Ref<CamGarage> myGarage;
  Ref<SceneObject> ColorPicker;
  Ref<SceneObject> flecheLeft, flecheRight;
  Ref<CarInfo> infoCar;
  std::string FilePathTexture;
  std::vector<Ref<UiRect>> allRectDecal;
  Ref<SceneObject> toolPaint, toolDecal, toolRender, toolRepaint;
  Ref<UiText> txtSelectTool;
  float defautlBrushSize = 0.35f;
  Ref<UiImage> BrushColor, RepaintColor;
  Ref<UiSlider> BrushSize;
  float defautlDecalSize = 0.2f;
  std::vector<Sprite> allDecals;
  Ref<SceneObject> ScrollContent;
  Ref<UiRect> ScrollContentSize;
  Template DecalPrefab;  // an entry of the list, with OneDecal
  Ref<SceneObject> SelectSprite;
  Ref<UiSlider> DecalRotation, DecalSize;
  int selectTool = kToolPaint;

  void OnCreate() override;

  void BeginPaint();
  /// The garage leaves the paint view: strokes not saved are dropped.
  void EndPaint();
  void SwitchTool();
  void OnClickSelectTool(int sens);
  void OnDecalSizeChanged() { myTexturePainter->SetDecalSize(DecalSize->Value()); }
  void OnDecalRotationChanged() { myTexturePainter->SetDecalRotation(DecalRotation->Value()); }
  void OnBrushSizeChanged() { myTexturePainter->SetBrushSize(BrushSize->Value()); }
  void SaveTexture();
  void ResetTexture();
  void OnUndo() { myTexturePainter->UndoLastBrush(); }
  void SetColorPick(Color c);
  void OnCickRenderMaterial(int effect);
  void SetCurrentDecal(int id);

 private:
  void PlayClick() const;
};

/// An entry of the decal list.
class OneDecal : public Component {
 public:
  int ID = 0;
  Ref<UiImage> imgDecal;

  void OnClickDecal();
};

/// Picks the brush colour from a colour wheel under the finger.
class ColorPicker : public Component {
 public:
  static constexpr float kWheelTexels = 280;  // the wheel's texture is sampled over 0..280

  bool isSelecting = false;
  Ref<UiRect> pickerObj;  // the marker
  Ref<PaintMenu> myPaintMenu;
  Ref<UiImage> imgColorPick;
  Ref<UiRect> thisRect;
  Vec3 sizeColorPickBigDIV2{};

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnClickDown();
  void OnGetColor();
  void OnClickUp() { isSelecting = false; }
};

/// A small panel that switches the painter between brush and decal.
class GUIManager : public Component {
 public:
  Ref<UiText> guiTextMode;
  Ref<UiSlider> sizeSlider;
  Ref<TexturePainter> painter;

  void SetBrushMode(int newMode);
  void UpdateSizeSlider() { painter->SetBrushSize(sizeSlider->Value()); }
};

/// Swaps the whole body and tyre textures from fixed lists.
class CarColorChange : public Component {
 public:
  Ref<SceneObject> Car, TireFL, TireFR, TireRL, TireRR;
  TexturePtr StandardBlack, StandardBlue, StandardGray, StandardGreen, StandardLightBlue, StandardOrange, StandardPink,
      StandardPurple, StandardRed, StandardWhite, StandardYellow;
  TexturePtr TireSilver, TireBlack;

  void Black() { Body(StandardBlack); }
  void Blue() { Body(StandardBlue); }
  void Gray() { Body(StandardGray); }
  void Green() { Body(StandardGreen); }
  void LightBlue() { Body(StandardLightBlue); }
  void Orange() { Body(StandardOrange); }
  void Pink() { Body(StandardPink); }
  void Purple() { Body(StandardPurple); }
  void Red() { Body(StandardRed); }
  void White() { Body(StandardWhite); }
  void Yellow() { Body(StandardYellow); }
  void Tire_Silver() { Tires(TireSilver); }
  void Tire_Black() { Tires(TireBlack); }
  void Main() {}

 private:
  void Body(const TexturePtr& texture) const;
  void Tires(const TexturePtr& texture) const;
};

}  // namespace cs
