/*
 * Carries the music's position from one menu to the next through Config::AudioTime, which Leave
 * writes and Resume seeks to.
 */
#include "game/frontend/menu/menu_music.h"

#include "engine/audio/audio.h"
#include "game/core/config.h"

namespace cs::MenuMusic {

void Resume(const Ref<AudioSource>& music) {
  if (!music || music->IsPlaying() || Config::muteMusic) return;
  music->Play();
  music->SetTime(Config::AudioTime);
}

void Leave(const Ref<AudioSource>& music) {
  if (!music) return;
  // A silent source leaves the stored position as it was.
  if (music->IsPlaying()) Config::AudioTime = music->Time();
  music->Stop();
}

}  // namespace cs::MenuMusic
