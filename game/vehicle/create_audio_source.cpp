/*
 * Builds audio sources as named objects under one folder object of their owner, which is added on
 * first use. NewAudioSource does the work, and the three CarSound makers call it with fixed flags
 * and their own name and distances. FindOn later finds such an object by the same name.
 */
#include "game/vehicle/create_audio_source.h"

namespace cs {
namespace {

constexpr auto kFolderName = "All Audio Sources";
constexpr float kDopplerLevel = 0.5f;

SceneObject& SourceFolder(SceneObject& owner) {
  const Ref<SceneObject> folder = owner.FindChild(kFolderName);
  return folder ? *folder : owner.AddChild(kFolderName);
}

}  // namespace

AudioSource& Quorv1_CreateAudioSource::NewAudioSource(SceneObject& go, std::string audioName, float minDistance,
                                                      float maxDistance, float volume, AudioClipPtr audioClip,
                                                      bool loop, bool playNow, bool destroyAfterFinished) {
  SceneObject& object = SourceFolder(go).AddChild(std::move(audioName));
  auto& source = object.Add<AudioSource>();
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  source.volume = volume;
  source.clip = std::move(audioClip);
  source.loop = loop;
  source.dopplerLevel = kDopplerLevel;
  // Both distances must be 0 for a flat source: a pair of 0 and 0.5 still gives a positional one.
  source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0 : 1;
  source.playOnEnable = playNow;
  // Comes after the fields above, so that the sound starts with its clip, volume and loop flag in
  // place.
  if (playNow) source.Play();
  // Removes the whole object, not just the source, after the length of the clip, or with a delay
  // of 0 when there is none. The length is read through the source because `audioClip` has been
  // moved from.
  if (destroyAfterFinished) object.Destroy(source.clip ? source.clip->Length() : 0);
  return source;
}

void Quorv1_CreateAudioSource::NewHighPassFilter(const Ref<AudioSource>& source, float freq, float level) {
  if (!source) return;
  // The filter goes on the source's own object, apart from the car's other sounds.
  auto& filter = source->Object().Add<HighPassFilter>();
  filter.cutoff = freq;
  filter.resonance = level;
}

AudioSource& CarSound::StartLoop(SceneObject& car, AudioClipPtr clip) const {
  return Quorv1_CreateAudioSource::NewAudioSource(car, name, minDistance, maxDistance, 0, std::move(clip),
                                                  /*loop=*/true, /*playNow=*/true, /*destroyAfterFinished=*/false);
}

AudioSource& CarSound::Prepare(SceneObject& car, AudioClipPtr clip, float volume, bool loop) const {
  return Quorv1_CreateAudioSource::NewAudioSource(car, name, minDistance, maxDistance, volume, std::move(clip), loop,
                                                  /*playNow=*/false, /*destroyAfterFinished=*/false);
}

AudioSource& CarSound::PlayOnce(SceneObject& car, AudioClipPtr clip, float volume) const {
  return Quorv1_CreateAudioSource::NewAudioSource(car, name, minDistance, maxDistance, volume, std::move(clip),
                                                  /*loop=*/false, /*playNow=*/true, /*destroyAfterFinished=*/true);
}

Ref<AudioSource> CarSound::FindOn(const SceneObject& car) const {
  // Unlike SourceFolder this adds nothing: a missing folder, object or source each gives null.
  const Ref<SceneObject> folder = car.FindChild(kFolderName);
  const Ref<SceneObject> object = folder ? folder->FindChild(name) : nullptr;
  return object ? object->Get<AudioSource>() : nullptr;
}

}  // namespace cs
