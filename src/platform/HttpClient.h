#pragma once
// HTTP on libcurl's multi interface: requests run side by side without blocking the frame, and each
// reply is handed to its callback on the main thread from the runtime's frame loop (Pump), in
// whatever order they finish. Dropping or cancelling the Pending handle of a request delivers
// nothing for it. TLS certificates and host names are always verified.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/HttpRequest.h"
#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;
struct HttpClientCore;

class HttpClient : public RuntimeSystem {
 public:
  using Callback = std::function<void(HttpReply)>;
  // Replies past this size are cut off and fail.
  static constexpr std::size_t kMaxReplyBytes = 16u << 20;

  // The request's claim on its reply: the callback runs only while this lives.
  class Pending {
   public:
    Pending() = default;
    Pending(Pending&& other) noexcept;
    Pending& operator=(Pending&& other) noexcept;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { Cancel(); }

    void Cancel();

   private:
    friend class HttpClient;
    Pending(std::weak_ptr<HttpClientCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<HttpClientCore> core_;
    std::uint64_t id_ = 0;
  };

  explicit HttpClient(Runtime& runtime);
  ~HttpClient() override;

  // Starts the request; its reply, or the reason it failed, comes to `done` from a later Pump.
  [[nodiscard]] Pending Send(HttpRequest request, Callback done);
  // Requests sent whose reply has not been handed over yet.
  std::size_t inFlight() const;
  // Sleeps until a request has something to do or `seconds` pass; at once when none is in flight.
  void WaitForActivity(double seconds);

  void Pump() override;

 private:
  std::shared_ptr<HttpClientCore> core_;
};

}  // namespace platform
