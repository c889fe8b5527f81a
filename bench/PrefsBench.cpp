// Preference store: 10,000 writes then one save, and 10,000 reads, for both stores.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFolder.h"
#include "platform/PlainPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/SecurePrefs.h"

namespace {

constexpr int kCount = 10000;

// Built once before each timed loop, so the cost of formatting the names stays out of the figures.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  keys.reserve(kCount);
  for (int i = 0; i < kCount; ++i) keys.push_back("Career_Stats_Player_" + std::to_string(i));
  return keys;
}

// The offset shifts every value: key 3 gets 4 in round 1 and 5 in round 2. Passing a new offset
// each round means no write repeats the value the key already holds.
template <class Prefs>
void SetAll(const std::vector<std::string>& keys, int offset) {
  for (int i = 0; i < kCount; ++i) Prefs::SetInt(keys[i], i + offset);
}

// Adding the values up gives the reads a result the caller can keep alive. With offset 0 the sum
// is 0 + 1 + ... + 9999 = 49,995,000. A missing key adds 0 and raises no error.
template <class Prefs>
long SumAll(const std::vector<std::string>& keys) {
  long sum = 0;
  for (int i = 0; i < kCount; ++i) sum += Prefs::GetInt(keys[i], 0);
  return sum;
}

template <class Prefs>
void WritesThenSave(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys();
  int round = 0;
  for (auto _ : state) {
    SetAll<Prefs>(keys, ++round);
    // The save is inside the timed loop, so its cost is spread over the 10,000 writes counted as
    // items.
    benchmark::DoNotOptimize(Prefs::Save());
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

// Reads of values loaded from disk: the first pass opens each sealed value once.
template <class Prefs>
void ReadsAfterReopen(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys();
  SetAll<Prefs>(keys, 0);
  // Must come before the first Close below, as the reads are meant to find these values on disk.
  Prefs::Save();
  for (auto _ : state) {
    state.PauseTiming();
    // Closing is untimed, but nothing reopens the store explicitly, so loading it again falls
    // within the timed reads.
    platform::PrefsStore::Instance().Close();
    state.ResumeTiming();
    benchmark::DoNotOptimize(SumAll<Prefs>(keys));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

template <class Prefs>
void ReadsWarm(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys();
  SetAll<Prefs>(keys, 0);
  // An untimed pass takes any first-read cost before the loop, which never closes the store.
  SumAll<Prefs>(keys);
  for (auto _ : state) benchmark::DoNotOptimize(SumAll<Prefs>(keys));
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_PlainWrites10kThenSave(benchmark::State& state) { WritesThenSave<platform::PlainPrefs>(state); }
void BM_SecureWrites10kThenSave(benchmark::State& state) { WritesThenSave<platform::SecurePrefs>(state); }
void BM_PlainReads10kAfterReopen(benchmark::State& state) { ReadsAfterReopen<platform::PlainPrefs>(state); }
void BM_SecureReads10kAfterReopen(benchmark::State& state) { ReadsAfterReopen<platform::SecurePrefs>(state); }
void BM_PlainReads10kWarm(benchmark::State& state) { ReadsWarm<platform::PlainPrefs>(state); }
void BM_SecureReads10kWarm(benchmark::State& state) { ReadsWarm<platform::SecurePrefs>(state); }

BENCHMARK(BM_PlainWrites10kThenSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecureWrites10kThenSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReads10kAfterReopen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecureReads10kAfterReopen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReads10kWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecureReads10kWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
