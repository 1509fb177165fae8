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

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override;
  void OnLateFrame() override;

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

 private:
  /// An animated object. Its values are position, Euler angles and scale, three of each.
  struct Target {
    std::string path;
    Ref<SceneObject> object;
    std::array<float, 9> rest{};
    Vec3 euler{};         // as last written, since a rotation does not read back as the same angles
    Quat rotation{};      // what those angles gave
    unsigned driven = 0;  // a bit for each value that was written last time
  };
  struct State {
    AnimationClipPtr clip;
    float speed = 1;
    std::vector<int> trackTargets{};  // filled when first played
  };
  struct Layer {
    State* state;
    float time, weight;

    bool HasEnded() const { return !state->clip->loop && time >= state->clip->length; }
  };

  State* FindState(std::string_view name);
  void Bind(State& state);
  int BindTarget(const std::string& path);
  void FollowParameters();
  void Fade(float seconds);
  void ApplyPose();
  void PoseTarget(int index);
  void FireCues(AnimationClipPtr clip, float from, float to);

  std::map<std::string, State, std::less<>> m_states;
  std::map<std::string, float, std::less<>> m_parameters;
  std::vector<Target> m_targets;
  std::vector<Layer> m_layers;  // the last is the current one; the others fade out
  float m_fadeSeconds = 0;
  std::string m_chosenState;
};

}  // namespace cs
