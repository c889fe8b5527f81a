#pragma once
// An HTTP/1.1 server on one address. One event thread reads and writes every connection without
// blocking, with a deadline on each request, on sending its reply and on idle kept-alive
// connections, so slow clients hold no worker; whole requests go to a fixed pool of workers.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend-server/HttpRequestParser.h"

class HttpServer {
 public:
  using Request = HttpRequestParser::Request;

  struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Held this long before it is sent; Stop sends it at once.
    double holdSeconds = 0;
  };

  // Runs on a worker; `peer` is the client's address. What it throws is answered with 500.
  using Handler = std::function<Response(const Request& request, const std::string& peer)>;

  struct Options {
    int workers = 8;
    // Connections past this are closed as they arrive.
    std::size_t maxConnections = 1024;
    // From a request's first byte to its last, and again for sending its reply.
    double requestSeconds = 10;
    // A kept-alive connection between requests.
    double idleSeconds = 5;
    HttpRequestParser::Limits limits;
  };

  HttpServer(Options options, Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds host:port (0 takes a free port) and starts; the port, or 0 when it cannot bind.
  int Start(const std::string& host, int port);
  // Sends held replies, lets running requests finish (two seconds at most) and stops.
  void Stop();

  // {"statusCode":status,"message":reason}, as every refusal is answered.
  static Response Refusal(int status);
  static const char* Reason(int status);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
