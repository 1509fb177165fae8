/*
 * Finds the component by type, so InputClavier::StartMe needs no reference to it.
 */
#include "game/core/player/input/get_buttons.h"

#include "engine/scene/find.h"

namespace cs {

Ref<GetButtons> GetButtons::Find() { return FindOfType<GetButtons>(); }

}  // namespace cs
