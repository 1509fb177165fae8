#pragma once

#include <map>
#include <memory>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace cs {

/// Curves over the objects below an animator.
struct AnimationClip {
  /// Local values; those that no track of a playing clip drives return to the pose the animator found.
  enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Scale };
  struct Track {
    std::string path;  // "" is the animator's own object
    Channel channel;
    Curve curve;
  };
  /// Drives anything else, such as an opacity.
  struct CustomTrack {
    Curve curve;
    std::function<void(SceneObject& animated, float value)> apply;
  };
  struct Cue {
    float time;
    std::function<void(SceneObject& animated)> call;
  };

  float length = 1;  // seconds
  bool loop = false;
  std::vector<Track> tracks{};
  std::vector<CustomTrack> customTracks{};
  std::vector<Cue> cues{};
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Plays named clips, one at a time with cross-fades. An unknown state is a logged error.
class Animator : public Component {
 public:
  float speed = 1;
  bool unscaledTime = false;
  std::string defaultState;  // starts whenever the animator is enabled; may be empty
  /// Optional: names the state that the parameters ask for. The animator fades to it when the answer changes.
  std::function<std::string(const Animator&)> chooseState;

  void AddState(std::string name, AnimationClipPtr clip);
  /// Starts the state over, `startTime` seconds in.
  void Play(std::string_view state, float startTime = 0);
  /// Does nothing while that state is already playing.
  void CrossFade(std::string_view state, float seconds = 0.3f);
  void Stop();
  bool IsPlaying(std::string_view state) const;
  void SetStateSpeed(std::string_view state, float stateSpeed);

  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
};

}  // namespace cs
