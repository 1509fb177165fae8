#pragma once

#include "engine/ui/graphics.h"

namespace cs {

/// A ready-made driver.
struct PlayerProfile {
  std::string ProfileName;
  Sprite ProfileImage;
  float StrengthValue = 0;  // 0..1
  int RaceZoneValue = 0, DriftPoints = 0, Distance = 0, Reputation = 0, Missions = 0, levelNum = 0;
  float overAllPerformance = 0;  // 0..1
};

/// The carousel of drivers. The one on show is the chosen one.
class UserProfile : public Component {
 public:
  static inline Ref<UserProfile> instance;

  std::vector<PlayerProfile> profileSelection;
  Ref<UiImage> mainprofileImg, strengthFiller, overAllPerformanceFiller;
  Ref<UiText> RaceZoneText, DriftPointsText, DistanceText, ReputationText, MissionsText, levelNumText, playerNameText;
  float timer = 1;  // seconds that the numbers count up for

  void OnFirstFrame() override;

  int StoredIndex() const;
  void ProfileValues(int index);
  void NextPic() { Step(1); }
  void PrevPic() { Step(-1); }
  void ChanngeUserName();
  /// Closes the carousel.
  void Btn();

 private:
  void Step(int by);
  void CountUp(UiText& label, int to, std::string suffix = {});

  int i = 0;  // the profile on show
};

/// The badge that shows the chosen driver.
class PlayerName : public Component {
 public:
  Ref<UserProfile> profiles;  // held, since the carousel is hidden most of the time
  Ref<UiText> LevelText, SaveName;
  Ref<UiImage> profilePic, StrengthFiller;
  std::vector<Sprite> profileSprite;

  void OnCreate() override { After(1, &PlayerName::Save_Name); }
  void CallFunction() { Save_Name(); }
  void Save_Name();
};

/// A marker with no behaviour.
class ShowProfile : public Component {};

}  // namespace cs
