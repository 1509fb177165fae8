#pragma once

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "game/missions/dialogs/mission_dialog.h"

namespace cs {

class AudioSource;
class UiText;

/// The win dialog: saves the stars, pays the prize and grants the balance's achievements.
class WinGui : public ResultDialog {
 public:
  Ref<UiImage> Star1, Star2, Star3;
  Sprite StarOn, StarOff;
  Ref<AudioSource> audioWin, audioStar, audioCoins;
  Ref<UiText> myScore, totalCoins;
  Ref<UiText> goalScore1, goalScore2, goalScore3;
  Ref<UiText> coinScore1, coinScore2, coinScore3;
  Color colorGray{0.5f, 0.5f, 0.5f, 1};
  Template AddCoinsObj;

  Event<> onFilled;  // the texts are a drift track's; another kind of mission rewords them here

  void OnCreate() override { SetEnabled(false); }
  void OnFrame() override;

  void showWin(bool yes);
  void ShowWinDialog();
  void ShowStars();
  void ShowAddCoins();
  void LaunchCoinAnim();
  void OnClickRetryMission();

 private:
  void SaveBestStars();
  void PayPrize();
  void GrantAchievement();
  void FillScoreRows();
  void PoseStars(float scale);
  void GrowStars();
  void CountCoins();

  bool StepDraw = false, StepDrawCoins = false;
  float scaleStar = 0;
  int lastCoins = 0;
  float lastCoinsCount = 0;
  bool HaveToShowAchievement = false;
};

}  // namespace cs
