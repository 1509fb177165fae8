#include "content/cars/car_model.h"
#include "content/menu/lookout.h"
#include "content/menu/menu_pieces.h"
#include "content/vehicle/effects.h"
#include "engine/scene/template.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/menu/panel_behaviours.h"

namespace cs {
namespace {

constexpr float kCarHeading = 218;
constexpr float kWheelLock = 22;  // degrees

/// Shows the selected car as the save record has it now.
class CarOnShow : public Component {
 public:
  void OnFrame() override {
    const int index = DataHandler::Instance->selectedCarIndex;
    const CarData& record = DataHandler::Instance->SelectedCar();
    if (m_car && index == m_index && record == m_record) return;
    m_index = index;
    m_record = record;
    if (m_car) m_car->Destroy();
    m_car = Instantiate({"CarOnShow", [this](SceneObject& car) { Build(car); }}, Object());
  }

 private:
  void Build(SceneObject& car) const {
    const cars::CarModel model =
        cars::BuildCarModel(car, {cars::Kind(m_index), m_record.color, m_record.wheelRim, m_record.spoiler,
                                  m_record.bonnetSticker, m_record.sideSticker});
    for (const int wheel : {cars::kFrontLeft, cars::kFrontRight}) model.wheels[wheel]->Rotate({0, kWheelLock, 0});
    model.headLamps->OwnMaterial().SetColor("_EmissionColor", kWhite);
    AddContactShadow(car, cars::LayoutOf(cars::Kind(m_index)));
  }

  Ref<SceneObject> m_car;
  int m_index = 0;
  CarData m_record;
};

/// Sways the camera slowly round the car.
void Sway(SceneObject& camera) {
  const float degrees = 9 * std::sin(Clock::SceneTime() * 0.22f);
  camera.SetPosition(Euler(0, degrees, 0) * Vec3(0, 1.35f, -7.6f));
  camera.LookAt({0, 0.55f, 0});
}

}  // namespace

SceneObject& BuildMenuStage() {
  SceneObject& lookout = BuildLookout();
  SceneObject& stage = SceneObject::Create("MenuStage");
  stage.AddChild("Stand", {}, Euler(0, kCarHeading, 0)).Add<CarOnShow>();
  stage.Add<ActiveObject>();
  stage.Add<EnvironmentOn>().ENV = lookout;

  SceneObject& camera = AddLookoutCamera(36);
  camera.SetParent(stage);
  ui::EachFrame(camera, [&camera] { Sway(camera); });
  return stage;
}

}  // namespace cs
