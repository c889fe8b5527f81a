/*
 * Runs one event thread that owns the sockets and a set of worker threads that run the handler.
 * The event thread accepts, reads and parses until a request is whole, then queues it as a job; a
 * worker answers it, puts the response in the finished list and wakes the event thread, which
 * writes it out. The two sides meet only in the job queue and the finished list, both under
 * queueMutex, and refer to a connection by its id. Time limits are kept by a sweep over the
 * connections on each turn of the loop.
 */
#include "backend-server/HttpServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Response = HttpServer::Response;
using State = HttpRequestParser::State;

// Ids travel as epoll's event data; these two are set aside for the listener and the wake
// descriptor, and connections count from 2.
constexpr std::uint64_t kListenId = 0;
constexpr std::uint64_t kWakeId = 1;
// The longest epoll_wait sleeps. There are no timers, so on a quiet server a deadline is noticed
// up to about this much late.
constexpr int kSweepMillis = 50;
constexpr auto kStopLimit = std::chrono::seconds(2);
constexpr std::size_t kReadChunk = 16384;

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// A file descriptor closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  // The source is left at -1, so just one of the two closes the descriptor.
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// The address without the port, so connections from one host share a name; another address family
// gives an empty text.
std::string PeerName(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  else if (address.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
  return text;
}

// On a kept-alive connection the client finds the end of the body by Content-Length, which counts
// bytes.
std::string Serialize(const Response& response, bool keepAlive) {
  std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + HttpServer::Reason(response.status) +
                    "\r\nContent-Type: " + response.contentType +
                    "\r\nContent-Length: " + std::to_string(response.body.size()) +
                    (keepAlive ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n");
  out += response.body;
  return out;
}

Descriptor Listen(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return Descriptor();
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
  for (const addrinfo* a = found; a; a = a->ai_next) {
    // Non-blocking because Accept calls accept4 until it fails; a blocking listener would stall
    // the event thread there.
    Descriptor socket(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
    if (socket.get() < 0) continue;
    const int on = 1;
    setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(socket.get(), a->ai_addr, a->ai_addrlen) == 0 && listen(socket.get(), SOMAXCONN) == 0)
      return socket;
  }
  return Descriptor();
}

// Reads the port back from the socket, as a requested port of 0 lets the system choose one.
int BoundPort(int fd) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(address).sin_port);
}

}  // namespace

struct HttpServer::Impl {
  // A request goes Reading, Working, Writing, and back to Reading if the connection is kept. Held
  // comes before Writing when the response asks for a delay, and a refusal goes from Reading
  // straight to Writing.
  enum class Phase { Reading, Working, Held, Writing };

  struct Connection {
    Descriptor fd;
    std::string peer;
    std::string in;
    std::string out;
    std::size_t sent = 0;
    Phase phase = Phase::Reading;
    // When a request has begun arriving; an empty buffer is an idle connection.
    bool requestStarted = false;
    bool closeAfterWrite = false;
    // Means what the phase makes of it: the idle or request limit while Reading, the end of the
    // delay while Held, the limit for sending while Writing. It is ignored while Working.
    Clock::time_point deadline;
    Response held;
    bool heldKeepAlive = false;
  };

  struct Job {
    std::uint64_t id;
    Request request;
    std::string peer;
  };
  struct Finished {
    std::uint64_t id;
    Response response;
    bool keepAlive;
  };

  Options options;
  Handler handler;
  Descriptor listener;
  Descriptor epoll;
  Descriptor wake;
  std::thread loop;
  std::vector<std::thread> workers;
  std::atomic<bool> stopping{false};

  // Touched by the event thread only.
  std::map<std::uint64_t, Connection> connections;
  // Never reused, unlike descriptor numbers, so a late event or finished job of a closed
  // connection finds nothing instead of another client's connection.
  std::uint64_t nextId = 2;

