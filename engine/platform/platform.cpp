/*
 * Keeps the engine's settings for the running application: screen size, data folder, the game's
 * requests, the link opener and the calendar. Start fills in the options, and the other functions
 * read or change the same state.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <ctime>

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/scene/run_state.h"
#include "engine/scene/timeline.h"

namespace cs {
namespace {

struct State {
  EngineOptions options;
  Platform::Requests requests;
  std::function<void(const std::string&)> linkOpener;
  // What the calendar shows at unscaled time 0; empty while the system clock is in use.
  std::optional<double> calendarAtStart;
};
RunState<State> state;

std::filesystem::path UserDataFolder() {
  char* path = SDL_GetPrefPath(nullptr, "countersteer");
  // SDL returns null when it cannot provide a folder, and the working folder takes over. The text
  // is copied before SDL's buffer is freed.
  const std::filesystem::path folder = path ? path : ".";
  SDL_free(path);
  return folder;
}

/// A software rasteriser frees and takes back large blocks every frame; handing them to the kernel doubles its time.
void KeepFreedMemory() {
#ifdef __GLIBC__
  // Blocks below 32 MiB come from the heap instead of their own mapping, and the heap's top is
  // handed back only when more than 1 GiB of it is free.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

int Screen::Width() { return state->options.width; }
int Screen::Height() { return state->options.height; }

float Screen::Dpi() {
  constexpr float kDesktopDpi = 149, kPhoneWidthInches = 5.2f;
  // The longer side is used, so turning the phone changes nothing: 2080 pixels give 2080 / 5.2 =
  // 400.
  return Platform::IsAndroid() ? float(std::max(Width(), Height())) / kPhoneWidthInches : kDesktopDpi;
}

void Screen::Resize(int width, int height) {
  state->options.width = std::max(width, 1);
  state->options.height = std::max(height, 1);
}

void Platform::Start(const EngineOptions& options) {
  KeepFreedMemory();
  state->options = options;
  if (options.dataFolder.empty()) state->options.dataFolder = UserDataFolder();
  std::error_code error;
  // The options must be stored by now, as DataFolder reads them. With an error code a failure is
  // logged and the start goes on; a folder that already exists is no error.
  std::filesystem::create_directories(DataFolder(), error);
  if (error) Log::Error("Cannot make the data folder ", DataFolder().string(), ": ", error.message());
}

bool Platform::IsAndroid() { return state->options.android; }
const std::filesystem::path& Platform::DataFolder() { return state->options.dataFolder; }
Platform::Requests& Platform::Requested() { return state->requests; }

bool Platform::OpenLink(const std::string& url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  // Spaces and control characters are refused anywhere in the address. Taking each char as
  // unsigned keeps bytes above 127 from counting as negative and so as control characters. The
  // scheme must be in lower case.
  if (!isWeb || std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 127; })) {
    Log::Warning("Refused to open a link that is not a web address");
    return false;
  }
  // Only SDL can report a failure; a replaced opener counts as success.
  if (!state->linkOpener) return SDL_OpenURL(url.c_str()) == 0;
  state->linkOpener(url);
  return true;
}

void Platform::SetLinkOpener(std::function<void(const std::string&)> opener) { state->linkOpener = std::move(opener); }

std::int64_t Calendar::Now() {
  if (!state->calendarAtStart) return std::time(nullptr);
  return std::llround(*state->calendarAtStart + Timeline::Get().unscaledNow);
}

// Set(1000) at unscaled time 20 stores 980, so at time 25.4 Now rounds 1005.4 to 1005.
void Calendar::Set(std::int64_t now) { state->calendarAtStart = double(now) - Timeline::Get().unscaledNow; }

}  // namespace cs
