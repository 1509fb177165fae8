/*
 * Runs real requests against a local WebServer that is told what to answer on each path, including
 * faults. A request works in the background, so a test waits for IsDone before it reads the error
 * and the body. Success means an empty error; failure means an error text and an empty body.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/web_server.h"

namespace cs {
namespace {

using Fault = WebServer::Answer::Fault;

// Sets no limit of its own, so it ends only if the request does, by an answer, an error or its
// time limit.
void Finish(const HttpRequest& request) {
  while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Http, FollowsARedirectToABinaryBody) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("a\0\xff", 3);
  WebServer server;
  server.Serve("/old", {.status = 302, .location = "/new"});
  server.Serve("/new", {bytes});
  const HttpRequest request(server.Address("/old"));
  Finish(request);
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.Body(), bytes);
}

TEST(Http, ABadAnswerIsAnErrorWithoutABody) {
  WebServer server;
  server.Serve("/error", {"page", 500});
  // One byte more than the 100 that the requests below allow.
  server.Serve("/huge", {std::string(101, 'x')});
  server.Serve("/cut", {.body = "part", .fault = Fault::CutShort});
  server.Serve("/stall", {.fault = Fault::Stall});
  server.Serve("/circle", {.status = 302, .location = "/circle"});
  // A redirect must not lead from the web to a local file, just as a file address is refused when
  // asked for directly.
  server.Serve("/local", {.status = 302, .location = "file:///dev/null"});

  std::vector<std::string> addresses{"", WebServer::kDeadAddress, "file:///dev/null"};
  for (const char* path : {"/error", "/huge", "/cut", "/stall", "/circle", "/local"})
    addresses.push_back(server.Address(path));
  for (const std::string& address : addresses) {
    // The stalled request gets a short limit because it can end no other way; the others get ample
    // time to fail for their own reason.
    const HttpRequest request(address, 100, address.ends_with("stall") ? 0.2f : 10);
    Finish(request);
    EXPECT_NE(request.Error(), "") << address;
    EXPECT_EQ(request.Body(), "") << address;
  }
}

TEST(Http, AStalledRequestIsAbandonedWithoutWaiting) {
  constexpr float kLongerThanAnyTest = 1e5;
  WebServer server;
  server.Serve("/stall", {.fault = Fault::Stall});
  // Declared after the server and so destroyed before it. Waiting until the server has seen the
  // request makes sure that it is under way when it is dropped. If its destructor sat out the time
  // limit, the test would hang for more than a day.
  const HttpRequest request(server.Address("/stall"), 100, kLongerThanAnyTest);
  while (server.RequestsFor("/stall") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace cs
