/*
 * Starts a real server on a loopback port and sends it raw bytes, to check request limits,
 * connection reuse, time-outs, the connection cap and stopping. The handler echoes what the server
 * parsed, so a reply body shows how the request was understood. The constructor starts a server
 * with default options; a test that needs others calls Start again, which replaces both server and
 * port, so clients must be created after that call.
 */
#include "backend-server/HttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/RawHttp.h"

using testing_support::RawHttp;

namespace {

// Answers with the request's method, path and body.
class HttpServerTest : public ::testing::Test {
 protected:
  HttpServerTest() { Start({}); }

  void Start(HttpServer::Options options) {
    // Small limits, applied on every start, let short requests go over them.
    options.limits.maxBodyBytes = 1000;
    options.limits.maxHeaderBytes = 600;
    server = std::make_unique<HttpServer>(options, [](const HttpServer::Request& request, const std::string&) {
      HttpServer::Response response{200, request.method + " " + request.path + " " + request.body, "text/plain"};
      // Asks the server to keep the finished reply back for 30 seconds, far longer than any wait
      // in these tests.
      if (request.path == "/hold") response.holdSeconds = 30;
      if (request.path == "/throw") throw std::runtime_error("handler failed");
      return response;
    });
    // Port 0 lets the system choose a free port, and Start returns the one chosen. A result of 0
    // counts as failure.
    port = server->Start("127.0.0.1", 0);
    ASSERT_NE(port, 0);
  }

  // Opens a new connection for each call, so a refused request cannot affect the next one.
  std::optional<RawHttp::Reply> Exchange(const std::string& bytes) {
    RawHttp client(port);
    client.Send(bytes);
    return client.Read(5);
  }

