#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/render/mesh_renderer.h"

namespace cs {

/// What the showroom knows of one of its car models: its key, its statistics, its lock and its paintable body.
class CarInfo : public Component {
 public:
  std::string ID;  // keys "iap-<ID>" and "renderer-<ID>", and the painted texture's file name
  std::string Name;
  float Acc100 = 50, Speed100 = 50, Hand100 = 50;  // the statistic bars, percent
  MaterialPtr MainTexture;                         // its main texture is the body's default
  Ref<MeshRenderer> BodyRenderer;
  int matIndex = 0;  // the body's material slot
  Color defaultColor = kWhite;
  bool canColor = false;
  int StarToUnlock = 0;  // coins; 0 is free
  float Price = 0;
  bool TimeToUnlock = false;
  int TimeToUnlockDay = 1;  // counted from the first launch
  bool DateToUnlock = false;
  std::array<Ref<SceneObject>, 4> wheels;  // entries 2 and 3 are the rear ones

  Material& BodyMaterial() const { return BodyRenderer->OwnMaterial(matIndex); }
};

/// The driven car's counterpart of CarInfo.
class CarInfoInGame : public Component {
 public:
  std::string ID;
  Ref<MeshRenderer> BodyRenderer;
  int matIndex = 0;
};

/// Fits "tire/Tire<tire>", or the first tyre if there is no such one, on each wheel, mirrored on the right.
void FitTires(const CarInfo& car, int tire);

/// The painted body textures, one JPEG a car in the data folder.
namespace PaintedTexture {

std::filesystem::path PathOf(const CarInfo& car);
/// The saved picture, or else the car's default; a file that cannot be decoded counts as none.
TexturePtr Load(const CarInfo& car);
/// Gives the body its texture and the reflection cube "renderer/cuberenderer<cube>".
void Apply(const CarInfo& car, int cube);

}  // namespace PaintedTexture

}  // namespace cs
