/*
 * Publishes the paints, rims, spoilers, stickers and skid clouds under the resource names by which
 * other code loads them. RegisterCustomisation hands over recipes rather than finished objects, so
 * it must run before anything asks for those names.
 */
#include "content/cars/customisation.h"

#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "game/core/assets/global_car_data.h"

namespace cs::cars {
namespace {

/// What a race car's tyre throws up while it slides.
Template SkidCloud(const char* name, Color color) {
  // The colour is captured by value, because the returned template keeps the recipe after this
  // call has ended.
  const auto build = [color](SceneObject& root) {
    ParticleSystem& cloud = root.Add<ParticleSystem>();
    cloud.playOnEnable = false;
    cloud.rate = 26;
    // At a rate of 26 and a longest life of 0.7, about 18 puffs are alive at once, which stays
    // below this cap.
    cloud.maxParticles = 24;
    cloud.coneAngle = 180;
    cloud.inheritVelocity = 0.7f;
    cloud.drag = 1;
    cloud.acceleration = kUp * 1.5f;
    cloud.lifetime = {0.4f, 0.7f};
    cloud.startSize = {0.6f, 0.9f};
    cloud.startColor = color;
    cloud.spin = {-60, 60};
    cloud.sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 2.2f}});
    cloud.colorOverLife.alphas = {{0, 0.5f}, {1, 0}};
  };
  return {name, build};
}

std::shared_ptr<GlobalCarData> MakeGlobalCarData() {
  auto data = std::make_shared<GlobalCarData>();
  data->asphaltSkidParticle = SkidCloud("AsphaltSkid", palette::kChalk);
  data->dirtSkidParticle = SkidCloud("DirtSkid", palette::kDirt);
  // These lists are filled in index order, so a position in them is the same number that CarLook
  // stores.
  for (const Paint& paint : Paints()) data->colorPallets.push_back({paint.base, paint.sheen});
  for (int i = 0; i < kRimCount; ++i) data->wheelsRims.push_back(RimMesh(i));
  for (int i = 0; i < kSpoilerCount; ++i) data->spoilers.push_back(SpoilerMesh(i));
  for (int i = 0; i < kBonnetStickerCount; ++i) data->bonnetStickers.push_back(BonnetSticker(i));
  for (int i = 0; i < kSideStickerCount; ++i) data->sideStickers.push_back(SideSticker(i));
  return data;
}

}  // namespace

void RegisterCustomisation() {
  Resources::Register(GlobalCarData::kPath, MakeGlobalCarData);
  for (int tyre = 0; tyre < kRimCount; ++tyre) {
    Resources::RegisterTemplate("tire/Tire" + std::to_string(tyre), [tyre](SceneObject& root) {
      root.Add<MeshRenderer>(RimMesh(tyre), materials::Glossy());
    });
  }
}

}  // namespace cs::cars
