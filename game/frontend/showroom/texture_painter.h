#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace cs {

enum class Painter_BrushMode : int { PAINT, DECAL, REPAINT, RENDER };

/// Paints on the body under the pointer: each stroke is a sprite laid on a canvas that a camera draws into the
/// body's texture, and the sprites are baked into one picture from time to time.
class TexturePainter : public Component {
 public:
  static constexpr int MAX_BRUSH_COUNT = 1000;

  struct SaveBrushAndNb {
    Ref<SceneObject> tBrush;
    int nbBrushed = 0;  // strokes of its press so far, so the last of a press holds the press's count
    bool isDecal = false;
  };

  Ref<SceneObject> brushCursor;  // with a sprite renderer
  Ref<SceneObject> brushContainer;
  Ref<Camera> sceneCamera, canvasCam;
  Sprite cursorPaint, cursorDecal;  // the latter is also the decal that is laid
  TexturePtr canvasTexture;
  MaterialPtr baseMaterial;  // the canvas, whose main texture holds the last bake
  Painter_BrushMode mode = Painter_BrushMode::PAINT;
  float brushSize = 0.35f, decalSize = 0.2f;
  Color brushColor{75 / 255.f, 150 / 255.f, 1, 1};
  float decalRot = 0;                                        // degrees
  float brushTexelsPerUnit = 100, decalTexelsPerUnit = 100;  // of the stroke sprites on the canvas
  float rayLength = 200;
  LayerMask bodyLayers = kAllLayers;
  bool isPainting = false;  // a press is on

  void OnFrame() override;

  void Init();
  void SaveTexture(bool SaveOnHDD);
  void ClearBrushes();
  void SaveTextureToFile(const TexturePtr& savedTexture);
  void SaveTextureOnHDD(std::string filePath);
  void ShowCursor() { saving = false; }
  void SetBrushMode(Painter_BrushMode brushMode);
  void SetBrushSize(float newBrushSize);
  void SetBrushColor(Color c) { brushColor = c; }
  void SetDecalSprite(const Sprite& s);
  void SetDecalRotation(float newY);
  void SetDecalSize(float newSize);
  void UndoLastBrush();

  static bool IsADecal(const SaveBrushAndNb& s) { return s.isDecal; }

 private:
  std::optional<Vec3> HitTestUVPosition() const;
  void StartPress();
  void DoAction();
  void UpdateBrushCursor();
  void HideCursor() { brushCursor->SetActive(false); }
  SpriteRenderer& CursorSprite() const { return *brushCursor->Get<SpriteRenderer>(); }
  /// The unbaked decal laid last.
  SaveBrushAndNb* LastDecal();

  int brushCounter = 0;
  bool saving = false;
  int nbBrushFromLastClick = 0;
  std::string currentFilePath;
  std::vector<SaveBrushAndNb> allBrushes;
};

}  // namespace cs
