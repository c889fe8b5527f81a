// Two phones in real time: the relay and two headless games on loopback, each on its own data
// folder, driven through pipes as the app tests drive them. The handshake runs from both menus up
// to both phones met in one room with each other's eleven ("connected"), to both match scenes up
// ("GameLoaded" on both players), to the first ball offered on both. A ball's round trip runs from
// the bowler's delivery being sent to the ball reaching the batting phone ("ball_there") and its
// result back on the bowling phone's scoreboard. Wall-clock milliseconds, a few iterations; the
// argument 1 runs the relay lossy (a tenth of the datagrams dropped, a third held up to 100 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/TwoPhones.h"
#include "platform/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(90);

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Until the phone printed the line beginning with `text` after the first `from` bytes of its
// output; false past the patience.
bool PrintedAfter(const testing_support::ScriptPipe& phone, std::size_t from, const std::string& text) {
  const std::string line = "\n" + text;
  for (const auto start = Clock::now(); Clock::now() - start < kPatience;) {
    const std::string out = "\n" + phone.output();
    if (out.find(line, from) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Both phones printed `text` after their marks; the time when the later one did.
std::optional<double> BothPrinted(testing_support::TwoPhones& phones, const std::size_t (&marks)[2],
                                  const std::string& text, Clock::time_point start) {
  for (std::size_t n = 0; n < 2; ++n)
    if (!PrintedAfter(phones[n], marks[n], text)) return std::nullopt;
  return MsSince(start);
}

struct Handshake {
  double connected = 0, loaded = 0, firstBall = 0;
  bool firstBatting = false;
};

// Both menus up, then the match between them to its first ball on both phones.
std::optional<Handshake> PlayToFirstBall(testing_support::TwoPhones& phones, int round) {
  const std::string room = "Bench" + std::to_string(round);
  phones.Send(0, {"tutorial off", "menu India", "online"});
  phones.Send(1, {"tutorial off", "menu Australia", "online"});
  if (!phones.WaitForAll("online: scene=MenuScene")) return std::nullopt;
  const std::size_t marks[2] = {phones[0].output().size(), phones[1].output().size()};
  const auto start = Clock::now();
  for (auto [n, line] : {std::pair{0, "India vs Australia"}, std::pair{1, "Australia vs India"}})
    phones.Send(static_cast<std::size_t>(n), {"online-match " + phones.relayAddress() + " " + room + " " + line + " 2",
                                              "online", "online-loaded 60", "online-start 60"});
  Handshake times;
  const auto connected = BothPrinted(phones, marks, "online: scene=Gameplay", start);
  const auto loaded = connected ? BothPrinted(phones, marks, "online-loaded: all 2 players", start) : std::nullopt;
  const auto first = loaded ? BothPrinted(phones, marks, "online-start: first ball", start) : std::nullopt;
  if (!first) return std::nullopt;
  times.connected = *connected;
  times.loaded = *loaded;
  times.firstBall = *first;
  times.firstBatting = phones[0].output().find("online-start: first ball, batting", marks[0]) != std::string::npos;
  return times;
}

struct RoundTrip {
  double ballThere = 0, resultBack = 0;
};

// The bowler delivers; the batsman plays at the ball as it comes; the result reaches the bowler.
std::optional<RoundTrip> PlayABall(testing_support::TwoPhones& phones, std::size_t batting) {
  const std::size_t bowling = 1 - batting;
  phones.Send(batting, {"realtime on", "until Ball/BallObject active 60", "dump Ball/BallObject", "wait 0.4",
                        "swipe 960 380 840 780 0.05"});
  phones.Send(bowling, {"realtime on"});
  const std::size_t batMark = phones[batting].output().size(), bowlMark = phones[bowling].output().size();
  const auto start = Clock::now();
  phones.Send(bowling, {"bowl straight 0.5 60", "online-until-changed Canvas/HUD/OversBallsData 60"});
  RoundTrip times;
  if (!PrintedAfter(phones[batting], batMark, "BallObject")) return std::nullopt;
  times.ballThere = MsSince(start);
  if (!PrintedAfter(phones[bowling], bowlMark, "online-until-changed: Canvas/HUD/OversBallsData")) return std::nullopt;
  times.resultBack = MsSince(start);
  return times;
}

void BM_TwoPhoneHandshakeAndABall(benchmark::State& state) {
  int round = 0;
  double connected = 0, loaded = 0, ballThere = 0, resultBack = 0;
  for (auto _ : state) {
    testing_support::TempFolder home;
    const std::vector<std::string> lossy{"--drop", "0.1", "--delay", "0.3", "--delay-ms", "100", "--seed", "5"};
    testing_support::TwoPhones phones(home.Path(), state.range(0) == 1 ? lossy : std::vector<std::string>{});
    if (!phones.ready()) return state.SkipWithError("the relay or a phone did not start");
    const auto handshake = PlayToFirstBall(phones, ++round);
    if (!handshake) return state.SkipWithError("the phones did not reach the first ball");
    const auto ball = PlayABall(phones, handshake->firstBatting ? 0 : 1);
    if (!ball) return state.SkipWithError("the first ball did not come back to the bowler");
    state.SetIterationTime(handshake->firstBall / 1000.0);
    connected += handshake->connected;
    loaded += handshake->loaded;
    ballThere += ball->ballThere;
    resultBack += ball->resultBack;
  }
  const auto mean = [&state](double total) { return benchmark::Counter(total / static_cast<double>(state.iterations())); };
  state.counters["connected_ms"] = mean(connected);
  state.counters["loaded_ms"] = mean(loaded);
  state.counters["ball_there_ms"] = mean(ballThere);
  state.counters["result_back_ms"] = mean(resultBack);
}

}  // namespace

// The handshake to the first ball is the iteration's time; the stages and the ball are counters.
BENCHMARK(BM_TwoPhoneHandshakeAndABall)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
