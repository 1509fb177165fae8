#pragma once

#include "engine/scene/component.h"

namespace cs {

class Camera;
class Material;
class Terrain;
class TrafficSpawner;

/// Applies the quality preset, and raises Config::refreshObjectQuality for one frame each second.
class ManageQuality : public Component {
 public:
  static constexpr auto kReflectingGlass = "Ulmcrest/DiffuseTransparentColouredCubemap (Mobile Optimized)";
  static constexpr auto kPlainGlass = "Legacy Shaders/Diffuse Fast";

  float InitQuality = 1;             // not used
  float refreshObjectQualityHZ = 1;  // seconds between refreshes
  float citySize = 860;
  Ref<SceneObject> SkyboxCube;                           // optional backdrop, scaled to the view distance
  std::shared_ptr<Material> GlassCar;                    // optional
  std::shared_ptr<Material> MatReflective, MatSpecular;  // not used
  Ref<TrafficSpawner> myFTS;                             // optional

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Applies the preset of Config::Quality; `q`, from 0 to 1, sets what lies between the presets.
  void SetQuality(float q);

 private:
  void SetCarQuality(float q) const;
  void SetTerrainQuality(Terrain& terrain) const;
  void SetViewQuality(float q) const;
  void FollowCityLimits();

  std::vector<Ref<Terrain>> allTerrain;
  Ref<Camera> mainCamera;
  Vec3 cityCenter{};
  bool isInCity = true;

  // What the last preset applied.
  float PixelError = 0, BaseMapDistance = 0;
  float TreeDistance = 0, TreeBillboard = 0, TreeFadeBillboard = 0;
  float CameraDistance = 0, ObjectDistance = 0, GrassDistance = 0;
  float CameraCullingSmall = 0, CameraCullingMedium = 0, CameraCullingLarge = 0;
  bool Anisotropic = false;  // the renderer filters no texture anisotropically
};

/// Fixed cull distances, for a scene without ManageQuality.
class CameraCulling : public Component {
 public:
  void OnFirstFrame() override;
};

/// Strips a scene of its costly details.
class DetailShow : public Component {
 public:
  std::vector<Ref<SceneObject>> allGameObject;

  void OnCreate() override;

  void setLowQuality();
  void setHighQuality();
  void hideDetail();
};

}  // namespace cs
