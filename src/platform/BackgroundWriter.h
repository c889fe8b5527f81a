#pragma once
// Writes and deletes whole files on a thread of its own, so that a frame never waits for the disk.
// It is the one thread of the game besides the main one, and it only writes bytes: it is handed a
// finished text and the path it goes to (with at most a plain function that seals the text, such
// as a checksum, which can carry no state), and touches nothing else of the game. Each write is
// atomic (temporary file, flush, rename, folder flush), so a kill at any moment leaves the previous
// file or the new one. One job runs at a time, in the order handed over; a newer one for a file
// (a text or its deletion) replaces one still waiting.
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

  // Changes the text in place just before it is written, on the writer's thread.
  using Seal = void (*)(std::string&);

  void Write(std::filesystem::path path, std::string text, Seal seal = nullptr);
  // Deletes the file once what runs for it has ended; a write of it still waiting is dropped.
  void Remove(std::filesystem::path path);
  // Waits until nothing for `path` waits or runs; whether its last job succeeded (true when none
  // was handed over).
  bool Wait(const std::filesystem::path& path);
  // Drops the job of `path` that waits and waits for the one that runs, so that nothing done
  // later undoes what the caller does next.
  void Cancel(const std::filesystem::path& path);

 private:
  struct Job {
    std::filesystem::path path;
    std::optional<std::string> text;  // nothing to delete the file
    Seal seal = nullptr;
  };

  void Hand(Job job);
  static std::optional<std::string> Do(Job& job);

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
