/*
 * Queues file jobs under one mutex and carries them out on a single thread. Callers add or replace
 * jobs and signal wake_; the thread takes the front job, works with the mutex released, then
 * records the result and signals done_. Failures pass back through a list that the calling side
 * logs.
 */
#include "platform/BackgroundWriter.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/PersistentFiles.h"

namespace platform {
namespace {
BackgroundWriter* current = nullptr;
}  // namespace

// thread_ is the last member declared, so the mutex, conditions and queue exist before Run uses
// them.
BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {
  if (!current) current = this;
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_one();
  }
  thread_.join();
  ReportFailures();
  if (current == this) current = nullptr;
}

BackgroundWriter* BackgroundWriter::Current() { return current; }

void BackgroundWriter::Write(std::filesystem::path path, std::string text, Seal seal) {
  Hand({std::move(path), std::move(text), seal});
}

void BackgroundWriter::Remove(std::filesystem::path path) { Hand({std::move(path), std::nullopt, nullptr}); }

void BackgroundWriter::Hand(Job job) {
  std::unique_lock lock(mutex_);
  ReportFailures();
  const auto same = [&](const Job& waiting) { return waiting.path == job.path; };
  // A replacement keeps the old job's place: with A and B waiting, a new A still runs before B. A
  // running job has left the queue, so a newer one for its path is added behind it.
  if (auto it = std::find_if(waiting_.begin(), waiting_.end(), same); it != waiting_.end())
    *it = std::move(job);
  else
    waiting_.push_back(std::move(job));
  wake_.notify_one();
}

void BackgroundWriter::WaitIdle(std::unique_lock<std::mutex>& lock, const std::filesystem::path& path) {
  done_.wait(lock, [&] {
    // Both places are checked because a job leaves waiting_ when it starts; with nothing running,
    // the empty running_ differs from any path.
    return running_ != path &&
           std::none_of(waiting_.begin(), waiting_.end(), [&](const Job& job) { return job.path == path; });
  });
}

bool BackgroundWriter::Wait(const std::filesystem::path& path) {
  std::unique_lock lock(mutex_);
  WaitIdle(lock, path);
  ReportFailures();
  const auto it = lastOk_.find(path);
  return it == lastOk_.end() || it->second;
}

void BackgroundWriter::Cancel(const std::filesystem::path& path) {
  std::unique_lock lock(mutex_);
  std::erase_if(waiting_, [&](const Job& job) { return job.path == path; });
  WaitIdle(lock, path);
  ReportFailures();
  // Forgetting the result makes a later Wait answer true until another job for the path finishes.
  lastOk_.erase(path);
}

void BackgroundWriter::ReportFailures() {
  for (const std::string& failure : failures_) Log::Error("persistent files: {}", failure);
  failures_.clear();
}

std::optional<std::string> BackgroundWriter::Do(Job& job) {
  if (job.text) {
    if (job.seal) job.seal(*job.text);
    return PersistentFiles::WriteAtomically(job.path, *job.text);
  }
  std::error_code error;
  // A file that is already gone sets no error, so deleting it counts as success.
  std::filesystem::remove(job.path, error);
  if (error) return "cannot delete \"" + job.path.filename().string() + "\": " + error.message();
  return std::nullopt;
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Waking with an empty queue means stopping; jobs still queued at that point are done first.
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = job.path;
    lock.unlock();
    const auto failure = Do(job);
    lock.lock();
    running_.reset();
    lastOk_[job.path] = !failure;
    if (failure) failures_.push_back(*failure);
    done_.notify_all();
  }
}

}  // namespace platform
