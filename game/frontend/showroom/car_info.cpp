#include "game/frontend/showroom/car_info.h"

#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"

namespace cs {
namespace {

// The paint shop writes 1024 texels square, a few hundred kilobytes; an edited file may be larger, up to a point.
constexpr std::size_t kMaxPaintedBytes = 8 << 20;
constexpr int kMaxPaintedSide = 2048;

}  // namespace

void FitTires(const CarInfo& car, int tire) {
  // A stored number from elsewhere may name no tyre of ours: the first one stands in.
  const std::shared_ptr<Template> found = Resources::Find<Template>(Concat("tire/Tire", tire));
  const Template model = found ? *found : Resources::LoadTemplate("tire/Tire0");
  for (const Ref<SceneObject>& wheel : car.wheels) {
    for (SceneObject* child : wheel->Children()) child->Destroy();
    SceneObject& fitted = Instantiate(model, *wheel);
    if (wheel->LocalPosition().x > 0) fitted.SetLocalScale(fitted.LocalScale() * Vec3(-1, 1, 1));
  }
}

std::filesystem::path PaintedTexture::PathOf(const CarInfo& car) { return Files::DataPath(car.ID + ".jpg"); }

TexturePtr PaintedTexture::Load(const CarInfo& car) {
  const TexturePtr fallback = car.MainTexture ? car.MainTexture->MainTexture() : nullptr;
  const std::filesystem::path path = PathOf(car);
  // Read through the settings store, which writes the paint shop's files behind the frame.
  const std::string name = path.filename().string();
  if (!SettingsStore::HasFile(name)) return fallback;
  const std::optional<std::string> bytes = SettingsStore::ReadFile(name, kMaxPaintedBytes);
  std::optional<Image> image = bytes ? Image::Decode(*bytes, kMaxPaintedSide) : std::nullopt;
  if (!image) {
    Log::Warning("The painted texture ", path.string(), " cannot be read; the car keeps its own");
    return fallback;
  }
  for (Color32& pixel : image->pixels) pixel.a = 255;
  if (Config::DEBUG) Log::Info("Load texture from Disk");
  return Texture::FromImage(std::move(*image), {.mipmaps = false});
}

void PaintedTexture::Apply(const CarInfo& car, int cube) {
  Material& body = car.BodyMaterial();
  body.SetMainTexture(Load(car));
  if (const auto reflection = Resources::Find<Texture>(Concat("renderer/cuberenderer", cube))) {
    body.SetTexture("_Cube", reflection);
  }
}

}  // namespace cs
