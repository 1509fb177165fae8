#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace cs {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObjectPtr>;
using JavaArguments = std::vector<JavaValue>;

/// A Java instance, or a class for its static methods.
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  /// Throws std::runtime_error for a method that the object does not have.
  virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;

  /// A null or missing result reads as the type's default.
  template <class Result = std::monostate>
  Result Call(std::string_view method, const JavaArguments& arguments = {}) {
    const JavaValue result = Invoke(method, arguments);
    return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result{};
  }
};

/// The way to Android's plugins. Without a Java VM, classes written in C++ are registered under the plugins' names.
namespace JavaBridge {

/// False on any other platform than Android.
bool AttachCurrentThread();
JavaObjectPtr CurrentActivity();
/// Null, with an error logged, for an unknown class.
JavaObjectPtr Create(const std::string& className);
/// As Create, but always the same object.
JavaObjectPtr LoadClass(const std::string& className);

/// Until the engine stops. Registering a name again replaces it.
void Register(const std::string& className, std::function<JavaObjectPtr()> make);

}  // namespace JavaBridge
}  // namespace cs
