#pragma once
// The VR batsman's side of a match as a pure step: each delivery the phone bowls, with its five
// values, becomes the calls the VR application answers with (runs or out, the overs, then the next
// ball or the match's end). Outcomes are drawn from the seed, the ball's number and its values.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/NetTypes.h"

struct Delivery {
  float positionX = 0, positionZ = 0, speed = 0, swing = 0, spin = 0;
};

struct Outgoing {
  std::string name;
  std::vector<platform::net::NetValue> args;
  bool operator==(const Outgoing&) const = default;
};

// What one delivery scores, before the innings counts it.
struct Stroke {
  int runs = 0;
  int outType = -1;  // a dismissal's value, or -1
};

class BatsmanInnings {
 public:
  static constexpr int kBallsPerOver = 6;
  static constexpr int kWickets = 10;

  explicit BatsmanInnings(std::uint64_t seed) : seed_(seed) {}

  // 0 until the phone sends the overs setting: then the innings ends only when all are out.
  int overs = 0;
  int overPassed = 0;
  int ballsPlayedInOver = 0;
  int totalRuns = 0;
  int totalOuts = 0;
  bool noBallCalled = false;
  bool freeHit = false;
  bool ended = false;

  // The stroke drawn for the delivery; on a free hit a dismissal is a dot ball.
  static Stroke Draw(std::uint64_t seed, int ballNumber, const Delivery& delivery, bool freeHit);
  // The calls answering one delivery; nothing once the innings has ended.
  std::vector<Outgoing> Answer(const Delivery& delivery);
  // The call that cancels the match.
  std::vector<Outgoing> Cancel();

 private:
  std::vector<Outgoing> AnswerNoBall();
  void Close(std::vector<Outgoing>& calls);

  std::uint64_t seed_;
  int deliveries_ = 0;
};
