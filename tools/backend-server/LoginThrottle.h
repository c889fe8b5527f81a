#pragma once
// Slows guessing: counts login attempts per key (an account's name, a client's address) and says how
// long the next must wait, nothing for the first few, then a delay doubling with each attempt up to a
// cap. Keys idle past `forgetSeconds` start afresh; past `maxKeys` the least recently tried go.
#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  struct Settings {
    int freeAttempts = 5;
    double firstDelaySeconds = 1;
    double maxDelaySeconds = 300;
    double forgetSeconds = 3600;
    std::size_t maxKeys = 100000;
  };

  explicit LoginThrottle(Settings settings);

  // Seconds `key` must still wait, counting nothing; else 0, and the attempt is counted.
  double Attempt(const std::string& key, Clock::time_point now);
  // The attempt succeeded: `key` starts afresh.
  void Clear(const std::string& key);
  // The attempt succeeded: it no longer counts against `key`, its earlier ones still do.
  void Undo(const std::string& key);

 private:
  struct Entry {
    int attempts = 0;
    Clock::time_point last;
    std::list<std::string>::iterator place;
  };

  double Delay(int attempts) const;

  Settings settings_;
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  // Most recently tried first.
  std::list<std::string> order_;
};
