#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace cs {

/// A GET over http or https that runs beside the frames, bounded in time and size. An empty address fails at
/// once; destroying the request abandons it.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, std::size_t maxBytes = 4 << 20, float timeoutSeconds = 15);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const;
  /// For a routine to co_await.
  Routine UntilDone() const;
  /// Empty after a success. An HTTP error status is a failure.
  const std::string& Error() const;
  const std::string& Body() const;

 private:
  struct Transfer;
  std::shared_ptr<Transfer> m_transfer;
};

}  // namespace cs
