/*
 * Fetches an address on a worker thread while the frames go on. The request and its worker share
 * one Transfer: the worker fills in the body and error and then sets `done`, and the accessors
 * look at neither before that. Destroying the request only sets `abandoned`, which the worker
 * polls.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <atomic>
#include <future>
#include <vector>

namespace cs {
namespace {

// Given for redirects as well, so that none can lead to another protocol.
constexpr auto kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 20;

/// The threads of the transfers. An abandoned one winds down here, so that no frame waits for it.
class Workers {
 public:
  // Runs before the first worker starts, as curl's global state should be set up before threads
  // use it.
  Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

  void Run(std::function<void()> job) {
    // Destroying a future from std::async waits for its thread, so only finished ones are dropped
    // here.
    std::erase_if(m_jobs,
                  [](const auto& old) { return old.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    m_jobs.push_back(std::async(std::launch::async, std::move(job)));
  }

 private:
  std::vector<std::future<void>> m_jobs;
};

}  // namespace

struct HttpRequest::Transfer {
  std::string url;
  std::size_t maxBytes = 0;
  float timeoutSeconds = 0;
  std::atomic<bool> abandoned = false, done = false;
  std::string body, error;  // the worker's until `done`

  // Returning less than `count` makes curl end the transfer with a write error. The message set
  // here is kept, since Run fills in an error only where there is none.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + count > transfer.maxBytes) {
      transfer.error = "The answer is too large";
      return 0;
    }
    transfer.body.append(bytes, count);
    return count;
  }

  void Configure(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Curl takes 0 as no time limit, so a tiny or zero timeout becomes 1 ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, long(timeoutSeconds * 1000)));
    // Keeps curl from using signals, which do not go well with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  }

  /// As curl_easy_perform, but quick to notice being abandoned.
  CURLcode Perform(CURL* handle) const {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 0;
    while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      // Returns early on network activity and otherwise after 20 ms, which bounds how long
      // abandonment goes unnoticed.
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // No message means that the transfer was stopped before its end. The result is copied now
    // because removing the handle invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), handle);
    return result;
  }

  void Run() {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    Configure(handle.get());
    const CURLcode result = Perform(handle.get());
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (error.empty() && result != CURLE_OK) error = curl_easy_strerror(result);
    // Whole division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and fails.
    if (error.empty() && status / 100 != 2) error = "HTTP status " + std::to_string(status);
    if (!error.empty()) body.clear();
    // Must come last: from here on the other thread may read `body` and `error`.
    done = true;
  }
};

HttpRequest::HttpRequest(const std::string& url, std::size_t maxBytes, float timeoutSeconds)
    : m_transfer(std::make_shared<Transfer>()) {
  if (url.empty()) {
    m_transfer->error = "No address";
    m_transfer->done = true;
    return;
  }
  m_transfer->url = url;
  m_transfer->maxBytes = maxBytes;
  m_transfer->timeoutSeconds = timeoutSeconds;
  static Workers workers;
  // The job holds its own share of the transfer, which therefore outlives a destroyed request.
  workers.Run([transfer = m_transfer] { transfer->Run(); });
}

HttpRequest::~HttpRequest() { m_transfer->abandoned = true; }

bool HttpRequest::IsDone() const { return m_transfer->done; }

// The routine reads this request at every frame, so the request must outlive it.
Routine HttpRequest::UntilDone() const {
  while (!IsDone()) co_await NextFrame();
}

const std::string& HttpRequest::Error() const {
  // Stands in while the worker may still be writing the real one.
  static const std::string unfinished = "Not finished";
  return IsDone() ? m_transfer->error : unfinished;
}

const std::string& HttpRequest::Body() const {
  static const std::string nothing;
  return IsDone() ? m_transfer->body : nothing;
}

}  // namespace cs
