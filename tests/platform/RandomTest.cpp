/*
 * Checks the game's seeded random numbers and the separate cosmetic ones. Random is used through
 * static calls on shared state: an engine, a replay position, a record and a detached sequence. A
 * draw takes its raw 32-bit value from the replay while that lasts, otherwise from the engine, and
 * maps it onto the range asked for. That state outlives a single test, so tests that depend on
 * particular engine draws seed first. Snapshot and Restore cover the engine, the replay and the
 * record together.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/CosmeticRandom.h"
#include "platform/Random.h"

using platform::Random;

TEST(Random, SameSeedGivesSameDraws) {
  auto draws = [] {
    // Seeding inside the lambda restarts the sequence on each call, which makes the two vectors
    // comparable.
    Random::Seed(42);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) out.push_back(Random::Range(0, 1000) + Random::Value());
    return out;
  };
  const auto first = draws();
  EXPECT_EQ(first, draws());
  Random::Seed(43);
  EXPECT_NE(first.front(), Random::Range(0, 1000) + Random::Value());
}

TEST(Random, IntRangeExcludesUpperEndAndCoversTheRest) {
  Random::Seed(7);
  std::array<int, 4> seen{};
  for (int i = 0; i < 4000; ++i) {
    const int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    ++seen[static_cast<std::size_t>(v - 3)];
  }
  // 4000 draws over the four values 3 to 6 average 1000 each. The limit of 800 leaves room for
  // chance but catches a value that is skipped or strongly disfavoured.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST(Random, DegenerateIntRangesGiveTheLowerEnd) {
  struct Case { int a, b; };
  // An empty or reversed range gives its first argument: Range(5, 2) is 5, not an error or a value
  // between the two.
  for (const Case c : {Case{5, 5}, Case{5, 2}, Case{-3, -3}, Case{0, -10}}) EXPECT_EQ(Random::Range(c.a, c.b), c.a);
  EXPECT_EQ(Random::Range(5, 6), 5);
}

TEST(Random, ExtremeIntRangeStaysInside) {
  Random::Seed(1);
  for (int i = 0; i < 1000; ++i) {
    // The width here is 2^32 - 1, too large for an int, so a plain signed subtraction would
    // overflow. A lower check would prove nothing, since an int cannot be below its minimum.
    const int v = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST(Random, FloatRangeIncludesBothEnds) {
  // The extreme raw draws map exactly onto the ends.
  Random::Replay({0u, 0xffffffffu, 0u, 0xffffffffu});
  EXPECT_EQ(Random::Range(1.5f, 2.5f), 1.5f);
  EXPECT_EQ(Random::Range(1.5f, 2.5f), 2.5f);
  EXPECT_EQ(Random::Value(), 0.0f);
  EXPECT_EQ(Random::Value(), 1.0f);
  Random::Seed(3);
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(Random, AFloatRangeWiderThanAFloatSpansStaysInsideAndFinite) {
  const float most = std::numeric_limits<float>::max();
  // The width of this range, twice the largest float, would become infinity in float arithmetic.
  // Raw 0 and 0xffffffff must still give the exact ends, and 0x80000000, the middle of the raw
  // span, must land near 0. The third call also passes the ends in reverse order.
  Random::Replay({0u, 0xffffffffu, 0x80000000u});
  EXPECT_EQ(Random::Range(-most, most), -most);
  EXPECT_EQ(Random::Range(-most, most), most);
  EXPECT_NEAR(Random::Range(most, -most), 0.0f, most * 1e-6f);
}

TEST(Random, RecordedSequenceReplaysExactly) {
  Random::Seed(99);
  Random::StartRecording();
  std::vector<float> original;
  for (int i = 0; i < 20; ++i) original.push_back(Random::Range(0.0f, 10.0f) + Random::Range(0, 6));
  const auto record = Random::StopRecording();
  // Each call takes one raw value, whether float or int, so 20 rounds of two calls record 40.
  ASSERT_EQ(record.size(), 40u);

  Random::Seed(12345);  // elsewhere in the engine's sequence
  Random::Replay(record);
  std::vector<float> replayed;
  for (int i = 0; i < 20; ++i) replayed.push_back(Random::Range(0.0f, 10.0f) + Random::Range(0, 6));
  EXPECT_EQ(original, replayed);
  // The replay ends by itself once its 40 values are used up; no call is needed to leave it.
  EXPECT_FALSE(Random::IsReplaying());
}

TEST(Random, SnapshotRestoresTheSequence) {
  Random::Seed(5);
  Random::Range(0, 10);
  const auto state = Random::Snapshot();
  const int a = Random::Range(0, 1000000);
  const float b = Random::Value();
  Random::Restore(state);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::Value(), b);
}

TEST(Random, SnapshotPutsBackWhereAReplayStood) {
  Random::Seed(8);
  Random::Replay({10u, 20u, 30u, 40u});
  Random::Range(0, 10);
  const auto state = Random::Snapshot();
  // One of the four values is already spent, so a, b and c use up 20, 30 and 40, and d comes from
  // the engine. Getting d again after Restore shows that the engine's state was saved along with
  // the replay position.
  const float a = Random::Value(), b = Random::Value(), c = Random::Value(), d = Random::Value();
  EXPECT_FALSE(Random::IsReplaying());
  Random::Restore(state);
  EXPECT_TRUE(Random::IsReplaying());
  EXPECT_EQ(Random::Value(), a);
  EXPECT_EQ(Random::Value(), b);
  EXPECT_EQ(Random::Value(), c);  // the replay ran out here: the engine goes on as it did
  EXPECT_EQ(Random::Value(), d);

  // A replay started after the snapshot is undone by it.
  const auto plain = Random::Snapshot();
  const float e = Random::Value();
  Random::Replay({0u, 0u});
  Random::Restore(plain);
  EXPECT_FALSE(Random::IsReplaying());
  EXPECT_EQ(Random::Value(), e);
}

TEST(Random, SnapshotPutsBackTheRecordAsItStood) {
  Random::Seed(9);
  const auto before = Random::Snapshot();
  Random::StartRecording();
  Random::Value();
  Random::Value();
  const auto during = Random::Snapshot();
  Random::Value();
  Random::Value();
  Random::Value();
  Random::Restore(during);
  Random::Value();
  // Two values were recorded when the snapshot was taken. Restore drops the three that followed,
  // and one more is drawn, which gives 3 and not 6.
  EXPECT_EQ(Random::StopRecording().size(), 3u);

  Random::StartRecording();
  Random::Value();
  Random::Restore(before);  // taken when nothing was recording
  Random::Value();
  // Restore also turned recording off, so neither the draw before it nor the one after it is in
  // the record.
  EXPECT_TRUE(Random::StopRecording().empty());
}

TEST(CosmeticRandom, DrawsLeaveTheGameStreamAsItWas) {
  Random::Seed(11);
  platform::CosmeticRandom::Seed(11);
  // With 2^30 possible values an accidental match is very unlikely, so an equal draw later means
  // the stream did not move.
  const int first = Random::Range(0, 1 << 30);
  Random::Seed(11);
  for (int i = 0; i < 10; ++i) platform::CosmeticRandom::Range(0, 100);
  EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

TEST(CosmeticRandom, SameSeedSameDrawsAndApartFromTheGameStream) {
  auto draws = [](auto draw) {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(draw());
    return out;
  };
  platform::CosmeticRandom::Seed(5);
  const auto cosmetic = draws([] { return platform::CosmeticRandom::Range(0, 1 << 30); });
  platform::CosmeticRandom::Seed(5);
  EXPECT_EQ(cosmetic, draws([] { return platform::CosmeticRandom::Range(0, 1 << 30); }));
  Random::Seed(5);
  // Both streams were seeded with 5 and must still differ, so cosmetic draws do not mirror the
  // game's.
  EXPECT_NE(cosmetic, draws([] { return Random::Range(0, 1 << 30); }));
}

TEST(Random, DetachedDrawsLeaveTheGameSequenceAndItsRecordWhereTheyStood) {
  Random::Seed(21);
  const auto before = Random::Snapshot();
  const int first = Random::Range(0, 1000000);
  const int second = Random::Range(0, 1000000);
  Random::Restore(before);

  Random::StartRecording();
  EXPECT_EQ(Random::Range(0, 1000000), first);
  // Until Attach, draws come from a sequence of their own, seeded with 7. The ten made there
  // neither advance the game's sequence nor enter its record, so the next game draw is second and
  // the record holds 2 values, not 12.
  Random::Detach(7);
  EXPECT_TRUE(Random::Detached());
  std::vector<int> aside;
  for (int i = 0; i < 10; ++i) aside.push_back(Random::Range(0, 1000000));
  Random::Attach();
  EXPECT_FALSE(Random::Detached());
  EXPECT_EQ(Random::Range(0, 1000000), second);
  EXPECT_EQ(Random::StopRecording().size(), 2u);

  // The same seed gives the same draws aside; a new match seed ends them.
  Random::Detach(7);
  std::vector<int> again;
  for (int i = 0; i < 10; ++i) again.push_back(Random::Range(0, 1000000));
  EXPECT_EQ(again, aside);
  Random::Seed(21);
  EXPECT_FALSE(Random::Detached());
  EXPECT_EQ(Random::Range(0, 1000000), first);
}
