#pragma once

#include "engine/audio/audio.h"

namespace cs {

/// The output device. Each frame it is told everything that is to be heard; what it is no longer told of fades out.
class SoundCard {
 public:
  struct HighPass {
    float cutoff = 0;  // Hz; 0 for none
    float resonance = 0;

    auto operator<=>(const HighPass&) const = default;
  };
  struct Sound {
    float gain = 1, pitch = 1;
    float pan = 0;  // -1 left, 1 right
    bool loop = false;
    HighPass highPass{};
  };

  /// Null when there is no device. A loopback card plays into a recording, in step with the frames.
  static std::unique_ptr<SoundCard> Open(bool loopback);
  virtual ~SoundCard() = default;

  /// Goes on with the sound that has this ticket, or starts the clip `time` seconds in. Returns the ticket for the next
  /// frame: 0 while the sound is too quiet to play, is still being synthesised or finds no free channel.
  virtual int Keep(int ticket, const AudioClipPtr& clip, float time, const Sound& sound) = 0;
  virtual void EndFrame(float seconds, const AudioSnapshot& mix) = 0;
  /// Stops everything now.
  virtual void Silence() = 0;
  virtual std::vector<Vec2> TakeRecording() = 0;
};

}  // namespace cs
