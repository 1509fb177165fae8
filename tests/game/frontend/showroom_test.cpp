/*
 * Boots a scene of one start-up object and one car preview, with chosen settings stored
 * beforehand, and checks which wheel meshes and body texture the preview ends up with. Each test
 * hands its writes to WithPreview as a callback, and the set-up step runs them ahead of
 * registering the scene, so the preview finds them when it is built.
 */
#include "content/cars/customisation.h"
#include "engine/render/image.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "game/core/start_up.h"
#include "game/frontend/showroom/cam_garage.h"
#include "tests/play/player.h"

namespace cs {
namespace {

constexpr auto kScene = "WithCarPreview";

/// A scene that shows the showroom's car the way the menu preview does.
DriverOptions WithPreview(std::function<void()> stored) {
  // The callback is captured by value because the set-up runs after WithPreview has returned and
  // its parameter is gone.
  return {.setUp = [stored] {
    stored();
    Scenes::Register({.name = kScene, .build = [] {
                        SceneObject::Create("StartUp").Add<StartUp>().FromInGame = false;
                        SceneObject::Create("Preview").Add<CarMenu>();
                      }});
  }};
}

TEST(CarMenu, ShowsTheShowroomCarWithItsTyresAndPaintJob) {
  Player player(kScene, WithPreview([] {
                  SettingsStore::SetInt("car", 3);
                  SettingsStore::SetInt("tire", 5);
                  Files::Replace(Files::DataPath("car3.jpg"), Image(8, 8, Color{1, 0, 0, 1}).EncodeJpeg());
                }));
  player.Wait(0.5f);
  const Ref<CarMenu> preview = FindOfType<CarMenu>();
  ASSERT_TRUE(preview->carInfo);
  EXPECT_EQ(preview->PlayerCar->Name(), "Player");
  EXPECT_EQ(preview->carInfo->ID, "car3");
  for (const Ref<SceneObject>& wheel : preview->carInfo->wheels) {
    const Ref<MeshRenderer> tyre = wheel->GetInChildren<MeshRenderer>();
    ASSERT_TRUE(tyre);
    EXPECT_EQ(tyre->mesh, cars::RimMesh(5));
  }
  const Image& body = preview->carInfo->BodyMaterial().MainTexture()->Pixels();
  ASSERT_EQ(body.width, 8);
  // JPEG loses a little colour, so the red is held to bounds and not to exactly 255 and 0.
  EXPECT_GT(body.At(4, 4).r, 200);
  EXPECT_LT(body.At(4, 4).g, 60);
}

TEST(CarMenu, ATyreNumberOfNoTyreFitsTheFirst) {
  // A number past the end falls back to mesh 0; it is not cut down to the last one.
  Player player(kScene, WithPreview([] { SettingsStore::SetInt("tire", 99); }));
  player.Wait(0.5f);
  const Ref<SceneObject> wheel = FindOfType<CarMenu>()->carInfo->wheels[0];
  EXPECT_EQ(wheel->GetInChildren<MeshRenderer>()->mesh, cars::RimMesh(0));
}

}  // namespace
}  // namespace cs
