#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace cs {

class UiText;

/// A toast: it opens when shown, ages and closes.
class GameplayNotification : public Component {
 public:
  float lifeTime = 1;  // seconds
  Ref<UiText> notifText;
  bool ended = false;
  float timer = 0;

  void OnEnable() override;
  void Open();
  void Close();
  void DestroyNotofocation() { Close(); }
  /// The manager's ageing step.
  void Tick();
};

enum class SmallNotifType { normal, drift };

class SmallNotification : public GameplayNotification {
 public:
  SmallNotifType notifType = SmallNotifType::normal;
};

class MainNotification : public GameplayNotification {};

/// Stacks short messages of two sizes, ages them out and slides them into place.
class NotificationManager_1 : public Component {
 public:
  static constexpr float kSmallSpacing = 70, kMainSpacing = -150;

  static inline Ref<NotificationManager_1> instance;
  static Ref<NotificationManager_1> Instance();

  Template smallNotifPrefab, mainNotifPrefab;
  std::vector<Ref<SmallNotification>> smaalNotif;
  std::vector<Ref<MainNotification>> mainNotiffs;
  Ref<SceneObject> smallNotifContainer, mainNotifContainer;

  void OnCreate() override { instance = this; }
  void OnFrame() override;

  void SmallNotifNormal(const std::string& text);
  void SmallNotifNormalScaleable(const std::string& text, bool val);
  void ShowMainNotification(const std::string& text);

 private:
  SmallNotification& MakeSmall(const std::string& text);
  template <class Kind>
  void Walk(std::vector<Ref<Kind>>& toasts, float spacing);
};

}  // namespace cs
