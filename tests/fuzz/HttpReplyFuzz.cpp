// Any bytes a server sends back, status line and headers first, as the HTTP client reads them from
// a loopback server: the reply comes exactly once, and it has succeeded only with a 2xx status
// and a body within the size limit; a failure always says why.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>

#include "fuzz/FuzzTarget.h"
#include "platform/HttpClient.h"
#include "platform/Runtime.h"

namespace {

// A loopback listener that answers each connection with the given bytes and closes it.
class OneShotServer {
 public:
  OneShotServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~OneShotServer() { ::close(listener_); }
  OneShotServer(const OneShotServer&) = delete;
  OneShotServer& operator=(const OneShotServer&) = delete;

  std::uint16_t port() const { return port_; }

  // Reads the request's head, answers, closes.
  void Answer(std::string_view reply) const {
    pollfd ready{listener_, POLLIN, 0};
    if (::poll(&ready, 1, 2000) <= 0) return;
    const int s = ::accept(listener_, nullptr, nullptr);
    if (s < 0) return;
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
      const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      head.append(buffer, static_cast<std::size_t>(n));
    }
    for (std::size_t sent = 0; sent < reply.size();) {
      const ssize_t n = ::send(s, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(s);
  }

 private:
  int listener_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace

CRICKET_FUZZ_TARGET(HttpReply) {
  static const OneShotServer server;
  const std::string_view reply = fuzz::Text(data, size);
  std::thread answer([&] { server.Answer(reply); });
  platform::Runtime runtime;
  auto& http = runtime.GetSystem<platform::HttpClient>();
  auto request = platform::HttpRequest::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/api/v1/version");
  request.timeoutSeconds = 2;
  int replies = 0;
  std::optional<platform::HttpReply> got;
  const auto pending = http.Send(std::move(request), [&](platform::HttpReply r) {
    ++replies;
    got = std::move(r);
  });
  while (http.inFlight() > 0) {
    http.WaitForActivity(0.01);
    runtime.Step();
  }
  runtime.Step();
  answer.join();
  fuzz::Expect(replies == 1, "a request ends in exactly one reply");
  if (got->Failed()) return;
  fuzz::Expect(got->status >= 200 && got->status <= 299, "only a 2xx status succeeds");
  fuzz::Expect(got->body.size() <= platform::HttpClient::kMaxReplyBytes, "a reply stays within its limit");
}
