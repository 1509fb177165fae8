#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"
#include "game/frontend/showroom/car_info.h"

namespace cs {

class PaintMenu;

/// The showroom: a carousel of the ten cars under an orbit camera, their locks, and the camera's moves between the
/// car, tyre, smoke, buy and paint views. Its choices are the showroom car, tyre and smoke colour of Config.
class CamGarage : public Component {
 public:
  enum View : int { kViewCar, kViewTire, kViewSmoke, kViewBuy, kViewPaint };
  static constexpr int kCarCount = 10;

  std::array<Ref<SceneObject>, kCarCount> allCars;  // empty slots are made from "carModel/Car<slot + 1>"
  std::array<Ref<UiImage>, kCarCount> allPoints;
  Sprite pointOn, pointOff;
  Ref<SceneObject> gameobjectLock, gameobjectLockTime;
  Ref<UiImage> progressAcc, progressSpeed, progressHand;
  Ref<UiText> txtStarU, txtTimeUnlock, CoinsUI;
  Ref<UiText> txtCarName;
  std::vector<MaterialPtr> MatTransparent;
  Ref<SceneObject> CustumView_Tire, CustumView_TireLook, CustumView_Smoke, CustumView_SmokeLook, CustumView_Buy,
      CustumView_BuyLook;
  Ref<SceneObject> CanvasCAR, CanvasTIRE, CanvasSMOKE, CanvasBUY, CanvasPAINT;
  Ref<UiButton> viewMoveCarBT, viewMoveTireBT, viewMoveSmokeBT, viewMoveBuyBT, viewMovePaintBT;
  std::array<Ref<ParticleSystem>, 2> SmokeParticles;
  Ref<SceneObject> FPS;
  Ref<AudioSource> audioViewMove, audioSkidmark, audioIAP;
  Ref<PaintMenu> myPainter;
  Ref<SceneObject> guiColorPick;
  Ref<UiText> txtColorPick;
  Ref<SceneObject> carStand;  // where the cars are made
  std::string storePageLink;  // Config::BundleID completes it

  Vec3 Target{0, 0.5f, 0};
  float DistanceDefault = 5.6f;     // metres
  float AngleDefault = 15;          // degrees above the car
  Vec2 minAngle{-10, 15};           // the car view's pitch limits, degrees
  float Speed = 10;                 // of the carousel
  float SpeedCamMove = 4;           // of a view change
  float TOUCH_SCALE_FACTOR = 0.1f;  // degrees a pixel
  Vec3 rotateView{0, 45, 0};        // pitch, yaw, roll
  int currentCar = 0;               // 0-based
  int StepView = kViewCar;
  Ref<AudioSource> audioClic;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnApplicationPause(bool paused) override;

  void PreviousCar();
  void NextCar();
  void clickBack();
  void clickUnlockCar();
  void clickUpdateGame();
  void RefreshCoinUI();
  void RetourIAP();
  void retourPurchaseOK(std::string_view sku);
  void SetColorCar(Color) {}
  void CustumCarBT() { SelectCustumView(kViewCar); }
  void CustumTireBT() { SelectCustumView(kViewTire); }
  void CustumSmokeBT() { SelectCustumView(kViewSmoke); }
  void CustumBuyBT() { SelectCustumView(kViewBuy); }
  void CustumPaintBT() { SelectCustumView(kViewPaint); }
  void SelectCustumView(int step);
  void ActiveSmokeColor(bool yes);
  void ChangeSmokeColor(Color) {}
  void ChangeTire(int tire);
  void SetMainTexture();
  void OnClickRate();

  CarInfo& CurrentCar() const { return *allCars.at(currentCar)->Get<CarInfo>(); }
  bool IsMovingView() const { return countViewMove < kPi; }

 private:
  static constexpr float kAlmostThere = 0.95f * kPi;

  void updateCarInfo();
  void RotateView(float x, float y);
  void CustumViewDisableBT(bool yes);
  void delayLockTrue() { gameobjectLock->SetActive(true); }
  void delayLockTimeTrue() { gameobjectLockTime->SetActive(true); }
  void InstantiateOverTime();
  void MakeCar(int slot);
  void Slide();
  void Drag();
  void CountDown();
  void SpinRearWheels();
  void PlaceCamera();
  void MoveTowards(Vec3 position, Quat rotation, float ease);
  /// Moves the view on a step and returns how far along it is, eased in and out.
  float AdvanceView(float arrival);
  /// Shows the view's screen and sets the camera's goal for it.
  void OpenView(int step);
  void ApproachCar();
  void ApproachCorner();
  void ApproachPaint();
  void PlaceSmoke();
  void PlayClick() const;
  void OpenStorePage() const;

  int carStep = 0;  // 0 idle, 1 to the previous car, 2 to the next
  int previousCar = 0;
  float carCountScale = 0;
  float distance = 0;
  Vec3 lastrotateView{}, backwardUp{}, normalCam{};
  float previousX = 0, previousY = 0;
  bool leftClick = false;
  bool isRetourAngleNormal = true;  // the slow turn round the car
  float lastSens = 1;
  float countViewMove = kPi;
  Vec3 viewStartPos{};
  Quat viewStartRot{};
  float accRotateTire = 0, speedRotateTire = 0;
  double TimeFirstLaunch = 0, TimeLeft = 0;
  bool CalculUnlockTime = false;
  float tmpCountSec = 0;
  bool colorPickActive = false;
  float sizeColorPick = 0, sizeColorPickBig = 0, sizeColorPickBigDIV2 = 0, paddingColorPick = 0;
  int m_framesToMakeAll = -1;  // until the other cars are made; -1 once they are
};

/// The showroom car as another scene shows it, with its tyres and painted body.
class CarMenu : public Component {
 public:
  float speedRotateTire = 0;
  Ref<SceneObject> PlayerCar;
  Ref<CarInfo> carInfo;
  std::array<Ref<ParticleSystem>, 2> SmokeParticles;

  void OnFirstFrame() override;
  void ChangeTire(int tire);
  void SetMainTexture();
  void ActiveSmokeColor(bool yes) { speedRotateTire = yes ? kSpinningTyre : 0; }
  void ChangeSmokeColor(Color) {}

 private:
  static constexpr float kSpinningTyre = 800;
};

}  // namespace cs
