/*
 * Records the chosen mode in DataHandler and the settings, where the locks of modes 3 and 4 are
 * kept too. unlockMode writes the value that playMode later tests.
 */
#include "game/frontend/menu/mode_selection.h"

#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/menu/menu46.h"

namespace cs {
namespace {

constexpr int kUnlocked = 2;

bool HasLock(int mode) { return mode == 3 || mode == 4; }
std::string LockKey(int mode) { return Concat("UnlockMode", mode); }

}  // namespace

void ModeSelection::playMode(int modeID) {
  DataHandler::SetModeID(modeID);
  if (modeID == kOpenWorld) {
    Log::Info("modeSelectHere");
    Menu46::instance->onClickLoading();
  } else if (modeID == kMountainMap) {
    Menu46::instance->onClickLoadingTrack();
  } else if (!HasLock(modeID) || SettingsStore::GetInt(LockKey(modeID)) != kUnlocked) {
    // DataHandler has already taken the mode here, but the stored "Mode" keeps its former value. A
    // mode without a lock, such as 5, ends here as well.
    return;
  }
  SettingsStore::SetInt("Mode", modeID);
}

void ModeSelection::unlockMode(int modeNumber) {
  if (HasLock(modeNumber)) SettingsStore::SetInt(LockKey(modeNumber), kUnlocked);
}

}  // namespace cs
