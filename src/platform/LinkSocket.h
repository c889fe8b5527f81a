#pragma once
// The data folder's link socket: the running game listens on "cricket.link" (a Unix socket, owner
// only) and a second start of the game with a link hands the link over through it. Receiving never
// blocks: each connection's bytes are gathered across calls until the sender closes, bounded in
// size, in time and in the number of senders at once; a connection from another user is refused.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkSocket {
 public:
  static constexpr const char* kFileName = "cricket.link";
  // Far longer than any link the game writes.
  static constexpr std::size_t kMaxLinkBytes = 2048;
  // Senders being read at once; more wait in the kernel's queue.
  static constexpr std::size_t kMaxSenders = 8;
  // A sender that has not closed by then is dropped.
  static constexpr std::chrono::milliseconds kSenderTimeout{2000};

  // Listens in `folder`, whose lock this game holds: a socket file left by a game that ended is
  // replaced; anything else in its place is left and nothing is listened on.
  explicit LinkSocket(const std::filesystem::path& folder,
                      std::chrono::milliseconds senderTimeout = kSenderTimeout);
  LinkSocket(const LinkSocket&) = delete;
  LinkSocket& operator=(const LinkSocket&) = delete;
  ~LinkSocket();

  bool listening() const { return listener_ >= 0; }
  // Why it is not listening.
  const std::string& problem() const { return problem_; }

  // The links whose senders closed since the last call, in the order they closed. Empty,
  // oversized and timed-out sends are dropped with a warning.
  std::vector<std::string> Receive();

  // Hands `link` to the game listening in `folder`, waiting at most two seconds for it to take the
  // connection; the reason it could not, or nothing.
  static std::optional<std::string> Send(const std::filesystem::path& folder, std::string_view link);

 private:
  struct Sender {
    int fd;
    std::chrono::steady_clock::time_point since;
    std::string bytes;
  };
  void Accept();
  // True when the sender is done (closed, failed or over a bound); `link` then holds its link, if any.
  bool Read(Sender& sender, std::optional<std::string>& link);

  std::filesystem::path file_;
  std::chrono::milliseconds senderTimeout_;
  int listener_ = -1;
  std::string problem_;
  std::vector<Sender> senders_;
};

}  // namespace platform
