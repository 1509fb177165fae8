#pragma once

#include "engine/scene/component.h"
#include "engine/scene/run_state.h"
#include "packages/android/java_bridge.h"

namespace cs {

/// The Android plugin that lists the installed apps, tells the display's density and shows native toasts.
class JarLoader : public Component {
 public:
  static constexpr auto kPluginClass = "com.ulmcrest.PackageLister.PackageLister";

  static inline RunState<bool> LoggingEnabled, ScriptReady;
  static inline RunState<JavaObjectPtr> ActivityContext, JavaClass;

  void OnCreate() override;

  /// Makes the instance and reaches the plugin, where that has not been done yet.
  static void GetInstance();
  /// The names that start with `searchString`, each followed by a comma. Empty without the plugin.
  static std::string GetPackageList(const std::string& searchString);
  static int GetDensity();
  static void DisplayToastMessage(const std::string& inString);
  static void CancelToastMessage();
  static void DebugLog(std::string_view Message);

 private:
  static bool IsPluginReady() { return *JavaClass && *ActivityContext; }
};

}  // namespace cs
