/*
 * Serves prepared answers over HTTP on loopback from a thread of its own, counts the requests for
 * each path, and can stall or cut an answer short. The test's thread and the server's handlers
 * share the answers and counts under one mutex.
 */
#include "tests/support/web_server.h"

#include <httplib.h>

#include <condition_variable>
#include <csignal>

namespace cs {

struct WebServer::State {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable closed;
  bool isClosed = false;
  std::map<std::string, Answer> answers;
  std::map<std::string, int> requests;

  void Respond(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++requests[request.path];
    // Copied, because Serve may replace the entry while a stalled request waits with the mutex
    // released. A path without an answer gets a 404, and is counted all the same.
    const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
    if (answer.fault == Answer::Fault::Stall) closed.wait(lock, [this] { return isClosed; });
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (answer.fault != Answer::Fault::CutShort) return response.set_content(answer.body, kContentType);
    // Promises one byte more than it sends.
    response.set_content_provider(answer.body.size() + 1, kContentType,
                                  [answer](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(answer.body.data(), answer.body.size());
                                    return false;
                                  });
  }

  static constexpr auto kContentType = "application/octet-stream";
};

WebServer::WebServer() : m_state(std::make_unique<State>()) {
  // Keeps clients that honour proxy variables from sending loopback requests to a proxy.
  setenv("no_proxy", "127.0.0.1", 1);
  // Writing to a connection that the client has closed would otherwise end the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  State& state = *m_state;
  state.server.Get(".*", [&state](const auto& request, auto& response) { state.Respond(request, response); });
  // The system picks a free port, so servers can run side by side.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port <= 0) throw std::runtime_error("cannot listen on loopback");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  {
    const std::scoped_lock lock(m_state->mutex);
    // Stalled handlers must be woken before the server is stopped, or the join below would wait
    // for them for ever.
    m_state->isClosed = true;
  }
  m_state->closed.notify_all();
  m_state->server.stop();
  m_state->thread.join();
}

void WebServer::Serve(const std::string& path, Answer answer) {
  const std::scoped_lock lock(m_state->mutex);
  m_state->answers[path] = std::move(answer);
}

std::string WebServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_state->port) + path;
}

int WebServer::RequestsFor(const std::string& path) const {
  const std::scoped_lock lock(m_state->mutex);
  // A path never asked for is entered here with a count of 0.
  return m_state->requests[path];
}

}  // namespace cs
