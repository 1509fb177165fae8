/*
 * Plays the mixer's voices through OpenAL on a fixed set of channels. In each frame Keep reshapes
 * the channel that holds a voice's ticket, or starts a free one, and marks it as kept. EndFrame
 * then sets the sound of the whole mix and retires the channels without a mark, so it must follow
 * the frame's last Keep. A retired channel loses its ticket at once but is free only after a short
 * fade. Encoded clips stay in their buffers until the card is destroyed.
 */
#include "engine/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <future>
#include <map>

#include "engine/audio/biquad.h"
#include "engine/platform/log.h"

namespace cs {
namespace {

constexpr int kChannels = 40;
constexpr float kMasterGain = 1.8f;  // clips leave room for each other; the device limits the rare pile-up
constexpr float kInaudible = 0.002f;
constexpr float kSlowestPitch = 0.02f;
constexpr float kFadeOutSeconds = 0.06f;  // stopping a channel that still sounds would click
constexpr float kEndingSeconds = 0.06f;   // the device lags the frames: a clip this near its end is left to finish
constexpr float kLongClipSeconds = 3;     // synthesised beside the frames
constexpr float kHighestCutoff = 0.28f * AudioClip::kSampleRate;  // a clip must keep something above the cutoff

float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void ApplyHighPass(std::vector<float>& samples, SoundCard::HighPass highPass) {
  const float peakBefore = PeakOf(samples);
  Biquad filter(std::min(highPass.cutoff, kHighestCutoff), std::max(highPass.resonance, 0.5f));
  // A first run leaves the filter as a loop's end would.
  for (float sample : samples) filter.Run(sample);
  for (float& sample : samples) sample = filter.Run(sample).high;
  // Resonance can lift the peak above that of the plain clip, and Encode would cut it flat. A
  // quieter result is left as it is.
  if (const float peak = PeakOf(samples); peak > peakBefore) {
    for (float& sample : samples) sample *= peakBefore / peak;
  }
}

std::vector<std::int16_t> Encode(const AudioClipPtr& clip, SoundCard::HighPass highPass) {
  const std::span<const float> plain = clip->Samples();
  std::vector<float> samples(plain.begin(), plain.end());
  if (highPass.cutoff > 0) ApplyHighPass(samples, highPass);
  std::vector<std::int16_t> encoded(samples.size());
  std::ranges::transform(samples, encoded.begin(),
                         [](float sample) { return RoundToInt(Clamp(sample, -1, 1) * 32767); });
  return encoded;
}

// Owns the device and the context from construction on.
class OpenAlCard final : public SoundCard {
 public:
  OpenAlCard(ALCdevice* device, ALCcontext* context, bool loopback)
      : m_device(device), m_context(context), m_loopback(loopback) {
    // The al calls below act on the current context, so this comes first.
    alcMakeContextCurrent(context);
    // The mixer has already put distance into the gain; OpenAL must not weaken the sound again.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &m_muffle);
    alFilteri(m_muffle, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    CreateEcho();
    for (Channel& channel : m_channels) {
      alGenSources(1, &channel.source);
      // Every source feeds the echo unfiltered; how much is heard is up to the slot's gain in
      // EndFrame.
      alSource3i(channel.source, AL_AUXILIARY_SEND_FILTER, ALint(m_echoSlot), 0, AL_FILTER_NULL);
    }
  }

  ~OpenAlCard() override {
    // Sources go first: OpenAL refuses to delete buffers and effect slots that a source still
    // uses. A clip still being encoded on another thread is waited for when the map is destroyed,
    // since a future from std::async blocks in its destructor.
    for (Channel& channel : m_channels) alDeleteSources(1, &channel.source);
    for (auto& [key, buffer] : m_buffers) alDeleteBuffers(1, &buffer.name);
    alDeleteAuxiliaryEffectSlots(1, &m_echoSlot);
    alDeleteEffects(1, &m_echo);
    alDeleteFilters(1, &m_muffle);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
  }

  int Keep(int ticket, const AudioClipPtr& clip, float time, const Sound& sound) override {
    // The channel is not marked as kept, so a sound that turns too quiet gives it up at the end of
    // the frame.
    if (sound.gain < kInaudible || sound.pitch < kSlowestPitch) return 0;
    // Ticket 0 must not be looked up, as it would match an idle channel.
    Channel* channel = ticket ? ChannelWith(ticket) : nullptr;
    if (channel) {
      Shape(*channel, sound);
    } else {
      channel = Start(clip, time, sound);
    }
    if (!channel) return 0;
    channel->kept = true;
    // Real seconds, for Retire: a 3 s clip at 1 s and pitch 2 has 1 s left. The check on the
    // slowest pitch keeps the divisor above 0.
    channel->secondsLeft = sound.loop ? kInfinity : (clip->Length() - time) / sound.pitch;
    return channel->ticket;
  }

  void EndFrame(float seconds, const AudioSnapshot& mix) override {
    alListenerf(AL_GAIN, kMasterGain * mix.volume);
    // Full muffling leaves 0.05 squared, or 0.0025, of the highs. Sources take up the change when
    // Shape next attaches the filter.
    alFilterf(m_muffle, AL_LOWPASS_GAINHF, Square(1 - 0.95f * Clamp01(mix.muffle)));
    alAuxiliaryEffectSlotf(m_echoSlot, AL_EFFECTSLOT_GAIN, Clamp01(mix.echo));
    for (Channel& channel : m_channels) {
      if (!std::exchange(channel.kept, false)) Retire(channel, seconds);
    }
    // Rendered last, so that the recording has this frame's mix and fades.
    if (m_loopback) Record(seconds);
  }

  void Silence() override {
    for (Channel& channel : m_channels) {
      alSourceStop(channel.source);
      // Only the OpenAL source survives. All tickets are void, and a voice that is fed again
      // starts on a new channel.
      channel = {channel.source};
    }
  }

  std::vector<Vec2> TakeRecording() override { return std::exchange(m_recording, {}); }

 private:
  // In use while it has a ticket, fading while only `fadeLeft` is above 0, free after that.
  struct Channel {
    ALuint source = 0;
    int ticket = 0;
    bool kept = false;
    float secondsLeft = 0;
    float fadeLeft = 0;  // it is free once this has run out

    bool IsFree() const { return ticket == 0 && fadeLeft <= 0; }
  };
  // Has neither member set at first, then a valid future, and in the end a name; taking the
  // samples empties the future.
  struct Buffer {
    ALuint name = 0;
    std::future<std::vector<std::int16_t>> samples;
  };

  void CreateEcho() {
    alGenEffects(1, &m_echo);
    alEffecti(m_echo, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(m_echo, AL_REVERB_GAIN, 0.6f);
    alEffectf(m_echo, AL_REVERB_DECAY_TIME, 2.2f);
    alEffectf(m_echo, AL_REVERB_REFLECTIONS_GAIN, 0.6f);
    alGenAuxiliaryEffectSlots(1, &m_echoSlot);
    alAuxiliaryEffectSloti(m_echoSlot, AL_EFFECTSLOT_EFFECT, ALint(m_echo));
    alAuxiliaryEffectSlotf(m_echoSlot, AL_EFFECTSLOT_GAIN, 0);
  }

  Channel* ChannelWith(int ticket) {
    const auto found = std::ranges::find(m_channels, ticket, &Channel::ticket);
    return found == m_channels.end() ? nullptr : &*found;
  }

  /// 0 while the samples are being made.
  ALuint BufferFor(const AudioClipPtr& clip, HighPass highPass) {
    // The filter is part of the key, so a clip heard with two cutoffs gets two buffers. The key
    // also keeps the clip alive.
    Buffer& buffer = m_buffers[{clip, highPass}];
    if (buffer.name) return buffer.name;
    if (!buffer.samples.valid()) {
      // A loopback card encodes in place, so that its recording does not depend on how fast
      // another thread is.
      const bool aside = !m_loopback && clip->Length() > kLongClipSeconds;
      buffer.samples = std::async(aside ? std::launch::async : std::launch::deferred, Encode, clip, highPass);
    }
    // A deferred task reports `deferred`, not `timeout`, and get() then runs Encode right here.
    // Only a task still busy on its own thread returns 0.
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;
    const std::vector<std::int16_t> samples = buffer.samples.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), ALsizei(std::span(samples).size_bytes()),
                 AudioClip::kSampleRate);
    return buffer.name;
  }

