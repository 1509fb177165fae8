/*
 * Connects the paint shop's controls to the texture painter. BeginPaint puts the painter's canvas
 * on the car's body, the tools and sliders then steer the painter, and SaveTexture or ResetTexture
 * settles what remains in the car's file. A colour travels from the pointer through ColorPicker to
 * SetColorPick and on to the brush, and a clicked decal goes through OneDecal to SetCurrentDecal.
 */
#include "game/frontend/showroom/paint_menu.h"

#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/frontend/showroom/cam_garage.h"

namespace cs {
namespace {

constexpr float kDecalEntryHeight = 100;

struct ToolLook {
  const char* label;
  bool leftArrow, rightArrow, colorPicker;
  Painter_BrushMode mode;
};
// selectTool indexes this table and the panels in SwitchTool, so both must keep the same order.
// The first row has no left arrow and the last no right one, as the tools do not wrap.
constexpr ToolLook kTools[] = {
    {"Paint", false, true, true, Painter_BrushMode::PAINT},
    {"Decals", true, true, false, Painter_BrushMode::DECAL},
    {"Effect", true, true, false, Painter_BrushMode::RENDER},
    {"Repaint", true, false, true, Painter_BrushMode::REPAINT},
};

}  // namespace

void PaintMenu::OnCreate() {
  // Each decal adds 50 units of height, so 30 decals make 1500.
  ScrollContentSize->size.y = float(allDecals.size()) * kDecalEntryHeight * 0.5f;
  ScrollContentSize->position = {};
  for (int i = 0; i < int(allDecals.size()); ++i) {
    SceneObject& entry = Instantiate(DecalPrefab, *ScrollContent);
    OneDecal& decal = *entry.Get<OneDecal>();
    decal.ID = i;
    decal.imgDecal->sprite = allDecals[i];
    // Filled in the order of allDecals, so that one number finds both the picture and its entry.
    allRectDecal.push_back(entry.Get<UiRect>());
  }
}

void PaintMenu::PlayClick() const {
  if (myGarage->audioClic) myGarage->audioClic->Play();
}

void PaintMenu::BeginPaint() {
  selectTool = kToolPaint;
  SwitchTool();
  flecheLeft->SetActive(true);
  flecheRight->SetActive(true);
  myTexturePainter->Object().SetActive(true);
  myTexturePainter->Init();

  infoCar = myGarage->CurrentCar();
  FilePathTexture = PaintedTexture::PathOf(*infoCar).string();
  Material& body = infoCar->BodyMaterial();
  // The body's present texture must become the painter's base before the canvas replaces it, or
  // the canvas would be painted over itself.
  myTexturePainter->baseMaterial->SetMainTexture(body.MainTexture());
  body.SetMainTexture(myTexturePainter->canvasTexture);

  // The sliders are set silently and their handlers called by hand, so each runs once even if a
  // slider already had that value.
  BrushSize->SetValue(defautlBrushSize, Notify::No);
  DecalSize->SetValue(defautlDecalSize, Notify::No);
  DecalRotation->SetValue(0, Notify::No);
  OnBrushSizeChanged();
  OnDecalSizeChanged();
  OnDecalRotationChanged();
}

void PaintMenu::EndPaint() {
  myTexturePainter->ClearBrushes();
  myTexturePainter->isPainting = false;
  myTexturePainter->Object().SetActive(false);
}

void PaintMenu::SwitchTool() {
  PlayClick();
  for (const Ref<SceneObject>& panel :
       {toolPaint, toolDecal, toolRender, toolRepaint, ColorPicker, flecheLeft, flecheRight}) {
    panel->SetActive(false);
  }
  myTexturePainter->SaveTexture(false);
  const ToolLook& tool = kTools[selectTool];
  txtSelectTool->text = tool.label;
  flecheLeft->SetActive(tool.leftArrow);
  flecheRight->SetActive(tool.rightArrow);
  ColorPicker->SetActive(tool.colorPicker);
  const Ref<SceneObject> panels[] = {toolPaint, toolDecal, toolRender, toolRepaint};
  panels[selectTool]->SetActive(true);
  myTexturePainter->SetBrushMode(tool.mode);
  // With no decals at all, the range check in SetCurrentDecal drops this call.
  if (selectTool == kToolDecals) After(0, [this] { SetCurrentDecal(0); });
}

void PaintMenu::OnClickSelectTool(int sens) {
  selectTool += sens;
  if (selectTool >= kToolPaint && selectTool <= kToolRepaint) {
    SwitchTool();
    return;
  }
  // A step past either end is taken back, and the tool in use stays as it is without a click
  // sound.
  selectTool = Clamp(selectTool, int(kToolPaint), int(kToolRepaint));
}

void PaintMenu::SaveTexture() {
  // The file must be written first, because the return to the car view loads the body's texture
  // from it.
  myTexturePainter->SaveTextureOnHDD(FilePathTexture);
  myTexturePainter->Object().SetActive(false);
  myGarage->SelectCustumView(CamGarage::kViewCar);
}

void PaintMenu::ResetTexture() {
  myTexturePainter->ClearBrushes();
  myTexturePainter->baseMaterial->SetMainTexture(infoCar->MainTexture->MainTexture());
  // The store knows the file by its bare name, so the folder is cut off. With the file gone,
  // PaintedTexture::Load falls back to the car's default.
  SettingsStore::DeleteWith(std::filesystem::path(FilePathTexture).filename().string());
  if (Config::DEBUG) Log::Info("Reset texture");
}

void PaintMenu::SetColorPick(Color c) {
  BrushColor->color = c;
  RepaintColor->color = c;
  myTexturePainter->SetBrushColor(c);
}

void PaintMenu::OnCickRenderMaterial(int effect) {
  if (const auto cube = Resources::Find<Texture>(Concat("renderer/cuberenderer", effect))) {
    infoCar->BodyMaterial().SetTexture("_Cube", cube);
  }
  // CamGarage::SetMainTexture reads this key when the car view opens again, so the effect outlasts
  // the paint view.
  SettingsStore::SetInt(Concat("renderer-", infoCar->ID), effect);
  SettingsStore::Save();
}

void PaintMenu::SetCurrentDecal(int id) {
  if (id < 0 || id >= int(allDecals.size())) return;
  // Keeping the local placement puts the marker at the same spot within each entry.
  SelectSprite->SetParent(allRectDecal[id]->Object(), Keep::Local);
  myTexturePainter->SetDecalSprite(allDecals[id]);
}

void OneDecal::OnClickDecal() {
  if (const Ref<PaintMenu> menu = FindOn<PaintMenu>("PAINT")) menu->SetCurrentDecal(ID);
}

void ColorPicker::OnFirstFrame() {
  imgColorPick = Get<UiImage>();
  thisRect = Get<UiRect>();
}

void ColorPicker::OnFrame() {
  // The colour follows the pointer in each frame for as long as isSelecting holds.
  if (isSelecting) OnGetColor();
}

void ColorPicker::OnClickDown() {
  isSelecting = true;
  OnGetColor();
}

void ColorPicker::OnGetColor() {
  const Rect rect = thisRect->ScreenRect();
  const float s = rect.width * 0.5f;
  const Vec2 centre = rect.Center();
  Vec2 v = Input::PointerPosition() - centre;
  // A pointer outside the wheel is pulled back to 98 percent of the radius, just inside the rim:
  // with a radius of 100, one 150 to the right counts as 98.
  if (Length(v) > s) v = v / Length(v) * s * 0.98f;
  pickerObj->SetScreenPosition(centre + v);
  // Offsets from -s to s become texels from 0 to kWheelTexels, so the centre falls on half of it.
  const int px = RoundToInt((v.x / s + 1) * 0.5f * kWheelTexels);
  const int py = RoundToInt((v.y / s + 1) * 0.5f * kWheelTexels);
  const Image& wheel = imgColorPick->sprite.texture->Pixels();
  // Outside the picture there is no texel to read, and the brush keeps its colour.
  if (!wheel.Contains(px, py)) return;
  myPaintMenu->SetColorPick(wheel.At(px, py).ToColor());
}

void GUIManager::SetBrushMode(int newMode) {
  // Mode 0 means decals; every other number means paint.
  const bool decal = newMode == 0;
  guiTextMode->text = decal ? "<b>Mode:</b><color=purple>DECAL</color>" : "<b>Mode:</b><color=orange>PAINT</color>";
  painter->SetBrushMode(decal ? Painter_BrushMode::DECAL : Painter_BrushMode::PAINT);
}

void CarColorChange::Body(const TexturePtr& texture) const {
  Car->Get<MeshRenderer>()->OwnMaterial().SetMainTexture(texture);
}

void CarColorChange::Tires(const TexturePtr& texture) const {
  for (const Ref<SceneObject>& tire : {TireFL, TireFR, TireRL, TireRR}) {
    tire->Get<MeshRenderer>()->OwnMaterial().SetMainTexture(texture);
  }
}

}  // namespace cs
