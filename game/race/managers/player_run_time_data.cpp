/*
 * Keeps the one shared race result that endings write and the end panel shows.
 */
#include "game/race/managers/player_run_time_data.h"

#include "engine/scene/run_state.h"

namespace cs {
namespace {

RunState<PlayerRunTimeData> s_instance;

}  // namespace

PlayerRunTimeData& PlayerRunTimeData::Instance() { return s_instance; }

}  // namespace cs
