/*
 * Reaches the Android plugin through two shared references, the current activity and the plugin's
 * class. GetPackageList and GetDensity call GetInstance first, which creates the component and
 * loads the plugin if needed. The toast methods don't, so they just log a message until one of the
 * other calls has succeeded.
 */
#include "game/frontend/promotion/jar_loader.h"

#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace cs {
namespace {

constexpr int kToastDuration = 5;

}  // namespace

void JarLoader::OnCreate() {
  // exchange returns the former flag: the first component finds false and stays, and a later one
  // finds true and destroys itself.
  if (!std::exchange(*ScriptReady, true)) return;
  Object().Destroy();
  DebugLog("Destroyed duplicate JarLoader!");
}

void JarLoader::GetInstance() {
  DebugLog("Running GetInstance..");
  if (!ScriptReady) {
    SceneObject::Create("JarLoaderObj").Add<JarLoader>();
    DebugLog("JarLoader was created");
  }
  // Both references are needed. If either is still null, the next call tries the whole connection
  // again.
  if (IsPluginReady()) return;
  // JNI can be used from a thread only after it is attached to the VM, so this comes before the
  // activity and the class are fetched.
  if (!JavaBridge::AttachCurrentThread()) return DebugLog("Failed to attach current thread to Java (Dalvik) VM");
  ActivityContext = JavaBridge::CurrentActivity();
  JavaClass = JavaBridge::LoadClass(kPluginClass);
}

std::string JarLoader::GetPackageList(const std::string& searchString) {
  GetInstance();
  DebugLog("Getting package list..");
  if (!IsPluginReady()) {
    DebugLog("The Java class or ActivityContext wasn't ready when getting package list!");
    // Callers can't tell a missing plugin from a search without matches, since both give an empty
    // string.
    return {};
  }
  DebugLog("About to get package list, here we go!");
  const auto list = (*JavaClass)->Call<std::string>("GetPackageList", {*ActivityContext, searchString});
  DebugLog(list.empty() ? "Output was null or empty!" : "Output: " + list);
  return list;
}

int JarLoader::GetDensity() {
  GetInstance();
  DebugLog("Getting display density..");
  if (IsPluginReady()) return (*JavaClass)->Call<int>("GetDensity", {*ActivityContext});
  DebugLog("Failed to get display density!");
  // Without the plugin the screen's own DPI stands in, rounded: 319.6 becomes 320.
  return RoundToInt(Screen::Dpi());
}

void JarLoader::DisplayToastMessage(const std::string& inString) {
  if (!IsPluginReady()) return DebugLog("The Java class wasn't ready when displaying a toast!");
  (*JavaClass)->Call("DisplayToast", {*ActivityContext, inString, kToastDuration});
  DebugLog("Toast has been popped!");
}

void JarLoader::CancelToastMessage() {
  if (!IsPluginReady()) return DebugLog("The Java class wasn't ready when cancelling a toast!");
  (*JavaClass)->Call("ForceEndToast");
  DebugLog("Toast has been cancelled!");
}

void JarLoader::DebugLog(std::string_view Message) {
  if (LoggingEnabled) Log::Info(Message);
}

}  // namespace cs
