#pragma once
// A fixed set of connections lent one at a time: Borrow waits for a free one and the lease gives
// it back when it ends.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

template <typename Connection>
class ConnectionPool {
 public:
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    ~Lease() {
      if (connection_) pool_->GiveBack(std::move(connection_));
    }
    Lease(Lease&&) noexcept = default;
    Lease& operator=(Lease&&) = delete;
    Connection& operator*() const { return *connection_; }
    Connection* operator->() const { return connection_.get(); }
    // The connection is broken: the pool opens a new one in its place.
    void Discard() {
      connection_.reset();
      pool_->Replace();
    }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<Connection> connection_;
  };

  using Opener = std::function<std::unique_ptr<Connection>()>;

  ConnectionPool(std::size_t size, Opener open) : open_(std::move(open)) {
    for (std::size_t i = 0; i < size; ++i) idle_.push_back(open_());
  }

  Lease Borrow() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [this] { return !idle_.empty() || missing_ > 0; });
    if (idle_.empty()) {
      --missing_;
      lock.unlock();
      try {
        return Lease(*this, open_());
      } catch (...) {
        Replace();
        throw;
      }
    }
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
  }

 private:
  void GiveBack(std::unique_ptr<Connection> connection) {
    {
      std::lock_guard lock(mutex_);
      idle_.push_back(std::move(connection));
    }
    available_.notify_one();
  }
  void Replace() {
    {
      std::lock_guard lock(mutex_);
      ++missing_;
    }
    available_.notify_one();
  }

  Opener open_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Connection>> idle_;
  // Connections discarded and not yet opened again.
  std::size_t missing_ = 0;
};
