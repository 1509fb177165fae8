#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

class UiButton;
class UiImage;

/// Shows one advert of the catalogue, and opens its link when clicked.
class CatalogueView : public Component {
 public:
  int jsonFileId = 0;
  int adTypeId = 0;  // the slot's number
  int adOffset = 0;  // turns ahead in the slot's rotation

  void OnEnable() override;
  void OnDisable() override;

  void SetupAdvert();
  void OnVemboReady() { SetupAdvert(); }
  void OnVemboForced();
  void OnMouseUp();

 protected:
  /// `picture` is null when the catalogue has none.
  virtual void Show(const TexturePtr& picture) = 0;
  virtual bool HasSurface() const = 0;

  bool isTextureAssigned = false;

 private:
  std::string activeUrl, activePackageName;
};

/// The view on a mesh.
class Vembo_Handler : public CatalogueView {
 public:
  void OnCreate() override;

 private:
  void Show(const TexturePtr& picture) override;
  bool HasSurface() const override { return bool(selfTexture); }

  TexturePtr selfTexture;
};

/// The view on a UI image.
class Vembo_HandlerCanvas : public CatalogueView {
 public:
  void OnCreate() override;

 private:
  void Show(const TexturePtr& picture) override;
  bool HasSurface() const override { return bool(selfImage); }

  Ref<UiButton> selfButton;
  Ref<UiImage> selfImage;
};

}  // namespace cs
