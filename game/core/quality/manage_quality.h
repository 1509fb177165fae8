#pragma once

#include "engine/scene/component.h"

namespace cs {

class Camera;
class Material;
class TrafficSpawner;

/// Applies the quality preset, and raises Config::refreshObjectQuality for one frame each second.
class ManageQuality : public Component {
 public:
  static constexpr auto kReflectingGlass = "Ulmcrest/DiffuseTransparentColouredCubemap (Mobile Optimized)";
  static constexpr auto kPlainGlass = "Legacy Shaders/Diffuse Fast";

  float refreshObjectQualityHZ = 1;  // seconds between refreshes
  float citySize = 860;
  Ref<SceneObject> SkyboxCube;         // optional backdrop, scaled to the view distance
  std::shared_ptr<Material> GlassCar;  // optional
  Ref<TrafficSpawner> myFTS;           // optional

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Applies the preset of Config::Quality; `q`, from 0 to 1, sets what lies between the presets.
  void SetQuality(float q);

 private:
  void SetCarQuality(float q) const;
  void SetViewQuality(float q) const;
  void SetTrafficQuality() const;
  void FollowCityLimits();

  Ref<Camera> mainCamera;
  Vec3 cityCenter{};
  bool isInCity = true;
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
