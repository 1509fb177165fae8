/*
 * Reads commands line by line, runs each on the driver and writes one JSON object for each.
 * RunScript skips blank lines, Answer looks the first word up in kCommands, and the handler found
 * there takes its arguments from the same Words and adds its fields to the answer. Handlers report
 * failure by throwing, which Answer turns into an error answer, so the script goes on after a
 * failed command.
 */
#include "tools/playtest/script.h"

#include <nlohmann/json.hpp>

#include "engine/math/text.h"
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "tools/playtest/driver.h"

namespace cs {
namespace {

using Json = nlohmann::ordered_json;

/// The words of one command, taken from the left.
class Words {
 public:
  // A '#' starts a comment wherever it stands, even within a name or text: `tap Play # begin`
  // leaves `tap Play`.
  explicit Words(std::string_view line) : m_rest(Trimmed(line.substr(0, line.find('#')))) {}

  bool AreUsedUp() const { return m_rest.empty(); }
  // At the last word the search gives npos, and Take then returns all that is left.
  std::string Next(std::string_view what) { return Take(m_rest.find_first_of(" \t"), what); }
  /// Names may hold spaces.
  std::string Rest(std::string_view what) { return Take(m_rest.npos, what); }

  float Number(std::string_view what) { return Parsed(ParseFloat, what); }
  int Integer(std::string_view what) { return Parsed(ParseInt, what); }
  void ExpectEnd() const {
    if (!AreUsedUp()) throw std::runtime_error(Concat("unexpected '", m_rest, "'"));
  }

 private:
  template <class Value>
  Value Parsed(std::optional<Value> (*parse)(std::string_view), std::string_view what) {
    const std::string word = Next(what);
    if (const std::optional<Value> value = parse(word)) return *value;
    throw std::runtime_error(Concat("expected ", what, ", not '", word, "'"));
  }

  // From `touch 1 down`, a length of 5 returns `touch` and leaves `1 down`. The rest is cut by
  // taken.size(), since length may be npos, which substr would reject as a start.
  std::string Take(std::size_t length, std::string_view what) {
    if (AreUsedUp()) throw std::runtime_error(Concat("expected ", what));
    const std::string taken(m_rest.substr(0, length));
    m_rest = Trimmed(m_rest.substr(taken.size()));
    return taken;
  }

