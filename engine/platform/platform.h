#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/math/math.h"

namespace cs {

struct EngineOptions;

namespace Screen {
int Width();
int Height();
inline Vec2 Size() { return {float(Width()), float(Height())}; }
float Dpi();
/// For whoever owns the window.
void Resize(int width, int height);
}  // namespace Screen

namespace Platform {

/// For the engine.
void Start(const EngineOptions& options);

bool IsAndroid();
const std::filesystem::path& DataFolder();

/// Wishes of the game that the main loop and the window carry out.
struct Requests {
  int frameRate = 60;
  bool keepScreenAwake = false;
  bool lockCursor = false;
  bool hideCursor = false;
  bool quit = false;
};
Requests& Requested();

/// Opens an http or https link in the browser and refuses any other.
bool OpenLink(const std::string& url);
/// Replaces the browser, until the engine stops.
void SetLinkOpener(std::function<void(const std::string&)> opener);

}  // namespace Platform

/// Wall-clock time in seconds since 1970, UTC.
namespace Calendar {
std::int64_t Now();
/// From here on the calendar runs with the engine's unscaled time.
void Set(std::int64_t now);
}  // namespace Calendar

}  // namespace cs
