#pragma once
// Writes whole files on a thread of its own, so that a frame never waits for the disk. It is the
// one thread of the game besides the main one, and it only writes bytes: it is handed a finished
// text and the path it goes to, and touches nothing else of the game. Each write is atomic
// (temporary file, flush, rename, folder flush), so a kill at any moment leaves the previous file
// or the new one. One write runs at a time; a newer text for a file replaces one still waiting.
// Failures are logged on the main thread, by the next call that hands over, waits or cancels, and
// by the destructor, which first finishes every write handed over.
//
// One writer per process, made by its owner (the executable); without one, PersistentFiles writes
// at once on the calling thread.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class BackgroundWriter {
 public:
  BackgroundWriter();
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // The live writer, or nullptr.
  static BackgroundWriter* Current();

  void Write(std::filesystem::path path, std::string text);
  // Waits until nothing for `path` waits or runs; whether its last write reached the disk (true
  // when none was handed over).
  bool Wait(const std::filesystem::path& path);
  // Drops the write of `path` that waits and waits for the one that runs, so nothing written
  // later brings the file back.
  void Cancel(const std::filesystem::path& path);

 private:
  struct Job {
    std::filesystem::path path;
    std::string text;
  };

  void Run();
  void WaitIdle(std::unique_lock<std::mutex>& lock, const std::filesystem::path& path);
  // Logs the failures the thread left; the lock is held.
  void ReportFailures();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job came, or the writer stops
  std::condition_variable done_;  // a job finished
  std::deque<Job> waiting_;
  std::optional<std::filesystem::path> running_;
  std::map<std::filesystem::path, bool> lastOk_;
  std::vector<std::string> failures_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
