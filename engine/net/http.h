#pragma once

#include <memory>
#include <string>

namespace cs {

/// A GET over http or https that runs beside the frames, bounded in time and size. Poll it from a routine;
/// destroying it abandons the request.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, std::size_t maxBytes = 4 << 20, float timeoutSeconds = 15);
  ~HttpRequest();

  bool IsDone() const;
  /// Empty after a success. An HTTP error status is a failure.
  const std::string& Error() const;
  const std::string& Body() const;
};

}  // namespace cs
