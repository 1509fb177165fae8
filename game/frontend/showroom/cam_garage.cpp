/*
 * Drives the showroom frame by frame. OnCreate prepares the camera and the unlock clock,
 * OnFirstFrame makes the chosen car, and OnFrame handles the back key, dragging, the carousel, the
 * countdown and the spinning wheels. Changing the car and returning to the car view both go
 * through updateCarInfo, which works out the lock and stores an unlocked car as the player's
 * choice. SelectCustumView starts a view change by resetting countViewMove, and the camera then
 * catches up in OnLateFrame. currentCar counts from 0, but Config::CAR and the model names count
 * from 1.
 */
#include "game/frontend/showroom/cam_garage.h"

#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/inspection.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/quality/manage_quality.h"
#include "game/core/save/data_handler.h"
#include "game/core/start_up.h"
#include "game/frontend/menu/menu_music.h"
#include "game/frontend/promotion/vembo_manager.h"
#include "game/frontend/showroom/paint_menu.h"
#include "game/frontend/showroom/toast.h"

namespace cs {
namespace {

constexpr double kSecondsADay = 86400;

// Slot 0 gives "carModel/Car1" and slot 9 gives "carModel/Car10".
std::string CarPath(int slot) { return Concat("carModel/Car", slot + 1); }

void ShowToast(std::string_view message) {
  // A scene without a toast drops the message.
  if (Config::myToast) Config::myToast->showToast(message);
}

}  // namespace

void CamGarage::OnCreate() {
  FPS->SetActive(Config::DEBUG);
  for (const Ref<SceneObject>& canvas : {CanvasTIRE, CanvasSMOKE, CanvasBUY, CanvasPAINT}) canvas->SetActive(false);
  CanvasCAR->SetActive(true);
  accRotateTire = -2;
  audioClic = FindOn<AudioSource>("ClicButton");

  const std::string firstLaunch = SettingsStore::GetString("secfirstlaunch", "0");
  // The time is kept as text and read as a double; text that is no number gives 0.
  TimeFirstLaunch = std::strtod(firstLaunch.c_str(), nullptr);

  rotateView.y = 205;
  lastrotateView = rotateView;
  distance = DistanceDefault;
  // Normalizing makes distance the true length of the camera's offset. With 15 degrees this is
  // about (0, 0.25, -0.97), so at 5.6 metres the camera stands 1.9 high and 5.4 back, before
  // PlaceCamera turns it by rotateView.
  backwardUp = Normalized(Vec3(0, std::sin(AngleDefault * kDegToRad), -1));
  normalCam = Target + backwardUp * distance;

  sizeColorPick = Screen::Width() * 0.1f;
  sizeColorPickBig = sizeColorPick * 2.5f;
  sizeColorPickBigDIV2 = sizeColorPickBig / 2;
  paddingColorPick = sizeColorPick * 0.2f;
  gameobjectLockTime->SetActive(false);
  myPainter->myTexturePainter->Object().SetActive(false);
  Vembo_Manager::RefreshBanners(0, 2);
}

void CamGarage::OnEnable() { MenuMusic::Resume(Get<AudioSource>()); }

void CamGarage::OnApplicationPause(bool paused) {
  // Coming back to the app must not bring the sound back for a player who muted it.
  if (!paused && Config::muteAll) Audio::SetPaused(true);
}

void CamGarage::OnFirstFrame() {
  for (const MaterialPtr& material : MatTransparent) material->SetShader(ManageQuality::kReflectingGlass);
  if (!Config::muteAll) Audio::SetPaused(false);
  RefreshCoinUI();
  // The stored number is clamped to a valid slot, so 0 shows the first car and 15 the last.
  currentCar = Clamp(Config::CAR - 1, 0, kCarCount - 1);
  if (!allCars[currentCar]) {
    MakeCar(currentCar);
    allPoints[currentCar]->sprite = pointOn;
  }
  allCars[currentCar]->SetActive(true);
  updateCarInfo();
  // The first OnFrame lowers this to 0 and the second finds 0 and makes the remaining cars, so
  // their loading does not hold up the chosen one. It then rests at -1.
  m_framesToMakeAll = 1;
}

void CamGarage::MakeCar(int slot) { allCars[slot] = Instantiate(Resources::LoadTemplate(CarPath(slot)), *carStand); }

void CamGarage::InstantiateOverTime() {
  for (int slot = 0; slot < kCarCount; ++slot) {
    // Slots that are already filled are kept, so the visible car is neither made twice nor hidden.
    if (allCars[slot]) continue;
    MakeCar(slot);
    allCars[slot]->SetActive(false);
  }
}

void CamGarage::PlayClick() const {
  if (audioClic) audioClic->Play();
}

void CamGarage::RefreshCoinUI() { CoinsUI->text = Utils::FormatSpaceNumber(DataHandler::Instance->data.balance); }

// The carousel.

void CamGarage::updateCarInfo() {
  // The state of the previous car's lock is cleared first, since the branches below only switch
  // things on.
  CancelCalls();
  CalculUnlockTime = false;
  gameobjectLock->SetActive(false);
  gameobjectLockTime->SetActive(false);

  const CarInfo& car = CurrentCar();
  txtCarName->text = car.Name;
  progressAcc->SetFillAmount(car.Acc100 / 100);
  progressSpeed->SetFillAmount(car.Speed100 / 100);
  progressHand->SetFillAmount(car.Hand100 / 100);
  txtStarU->text = Utils::FormatSpaceNumber(car.StarToUnlock);

  const double waiting = car.TimeToUnlockDay * kSecondsADay;
  const double elapsed = SecondsSince2010() - TimeFirstLaunch;
  // One day is 86400 seconds: 3600 seconds after the first launch, 82800 are left, shown as 23h
  // 00m 00s. A car with TimeToUnlock set ignores its coin price, and any other car with a price
  // stays locked until its "iap-" key holds 1.
  const bool timeLocked = car.TimeToUnlock && elapsed <= waiting;
  const bool coinLocked =
      !car.TimeToUnlock && car.StarToUnlock != 0 && SettingsStore::GetInt(Concat("iap-", car.ID)) != 1;
  CustumViewDisableBT(timeLocked || coinLocked);
  if (timeLocked) {
    CalculUnlockTime = true;
    TimeLeft = waiting - elapsed;
    tmpCountSec = 0;
    delayLockTimeTrue();
  } else if (coinLocked) {
    delayLockTrue();
  } else {
    // Locked cars do not get here, so browsing past one leaves the stored choice as it was.
    Config::CAR = currentCar + 1;
    SettingsStore::SetInt("car", Config::CAR);
    SettingsStore::Save();
  }
  // Locked cars are dressed too, so the player sees them with the chosen tyre and their own paint.
  ChangeTire(Config::TIRE);
  SetMainTexture();
}

void CamGarage::NextCar() {
  PlayClick();
  // A slide in progress blocks the next one, because the scaling in OnFrame knows just one pair of
  // cars. The carousel does not wrap at its ends.
  if (carStep != 0 || currentCar >= kCarCount - 1) return;
  previousCar = currentCar++;
  carStep = 2;
  Slide();
}

void CamGarage::PreviousCar() {
  PlayClick();
  if (carStep != 0 || currentCar <= 0) return;
  previousCar = currentCar--;
  carStep = 1;
  Slide();
}

void CamGarage::Slide() {
  // The slot is still empty if the player is quicker than InstantiateOverTime; the step is then
  // undone as if there had been no click.
  if (!allCars[currentCar]) {
    currentCar = previousCar;
    carStep = 0;
    return;
  }
  carCountScale = 0;
  allCars[currentCar]->SetActive(true);
  // The new car starts at zero size, or it would flash at full size before OnFrame first scales
  // it.
  allCars[currentCar]->SetLocalScale(Vec3(0));
  allPoints[currentCar]->sprite = pointOn;
  allPoints[previousCar]->sprite = pointOff;
  updateCarInfo();
}

void CamGarage::CustumViewDisableBT(bool yes) {
  for (const Ref<UiButton>& button : {viewMoveCarBT, viewMoveTireBT, viewMoveSmokeBT, viewMoveBuyBT, viewMovePaintBT}) {
    button->interactable = !yes;
  }
}

// Each frame.

void CamGarage::OnFrame() {
  if (m_framesToMakeAll >= 0 && m_framesToMakeAll-- == 0) InstantiateOverTime();
  if (Input::WasPressed(kBackKey)) {
    clickBack();
  } else if (!colorPickActive) {
    Drag();
  }
  if (carStep != 0) {
    // The old car shrinks while the count goes from 0 to 1 and the new one grows from 0.5 to 1.5,
    // so at 0.75 both are a quarter of their size. At a Speed of 10 the change takes 0.15 seconds.
    carCountScale += Clock::Delta() * Speed;
    allCars[currentCar]->SetLocalScale(Vec3(Clamp01(carCountScale - 0.5f)));
    allCars[previousCar]->SetLocalScale(Vec3(Clamp01(1 - carCountScale)));
    if (carCountScale > 1.5f) {
      allCars[currentCar]->SetLocalScale(Vec3(1));
      allCars[previousCar]->SetActive(false);
      carStep = 0;
    }
  }
  CountDown();
  SpinRearWheels();
}

void CamGarage::Drag() {
  const bool orbitView = StepView == kViewCar || StepView == kViewPaint;
  const Vec2 pointer = Input::PointerPosition();
  // A press on a control does not start a drag, so using a button never turns the camera.
  if (Input::WasPointerPressed() && orbitView && !UiInspection::CoversPoint(pointer)) {
    previousX = pointer.x;
    previousY = pointer.y;
    leftClick = true;
    isRetourAngleNormal = false;
  }
  // Releasing ends the drag in whichever view is open by then, and lets the slow turn go on in the
  // direction of the last drag.
  if (Input::WasPointerReleased() && leftClick) {
    leftClick = false;
    isRetourAngleNormal = true;
  }
  const bool painting = myPainter->myTexturePainter->isPainting;
  if (!leftClick || !(StepView == kViewCar || (StepView == kViewPaint && !painting))) return;
  if (previousY != 0) {
    // A drag of 100 pixels sideways turns the camera by 10 degrees, but one of 100 pixels upwards
    // tilts it by just -5.
    RotateView((pointer.y - previousY) * TOUCH_SCALE_FACTOR * -0.5f, (pointer.x - previousX) * TOUCH_SCALE_FACTOR);
  }
  previousX = pointer.x;
  previousY = pointer.y;
}

void CamGarage::RotateView(float x, float y) {
  if (y != 0) lastSens = y > 0 ? 1.f : -1.f;
  rotateView.x += x;
  rotateView.y += y;
  // The paint view allows a pitch of up to 40 degrees, so that the roof can be reached; the car
  // view stops at minAngle.y.
  const float highest = StepView == kViewCar ? minAngle.y : 40.f;
  rotateView.x = Clamp(rotateView.x, minAngle.x, highest);
}

void CamGarage::CountDown() {
  if (!CalculUnlockTime) return;
  tmpCountSec += Clock::Delta();
  // A long frame may hold several seconds: 2.5 takes off two and carries 0.5 over. At zero only
  // the text stops; the lock itself is decided again in updateCarInfo.
  while (tmpCountSec >= 1) {
    tmpCountSec -= 1;
    TimeLeft -= 1;
  }
  const auto left = std::int64_t(std::max(TimeLeft, 0.0));
  txtTimeUnlock->text =
      Concat(left / 3600, "h ", FormatPadded(left / 60 % 60, 2), "m ", FormatPadded(left % 60, 2), "s");
}

void CamGarage::SpinRearWheels() {
  if (speedRotateTire <= 0) return;
  // An acceleration of 2 adds 20 a second, so the wheels go from 0.1 to the limit of 30 in about
  // 1.5 seconds, and -2 runs them down as fast.
  speedRotateTire = std::min(speedRotateTire + accRotateTire * Clock::Delta() * 10, 30.f);
  if (speedRotateTire < 0) {
    speedRotateTire = 0;
    if (audioSkidmark) audioSkidmark->Stop();
  }
  // The skid is silent up to a speed of 12, reaches 0.3 at 21 and 0.6 at 30.
  if (audioSkidmark) audioSkidmark->volume = Clamp01(speedRotateTire / 30 - 0.4f);
  const CarInfo& car = CurrentCar();
  for (const int rear : {2, 3}) car.wheels[rear]->Rotate({speedRotateTire, 0, 0});
}

// Views.

void CamGarage::SelectCustumView(int step) {
  if (step == StepView) return;
  PlayClick();
  if (audioViewMove) audioViewMove->Play();
  for (const Ref<SceneObject>& canvas : {CanvasCAR, CanvasTIRE, CanvasSMOKE, CanvasBUY, CanvasPAINT}) {
    canvas->SetActive(false);
  }
  // Noted before StepView is overwritten, as EndPaint must run only when the paint view is left.
  const bool leavingPaint = StepView == kViewPaint;
  StepView = step;
  countViewMove = 0;
  viewStartPos = Object().Position();
  viewStartRot = Object().Rotation();
  // The buttons stay off during the move. updateCarInfo enables them again for an unlocked car,
  // and ApproachCorner does so on arrival at a corner view.
  CustumViewDisableBT(true);
  accRotateTire = -2;
  ChangeTire(Config::TIRE);
  // Painting ends before OpenView, whose car view reloads the body texture from the saved file, so
  // strokes that were not saved disappear.
  if (leavingPaint) myPainter->EndPaint();
  OpenView(step);
}

void CamGarage::OpenView(int step) {
  switch (step) {
    case kViewCar:
      rotateView = lastrotateView;
      distance = DistanceDefault;
      // ApproachCar eases towards this point without working it out again, so it must be set
      // before the move starts.
      normalCam = Target + Euler(rotateView) * backwardUp * distance;
      CanvasCAR->SetActive(true);
      updateCarInfo();
      break;
    case kViewTire:
      CanvasTIRE->SetActive(true);
      break;
    case kViewSmoke:
      CanvasSMOKE->SetActive(true);
      ActiveSmokeColor(true);
      PlaceSmoke();
      break;
    case kViewBuy:
      CanvasBUY->SetActive(true);
      break;
    case kViewPaint:
      // The paint view uses an orbit of its own, so the car view's angles are kept here for the
      // way back.
      lastrotateView = rotateView;
      rotateView = {5, -140, 0};
      distance = 4.8f;
      CanvasPAINT->SetActive(true);
      myPainter->BeginPaint();
      break;
    default:
      break;
  }
}

void CamGarage::PlaceSmoke() {
  const CarInfo& car = CurrentCar();
  for (int side = 0; side < 2; ++side) {
    // Entries 2 and 3 are the rear wheels. The smoke is placed anew on each visit, since the car
    // may have changed.
    SmokeParticles[side]->Object().SetPosition(car.wheels[2 + side]->Position() - kForward * 0.2f);
  }
}

void CamGarage::ActiveSmokeColor(bool yes) {
  if (!yes) {
    // Only the acceleration turns round: the wheels run down by themselves, and SpinRearWheels
    // stops the sound at the end.
    accRotateTire = -2;
    return;
  }
  accRotateTire = 2;
  // The start must be above zero, because SpinRearWheels does nothing at zero.
  speedRotateTire = 0.1f;
  if (audioSkidmark) audioSkidmark->Play();
}

void CamGarage::ChangeTire(int tire) { FitTires(CurrentCar(), tire); }

void CamGarage::SetMainTexture() {
  const CarInfo& car = CurrentCar();
  const int cube = SettingsStore::GetInt(Concat("renderer-", car.ID));
  // The car's own reflection number becomes the shared one, which CarMenu reads when it dresses
  // the car.
  Config::RENDERER = cube;
  SettingsStore::SetInt("renderer", cube);
  SettingsStore::Save();
  PaintedTexture::Apply(car, cube);
}

// Buying and leaving.

void CamGarage::clickUnlockCar() {
  PlayClick();
  const CarInfo& car = CurrentCar();
  GameData& record = DataHandler::Instance->data;
  if (record.balance < car.StarToUnlock) {
    ShowToast("You have not enough Coins");
    return;
  }
  DataHandler::Instance->DecreamentBalance(car.StarToUnlock);
  RefreshCoinUI();
  retourPurchaseOK(car.ID);
  ShowToast("Car unlocked !");
}

void CamGarage::retourPurchaseOK(std::string_view sku) {
  Config::CAR = currentCar + 1;
  SettingsStore::SetInt("car", Config::CAR);
  // The key must be set before updateCarInfo reads it, or the car just bought would still show its
  // lock.
  SettingsStore::SetInt(Concat("iap-", sku), 1);
  DataHandler::Instance->Save();
  updateCarInfo();
}

void CamGarage::RetourIAP() {
  RefreshCoinUI();
  if (audioIAP) audioIAP->Play();
  SelectCustumView(kViewCar);
}

void CamGarage::OnClickRate() {
  if (SettingsStore::GetInt("already_rate") == 0) {
    // Stored before the page opens, so later clicks skip RetourIAP and just open the page.
    SettingsStore::SetInt("already_rate", 1);
    SettingsStore::Save();
    RetourIAP();
  }
  OpenStorePage();
}

void CamGarage::clickUpdateGame() {
  PlayClick();
  OpenStorePage();
}

void CamGarage::OpenStorePage() const {
  if (!storePageLink.empty()) Platform::OpenLink(Concat(storePageLink, Config::BundleID));
}

void CamGarage::clickBack() {
  if (StepView != kViewCar) {
    SelectCustumView(kViewCar);
    return;
  }
  MenuMusic::Leave(Get<AudioSource>());
  Scenes::Load("MainMenu");
}

}  // namespace cs
