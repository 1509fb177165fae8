/*
 * Keeps a registry of C++ factories under Java class names and serves objects from it. Create runs
 * the factory on each call, while LoadClass runs it once and keeps the object beside it. A class
 * must be registered before either is asked for it.
 */
#include "packages/android/java_bridge.h"

#include <map>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/run_state.h"

namespace cs::JavaBridge {
namespace {

/// Only ever handed on to a plugin.
class Activity : public JavaObject {
 public:
  JavaValue Invoke(std::string_view method, const JavaArguments&) override {
    throw std::runtime_error(Concat("the activity has no method ", method));
  }
};

struct JavaClass {
  std::function<JavaObjectPtr()> make;
  JavaObjectPtr statics{};
};

RunState<std::map<std::string, JavaClass>> classes;

// Points into the map, so that LoadClass can store its object in the entry. Adding other names to
// a std::map leaves the pointer valid.
JavaClass* FindClass(const std::string& className) {
  const auto found = classes->find(className);
  if (found != classes->end()) return &found->second;
  Log::Error("Unknown Java class: ", className);
  return nullptr;
}

}  // namespace

bool AttachCurrentThread() { return Platform::IsAndroid(); }

JavaObjectPtr CurrentActivity() {
  static const JavaObjectPtr activity = std::make_shared<Activity>();
  return Platform::IsAndroid() ? activity : nullptr;
}

JavaObjectPtr Create(const std::string& className) {
  const JavaClass* found = FindClass(className);
  return found ? found->make() : nullptr;
}

JavaObjectPtr LoadClass(const std::string& className) {
  JavaClass* found = FindClass(className);
  if (!found) return nullptr;
  if (!found->statics) found->statics = found->make();
  return found->statics;
}

// The new entry has no shared object, so the next LoadClass makes one with the new factory;
// holders of the old object keep it.
void Register(const std::string& className, std::function<JavaObjectPtr()> make) {
  (*classes)[className] = {std::move(make)};
}

}  // namespace cs::JavaBridge
