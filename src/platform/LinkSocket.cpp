/*
 * Carries links from a second start of the game to the running one over a Unix stream socket. The
 * constructor binds and listens, or leaves a reason in problem_ and no listener, in which case
 * Receive returns nothing. Each Receive call first takes in waiting connections, then reads every
 * open one as far as it can without blocking, keeping partial bytes in senders_. Send is the other
 * side: it connects, writes the link and closes, and that close is what marks the link's end.
 */
#include "platform/LinkSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace platform {
namespace {

// A socket address may not be longer than 107 bytes; a deep data folder is reached through a
// descriptor of it instead ("/proc/self/fd/N/cricket.link"), which is short whatever the folder.
class SocketAddress {
 public:
  // The descriptor must stay open as long as the address is used, since the path runs through it.
  // With descriptor 7 the path is "/proc/self/fd/7/cricket.link", 28 bytes and a terminator.
  explicit SocketAddress(const std::filesystem::path& folder) {
    folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    const std::string path = "/proc/self/fd/" + std::to_string(folder_) + "/" + LinkSocket::kFileName;
    address_.sun_family = AF_UNIX;
    std::memcpy(address_.sun_path, path.c_str(), path.size() + 1);
  }
  // A copy would close the same descriptor a second time.
  SocketAddress(const SocketAddress&) = delete;
  SocketAddress& operator=(const SocketAddress&) = delete;
  ~SocketAddress() {
    if (folder_ >= 0) ::close(folder_);
  }
  // When false the address was never filled in, so check this before using get().
  bool ok() const { return folder_ >= 0; }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
  socklen_t size() const { return sizeof(address_); }

 private:
  int folder_ = -1;
  sockaddr_un address_{};
};

std::string Reason() {
  return std::strerror(errno);
}

// Asks the kernel who connected; when it cannot say, the peer counts as another user.
bool SameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

}  // namespace

LinkSocket::LinkSocket(const std::filesystem::path& folder, std::chrono::milliseconds senderTimeout)
    : file_(folder / kFileName), senderTimeout_(senderTimeout) {
  struct stat found {};
  // lstat does not follow a symbolic link, so one in the file's place is seen as "not a socket"
  // and left alone.
  if (::lstat(file_.c_str(), &found) == 0) {
    if (!S_ISSOCK(found.st_mode)) {
      problem_ = file_.string() + " is there and is not a socket";
      return;
    }
    // Only the folder lock's holder listens here, so a socket file is what a game that ended left.
    ::unlink(file_.c_str());
  }
  const SocketAddress address(folder);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (!address.ok() || fd < 0) {
    problem_ = Reason();
    if (fd >= 0) ::close(fd);
    return;
  }
  // The folder is its owner's alone already; the socket is too, from the moment it exists.
  const mode_t mask = ::umask(0177);
  // The umask takes the bits 0177 off 0777, leaving 0600. It belongs to the whole process, so it
  // is put back right after the bind.
  const bool bound = ::bind(fd, address.get(), address.size()) == 0;
  ::umask(mask);
  if (!bound || ::chmod(file_.c_str(), 0600) != 0 || ::listen(fd, static_cast<int>(kMaxSenders)) != 0) {
    // Taken before the cleanup calls, which may change errno.
    problem_ = Reason();
    ::close(fd);
    // Only a file this bind made is removed; after a failed bind, whatever is there is not ours.
    if (bound) ::unlink(file_.c_str());
    return;
  }
  // Set last, so a listener_ of 0 or more means every step succeeded and the destructor has a file
  // to remove.
  listener_ = fd;
}

LinkSocket::~LinkSocket() {
  for (const Sender& sender : senders_) ::close(sender.fd);
  if (listener_ < 0) return;
  ::close(listener_);
  ::unlink(file_.c_str());
}

void LinkSocket::Accept() {
  while (senders_.size() < kMaxSenders) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Usually just means that nobody is waiting; after any other error the next Receive tries
    // again.
    if (fd < 0) return;
    if (!SameUser(fd)) {
      Log::Warning("a link from another user was refused");
      ::close(fd);
      continue;
    }
    // The sender's time runs from here, so waiting in the kernel's queue does not count against
    // it.
    senders_.push_back({fd, std::chrono::steady_clock::now(), {}});
  }
}

bool LinkSocket::Read(Sender& sender, std::optional<std::string>& link) {
  std::array<char, 512> chunk{};
  for (;;) {
    const ssize_t got = ::read(sender.fd, chunk.data(), chunk.size());
    // Zero bytes means the sender closed: the link is complete.
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        Log::Warning("a link could not be read: {}", Reason());
        return true;
      }
      // Age matters only when nothing is left to read, so a link already sent in full and closed
      // is still delivered however late this call comes.
      if (std::chrono::steady_clock::now() - sender.since <= senderTimeout_) return false;
      Log::Warning("a link's sender did not finish in time; it is dropped");
      return true;
    }
    sender.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    // Checked after each chunk, so a sender never holds more than 2048 + 512 bytes here.
    if (sender.bytes.size() > kMaxLinkBytes) {
      Log::Warning("a link of more than {} bytes was dropped", kMaxLinkBytes);
      return true;
    }
  }
  if (sender.bytes.empty())
    Log::Warning("an empty link was dropped");
  else
    link = std::move(sender.bytes);
  return true;
}

std::vector<std::string> LinkSocket::Receive() {
  std::vector<std::string> links;
  if (listener_ < 0) return links;
  // Accepting first lets a sender that has already connected, written and closed be delivered in
  // this same call. Places freed below are filled on the next call.
  Accept();
  std::erase_if(senders_, [&](Sender& sender) {
    std::optional<std::string> link;
    // Not finished: the sender keeps its place and its bytes until the next call.
    if (!Read(sender, link)) return false;
    ::close(sender.fd);
    if (link) links.push_back(std::move(*link));
    return true;
  });
  return links;
}

std::optional<std::string> LinkSocket::Send(const std::filesystem::path& folder, std::string_view link) {
  if (link.empty() || link.size() > kMaxLinkBytes)
    return "a link must have 1 to " + std::to_string(kMaxLinkBytes) + " bytes";
  const SocketAddress address(folder);
  if (!address.ok()) return Reason();
  // Left blocking, unlike the listener, so that the send timeout set below governs the waiting; on
  // Linux it bounds connect as well.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Reason();
  // A game that has stopped reading (its queue full) makes this start give up, not hang.
  const timeval patience{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  std::optional<std::string> failure;
  if (::connect(fd, address.get(), address.size()) != 0) {
    failure = "no game listens for links in " + folder.string() + " (" + Reason() + ")";
  } else {
    std::size_t sent = 0;
    while (sent < link.size() && !failure) {
      // MSG_NOSIGNAL turns a receiver that has closed into an error here instead of a SIGPIPE that
      // would end the process.
      const ssize_t wrote = ::send(fd, link.data() + sent, link.size() - sent, MSG_NOSIGNAL);
      // An interrupted call leaves `sent` as it was, so the loop tries the same bytes again.
      if (wrote < 0 && errno != EINTR) failure = Reason();
      if (wrote > 0) sent += static_cast<std::size_t>(wrote);
    }
  }
  ::close(fd);
  return failure;
}

}  // namespace platform
