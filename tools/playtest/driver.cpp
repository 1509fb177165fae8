/*
 * Runs the game in-process one frame at a time, feeds it input and times its frames. Launch builds
 * an engine and plays the scene's first frame; every later step, from Wait to a tap, advances
 * through RunFrame, which adds to the timings that TakeStatistics empties. Quit drops the engine
 * but keeps the calendar, so that Restart goes on in the same data folder from the same date.
 */
#include "tools/playtest/driver.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

#include "content/content.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timeline.h"
#include "game/core/save/data_handler.h"

namespace cs {
namespace {

constexpr int kTapFinger = 99;                      // apart from those that a script holds down
constexpr std::int64_t kFixedDate = 1'750'000'000;  // a fresh data folder always starts on the same day

// Resident pages, the second figure in statm, times the page size: 25600 pages of 4096 bytes give
// 100. Stays 0 if the file cannot be read.
double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Driver::Driver(std::string scene, DriverOptions options)
    : m_firstScene(std::move(scene)), m_options(std::move(options)) {
  if (m_options.dataFolder.empty()) m_options.dataFolder = m_temporaryFolder.emplace().Path();
  // Only a temporary folder gets the fixed date; a folder given by the caller runs on the real
  // clock.
  m_calendar = m_temporaryFolder ? kFixedDate : std::time(nullptr);
  Launch(m_firstScene);
}

Driver::~Driver() = default;

std::vector<std::string> Driver::SceneNames() {
  // Declared before the engine, so that the folder is removed only after the engine using it is
  // gone.
  const TemporaryFolder folder;
  const Engine engine({.dataFolder = folder.Path()});
  RegisterContent();
  return Scenes::Names();
}

void Driver::Launch(const std::string& scene) {
  m_engine.emplace(EngineOptions{.dataFolder = m_options.dataFolder,
                                 .width = m_options.width,
                                 .height = m_options.height,
                                 .seed = m_options.seed,
                                 .android = m_options.touch,
                                 .sound = m_options.sound});
  Calendar::Set(m_calendar);
  Platform::SetLinkOpener([this](const std::string& link) { m_openedLinks.push_back(link); });
  RegisterContent();
  // Runs at every launch, restarts included, so whatever it stores is written again over what the
  // last session left.
  if (m_options.setUp) m_options.setUp();
  if (!Scenes::Exists(scene)) throw std::runtime_error(Concat("unknown scene '", scene, "'"));
  StartGame(scene);
  RunFrame();
  // The first frame is kept apart and then cleared from the timings, so that loading does not
  // weigh on the later figures.
  m_firstFrameMs = m_frameMs.back();
  m_frameMs.clear();
  m_worstMs = 0;
}

void Driver::RunFrame() {
  const auto start = std::chrono::steady_clock::now();
  const double sceneStart = Timeline::Get().sceneStart;
  // Throws between Quit and the next Restart, when there is no engine.
  m_engine.value().RunFrame(FrameSeconds());
  if (m_options.draw) {
    m_engine->Draw();
    Renderer::Finish();
  }
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  m_frameMs.push_back(milliseconds);
  // A frame that changes scene is left out of the worst time only; it still counts in the mean and
  // the 99th percentile.
  if (Timeline::Get().sceneStart == sceneStart) m_worstMs = std::max(m_worstMs, milliseconds);
}

void Driver::Wait(float seconds) {
  // At least one frame: at 45 frames a second, 0.2 s is 9 frames, and 0.01 s still runs 1.
  const int frames = std::max(1, RoundToInt(seconds * float(m_options.fps)));
  for (int frame = 0; frame < frames; ++frame) RunFrame();
}

void Driver::Restart(std::string scene) {
  Quit();
  Launch(scene.empty() ? m_firstScene : scene);
}

void Driver::Quit() {
  if (m_engine) m_calendar = Calendar::Now();
  m_engine.reset();
}

void Driver::SetPaused(bool paused) { m_engine.value().SetPaused(paused); }

void Driver::SetKey(Key key, bool down) { InputFeed::SetKey(key, down); }
void Driver::FingerDown(int id, Vec2 pixels) { InputFeed::TouchDown(id, pixels); }
void Driver::FingerMove(int id, Vec2 pixels) { InputFeed::TouchMove(id, pixels); }
void Driver::FingerUp(int id, Vec2 pixels) { InputFeed::TouchUp(id, pixels); }
void Driver::Tilt(Vec3 acceleration) { InputFeed::Tilt(acceleration); }
void Driver::Type(std::string_view text) { InputFeed::Type(text); }

void Driver::Press(Key key) {
  KeyDown(key);
  // The key has to stay down for a whole frame, or the game would get press and release together.
  RunFrame();
  KeyUp(key);
  RunFrame();
}

void Driver::TapAt(Vec2 pixels) {
  FingerDown(kTapFinger, pixels);
  RunFrame();
  FingerUp(kTapFinger, pixels);
  RunFrame();
}

std::optional<UiInspection::Control> Driver::FindControl(std::string_view nameOrLabel) const {
  using UiInspection::Control;
  const std::vector<Control> controls = UiInspection::TappableControls();
  // Names go before labels: a control with this name wins even over an earlier one that merely
  // shows it as its label.
  for (const auto field : {&Control::name, &Control::label}) {
    if (const auto found = std::ranges::find(controls, nameOrLabel, field); found != controls.end()) return *found;
  }
  return {};
}

Vec2 Driver::MiddleOf(std::string_view nameOrLabel) const {
  if (const auto control = FindControl(nameOrLabel)) return control->rect.Center();
  std::string others;
  for (const auto& control : UiInspection::TappableControls()) others += (others.empty() ? "" : ", ") + control.name;
  throw std::runtime_error(
      Concat("no control '", nameOrLabel, "' takes a tap now; these do: ", others.empty() ? "none" : others));
}

std::string Driver::Scene() const { return Scenes::ActiveName(); }

int Driver::Balance() const { return DataHandler::Instance ? DataHandler::Instance->data.balance : 0; }

Ref<SceneObject> Driver::VehicleObject() const {
  // Parts of a vehicle may carry the tag too.
  for (const Ref<SceneObject>& tagged : FindAllWithTag("Player")) {
    if (const Ref<Body> body = tagged->GetInParents<Body>()) return body->Object();
  }
  const Ref<SceneObject> named = FindObject("Player");
  // This fallback may have no body; PlayerVehicle then reports it with zero velocity.
  return named && named->IsActive() ? named : nullptr;
}

std::optional<Driver::Vehicle> Driver::PlayerVehicle() const {
  const Ref<SceneObject> vehicle = VehicleObject();
  if (!vehicle) return {};
  const Ref<Body> body = vehicle->Get<Body>();
  return Vehicle{vehicle->Position(), body ? body->Velocity() : Vec3(), vehicle->EulerAngles()};
}

void Driver::Shot(const std::filesystem::path& file) {
  // Draws here because frames may be running undrawn.
  m_engine.value().Draw();
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary);
  // Flushed so that a failed write shows in the check below, which also catches a folder that
  // could not be made.
  stream << Renderer::Capture().EncodePng() << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

Driver::Statistics Driver::TakeStatistics() {
  std::vector<double> times = std::exchange(m_frameMs, {});
  const double worst = std::exchange(m_worstMs, 0);
  // Draw calls and triangles are those of the last frame, not averages over the period.
  const Renderer::Statistics drawn = Renderer::LastFrame();
  Statistics statistics{.frames = int(times.size()),
                        .drawCalls = drawn.drawCalls,
                        .triangles = drawn.triangles,
                        .residentMb = ResidentMegabytes()};
  if (times.empty()) return statistics;
  std::ranges::sort(times);
  statistics.meanMs = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
  // The rank is rounded up: of 450 sorted times it takes the 446th, index 445; of a single one,
  // index 0.
  statistics.p99Ms = times[(times.size() * 99 + 99) / 100 - 1];
  statistics.worstMs = worst;
  return statistics;
}

}  // namespace cs
