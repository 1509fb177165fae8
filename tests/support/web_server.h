#pragma once

#include <memory>
#include <string>

namespace cs {

/// A real HTTP server on loopback. A path that it was not given is answered with 404.
class WebServer {
 public:
  struct Answer {
    enum class Fault { None, Stall, CutShort };

    std::string body{};
    int status = 200;
    Fault fault = Fault::None;
    std::string location{};  // of a redirect
  };
  /// Where nothing listens.
  static constexpr auto kDeadAddress = "http://127.0.0.1:1";

  WebServer();
  ~WebServer();

  void Serve(const std::string& path, Answer answer);
  std::string Address(const std::string& path = {}) const;
  int RequestsFor(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace cs
