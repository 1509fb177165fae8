/*
 * Puts an advert's picture on a mesh or a UI image, and opens its link on a click if it has one.
 * OnEnable subscribes to the manager's two events and makes a first attempt; both events lead back
 * to SetupAdvert, which asks the manager for link, package and picture and passes the picture to
 * the subclass's Show. OnCreate has to find a surface first, or pictures and clicks have no
 * effect.
 */
#include "game/frontend/promotion/vembo_handlers.h"

#include "engine/platform/platform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/frontend/promotion/vembo_manager.h"

namespace cs {

void CatalogueView::OnEnable() {
  Vembo_Manager::OnVemboImageDownloaded->Add(*this, &CatalogueView::OnVemboReady);
  Vembo_Manager::OnForceChangeWanted->Add(*this, &CatalogueView::OnVemboForced);
  SetupAdvert();
}

void CatalogueView::OnDisable() {
  Vembo_Manager::OnVemboImageDownloaded->Remove(*this);
  Vembo_Manager::OnForceChangeWanted->Remove(*this);
  isTextureAssigned = false;
}

void CatalogueView::SetupAdvert() {
  if (isTextureAssigned) return;
  activeUrl = Vembo_Manager::GetAdURL(jsonFileId, adTypeId, adOffset);
  activePackageName = Vembo_Manager::GetAdPackageName(jsonFileId, adTypeId, adOffset);
  Show(Vembo_Manager::GetAdTexture(jsonFileId, adTypeId, adOffset));
}

void CatalogueView::OnVemboForced() {
  // Cleared first, because SetupAdvert returns at once while the flag is set.
  isTextureAssigned = false;
  SetupAdvert();
}

void CatalogueView::OnMouseUp() {
  if (!HasSurface() || activeUrl.empty()) return;
  Vembo_Manager::OnClick(activePackageName, false);
  Platform::OpenLink(activeUrl);
}

void Vembo_Handler::OnCreate() {
  const Ref<MeshRenderer> mesh = Get<MeshRenderer>();
  // The material's own texture doubles as the sign that there is a surface to draw on.
  if (mesh && !mesh->materials.empty() && mesh->materials.front()) selfTexture = mesh->materials.front()->MainTexture();
}

void Vembo_Handler::Show(const TexturePtr& picture) {
  isTextureAssigned = true;
  if (!picture || !HasSurface()) return;
  selfTexture = picture;
  Get<MeshRenderer>()->OwnMaterial().SetMainTexture(picture);
}

void Vembo_HandlerCanvas::OnCreate() {
  selfImage = Get<UiImage>();
  if (!selfImage) return;
  selfButton = Object().Add<UiButton>();
  selfButton->onClick.Add(*this, &CatalogueView::OnMouseUp);
}

void Vembo_HandlerCanvas::Show(const TexturePtr& picture) {
  if (picture && HasSurface()) selfImage->sprite = {picture};
}

}  // namespace cs
