/*
 * Prepares the game once per process, then each scene that holds this component. OnCreate runs
 * SetUpProcess unless Config is already marked as initialised, and a gameplay scene then gets its
 * driving behaviour and, if asked for, the player's car at its last stored position. From there
 * ShowCarSpeed burns fuel with the distance driven; a nearly empty tank stalls the car and opens
 * the refill dialog, and RefillFuel releases it. IspopUpShowOnce is the stalled state these
 * methods share.
 */
#include "game/core/start_up.h"

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/physics/body.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/config.h"
#include "game/core/helpers/cos_sin_fast.h"
#include "game/core/helpers/rewarded_video.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/save/data_handler.h"
#include "game/missions/drift_levels/timer.h"
#include "game/missions/init_missions.h"
#include "game/vehicle/settings.h"

namespace cs {

double SecondsSince2010() {
  constexpr std::int64_t kUnixTimeOf2010 = 1262304000;
  // A double keeps whole seconds exact; near 500 million, a float moves in steps of 32.
  return double(Calendar::Now() - kUnixTimeOf2010);
}

namespace {

constexpr int kFrameRate = 45;
constexpr float kFuelPerMetre = 0.0008f;
constexpr float kEmptyTank = 0.05f;
constexpr int kLowFpsPrompts = 2;       // how often the player is asked, ever
constexpr float kFarthestStart = 1e4f;  // metres; a stored position beyond this is nonsense

void ClassifyScreen(float longSide) {
  constexpr float kLargePixels = 1280, kSmallPixels = 700, kTabletInches = 5.5f, kMiniTabletInches = 4;
  Config::screenDPI = Screen::Dpi();
  // A DPI of 0 means no size can be worked out, so both tablet flags keep their values. Otherwise
  // 2048 pixels at 320 DPI give 6.4 inches, a tablet, and 1280 give exactly 4, a mini tablet.
  if (longSide >= kLargePixels && Config::screenDPI != 0) {
    const float inches = longSide / Config::screenDPI;
    Config::Tablette = inches > kTabletInches;
    Config::MiniTablette = !Config::Tablette && inches >= kMiniTabletInches;
  }
  Config::Mini = longSide < kSmallPixels;
  if (Config::DEBUG) {
    Log::Info("Mini : ", Config::Mini, " - Tablette : ", Config::Tablette, " - MiniTablette : ", Config::MiniTablette,
              " - DPI : ", Config::screenDPI, "(", Screen::Width(), ")");
  }
}

void FitVirtualScreen(float longSide, float shortSide) {
  constexpr float kWideAspect = 1.82f, kDesignHeight = 480;
  // The virtual screen takes on the real aspect by stretching one side. At 2400 by 1080 the aspect
  // is 2.22, so the height stays and the width grows; at 1920 by 1080 it is 1.78, so the width
  // stays. HeightRatio and WidthRatio therefore come out equal, apart from rounding.
  if (longSide / shortSide > kWideAspect) {
    Config::FictifWidth = Config::FictifHeight * longSide / shortSide;
  } else {
    Config::FictifHeight = Config::FictifWidth * shortSide / longSide;
  }
  Config::HeightRatio = shortSide / Config::FictifHeight;
  Config::WidthRatio = longSide / Config::FictifWidth;
  Config::HeightRealRatio = shortSide / kDesignHeight;
}

void LoadOptions() {
  using namespace SettingsStore;
  // A missing channel reads as 1, which makes the smoke white until a colour is stored.
  const auto channel = [](const char* key) { return Clamp01(GetFloat(key, 1)); };
  // The showroom checks its three choices against its own lists.
  Config::CAR = GetIntWithin("car", 1, GameData::kCarCount, 1);
  Config::COLORSMOKE = {channel("smokecolor-r"), channel("smokecolor-g"), channel("smokecolor-b"), 1};
  Config::TIRE = std::max(GetInt("tire"), 0);
  Config::RENDERER = std::max(GetInt("renderer"), 0);
  Config::MaxSpeed = GetFloat("maxspeed");
  Config::DistanceKM = GetFloat("distancekm");
  Config::leftHand = GetInt("lefthand", 1) != 0;
  Config::PadMode = GetIntWithin("pad", Config::padTilt, Config::padWheel, Config::padButtons);
  Config::Quality = GetIntWithin("quality", Config::qualityLow, Config::qualityHigh, Config::qualityNormal);
  Config::muteAll = GetInt("muteall") != 0;
  Audio::SetPaused(Config::muteAll);
  Config::muteMusic = GetInt("mutemusic") != 0;
  StartUp::LoadPub();
}

/// The showroom's time locks count from here.
void RememberFirstLaunch() {
  // Written once only, since a later write would start the time locks afresh.
  if (!SettingsStore::Has("secfirstlaunch")) {
    SettingsStore::SetString("secfirstlaunch", FormatFixed(SecondsSince2010()));
  }
}

void SetUpProcess() {
  Platform::Requested().keepScreenAwake = true;
  Platform::Requested().frameRate = kFrameRate;
  const Vec2 screen = Screen::Size();
  // minmax returns references, so `screen` must be a named local that outlives them. Sorting the
  // sides gives the same measures in portrait and landscape.
  const auto [shortSide, longSide] = std::minmax(screen.x, screen.y);
  ClassifyScreen(longSide);
  FitVirtualScreen(longSide, shortSide);
  InitMissions::setAllMissions();
  LoadOptions();
  RememberFirstLaunch();
  Config::BundleID = *Application::identifier;  // which the store links end in
  Config::guiskin = Resources::Load<GuiSkin>("MainGui");
  Config::AllControl = FindObject("AllControl");
  CosSinFast::InitTab();
  // From here on, later scenes skip this whole function.
  Config::isInitailzed = true;
}

Vec3 LastPosition() {
  const Vec3 fallback = StartUp::kDefaultPosition;
  const Vec3 stored{SettingsStore::GetFloat("lastposX", fallback.x), SettingsStore::GetFloat("lastposY", fallback.y),
                    SettingsStore::GetFloat("lastposZ", fallback.z)};
  // A stored NaN fails this comparison as well and gives the default position.
  return Length(stored) < kFarthestStart ? stored : fallback;
}

}  // namespace

void StartUp::OnCreate() {
  FillFuelCL = 1;
  if (!Config::isInitailzed) SetUpProcess();
  // Looked up first, so that a scene which already has the object does not get a second one.
  if (!FindObject("ClicButton")) Instantiate(Resources::LoadTemplate("ClicButton"));
  if (FromInGame) ChooseBehaviour();
  if (FromInGame && initCAR) CreateCar();
  // True while the stored count is 0 or 1.
  Config::checkLowFps = SettingsStore::GetInt("checklowfps") < kLowFpsPrompts;
}

void StartUp::LoadPub() { Config::PubProvider = SettingsStore::GetInt("pubprovider"); }

// Once a scene has forced drift mode, it stays on.
void StartUp::ChooseBehaviour() const {
  using Behaviour = Quorv1_Settings::BehaviorType;
  Config::MODE_DRIFT |= forceModeNormalDrift == kForceDrift;
  Quorv1_Settings::Instance()->behaviorType = Config::MODE_DRIFT ? Behaviour::Drift : Behaviour::Custom;
}

void StartUp::CreateCar() {
  Log::Info("CarInstantiateHere");
  // DataHandler must have been created by now, and a car index beyond the list throws.
  Template car = RuntimeData::Instance().freeRoamCars.at(DataHandler::Instance->selectedCarIndex);
  car.name = "Player";
  PlayerCar = Instantiate(car, LastPosition());
}

void StartUp::ShowCarSpeed(const Ref<SceneObject>& car) {
  if (!car || !car->IsActive()) return;  // put away, as for the new-car run
  const float speed = car->Get<CarPhysics>()->Speed;
  // Reversing burns fuel too, hence the absolute value. A speed of 25 metres a second costs 0.02
  // each second, so a full tank falls to the stalling level in about 47 seconds.
  FillFuelCL -= std::abs(speed) * Clock::Delta() * kFuelPerMetre;
  // Without the flag, the dialog would open again on every frame spent below the limit.
  if (FillFuelCL <= kEmptyTank && !IspopUpShowOnce) SetStalled(true);
  if (speed >= 0) fuelSlider->SetFillAmount(FillFuelCL);
}

// The flag, the dialog and the car's drag have to change together, or a refilled car would stay
// held back. The timer is optional, as a scene need not have one.
void StartUp::SetStalled(bool stalled) {
  IspopUpShowOnce = stalled;
  fuelRefillPopUp->SetActive(stalled);
  PlayerCar->Get<Body>()->drag = stalled ? PlayerVehicle::kStalledDrag : PlayerVehicle::kRollingDrag;
  if (const auto timer = FindOfType<Timer>()) timer->TimeUp = stalled;
}

void StartUp::WatchRewardVideoFuel() { OfferRewardedVideo(*this, &StartUp::RefillFuel); }

void StartUp::RefillFuel() {
  FillFuelCL = 1;
  if (fuelSlider) fuelSlider->SetFillAmount(1);
  SettingsStore::SetFloat("fuel", 1);
  // Filling stations call this too, and must not free a car that a countdown or a result is holding.
  if (IspopUpShowOnce) SetStalled(false);
}

// Closes the dialog but leaves the car stalled and the flag set, so the refill offer does not come
// back before the failure dialog appears.
void StartUp::NoRefillFuel() {
  fuelRefillPopUp->SetActive(false);
  After(1, &StartUp::FailedPopUpShow);
}

void StartUp::FailedPopUpShow() { FailedPopUp->SetActive(true); }

}  // namespace cs
