#include "platform/BackgroundWriter.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/PersistentFiles.h"

namespace platform {
namespace {
BackgroundWriter* current = nullptr;
}  // namespace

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

void BackgroundWriter::Write(std::filesystem::path path, std::string text) {
  std::unique_lock lock(mutex_);
  ReportFailures();
  const auto same = [&](const Job& job) { return job.path == path; };
  if (auto it = std::find_if(waiting_.begin(), waiting_.end(), same); it != waiting_.end())
    it->text = std::move(text);
  else
    waiting_.push_back({std::move(path), std::move(text)});
  wake_.notify_one();
}

void BackgroundWriter::WaitIdle(std::unique_lock<std::mutex>& lock, const std::filesystem::path& path) {
  done_.wait(lock, [&] {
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
  lastOk_.erase(path);
}

void BackgroundWriter::ReportFailures() {
  for (const std::string& failure : failures_) Log::Error("persistent files: {}", failure);
  failures_.clear();
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = job.path;
    lock.unlock();
    const auto failure = PersistentFiles::WriteAtomically(job.path, job.text);
    lock.lock();
    running_.reset();
    lastOk_[job.path] = !failure;
    if (failure) failures_.push_back(*failure);
    done_.notify_all();
  }
}

}  // namespace platform
