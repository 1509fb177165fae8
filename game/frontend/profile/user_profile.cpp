/*
 * Shows one driver at a time, and stores that driver's name and index as soon as it is shown. The
 * badge, PlayerName, reads the choice back from the settings, so it doesn't depend on the carousel
 * having run. Stepping goes through ProfileValues, which restarts the picture's fade and the
 * counting numbers.
 */
#include "game/frontend/profile/user_profile.h"

#include "engine/animation/tween.h"
#include "engine/math/format.h"
#include "engine/storage/settings_store.h"

namespace cs {
namespace {

constexpr float kPictureFadeSeconds = 0.5f;
constexpr float kProfileFillSeconds = 1.5f;
constexpr float kBadgeFillSeconds = 0.5f;

}  // namespace

void UserProfile::OnFirstFrame() {
  instance = this;
  i = StoredIndex();
  ProfileValues(i);
}

int UserProfile::StoredIndex() const {
  return SettingsStore::GetIntWithin("selectedProfile", 0, int(profileSelection.size()) - 1, 0);
}

void UserProfile::Step(int by) {
  const int count = int(profileSelection.size());
  // Adding count keeps the sum from going negative: with 5 profiles, a step of -1 from 0 gives 4 %
  // 5 = 4, and a step of 1 from 4 gives 10 % 5 = 0. The list must not be empty.
  i = (i + by + count) % count;
  ProfileValues(i);
}

void UserProfile::ProfileValues(int index) {
  const PlayerProfile& profile = profileSelection.at(index);
  UiImage& picture = *mainprofileImg;
  // Quick steps would otherwise leave an earlier fade writing to the same alpha.
  StopTweens(picture);
  picture.sprite = profile.ProfileImage;
  picture.alpha = 0;
  Tween(picture, kPictureFadeSeconds, [&picture](float progress) { picture.alpha = progress; });

  strengthFiller->TweenFill(profile.StrengthValue, kProfileFillSeconds);
  overAllPerformanceFiller->TweenFill(profile.overAllPerformance, kProfileFillSeconds);
  playerNameText->text = profile.ProfileName;
  CountUp(*RaceZoneText, profile.RaceZoneValue);
  CountUp(*DriftPointsText, profile.DriftPoints);
  CountUp(*DistanceText, profile.Distance, "KM");
  CountUp(*ReputationText, profile.Reputation, "%");
  CountUp(*MissionsText, profile.Missions, "%");
  CountUp(*levelNumText, profile.levelNum);
  // This stores i rather than index, so i must be set before ProfileValues is called.
  ChanngeUserName();
}

void UserProfile::CountUp(UiText& label, int to, std::string suffix) {
  StopTweens(label);
  // The tween outlives this call, so the suffix is copied into it, while the label is held by
  // reference and must stay alive.
  TweenCount(label, 0, to, timer, [&label, suffix](int value) { label.text = Concat(value, suffix); });
}

void UserProfile::ChanngeUserName() {
  SettingsStore::SetString("userName", profileSelection.at(i).ProfileName);
  SettingsStore::SetInt("selectedProfile", i);
}

void UserProfile::Btn() {
  Object().SetActive(false);
  SettingsStore::SetInt("playerpic", i);
}

void PlayerName::Save_Name() {
  // Before the carousel's first frame its i is still 0, so the index comes from the settings.
  const int index = profiles->StoredIndex();
  const PlayerProfile& profile = profiles->profileSelection.at(index);
  SaveName->text = SettingsStore::GetString("userName");
  LevelText->text = ToText(profile.levelNum);
  // profileSprite runs parallel to profileSelection; at() throws if it is shorter.
  profilePic->sprite = profileSprite.at(index);
  StrengthFiller->TweenFill(profile.StrengthValue, kBadgeFillSeconds);
}

}  // namespace cs
