#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

class CameraMove;
class CheckMain;
class HelicopterController;
class ManageGUI;
class Write;

/// The helicopter tutorial: control lessons, one after the other, over the checkpoint course of the same object.
/// Each control lesson waits until the player has used that control, and a while.
class Tutorial : public Component {
 public:
  static constexpr float kSlowLesson = 8;  // seconds of the two opening texts
  static constexpr float kFirstText = 1;   // seconds before the first one shows

  bool isActive = true;
  int Step = 0;  // the lesson, 0 to 12
  std::string msg1, msg2 = "In this tutorial, you will learn how to pilot your Helicopter.",
                    msg22 = "First touch and slide in the middle of the screen to look arround.",
                    msg3 = "Then use the 'left control' to take off and take some altitude.",
                    msg4 = "Use the 'horizontal left control' to strafe.",
                    msg5 = "Then use the 'horizontal right control' to turn. Go in front of the checkpoint.",
                    msg6 = "Finaly, use the 'vertical right control' to go forward.",
                    msg7 = "Good job, the tutorial is now finished. Go trought all the checkpoints.", msgOK = "Great !";
  float WAITOK = 2, WAITCONTROL = 6;                          // seconds
  TexturePtr guiLeftPad, guiRightPad, guiCenterPad, guiHand;  // kept for the editor; nothing draws them
  float handW = 0, handH = 0;
  Ref<SceneObject> ForceHeliPos;  // where the helicopter waits for the course

  bool once = true;  // the lesson's text is still to be shown
  bool checkControlOK = false;
  float count0 = 0;  // seconds in the lesson

  void OnFirstFrame() override;
  void OnFrame() override;

  void EndTutorial();
  void ForcePosition();
  void ResetVariable();

 private:
  void MoveTo(int lesson);
  void Show(const std::string& text, float delay);
  /// A control lesson: it is left once the control was used and `WAITCONTROL` passed, or after twice that anyway.
  void ControlLesson(const std::string& text, bool used);
  void PauseLesson(float seconds);
  void RunLesson();

  Ref<Write> myWrite;
  Ref<ManageGUI> myGui;
  Ref<CameraMove> myCam;
  Ref<HelicopterController> myHeli;
  Ref<CheckMain> myCheck;
};

}  // namespace cs