  std::unique_ptr<HttpServer> server;
  int port = 0;
};

TEST_F(HttpServerTest, MalformedOrOversizedRequestsAreRefusedWithTheirStatus) {
  // The 413 row sends no body: the announced 1001 bytes already exceed the cap of 1000. The
  // endless header never reaches its blank line, so 431 must come from the size alone.
  // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer holds, and must not
  // wrap round to 0.
  struct Case {
    std::string what, request;
    int status;
  };
  const std::string head = "POST /a HTTP/1.1\r\nHost: x\r\n";
  for (const Case& c : std::vector<Case>{
           {"a plain request", "GET /a%20b HTTP/1.1\r\nHost: x\r\n\r\n", 200},
           {"a body", head + "Content-Length: 3\r\n\r\nabc", 200},
           {"a body past the cap", head + "Content-Length: 1001\r\n\r\n", 413},
           {"headers past the cap", "GET /a HTTP/1.1\r\nX: " + std::string(700, 'y') + "\r\n\r\n", 431},
           {"an endless header", "GET /a HTTP/1.1\r\nX: " + std::string(700, 'y'), 431},
           {"a chunked body", head + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 501},
           {"a length that is not a number", head + "Content-Length: 3x\r\n\r\nabc", 400},
           {"a negative length", head + "Content-Length: -3\r\n\r\n", 400},
           {"two lengths that differ", head + "Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400},
           {"a 64-bit length", head + "Content-Length: 18446744073709551616\r\n\r\n", 400},
           {"a method the server has not", "HEAD /a HTTP/1.1\r\n\r\n", 501},
           {"a method that is no token", "GE(T /a HTTP/1.1\r\n\r\n", 400},
           {"a target that is no path", "GET a HTTP/1.1\r\n\r\n", 400},
           {"another version", "GET /a HTTP/2.0\r\n\r\n", 400},
           {"a folded header", "GET /a HTTP/1.1\r\nX: 1\r\n  2\r\n\r\n", 400},
           {"a header without a name", "GET /a HTTP/1.1\r\n: 1\r\n\r\n", 400},
           {"a broken escape in the path", "GET /a%2 HTTP/1.1\r\n\r\n", 400}}) {
    SCOPED_TRACE(c.what);
    const auto reply = Exchange(c.request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, c.status) << reply->body;
  }
  // The path reaches the handler decoded, and the final space is the separator before an empty
  // body.
  EXPECT_EQ(Exchange("GET /a%20b HTTP/1.1\r\n\r\n")->body, "GET /a b ");
  // An exception in the handler becomes a 500 reply.
  EXPECT_EQ(Exchange("GET /throw HTTP/1.1\r\n\r\n")->status, 500);
}

TEST_F(HttpServerTest, KeptAliveConnectionsTakePipelinedRequestsInOrder) {
  RawHttp client(port);
  // All three requests go out in one send. "hi" runs straight into the next GET, so only
  // Content-Length tells the server where the body ends.
  client.Send("GET /one HTTP/1.1\r\n\r\nPOST /two HTTP/1.1\r\nContent-Length: 2\r\n\r\nhiGET /three HTTP/1.1\r\n\r\n");
  for (const char* expected : {"GET /one ", "POST /two hi", "GET /three "}) {
    const auto reply = client.Read(5);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, expected);
  }
  client.Send("GET /last HTTP/1.1\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(client.Read(5)->body, "GET /last ");
  EXPECT_TRUE(client.Closed(2));
}

TEST_F(HttpServerTest, SlowClientsTimeOutAndStarveNoOne) {
  HttpServer::Options options;
  // With 300 unfinished requests and two workers, a worker that waited on one connection would
  // soon leave none for the quick requests.
  options.workers = 2;
  options.requestSeconds = 1.5;
  options.idleSeconds = 1.5;
  Start(options);
  std::vector<std::unique_ptr<RawHttp>> slow;
  for (int i = 0; i < 300; ++i) {
    slow.push_back(std::make_unique<RawHttp>(port));
    ASSERT_TRUE(slow.back()->connected());
    // The header line is left open, so the request stays incomplete.
    slow.back()->Send("GET /slow HTTP/1.1\r\nX-Slow: ");
  }
  // Every slow client trickles a byte now and then; ordinary requests still get through at once.
  for (int round = 0; round < 5; ++round) {
    for (auto& client : slow) client->Send("y");
    const auto start = std::chrono::steady_clock::now();
    const auto reply = Exchange("GET /quick HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  int timedOut = 0;
  for (auto& client : slow) {
    // Three seconds covers the 1.5-second request limit. Each slow client must get a 408 reply,
    // not just a dropped connection.
    const auto reply = client->Read(3);
    timedOut += reply && reply->status == 408;
  }
  EXPECT_EQ(timedOut, 300);
  // An idle kept-alive connection is closed too.
  RawHttp idle(port);
  // Sends nothing at all, so this is governed by idleSeconds.
  EXPECT_TRUE(idle.Closed(3));
}

TEST_F(HttpServerTest, ConnectionsPastTheCapAreClosedAsTheyArrive) {
  HttpServer::Options options;
  options.maxConnections = 4;
  Start(options);
  std::vector<std::unique_ptr<RawHttp>> open;
  for (int i = 0; i < 4; ++i) {
    open.push_back(std::make_unique<RawHttp>(port));
    open.back()->Send("GET /a HTTP/1.1\r\n\r\n");
    // Reading the reply proves that the server has taken the connection, which then stays open and
    // fills one of the four places.
    ASSERT_TRUE(open.back()->Read(5));
  }
  RawHttp extra(port);
  EXPECT_TRUE(extra.Closed(2));
  open.pop_back();
  // Gives the server time to notice the closed connection and free its place.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(Exchange("GET /a HTTP/1.1\r\n\r\n"));
}

TEST_F(HttpServerTest, StopSendsAHeldReplyAtOnce) {
  RawHttp client(port);
  client.Send("GET /hold HTTP/1.1\r\n\r\n");
  // No reply within 0.3 seconds shows that it is being held when Stop is called.
  EXPECT_FALSE(client.Read(0.3));
  const auto start = std::chrono::steady_clock::now();
  // Stop runs on its own thread so that the client can read while it is in progress.
  std::thread stopper([&] { server->Stop(); });
  const auto reply = client.Read(5);
  // Must come before the assertion: ASSERT_TRUE returns on failure, and destroying a thread that
  // is still joinable ends the program.
  stopper.join();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "GET /hold ");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