  Channel* Start(const AudioClipPtr& clip, float time, const Sound& sound) {
    const auto channel = std::ranges::find_if(m_channels, &Channel::IsFree);
    // Asked for even when no channel is free, so that encoding can begin meanwhile.
    const ALuint buffer = BufferFor(clip, sound.highPass);
    if (channel == m_channels.end() || !buffer) return nullptr;
    // Tickets count up, so an old one does not find a channel that has passed to another sound.
    channel->ticket = ++m_lastTicket;
    alSourcei(channel->source, AL_BUFFER, ALint(buffer));
    alSourcef(channel->source, AL_SEC_OFFSET, time);
    Shape(*channel, sound);
    // Joining a wave midway would click, so it fades in with the next frame.
    if (time > 0) alSourcef(channel->source, AL_GAIN, 0);
    alSourcePlay(channel->source);
    return &*channel;
  }

  void Shape(const Channel& channel, const Sound& sound) const {
    const float side = 0.7f * Clamp(sound.pan, -1, 1);
    alSourcef(channel.source, AL_GAIN, sound.gain);
    alSourcef(channel.source, AL_PITCH, sound.pitch);
    // A point on the unit circle in front of the listener: full right is 0.7 to the side and about
    // 0.71 ahead.
    alSource3f(channel.source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    alSourcei(channel.source, AL_LOOPING, sound.loop);
    // OpenAL copies a filter's settings when it is attached, so this has to be repeated for
    // changes to be heard.
    alSourcei(channel.source, AL_DIRECT_FILTER, ALint(m_muffle));
  }

  static void Retire(Channel& channel, float seconds) {
    if (channel.IsFree()) return;
    if (std::exchange(channel.ticket, 0)) {
      // The first call only mutes, and the source runs on during the fade. A clip within 0.06 s of
      // its end keeps its gain and finishes by itself; a loop has infinite time left and is muted.
      if (channel.secondsLeft > kEndingSeconds) alSourcef(channel.source, AL_GAIN, 0);
      channel.fadeLeft = kFadeOutSeconds;
      return;
    }
    // With frames of 0.025 s the source stops on the third call after the muting one.
    channel.fadeLeft -= seconds;
    if (channel.IsFree()) alSourceStop(channel.source);
  }

  void Record(float seconds) {
    const int frames = RoundToInt(seconds * AudioClip::kSampleRate);
    m_recording.resize(m_recording.size() + frames);
    // A frame of 0.02 s adds 441 pairs of left and right. With none to add, the index would lie
    // past the end.
    if (frames > 0) alcRenderSamplesSOFT(m_device, &m_recording[m_recording.size() - frames], frames);
  }

  ALCdevice* m_device;
  ALCcontext* m_context;
  bool m_loopback;
  ALuint m_muffle = 0, m_echo = 0, m_echoSlot = 0;
  std::array<Channel, kChannels> m_channels;
  std::map<std::pair<AudioClipPtr, HighPass>, Buffer> m_buffers;
  int m_lastTicket = 0;
  std::vector<Vec2> m_recording;
};

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open(bool loopback) {
  constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        AudioClip::kSampleRate,
                                        0};
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, loopback ? kLoopbackFormat : nullptr) : nullptr;
  if (context) return std::make_unique<OpenAlCard>(device, context, loopback);
  // Reached with a device only if the context could not be made.
  if (device) alcCloseDevice(device);
  Log::Warning("No sound card was found; the game runs silent.");
  return nullptr;
}

}  // namespace cs
