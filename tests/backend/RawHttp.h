/*
 * Requests are put together as text and written to the socket, and replies are cut one at a time
 * from a buffer that lasts as long as the connection, so bytes received beyond one reply serve the
 * next. Get and Post do a whole exchange, while Send and Read apart allow unusual bytes or several
 * requests before the first reply. The constructor connects once and nothing reconnects, so after
 * a close a new object is needed. There is no lock, so threads must not share an object.
 */
#pragma once
// A plain blocking HTTP/1.1 client on one connection to a local port, for driving the backend
// server from many threads or with bytes no ordinary client sends. Replies are read by their
// Content-Length; every wait is bounded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>

#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class RawHttp {
 public:
  struct Reply {
    // Stays 0 when no reply came, since Get and Post then return an empty Reply.
    int status = 0;
    std::string body;
    // With exceptions turned off, a body that is not JSON gives a discarded value.
    nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
  };
  using Form = std::vector<std::pair<std::string, std::string>>;

  explicit RawHttp(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const int on = 1;
    if (connected_) setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~RawHttp() {
    if (fd_ >= 0) close(fd_);
  }
  RawHttp(const RawHttp&) = delete;
  RawHttp& operator=(const RawHttp&) = delete;

  bool connected() const { return connected_; }

  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      // A send may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns a
      // closed peer into an error result, where SIGPIPE would by default end the process.
      const ssize_t put = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (put <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
  }

  // The next reply; nothing when the connection closes or `seconds` pass first.
  std::optional<Reply> Read(double seconds = 10) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
      if (auto reply = Take()) return reply;
      // The time left is worked out anew each round, so bytes that trickle in cannot stretch the
      // wait.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd wait{fd_, POLLIN, 0};
      if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[16384];
      const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // True when the server closed the connection within `seconds`.
  bool Closed(double seconds) {
    // Waiting reply data makes this false, and MSG_PEEK leaves such data for a later Read.
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
    char byte;
    return recv(fd_, &byte, 1, MSG_PEEK) <= 0;
  }

  static std::string Request(const std::string& method, const std::string& target, const std::string& authorization,
                             const std::string& body = {}) {
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!authorization.empty()) text += "Authorization: " + authorization + "\r\n";
    if (method == "POST")
      text += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
              "\r\n";
    return text + "\r\n" + body;
  }

  static std::string Encode(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
      if (!body.empty()) body += '&';
      body += Escape(name) + "=" + Escape(value);
    }
    return body;
  }

  static std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
      // isalnum is undefined for negative char values, so the byte is made unsigned first. A
      // slash, 0x2F, becomes %2F from its two halves, 2 and 15.
      const auto byte = static_cast<unsigned char>(c);
      if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
        out.push_back(c);
      } else {
        out += '%';
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 15]);
      }
    }
    return out;
  }

  Reply Get(const std::string& target, const std::string& authorization = {}) {
    Send(Request("GET", target, authorization));
    return Read().value_or(Reply{});
  }
  Reply Post(const std::string& target, const std::string& authorization, const Form& form) {
    Send(Request("POST", target, authorization, Encode(form)));
    return Read().value_or(Reply{});
  }

 private:
  // A whole reply from the front of the buffer.
  std::optional<Reply> Take() {
    const auto end = buffer_.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    const std::string head = buffer_.substr(0, end);
    std::size_t length = 0;
    // `at` stands on the line break before each header, which skips the status line.
    for (std::size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
      const std::string line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
      if (line.size() > 15 && strncasecmp(line.c_str(), "Content-Length:", 15) == 0)
        length = std::stoul(line.substr(15));
    }
    if (buffer_.size() < end + 4 + length) return std::nullopt;
    Reply reply;
    // In HTTP/1.1 200 OK the code begins at index 9.
    reply.status = std::stoi(head.substr(9, 3));
    reply.body = buffer_.substr(end + 4, length);
    // What follows belongs to the next reply and stays.
    buffer_.erase(0, end + 4 + length);
    return reply;
  }

  int fd_;
  bool connected_ = false;
  std::string buffer_;
};

}  // namespace testing_support
