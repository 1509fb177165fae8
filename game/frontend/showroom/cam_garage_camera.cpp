/*
 * Moves the showroom camera after the frame's other work. OnLateFrame picks the approach for the
 * open view; each one eases from the place saved by SelectCustumView, with countViewMove running
 * from 0 to pi. The car and paint views then follow the orbit given by rotateView, while the tyre,
 * smoke and buy views rest at a fixed anchor.
 */
#include "game/frontend/showroom/cam_garage.h"

namespace cs {
namespace {

/// Turns and stretches one offset into the other, as an orbit would.
Vec3 SlerpOffset(Vec3 from, Vec3 to, float t) {
  const float fromLength = Length(from), toLength = Length(to);
  // An offset of no length has no direction, and dividing by it would fail.
  if (fromLength < 1e-4f || toLength < 1e-4f) return Lerp(from, to, t);
  const Quat turn = Slerp(Quat{}, RotationBetween(from / fromLength, to / toLength), t);
  // Direction and length change separately: halfway between lengths 4 and 6 the camera is 5 from
  // the world origin, where a straight line would cut closer.
  return turn * (from / fromLength) * Lerp(fromLength, toLength, t);
}

}  // namespace

void CamGarage::MoveTowards(Vec3 position, Quat rotation, float ease) {
  Object().SetPosition(SlerpOffset(viewStartPos, position, ease));
  Object().SetRotation(Slerp(viewStartRot, rotation, ease));
}

float CamGarage::AdvanceView(float arrival) {
  countViewMove += Clock::Delta() * SpeedCamMove;
  // Snapping to pi makes the last step return exactly 1 and ends the move.
  if (countViewMove >= arrival) countViewMove = kPi;
  return (1 - std::cos(countViewMove)) / 2;
}

void CamGarage::OnLateFrame() {
  switch (StepView) {
    case kViewCar:
      return ApproachCar();
    case kViewTire:
    case kViewSmoke:
    case kViewBuy:
      return ApproachCorner();
    case kViewPaint:
      return ApproachPaint();
    default:
      return;
  }
}

void CamGarage::ApproachCar() {
  if (countViewMove < kAlmostThere) {
    const float ease = AdvanceView(kAlmostThere);
    distance = DistanceDefault;
    MoveTowards(normalCam, LookRotation(Target - normalCam), ease);
    return;
  }
  // The slow turn waits for the move to end, and adds 10 degrees a second.
  if (isRetourAngleNormal) rotateView.y += Clock::Delta() * 10 * lastSens;
  PlaceCamera();
}

void CamGarage::ApproachCorner() {
  // After arrival nothing more is done, so the buttons are enabled just once.
  if (!IsMovingView()) return;
  const SceneObject& anchor = StepView == kViewTire    ? *CustumView_Tire
                              : StepView == kViewSmoke ? *CustumView_Smoke
                                                       : *CustumView_Buy;
  const SceneObject& look = StepView == kViewTire    ? *CustumView_TireLook
                            : StepView == kViewSmoke ? *CustumView_SmokeLook
                                                     : *CustumView_BuyLook;
  const float ease = AdvanceView(kPi);
  MoveTowards(anchor.Position(), LookRotation(look.Position() - anchor.Position()), ease);
  if (IsMovingView()) return;
  if (StepView == kViewBuy) {
    viewMoveCarBT->interactable = true;
  } else {
    for (const Ref<UiButton>& button : {viewMoveCarBT, viewMoveTireBT, viewMoveSmokeBT, viewMovePaintBT}) {
      button->interactable = true;
    }
  }
}

void CamGarage::ApproachPaint() {
  if (countViewMove < kAlmostThere) {
    const float ease = AdvanceView(kAlmostThere);
    // The goal is worked out each frame, so a drag during the move already counts.
    const Vec3 orbit = Target + Euler(rotateView) * backwardUp * distance;
    Object().SetPosition(Lerp(viewStartPos, orbit, ease));
    Object().LookAt(Target);
    return;
  }
  PlaceCamera();
}

void CamGarage::PlaceCamera() {
  normalCam = Target + Euler(rotateView) * backwardUp * distance;
  Object().SetPosition(normalCam);
  Object().LookAt(Target);
}

}  // namespace cs
