/*
 * Runs the HTTP client against a real loopback server and checks both directions: the request
 * line, headers and form encoding going out, and the status, error text and body coming back. Each
 * fixture test has its own server and runtime; it sends a request, then steps the runtime through
 * PumpUntil or PumpFor until the callback has stored what it got. The server answers on its own
 * threads, but callbacks run inside the frame loop, so they write to the test's locals without a
 * lock. The object Send returns must be kept until the reply comes, because dropping it cancels
 * the delivery.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/HttpPump.h"
#include "platform/Runtime.h"

using namespace platform;
using testing_support::PumpFor;
using testing_support::PumpUntil;

namespace {

// A loopback server that echoes what it received, answers any status, and holds "/hold" until
// released.
class EchoServer {
 public:
  EchoServer() {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
      nlohmann::json headers = nlohmann::json::object();
      // A header name sent more than once keeps only its last value here, since each assignment
      // replaces the one before.
      for (const auto& [name, value] : request.headers) headers[name] = value;
      const nlohmann::json reply = {{"method", request.method},
                                    {"target", request.target},
                                    {"body", request.body},
                                    {"headers", headers}};
      response.set_content(reply.dump(), "application/json");
    };
    server_.Get("/echo", echo);
    server_.Post("/echo", echo);
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.matches[1]);
      // A 204 reply has no body by the HTTP standard, so no content is set for it.
      if (response.status != 204) response.set_content("status body", "text/plain");
    });
    server_.Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      // The wait gives up after 10 seconds, so a test that never releases can still end. The
      // predicate also covers a release that came before this request: it then answers at once.
      released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
      response.set_content("held", "text/plain");
    });
    // The port is bound before the thread starts, so Url gives the right address as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~EchoServer() { Stop(); }

  void Release() {
    {
      // The flag changes under the mutex so that a handler between testing it and going to sleep
      // cannot miss the wake-up.
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }
  // Releases first, since a handler still waiting in "/hold" would delay the join by up to 10
  // seconds. It may run twice, once from a test and again from the destructor; joinable() skips
  // the second join.
  void Stop() {
    Release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  // Never set back to false: after one release, later "/hold" requests are answered without
  // waiting.
  bool release_ = false;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // Sends and pumps until the reply comes.
  HttpReply Fetch(HttpRequest request) {
    std::optional<HttpReply> reply;
    // The request stays alive through this local while the runtime is pumped. It is declared after
    // reply and so destroyed before it, which keeps a late callback from writing to a dead
    // variable when the wait runs out.
    auto pending = http.Send(std::move(request), [&reply](HttpReply r) { reply = std::move(r); });
    EXPECT_TRUE(PumpUntil(
        runtime, [&] { return reply.has_value(); }, 10))
        << "no reply";
    // After a failed wait an empty reply is returned, so the test goes on to its own checks
    // instead of reading an empty optional.
    return reply.value_or(HttpReply{});
  }

  // Members are destroyed in reverse order, so the runtime and its client are gone before the
  // server stops.
  EchoServer server;
  Runtime runtime;
  HttpClient& http = runtime.GetSystem<HttpClient>();
};

TEST_F(HttpClientTest, GetAndPostArriveWithTheirHeadersAndTheFormInOrder) {
  HttpRequest get = HttpRequest::Get(server.Url("/echo?x=1"));
  get.headers = {{"Authorization", "abc def"}, {"X-Extra", "1"}};
  const HttpReply got = Fetch(get);
  ASSERT_FALSE(got.Failed()) << got.error;
  EXPECT_EQ(got.status, 200);
  const auto echoed = nlohmann::json::parse(got.body);
  EXPECT_EQ(echoed["method"], "GET");
  EXPECT_EQ(echoed["target"], "/echo?x=1");
  EXPECT_EQ(echoed["headers"]["Authorization"], "abc def");
  EXPECT_EQ(echoed["headers"]["X-Extra"], "1");

  const HttpReply posted =
      Fetch(HttpRequest::Post(server.Url("/echo"), {{"zeta", "a b&c=d"}, {"alpha", "{\"k\":\"é\"}"}}));
  ASSERT_FALSE(posted.Failed()) << posted.error;
  const auto form = nlohmann::json::parse(posted.body);
  EXPECT_EQ(form["method"], "POST");
  // Fields stay in the order given, zeta before alpha, not sorted. A space becomes %20 and not a
  // plus sign, & and = inside a value become %26 and %3D, and é goes out as its two UTF-8 bytes,
  // %C3%A9.
  EXPECT_EQ(form["body"], "zeta=a%20b%26c%3Dd&alpha=%7B%22k%22%3A%22%C3%A9%22%7D");
  EXPECT_EQ(form["headers"]["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, AStatusOutside2xxFailsWithItsStatusLineAndKeepsTheBody) {
  struct Case {
    int status;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{{200, ""},
                                         {204, ""},
                                         {404, "HTTP/1.1 404 Not Found"},
                                         {500, "HTTP/1.1 500 Internal Server Error"}}) {
    SCOPED_TRACE(c.status);
    const HttpReply reply = Fetch(HttpRequest::Get(server.Url("/status/" + std::to_string(c.status))));
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.error, c.error);
    EXPECT_EQ(reply.body, c.status == 204 ? "" : "status body");
  }
}

TEST_F(HttpClientTest, TransportFailuresGiveTheReasonAndNoStatus) {
  HttpRequest slow = HttpRequest::Get(server.Url("/hold"));
  // Far shorter than the 10 seconds the server may hold the request, so the client's own limit
  // ends it first.
  slow.timeoutSeconds = 0.2;
  const HttpReply timedOut = Fetch(slow);
  EXPECT_EQ(timedOut.status, 0);
  EXPECT_NE(timedOut.error.find("timed out"), std::string::npos) << timedOut.error;

  // Only HTTP and HTTPS are spoken: a reply address can never read a local file.
  const HttpReply file = Fetch(HttpRequest::Get("file:///etc/hostname"));
  EXPECT_TRUE(file.Failed());
  EXPECT_TRUE(file.body.empty());

  // The address is built while the server runs; once it has stopped, nothing listens on that port
  // and the connection fails.
  const std::string closed = server.Url("/echo");
  server.Stop();
  const HttpReply refused = Fetch(HttpRequest::Get(closed));
  EXPECT_EQ(refused.status, 0);
  // Leaving out the first letter matches both "Connect" and "connect".
  EXPECT_NE(refused.error.find("onnect"), std::string::npos) << refused.error;
}

TEST_F(HttpClientTest, RequestsInFlightTogetherAnswerAsTheyFinishOnTheMainThread) {
  std::vector<std::string> order;
  const auto mainThread = std::this_thread::get_id();
  auto record = [&](const std::string& name) {
    return [&order, &mainThread, name](HttpReply reply) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      // Four characters are enough to tell the bodies apart: "status body" gives "stat" and "held"
      // stays whole.
      order.push_back(name + ":" + reply.body.substr(0, 4));
    };
  };
  auto held = http.Send(HttpRequest::Get(server.Url("/hold")), record("held"));
  auto quick = http.Send(HttpRequest::Get(server.Url("/status/200")), record("quick"));
  EXPECT_TRUE(order.empty()) << "replies come only from the frame loop";
  EXPECT_EQ(http.inFlight(), 2u);

  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return order.size() == 1; }, 5));
  server.Release();
  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return order.size() == 2; }, 5));
  EXPECT_EQ(order, (std::vector<std::string>{"quick:stat", "held:held"}));
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(HttpClientTest, ADroppedOrCancelledRequestDeliversNothing) {
  int delivered = 0;
  auto count = [&delivered](HttpReply) { ++delivered; };
  { auto dropped = http.Send(HttpRequest::Get(server.Url("/status/200")), count); }
  auto cancelled = http.Send(HttpRequest::Get(server.Url("/hold")), count);
  auto kept = http.Send(HttpRequest::Get(server.Url("/status/200")), count);
  cancelled.Cancel();
  // The first request ended with its block and the second was cancelled, so only the kept one
  // still counts.
  EXPECT_EQ(http.inFlight(), 1u);

  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return delivered == 1; }, 5));
  server.Release();
  // The held answer is free to arrive now; these extra frames give a wrong delivery time to show
  // up.
  PumpFor(runtime, 0.2);
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(HttpClientTest, ACallbackMayCancelAnotherRequestOrSendAgain) {
  std::vector<std::string> seen;
  // Both handles are declared before the first Send because its callback captures them by
  // reference and uses them after this function has moved on.
  HttpClient::Pending second;
  HttpClient::Pending again;
  auto first = http.Send(HttpRequest::Get(server.Url("/status/200")), [&](HttpReply) {
    seen.push_back("first");
    second.Cancel();
    again = http.Send(HttpRequest::Get(server.Url("/status/201")),
                      [&](HttpReply r) { seen.push_back("again:" + std::to_string(r.status)); });
  });
  // Assigning this after the first Send is in time, because the first callback cannot run before
  // the runtime is stepped.
  second = http.Send(HttpRequest::Get(server.Url("/hold")), [&](HttpReply) { seen.push_back("second"); });
  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return seen.size() >= 2; }, 5));
  server.Release();
  PumpFor(runtime, 0.2);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "again:201"}));
}

TEST(HttpRequest, EscapeLeavesOnlyUnreservedCharacters) {
  EXPECT_EQ(HttpRequest::Escape("Aa0-._~"), "Aa0-._~");
  EXPECT_EQ(HttpRequest::Escape("a b/?&=+#%"), "a%20b%2F%3F%26%3D%2B%23%25");
  EXPECT_EQ(HttpRequest::Escape("\xC3\xA9\n"), "%C3%A9%0A");
  // The length is passed because the text starts with a zero byte, which would otherwise end it at
  // once.
  EXPECT_EQ(HttpRequest::Escape(std::string("\0x", 2)), "%00x");
}

}  // namespace
