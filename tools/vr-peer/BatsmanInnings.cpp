#include "BatsmanInnings.h"

#include <array>
#include <bit>

#include "ChannelWire.h"

namespace {

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Out of 100: the share of each stroke, dismissals last.
struct Share {
  int upTo;
  Stroke stroke;
};
constexpr std::array<Share, 8> kShares{{
    {30, {0, -1}},
    {55, {1, -1}},
    {67, {2, -1}},
    {79, {4, -1}},
    {85, {6, -1}},
    {91, {0, vrwire::outType::kBowled}},
    {97, {0, vrwire::outType::kCatchOut}},
    {100, {0, vrwire::outType::kStumped}},
}};

}  // namespace

Stroke BatsmanInnings::Draw(std::uint64_t seed, int ballNumber, const Delivery& d, bool freeHit) {
  std::uint64_t h = Mix(seed ^ Mix(static_cast<std::uint64_t>(ballNumber)));
  for (const float value : {d.positionX, d.positionZ, d.speed, d.swing, d.spin})
    h = Mix(h ^ std::bit_cast<std::uint32_t>(value));
  const int roll = static_cast<int>(h % 100);
  Stroke stroke;
  for (const Share& share : kShares)
    if (roll < share.upTo) {
      stroke = share.stroke;
      break;
    }
  if (freeHit && stroke.outType >= 0) stroke = {};
  return stroke;
}

std::vector<Outgoing> BatsmanInnings::Answer(const Delivery& delivery) {
  if (ended) return {};
  if (noBallCalled) return AnswerNoBall();
  const Stroke stroke = Draw(seed_, deliveries_++, delivery, freeHit);
  freeHit = false;
  std::vector<Outgoing> calls;
  if (stroke.outType >= 0) {
    ++totalOuts;
    calls.push_back({"ReceiveOutData", {stroke.outType, totalOuts}});
  } else {
    totalRuns += stroke.runs;
    calls.push_back({"ReceiveRunsData", {stroke.runs, totalRuns}});
  }
  if (++ballsPlayedInOver == kBallsPerOver) {
    ++overPassed;
    ballsPlayedInOver = 0;
  }
  calls.push_back({"ReceiveOversData", {overPassed, ballsPlayedInOver}});
  Close(calls);
  return calls;
}

// A run to the batting side and a free hit to come. No legal ball, so no overs report: at an
// over's start its 0 balls would read as the over's end and ask for a bowler again.
std::vector<Outgoing> BatsmanInnings::AnswerNoBall() {
  ++deliveries_;
  noBallCalled = false;
  freeHit = true;
  totalRuns += 1;
  return {{"ReceiveRunsData", {1, totalRuns}}, {"FreeHit", {}}, {"NextBall", {}}};
}

void BatsmanInnings::Close(std::vector<Outgoing>& calls) {
  if (totalOuts >= kWickets) {
    ended = true;
    calls.push_back({"MatchEnd", {vrwire::matchOver::kAllOut}});
  } else if (overs > 0 && overPassed >= overs) {
    ended = true;
    calls.push_back({"MatchEnd", {vrwire::matchOver::kOversFinished}});
  } else {
    calls.push_back({"NextBall", {}});
  }
}

std::vector<Outgoing> BatsmanInnings::Cancel() {
  if (ended) return {};
  ended = true;
  return {{"MatchEnd", {vrwire::matchOver::kCancelled}}};
}