  std::mutex queueMutex;
  std::condition_variable jobReady;
  std::deque<Job> jobs;
  std::vector<Finished> finished;
  bool workersDone = false;

  Impl(Options given, Handler given_handler) : options(std::move(given)), handler(std::move(given_handler)) {}

  // The eventfd adds up what is written, so several wakes before the loop runs are cleared by one
  // read.
  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake.get(), &one, sizeof one);
  }

  void Watch(int fd, std::uint64_t id, std::uint32_t events, int op) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = id;
    epoll_ctl(epoll.get(), op, fd, &event);
  }

  void Interest(std::uint64_t id, Connection& c, std::uint32_t events) { Watch(c.fd.get(), id, events, EPOLL_CTL_MOD); }

  // Erasing destroys the Descriptor, which closes the socket and so ends its epoll watch.
  // References to the connection are dead afterwards, so callers must return without touching it.
  void Close(std::uint64_t id) { connections.erase(id); }

  void WorkerLoop() {
    while (true) {
      Job job;
      {
        std::unique_lock lock(queueMutex);
        jobReady.wait(lock, [this] { return workersDone || !jobs.empty(); });
        // A worker leaves only when the queue is empty, which is why Stop clears the jobs as well
        // as setting workersDone.
        if (jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      Response response;
      // Runs with no lock held, so handlers work in parallel. An exception becomes a 500; let out
      // of the thread, it would end the process.
      try {
        response = handler(job.request, job.peer);
      } catch (...) {
        response = Refusal(500);
      }
      {
        std::lock_guard lock(queueMutex);
        finished.push_back({job.id, std::move(response), job.request.keepAlive});
      }
      Wake();
    }
  }

  void Accept() {
    while (true) {
      sockaddr_storage address{};
      socklen_t size = sizeof address;
      Descriptor fd(accept4(listener.get(), reinterpret_cast<sockaddr*>(&address), &size,
                            SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (fd.get() < 0) return;
      // Leaving this turn of the loop closes the new socket unanswered, and the loop goes on to
      // empty the accept queue.
      if (stopping || connections.size() >= options.maxConnections) continue;
      // Replies go out whole at once; waiting for more to send only delays kept-alive requests.
      const int on = 1;
      setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      const std::uint64_t id = nextId++;
      Connection& c = connections[id];
      c.fd = std::move(fd);
      c.peer = PeerName(address);
      c.deadline = Clock::now() + Seconds(options.idleSeconds);
      Watch(c.fd.get(), id, EPOLLIN, EPOLL_CTL_ADD);
    }
  }

  // False when the connection was closed.
  bool ReadSome(std::uint64_t id, Connection& c) {
    std::array<char, kReadChunk> buffer;
    // The parser refuses long before this, so a connection holds a bounded buffer.
    const std::size_t cap = options.limits.maxHeaderBytes + options.limits.maxBodyBytes + kReadChunk;
    while (c.in.size() < cap) {
      // Reads until the socket has no more for now. A read of 0 is the client's end of the stream
      // and closes the connection, as do errors other than EINTR.
      const ssize_t got = read(c.fd.get(), buffer.data(), buffer.size());
      if (got > 0) {
        c.in.append(buffer.data(), static_cast<std::size_t>(got));
        continue;
      }
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
      if (got < 0 && errno == EINTR) continue;
      Close(id);
      return false;
    }
    return true;
  }

  void TryParse(std::uint64_t id, Connection& c) {
    if (c.phase != Phase::Reading || c.in.empty()) return;
    // The limit is set once, at the first bytes of a request, so a client sending a byte at a time
    // doesn't extend it.
    if (!c.requestStarted) {
      c.requestStarted = true;
      c.deadline = Clock::now() + Seconds(options.requestSeconds);
    }
    HttpRequestParser::Result result = HttpRequestParser::Parse(c.in, options.limits);
    if (result.state == State::NeedMore) return;
    if (result.state == State::Refused) return StartWrite(id, c, Refusal(result.status), false);
    // What remains is the start of a following request. It waits in the buffer until this one is
    // answered, so replies keep the order of the requests.
    c.in.erase(0, result.consumed);
    c.phase = Phase::Working;
    // No reading until the reply is out, so the buffer can't grow meanwhile. epoll still reports
    // errors and hang-ups with an empty event set.
    Interest(id, c, 0);
    {
      std::lock_guard lock(queueMutex);
      jobs.push_back({id, std::move(result.request), c.peer});
    }
    jobReady.notify_one();
  }

  // Sends at once without waiting for an event, and may close the connection on the way, so the
  // caller must not use `c` afterwards.
  void StartWrite(std::uint64_t id, Connection& c, const Response& response, bool keepAlive) {
    c.closeAfterWrite = !keepAlive || stopping;
    c.out = Serialize(response, !c.closeAfterWrite);
    c.sent = 0;
    c.phase = Phase::Writing;
    c.deadline = Clock::now() + Seconds(options.requestSeconds);
    WriteSome(id, c);
  }

  void WriteSome(std::uint64_t id, Connection& c) {
    while (c.sent < c.out.size()) {
      const ssize_t put = send(c.fd.get(), c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
      if (put > 0) {
        c.sent += static_cast<std::size_t>(put);
        continue;
      }
      if (put < 0 && errno == EINTR) continue;
      // The socket's buffer is full: `sent` keeps the place, and the next EPOLLOUT carries on from
      // there.
      if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Interest(id, c, EPOLLOUT);
      return Close(id);
    }
    if (c.closeAfterWrite) return Close(id);
    c.out.clear();
    c.phase = Phase::Reading;
    c.requestStarted = false;
    c.deadline = Clock::now() + Seconds(options.idleSeconds);
    Interest(id, c, EPOLLIN);
    // A following request may already be whole in the buffer, and epoll reports only what is still
    // in the socket, so without this call it would wait for more bytes or the idle limit.
    TryParse(id, c);
  }

  void OnEvent(std::uint64_t id, std::uint32_t events) {
    auto found = connections.find(id);
    if (found == connections.end()) return;
    Connection& c = found->second;
    if (events & (EPOLLERR | EPOLLHUP)) return Close(id);
    if ((events & EPOLLOUT) && c.phase == Phase::Writing) return WriteSome(id, c);
    if ((events & EPOLLIN) && ReadSome(id, c)) TryParse(id, c);
  }

  void CollectFinished() {
    std::vector<Finished> done;
    {
      std::lock_guard lock(queueMutex);
      // Swapped out so the lock isn't held during the socket calls below and workers can go on
      // handing in results.
      done.swap(finished);
    }
    for (Finished& f : done) {
      auto found = connections.find(f.id);
      if (found == connections.end()) continue;
      Connection& c = found->second;
      // The delay is kept by the deadline and not by a sleeping worker, so held replies take up no
      // thread. During a stop the reply goes out without it.
      if (f.response.holdSeconds > 0 && !stopping) {
        c.phase = Phase::Held;
        c.deadline = Clock::now() + Seconds(f.response.holdSeconds);
        c.held = std::move(f.response);
        c.heldKeepAlive = f.keepAlive;
        continue;
      }
      StartWrite(f.id, c, f.response, f.keepAlive);
    }
  }

  void Sweep() {
    const auto now = Clock::now();
    // The ids are gathered first because answering or closing can erase from the map, which would
    // break the walk over it. Working connections are left out: their job still has to come back.
    std::vector<std::uint64_t> due;
    for (auto& [id, c] : connections) {
      const bool expired = now >= c.deadline;
      const bool reading = c.phase == Phase::Reading;
      if (((c.phase == Phase::Held || reading) && stopping) || (c.phase != Phase::Working && expired))
        due.push_back(id);
    }
    for (std::uint64_t id : due) {
      Connection& c = connections.at(id);
      // A held reply is sent when its delay ends or the server stops. A request begun but not
      // completed in time gets 408; an idle connection or a stalled write is just closed.
      if (c.phase == Phase::Held)
        StartWrite(id, c, c.held, c.heldKeepAlive);
      else if (c.phase == Phase::Reading && c.requestStarted && !stopping)
        StartWrite(id, c, Refusal(408), false);
      else
        Close(id);
    }
  }

  void EventLoop() {
    std::array<epoll_event, 64> events;
    Clock::time_point stopBy = Clock::time_point::max();
    while (true) {
      const int count = epoll_wait(epoll.get(), events.data(), static_cast<int>(events.size()), kSweepMillis);
      for (int i = 0; i < count; ++i) {
        const std::uint64_t id = events[i].data.u64;
        if (id == kListenId) {
          Accept();
        } else if (id == kWakeId) {
          std::uint64_t value = 0;
          [[maybe_unused]] const auto got = read(wake.get(), &value, sizeof value);
        } else {
          OnEvent(id, events[i].events);
        }
      }
      CollectFinished();
      Sweep();
      // Set once, on the first turn that sees the stop. From then on, running requests have up to
      // kStopLimit to finish and be written.
      if (stopping && stopBy == Clock::time_point::max()) stopBy = Clock::now() + kStopLimit;
      if (stopping && (connections.empty() || Clock::now() >= stopBy)) break;
    }
    // Closes what outlasted the limit, such as connections whose handler is still running.
    connections.clear();
  }
};

HttpServer::HttpServer(Options options, Handler handler)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(handler))) {}

HttpServer::~HttpServer() {
  Stop();
}

int HttpServer::Start(const std::string& host, int port) {
  // Already running: the arguments are ignored and the port in use is returned. A result of 0
  // means no address could be listened on.
  if (impl_->loop.joinable()) return BoundPort(impl_->listener.get());
  impl_->listener = Listen(host, port);
  if (impl_->listener.get() < 0) return 0;
  impl_->epoll = Descriptor(epoll_create1(EPOLL_CLOEXEC));
  impl_->wake = Descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
  impl_->Watch(impl_->listener.get(), kListenId, EPOLLIN, EPOLL_CTL_ADD);
  impl_->Watch(impl_->wake.get(), kWakeId, EPOLLIN, EPOLL_CTL_ADD);
  impl_->stopping = false;
  impl_->workersDone = false;
  for (int i = 0; i < std::max(1, impl_->options.workers); ++i)
    impl_->workers.emplace_back([this] { impl_->WorkerLoop(); });
  impl_->loop = std::thread([this] { impl_->EventLoop(); });
  return BoundPort(impl_->listener.get());
}

// The event thread is joined first, while the workers still run, so requests in progress can be
// answered. Then the queue is emptied and the workers are told to end; a handler already running
// is waited for. Results that came too late are cleared only after the last worker has gone, so
// none is left for a later Start.
void HttpServer::Stop() {
  if (!impl_->loop.joinable()) return;
  impl_->stopping = true;
  impl_->Wake();
  impl_->loop.join();
  {
    std::lock_guard lock(impl_->queueMutex);
    impl_->workersDone = true;
    impl_->jobs.clear();
  }
  impl_->jobReady.notify_all();
  for (std::thread& worker : impl_->workers) worker.join();
  impl_->workers.clear();
  impl_->finished.clear();
  impl_->listener = Descriptor();
}

HttpServer::Response HttpServer::Refusal(int status) {
  return {status, R"({"statusCode":)" + std::to_string(status) + R"(,"message":")" + Reason(status) + "\"}"};
}

const char* HttpServer::Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    // Covers error codes not listed: 403 reads "Client Error" and 502 reads "Internal Server
    // Error".
    default: return status < 500 ? "Client Error" : "Internal Server Error";
  }
}
