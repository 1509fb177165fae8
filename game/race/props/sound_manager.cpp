/*
 * Starts one randomly picked gameplay track with the scene and plays sources on request, passing
 * over unset ones.
 */
#include "game/race/props/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "game/core/assets/runtime_data.h"

namespace cs {

Ref<SoundManager> SoundManager::Instance() {
  // Looks the manager up for callers that come before its OnCreate has run.
  if (!instance) instance = FindOfType<SoundManager>();
  if (!instance) Log::Error("There is no sound manager in the scene");
  return instance;
}

void SoundManager::OnFirstFrame() {
  const auto& music = RuntimeData::Instance().gameplayMusic;
  if (!BGM || music.empty()) return;
  BGM->clip = Random::Shared().Pick(music);
  BGM->Play();
}

void SoundManager::PlayAudio(const Ref<AudioSource>& audio) {
  if (audio) audio->Play();
}

}  // namespace cs
