#pragma once

#include "engine/scene/ref.h"

namespace cs {

class AudioSource;

/// The menus' music, which carries on from where the last menu left it.
namespace MenuMusic {

void Resume(const Ref<AudioSource>& music);
void Leave(const Ref<AudioSource>& music);

}  // namespace MenuMusic
}  // namespace cs
