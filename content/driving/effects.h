#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "engine/math/color.h"
#include "engine/scene/template.h"

namespace cs {

class ParticleSystem;

AudioSource& AddSound(SceneObject& object, AudioClipPtr clip, float volume = 1);
/// On a child of its own, for an object that has several.
AudioSource& AddChildSound(SceneObject& parent, AudioClipPtr clip, float volume = 1);
/// Loops, and is silent while the music is muted.
AudioSource& AddMusic(SceneObject& object, AudioClipPtr clip);

/// Sparks of two colours, thrown every way each time the object is shown.
ParticleSystem& AddBurst(SceneObject& parent, Color first, Color second, int count, float speed);
/// Dark smoke that rises for as long as the object shows.
void AddWreckSmoke(SceneObject& parent);
/// "CrashedSmokes": a bang and that smoke over the player's car once it is wrecked, wherever that is; hidden until
/// then.
SceneObject& AddCrashedSmokes(SceneObject& piece);
/// A column of light on a ring, to be seen from afar.
void AddLightColumn(SceneObject& parent, Color color, float radius, float height);
/// Turns for ever about the vertical.
void Spin(SceneObject& object, float degreesPerSecond);

// One-shots, which remove themselves.
Template CoinBurst();
Template StarBurst();
Template ConfettiBurst();
Template Splash();

/// Makes the object a trigger that calls back when the player's vehicle enters it.
void WhenPlayerEnters(SceneObject& object, Vec3 size, std::function<void()> call);

}  // namespace cs
