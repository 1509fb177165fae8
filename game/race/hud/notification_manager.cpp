/*
 * Shows short-lived toasts in two stacks, small and main. A request builds a toast from its
 * recipe, adds it to a list and plays a sound; OnFrame then ages each listed toast, slides it to
 * its place and closes it when its time is up. A drift toast is the exception, being reused while
 * it is still listed.
 */
#include "game/race/hud/notification_manager.h"

#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/race/props/sound_manager.h"

namespace cs {
namespace {

constexpr float kCloseSeconds = 0.5f;
constexpr float kSlideRate = 5;

template <class Kind>
Kind& MakeToast(const Template& recipe, SceneObject& container, const std::string& text, std::vector<Ref<Kind>>& list) {
  SceneObject& object = Instantiate(recipe, container);
  if (const Ref<UiRect> rect = object.Get<UiRect>()) rect->position = {};
  object.SetLocalScale(Vec3(1));
  // A recipe without the toast component still works, since one is added here; the text is then
  // looked up among the children.
  Kind& toast = object.Get<Kind>() ? *object.Get<Kind>() : object.Add<Kind>();
  if (!toast.notifText) toast.notifText = object.GetInChildren<UiText>();
  if (toast.notifText) toast.notifText->text = text;
  list.emplace_back(toast);
  return toast;
}

}  // namespace

void GameplayNotification::OnEnable() {
  Open();
  ended = false;
}

void GameplayNotification::Open() {
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play("Open");
}

void GameplayNotification::Close() {
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play("Close");
  // Waits 0.5 seconds so the Close animation can play before the object goes.
  Object().Destroy(kCloseSeconds);
}

void GameplayNotification::Tick() {
  if (ended) return;
  timer += Clock::Delta();
  ended = lifeTime <= timer;
}

Ref<NotificationManager_1> NotificationManager_1::Instance() {
  if (!instance) instance = FindOfType<NotificationManager_1>();
  if (!instance) Log::Error("There is no Notofication manager in the scene");
  return instance;
}

void NotificationManager_1::SmallNotifNormal(const std::string& text) { MakeSmall(text); }

SmallNotification& NotificationManager_1::MakeSmall(const std::string& text) {
  SmallNotification& toast = MakeToast(smallNotifPrefab, *smallNotifContainer, text, smaalNotif);
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayAudio(sounds->notificationSmall);
  return toast;
}

void NotificationManager_1::SmallNotifNormalScaleable(const std::string& text, bool val) {
  // A drift calls this every frame, so the listed drift toast gets new text and a timer of 0
  // instead of a second toast joining the stack. With val false it is left alone to run out.
  for (const Ref<SmallNotification>& toast : smaalNotif) {
    if (!toast || toast->notifType != SmallNotifType::drift) continue;
    if (val) {
      toast->timer = 0;
      if (toast->notifText) toast->notifText->text = text;
    }
    return;
  }
  MakeSmall(text).notifType = SmallNotifType::drift;
}

void NotificationManager_1::ShowMainNotification(const std::string& text) {
  MakeToast(mainNotifPrefab, *mainNotifContainer, text, mainNotiffs);
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayAudio(sounds->notificationMain);
}

template <class Kind>
void NotificationManager_1::Walk(std::vector<Ref<Kind>>& toasts, float spacing) {
  const float seconds = Clock::Delta();
  // Toasts destroyed elsewhere leave empty references, which the loop would otherwise dereference.
  std::erase_if(toasts, [](const Ref<Kind>& toast) { return !toast; });
  for (std::size_t i = 0; i < toasts.size(); ++i) {
    Kind& toast = *toasts[i];
    toast.Tick();
    // Place i is i * spacing, so when a toast leaves, those after it glide one place along.
    if (const Ref<UiRect> rect = toast.template Get<UiRect>())
      rect->position.y = Lerp(rect->position.y, spacing * float(i), Clamp01(seconds * kSlideRate));
    if (toast.ended) {
      // The toast that moves into this place waits for the next frame.
      toasts.erase(toasts.begin() + std::ptrdiff_t(i));
      // The name toast refers to the object, not to the list entry, so it outlives the erase.
      toast.Close();
    }
  }
}

void NotificationManager_1::OnFrame() {
  Walk(smaalNotif, kSmallSpacing);
  Walk(mainNotiffs, kMainSpacing);
}

}  // namespace cs