  // A view into the caller's line, which must outlive this object and its copies.
  std::string_view m_rest;
};

/// Four decimals are enough, and easier to read.
double Rounded(double value) { return std::round(value * 1e4) / 1e4 + 0.0; }

// The + 0.0 in Rounded clears a negative zero: -0.00001 rounds to -0 and is written as 0.0.
Json ToJson(Vec3 vector) { return {Rounded(vector.x), Rounded(vector.y), Rounded(vector.z)}; }

void DoWait(Driver& driver, Words& words, Json&) {
  const float seconds = words.Number("a number of seconds");
  words.ExpectEnd();
  if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
  driver.Wait(seconds);
}

void DoKey(Driver& driver, Words& words, Json&) {
  const std::string action = words.Next("down or up");
  if (action != "down" && action != "up") throw std::runtime_error(Concat("expected down or up, not '", action, "'"));
  const std::string name = words.Rest("a key's name");
  const std::optional<Key> key = KeyFromName(name);
  if (!key) throw std::runtime_error(Concat("unknown key '", name, "'"));
  driver.SetKey(*key, action == "down");
}

void DoTouch(Driver& driver, Words& words, Json&) {
  const int finger = words.Integer("a finger's number");
  const std::string action = words.Next("down, move or up");
  // Braces fix the order of evaluation from left to right, so X is read before Y; a parenthesized
  // call would not promise that.
  const Vec2 pixels{words.Number("X"), words.Number("Y")};
  words.ExpectEnd();
  if (action == "down") return driver.FingerDown(finger, pixels);
  if (action == "move") return driver.FingerMove(finger, pixels);
  if (action == "up") return driver.FingerUp(finger, pixels);
  // Reached only once both coordinates have parsed, so `touch 1 hold` complains about the missing
  // X instead.
  throw std::runtime_error(Concat("expected down, move or up, not '", action, "'"));
}

void DoTilt(Driver& driver, Words& words, Json&) {
  const Vec3 acceleration{words.Number("X"), words.Number("Y"), words.Number("Z")};
  words.ExpectEnd();
  driver.Tilt(acceleration);
}

void DoFind(Driver&, Words& words, Json& answer) {
  const std::string path = words.Rest("an object's name or path");
  const Ref<SceneObject> object = FindObject(path);
  if (!object) throw std::runtime_error(Concat("no object '", path, "'"));
  answer["active"] = object->IsActive();
  answer["position"] = ToJson(object->Position());
  answer["euler"] = ToJson(object->EulerAngles());
  // Starting from an empty array gives a childless object [] and not null. Keep this the last key
  // added: ordered_json stores its keys in a vector, so another one could move the array and leave
  // the reference dangling.
  Json& children = answer["children"] = Json::array();
  for (const SceneObject* child : object->Children()) {
    children.push_back(
        {{"name", child->Name()}, {"active", child->IsActive()}, {"position", ToJson(child->Position())}});
  }
}

Json DescribeVehicle(const std::optional<Driver::Vehicle>& vehicle) {
  // The key stays in the answer, with null as its value.
  if (!vehicle) return nullptr;
  return {{"position", ToJson(vehicle->position)},
          {"velocity", ToJson(vehicle->velocity)},
          {"euler", ToJson(vehicle->euler)}};
}

Json DescribeControls() {
  Json controls = Json::array();
  for (const auto& [name, label, rect] : UiInspection::TappableControls()) {
    const Json box{Rounded(rect.x), Rounded(rect.y), Rounded(rect.width), Rounded(rect.height)};
    controls.push_back({{"name", name}, {"label", label}, {"rect", box}});
  }
  return controls;
}

void DoState(Driver& driver, Words& words, Json& answer) {
  words.ExpectEnd();
  answer["scene"] = driver.Scene();
  answer["time"] = Rounded(Clock::UnscaledNow());
  answer["timeScale"] = Rounded(Clock::Scale());
  answer["step"] = Config::Step;
  answer["missionStep"] = Config::MissionStep;
  answer["balance"] = driver.Balance();
  answer["player"] = DescribeVehicle(driver.PlayerVehicle());
  answer["texts"] = driver.Texts();
  answer["controls"] = DescribeControls();
  // The same counter that decides the exit code in Play, so a script can narrow down when an error
  // was logged.
  answer["errors"] = Log::ErrorCount();
}

void DoStats(Driver& driver, Words& words, Json& answer) {
  // Must come before TakeStatistics, which begins a new period: a malformed line then leaves the
  // current one intact.
  words.ExpectEnd();
  const Driver::Statistics statistics = driver.TakeStatistics();
  answer["frames"] = statistics.frames;
  answer["frame_ms_mean"] = Rounded(statistics.meanMs);
  answer["frame_ms_p99"] = Rounded(statistics.p99Ms);
  answer["frame_ms_worst"] = Rounded(statistics.worstMs);
  answer["draw_calls"] = statistics.drawCalls;
  answer["triangles"] = statistics.triangles;
  answer["rss_mb"] = Rounded(statistics.residentMb);
}

// The flag is a template parameter because the table holds plain function pointers, which cannot
// carry a bound value.
template <bool paused>
void DoPause(Driver& driver, Words& words, Json&) {
  words.ExpectEnd();
  driver.SetPaused(paused);
}

// Each handler either calls ExpectEnd or takes the Rest, so surplus words are never ignored
// silently. Lambdas here must not capture.
const std::map<std::string, void (*)(Driver&, Words&, Json& answer)> kCommands{
    {"wait", DoWait},
    {"key", DoKey},
    {"tap", [](Driver& driver, Words& words, Json&) { driver.Tap(words.Rest("a control's name or label")); }},
    {"touch", DoTouch},
    {"tilt", DoTilt},
    {"type", [](Driver& driver, Words& words, Json&) { driver.Type(words.Rest("some text")); }},
    {"pause", DoPause<true>},
    {"resume", DoPause<false>},
    {"find", DoFind},
    {"shot", [](Driver& driver, Words& words, Json&) { driver.Shot(words.Rest("a file name")); }},
    {"state", DoState},
    {"stats", DoStats},
};

Json Answer(Driver& driver, Words words) {
  try {
    const std::string name = words.Next("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error(Concat("unknown command '", name, "'"));
    // Set before the handler runs, so that "ok" comes first in the output.
    Json answer{{"ok", true}};
    command->second(driver, words, answer);
    return answer;
  } catch (const std::exception& failure) {
    // Fields the handler had already added are dropped, but what it did to the game stays done.
    return {{"ok", false}, {"error", failure.what()}};
  }
}

}  // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
  bool allSucceeded = true;
  for (std::string line; std::getline(commands, line);) {
    const Words words(line);
    if (words.AreUsedUp()) continue;
    const Json answer = Answer(driver, words);
    allSucceeded &= answer["ok"].get<bool>();
    // Invalid UTF-8 is replaced, as the default handler would throw here, outside Answer's try,
    // and end the script. std::endl flushes, so a program at the other end of a pipe can read each
    // answer before it sends the next command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return allSucceeded;
}

}  // namespace cs
