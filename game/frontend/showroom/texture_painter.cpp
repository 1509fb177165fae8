/*
 * Turns pointer presses into strokes on the car body. OnFrame runs the rules of the current mode,
 * HitTestUVPosition converts the pointer into a canvas position through the hit's UV, and DoAction
 * lays a sprite there under brushContainer. allBrushes lists the strokes that are still sprites,
 * which are the ones that undo and the decal sliders can reach. SaveTexture bakes the canvas into
 * baseMaterial and destroys the sprites; after that a stroke is part of the picture and can't be
 * undone.
 */
#include "game/frontend/showroom/texture_painter.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/inspection.h"
#include "game/core/config.h"

namespace cs {
namespace {

// Repaint sprites have this fixed scale; brushSize doesn't affect them.
constexpr float kRepaintScale = 5;
constexpr float kSettleSeconds = 0.1f;
constexpr int kJpegQuality = 75;

}  // namespace

void TexturePainter::Init() {
  allBrushes.clear();
  nbBrushFromLastClick = 0;
}

// Maps a UV hit to canvas space, whose origin is the centre of canvasCam's view: with
// orthographicSize 0.5, UV (0.75, 0.5) becomes (0.25, 0, 0).
std::optional<Vec3> TexturePainter::HitTestUVPosition() const {
  const Vec2 pointer = Input::PointerPosition();
  // A press on a panel is meant for the panel.
  if (UiInspection::CoversPoint(pointer)) return std::nullopt;
  const std::optional<RayHit> hit = Physics::Raycast(sceneCamera->RayThrough(pointer), rayLength, bodyLayers);
  if (!hit) return std::nullopt;
  const Ref<MeshCollider> body = hit->collider->Object().Get<MeshCollider>();
  // The hit has to be on the mesh collider itself, not on another collider of the same object,
  // because its UV is used as the texture position.
  if (!body || body != hit->collider || !body->mesh) return std::nullopt;
  const float side = canvasCam->orthographicSize;
  return Vec3(hit->uv.x - side, hit->uv.y - side, 0);
}

void TexturePainter::StartPress() {
  nbBrushFromLastClick = 0;
  isPainting = true;
}

// A press has to begin on the body; dragging onto it from elsewhere paints nothing.
void TexturePainter::OnFrame() {
  const bool pressed = Input::WasPointerPressed(), released = Input::WasPointerReleased();
  switch (mode) {
    case Painter_BrushMode::PAINT:
      if (pressed && HitTestUVPosition()) StartPress();
      // Release is handled before painting, so the frame of the release adds no stroke.
      if (released && isPainting) {
        isPainting = false;
        HideCursor();
      }
      if (isPainting) {
        UpdateBrushCursor();
        DoAction();
      }
      break;
    case Painter_BrushMode::DECAL:
      if (pressed && HitTestUVPosition()) StartPress();
      if (isPainting) UpdateBrushCursor();
      // A decal is laid where the pointer is lifted, so it can be dragged into place first.
      // Lifting it off the body lays none.
      if (released && isPainting) {
        DoAction();
        isPainting = false;
        HideCursor();
      }
      break;
    case Painter_BrushMode::REPAINT:
      // One sprite per press; holding the pointer adds no more.
      if (pressed && HitTestUVPosition()) {
        StartPress();
        DoAction();
      }
      if (released) isPainting = false;
      break;
    case Painter_BrushMode::RENDER:
      isPainting = false;
      break;
  }
}

void TexturePainter::DoAction() {
  if (saving) return;
  if (const std::optional<Vec3> at = HitTestUVPosition()) {
    Ref<SceneObject> stroke;
    switch (mode) {
      case Painter_BrushMode::DECAL: {
        stroke = Instantiate(Resources::LoadTemplate("TexturePainter-Instances/DecalEntity"), *brushContainer);
        stroke->Get<SpriteRenderer>()->sprite = cursorDecal;
        stroke->Get<SpriteRenderer>()->texelsPerUnit = decalTexelsPerUnit;
        stroke->SetLocalScale(Vec3(decalSize));
        stroke->SetLocalEulerAngles({0, 0, -decalRot});
        break;
      }
      case Painter_BrushMode::REPAINT:
        stroke = Instantiate(Resources::LoadTemplate("TexturePainter-Instances/RepaintEntity"), *brushContainer);
        stroke->Get<SpriteRenderer>()->color = brushColor;
        stroke->Get<SpriteRenderer>()->texelsPerUnit = brushTexelsPerUnit;
        stroke->SetLocalScale(Vec3(kRepaintScale));
        break;
      default:
        stroke = Instantiate(Resources::LoadTemplate("TexturePainter-Instances/BrushEntity"), *brushContainer);
        stroke->Get<SpriteRenderer>()->color = brushColor;
        stroke->Get<SpriteRenderer>()->texelsPerUnit = brushTexelsPerUnit;
        brushColor.a = 1;
        stroke->SetLocalScale(Vec3(brushSize));
        break;
    }
    stroke->SetLocalPosition(*at);
    // Numbers the strokes within a press. A press of three strokes and then one of two leave 1, 2,
    // 3, 1, 2 in allBrushes, and UndoLastBrush relies on that.
    ++nbBrushFromLastClick;
    allBrushes.push_back({stroke, nbBrushFromLastClick, mode == Painter_BrushMode::DECAL});
  }
  // Bakes in memory only, without writing the picture, to bound the number of live sprites.
  if (++brushCounter >= MAX_BRUSH_COUNT) SaveTexture(false);
}

void TexturePainter::UpdateBrushCursor() {
  const std::optional<Vec3> at = HitTestUVPosition();
  if (!at || saving) {
    HideCursor();
    return;
  }
  brushCursor->SetActive(true);
  // Strokes are placed locally under brushContainer, so adding its position puts the cursor where
  // the stroke would land, provided the container is neither rotated nor scaled.
  brushCursor->SetPosition(*at + brushContainer->Position());
}

// With no strokes pending there is nothing to bake, but a save to storage still goes on so that
// the current picture gets written.
void TexturePainter::SaveTexture(bool SaveOnHDD) {
  if (allBrushes.empty() && !SaveOnHDD) return;
  HideCursor();
  // Blocks DoAction and hides the cursor until ShowCursor clears the flag after kSettleSeconds.
  saving = true;
  brushCounter = 0;
  // The pixels are read before ClearBrushes, while the strokes still exist as sprites. Alpha is
  // then forced to 255 so that the bake is opaque.
  Image baked = canvasTexture->Pixels();
  for (Color32& pixel : baked.pixels) pixel.a = 255;
  const TexturePtr texture = Texture::FromImage(std::move(baked), {.mipmaps = false});
  baseMaterial->SetMainTexture(texture);
  ClearBrushes();
  if (SaveOnHDD) SaveTextureToFile(texture);
  After(kSettleSeconds, &TexturePainter::ShowCursor);
}

void TexturePainter::ClearBrushes() {
  for (const SaveBrushAndNb& brush : allBrushes) {
    if (brush.tBrush) brush.tBrush->Destroy();
  }
  allBrushes.clear();
  // Restarting the count keeps it in step with the emptied list when a bake happens in the middle
  // of a press.
  nbBrushFromLastClick = 0;
}

// The last path component alone names the entry: "a/b/car.jpg" is stored as "car.jpg".
void TexturePainter::SaveTextureToFile(const TexturePtr& savedTexture) {
  if (Config::DEBUG) Log::Info("Save texture : ", currentFilePath);
  // Written with the settings, so that a painting that cannot be written now is kept and written later.
  SettingsStore::WriteWith(std::filesystem::path(currentFilePath).filename().string(),
                           savedTexture->Pixels().EncodeJpeg(kJpegQuality));
  SettingsStore::Save();
}

void TexturePainter::SaveTextureOnHDD(std::string filePath) {
  currentFilePath = std::move(filePath);
  SaveTexture(true);
}

// The last entry's number is the size of its press, so that many entries are removed from the end.
// With 1, 2, 3, 1, 2 it reads 2 and leaves the press of three.
void TexturePainter::UndoLastBrush() {
  if (allBrushes.empty()) return;
  const int press = allBrushes.back().nbBrushed;
  if (int(allBrushes.size()) < press) return;
  for (int i = 0; i < press; ++i) {
    if (allBrushes.back().tBrush) allBrushes.back().tBrush->Destroy();
    allBrushes.pop_back();
  }
  brushCounter -= press;
}

void TexturePainter::SetBrushMode(Painter_BrushMode brushMode) {
  mode = brushMode;
  SpriteRenderer& cursor = CursorSprite();
  switch (brushMode) {
    case Painter_BrushMode::PAINT:
      cursor.sprite = cursorPaint;
      cursor.texelsPerUnit = brushTexelsPerUnit;
      brushCursor->SetLocalScale(Vec3(brushSize));
      break;
    case Painter_BrushMode::DECAL:
      cursor.sprite = cursorDecal;
      cursor.texelsPerUnit = decalTexelsPerUnit;
      brushCursor->SetLocalScale(Vec3(decalSize));
      brushCursor->SetLocalEulerAngles({0, 0, -decalRot});
      break;
    default:
      cursor.sprite = {};
      break;
  }
}

void TexturePainter::SetBrushSize(float newBrushSize) {
  brushSize = newBrushSize;
  brushCursor->SetLocalScale(Vec3(brushSize));
}

void TexturePainter::SetDecalSprite(const Sprite& s) {
  cursorDecal = s;
  CursorSprite().sprite = s;
}

// Searches from the newest stroke back. The pointer refers into allBrushes, so it must not be kept
// across a change to that vector.
TexturePainter::SaveBrushAndNb* TexturePainter::LastDecal() {
  for (auto brush = allBrushes.rbegin(); brush != allBrushes.rend(); ++brush) {
    if (IsADecal(*brush) && brush->tBrush) return &*brush;
  }
  return nullptr;
}

// Turns the cursor, decals still to come and the last unbaked decal together, so the slider also
// adjusts a decal already laid. The angle is negated here as in DoAction, so preview and decal
// agree.
void TexturePainter::SetDecalRotation(float newY) {
  decalRot = newY;
  brushCursor->SetLocalEulerAngles({0, 0, -newY});
  if (SaveBrushAndNb* decal = LastDecal()) decal->tBrush->SetLocalEulerAngles({0, 0, -newY});
}

void TexturePainter::SetDecalSize(float newSize) {
  // Slider values are ten times the sprite scale: 2 gives 0.2.
  decalSize = newSize * 0.1f;
  brushCursor->SetLocalScale(Vec3(decalSize));
  if (SaveBrushAndNb* decal = LastDecal()) decal->tBrush->SetLocalScale(Vec3(decalSize));
}

}  // namespace cs
