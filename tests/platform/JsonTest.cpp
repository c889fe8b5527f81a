/*
 * Turns records into JSON text and back and checks the bytes written, the bits read back and the
 * path named in each error. Record types list their members in a static Fields function, and that
 * list drives writing as well as reading. Text can be made directly with ToText or by building a
 * document with ToJson and dumping it, and the two must agree byte for byte. A failed read leaves
 * its target as it was, so the error tests fill a record from Sample, read bad text into it and
 * compare it with a new Sample.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace platform {
namespace {

// Travels as its number, so NoBall is written as 1; the name as text is refused on reading.
enum class BallType { Legit = 0, NoBall = 1, Wide = 2 };

// Self is a template parameter so that one list of members can serve a const record being written
// and a mutable one being filled.
struct Inner {
  bool flag = false;
  std::string label;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("flag", self.flag);
    f("label", self.label);
  }
  bool operator==(const Inner&) const = default;
};

// Holds one member of each kind the reader and writer handle, nested ones included. A member added
// here also needs its line in Fields; without it the value is never written, and the round trip
// fails once Sample gives it something other than its default.
struct Record {
  int directionIndex = 0;
  float fill = 0;
  glm::vec3 pitchPoint{};
  BallType type{};
  std::vector<int> strip;
  double runRate = 0;
  long total = 0;
  std::uint8_t small = 0;
  // The constructor takes w first, so this is the identity rotation.
  glm::quat rotation{1, 0, 0, 0};
  glm::vec2 touch{};
  Inner inner;
  std::vector<Inner> history;
  std::array<float, 3> corners{};
  std::map<std::string, int> byName;
  std::vector<std::vector<bool>> grid;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("directionIndex", self.directionIndex);
    f("fill", self.fill);
    f("pitchPoint", self.pitchPoint);
    f("type", self.type);
    f("strip", self.strip);
    f("runRate", self.runRate);
    f("total", self.total);
    f("small", self.small);
    f("rotation", self.rotation);
    f("touch", self.touch);
    f("inner", self.inner);
    f("history", self.history);
    f("corners", self.corners);
    f("byName", self.byName);
    f("grid", self.grid);
  }
  // Compares members by value, so a record holding a NaN is not even equal to itself; the test for
  // non-finite numbers compares single members instead.
  bool operator==(const Record&) const = default;
};

// The same first five members as Record, few enough to write the expected text out in full. Tests
// also fill it by position, so the order of the members matters.
struct Small {
  int directionIndex = 0;
  float fill = 0;
  glm::vec3 pitchPoint{};
  BallType type{};
  std::vector<int> strip;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("directionIndex", self.directionIndex);
    f("fill", self.fill);
    f("pitchPoint", self.pitchPoint);
    f("type", self.type);
    f("strip", self.strip);
  }
};

// Gives each member a value other than its default, so one that is lost on the way cannot go
// unnoticed. The total needs more than 32 bits, small is at its maximum, the label has a non-ASCII
// letter and grid ends in an empty row.
Record Sample() {
  Record r;
  r.directionIndex = -1;
  r.fill = 0.73f;
  r.pitchPoint = {0.1f, -2.5f, 17.3f};
  r.type = BallType::Wide;
  r.strip = {3, 1, 4};
  r.runRate = 1.0 / 3.0;
  r.total = 1234567890123L;
  r.small = 255;
  r.rotation = glm::quat(0.5f, -0.5f, 0.25f, 0.75f);
  r.touch = {320.5f, 480};
  r.inner = {true, "Kohl\u00ef"};
  r.history = {{false, "a"}, {true, "b"}};
  r.corners = {1, 2, 3};
  r.byName = {{"zeta", 1}, {"alpha", 2}};
  r.grid = {{true, false}, {}};
  return r;
}

TEST(Json, WritesOneObjectInDeclarationOrder) {
  Small s{2, 0.1f, {1.5f, 0, -3}, BallType::NoBall, {1, 2}};
  // The float 0.1f is written as 0.1, not with the extra digits it gains as a double, and whole
  // floats keep ".0" so that they still read as fractions.
  EXPECT_EQ(Json::ToText(s),
            R"({"directionIndex":2,"fill":0.1,"pitchPoint":{"x":1.5,"y":0.0,"z":-3.0},"type":1,"strip":[1,2]})");
  // Here x comes first and w last, while the constructor in Sample takes w first: its 0.5 ends up
  // at the end.
  EXPECT_EQ(Json::ToJson(Sample()).at("rotation").dump(), R"({"x":-0.5,"y":0.25,"z":0.75,"w":0.5})");
}

// The compact text is written without the document; both ways must give the same bytes.
TEST(Json, CompactTextIsTheDocumentsDump) {
  Record r = Sample();
  r.runRate = std::numeric_limits<double>::quiet_NaN();
  r.fill = -std::numeric_limits<float>::infinity();
  // Covers a quote, a backslash and a tab, which need escaping, and a last byte that is not valid
  // UTF-8.
  r.inner.label = "quote\" slash\\ tab\t bad\xff";
  r.byName["key \"quoted\""] = 3;
  r.history.clear();
  for (const Record& record : {Sample(), Record{}, r}) EXPECT_EQ(Json::ToText(record), Json::Dump(Json::ToJson(record)));
}

// Shared objects are written once and copied where they come again: the same bytes still.
struct Side {
  // Empty pointers are written as a default object of their type, not as null, so reading gives an
  // object back where there was none.
  std::shared_ptr<Inner> captain, keeper, empty;
  std::vector<std::shared_ptr<Inner>> eleven;
  std::shared_ptr<Small> noSmall;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("captain", self.captain);
    f("eleven", self.eleven);
    f("empty", self.empty);
    f("keeper", self.keeper);
    f("noSmall", self.noSmall);
  }
};

TEST(Json, SharedObjectsReadTheSameWhereverTheyCome) {
  Side side;
  side.captain = std::make_shared<Inner>(Inner{true, "captain"});
  side.keeper = std::make_shared<Inner>(Inner{false, "keeper"});
  // The last entry has the same content as the captain but is a separate object, and the captain
  // himself comes twice, so both sharing and mere equality are covered.
  side.eleven = {side.keeper, side.captain, nullptr, side.captain, std::make_shared<Inner>(Inner{true, "captain"})};
  const std::string text = Json::ToText(side);
  EXPECT_EQ(text, Json::Dump(Json::ToJson(side)));
  EXPECT_NE(text.find(R"("noSmall":{"directionIndex":0)"), std::string::npos) << "an empty pointer of each type";
  Side read;
  ASSERT_TRUE(Json::FromText(text, read).ok);
  ASSERT_EQ(read.eleven.size(), 5u);
  EXPECT_EQ(*read.eleven[1], *side.captain);
  EXPECT_NE(read.eleven[1], read.eleven[3]) << "read back as copies of their own";
}

TEST(Json, RoundTripsEveryMemberType) {
  const Record original = Sample();
  Record read;
  // Indented by 2, so this also shows that white space between the values does not matter on
  // reading.
  auto result = Json::FromText(Json::ToText(original, 2), read);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(read, original);
}

TEST(Json, FloatsUseTheShortestTextAndReadBackBitExact) {
  const std::vector<std::pair<float, const char*>> cases = {
      {0.1f, "0.1"},         {0.73f, "0.73"},         {-2.5f, "-2.5"},     {1e10f, "10000000000.0"},
      {FLT_MAX, nullptr},    {FLT_MIN, nullptr},      {FLT_TRUE_MIN, nullptr}, {-0.0f, "-0.0"},
      {7.038531e-26f, nullptr},  // its shortest text does not survive a trip through double
      {std::nextafter(FLT_MAX, 0.0f), nullptr},
  };
  for (const auto& [value, text] : cases) {
    Small s;
    s.fill = value;
    auto json = Json::ToJson(s);
    // Cases without a text check only that the bits survive.
    if (text != nullptr) {
      EXPECT_EQ(json.at("fill").dump(), text);
    }
    Small read;
    ASSERT_TRUE(Json::FromText(Json::ToText(s), read).ok);
    // Compares bits because -0.0f == 0.0f is true by value, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.fill), std::bit_cast<std::uint32_t>(value)) << value;
  }
}

TEST(Json, RandomFloatsReadBackBitExact) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 engine(7);
  for (int i = 0; i < 5000; ++i) {
    // Random bits rather than random values reach the whole range of exponents, the tiny subnormal
    // numbers included. Patterns for infinity and NaN are skipped, as those are written as
    // strings.
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(engine()));
    if (!std::isfinite(value)) continue;
    Small s;
    s.fill = value;
    Small read;
    ASSERT_TRUE(Json::FromText(Json::ToText(s), read).ok);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read.fill), std::bit_cast<std::uint32_t>(value)) << Json::ToText(s);
  }
}

TEST(Json, NonFiniteNumbersAreWrittenAsStrings) {
  const float inf = std::numeric_limits<float>::infinity();
  Record r;
  r.fill = -inf;
  r.runRate = std::numeric_limits<double>::infinity();
  r.corners = {std::numeric_limits<float>::quiet_NaN(), inf, 0};
  const auto json = Json::ToJson(r);
  EXPECT_EQ(json.at("fill"), "-Infinity");
  EXPECT_EQ(json.at("runRate"), "Infinity");
  // Only the non-finite elements turn into strings; the zero beside them stays a number.
  EXPECT_EQ(json.at("corners").dump(), R"(["NaN","Infinity",0.0])");

  Record read;
  std::string error;
  ASSERT_TRUE(Json::FromJson(json, read, error)) << error;
  EXPECT_EQ(read.fill, -inf);
  EXPECT_EQ(read.runRate, std::numeric_limits<double>::infinity());
  // NaN is unequal to itself, so it needs isnan rather than a comparison.
  EXPECT_TRUE(std::isnan(read.corners[0]));
  EXPECT_EQ(read.corners[1], inf);
}

TEST(Json, MissingKeysKeepTheirValuesAndUnknownKeysAreIgnored) {
  Record r = Sample();
  // The nested object is merged as well: inner.flag is not in the text and keeps the true it has
  // from Sample.
  auto result = Json::FromText(R"({"fill":0.5,"unknown":[1,{"x":2}],"inner":{"label":"new"}})", r);
  ASSERT_TRUE(result.ok) << result.error;
  Record expected = Sample();
  expected.fill = 0.5f;
  expected.inner.label = "new";
  EXPECT_EQ(r, expected);
}

TEST(Json, IntegralNumbersWrittenWithAFractionPartAreAccepted) {
  Record r;
  // What counts is the value, not the spelling: 2e2 is 200 and fits in a uint8, while 1.5 for an
  // int is refused in the cases further down.
  ASSERT_TRUE(Json::FromText(R"({"directionIndex":3.0,"small":2e2,"fill":4})", r).ok);
  EXPECT_EQ(r.directionIndex, 3);
  EXPECT_EQ(r.small, 200);
  EXPECT_EQ(r.fill, 4.0f);
}

// The error is the whole message, compared for equality and not searched for.
struct ErrorCase {
  const char* text;
  const char* error;
};

TEST(Json, WrongTypesGiveThePathAndLeaveTheRecordUnchanged) {
  // Several numbers lie just past a limit: 256 for uint8, 18446744073709551615 for int64 and
  // 3.4028236e38 for float. Paths join members with a dot, give array places as [1] and map keys
  // as ["a"].
  const std::vector<ErrorCase> cases = {
      {R"({"directionIndex":"x"})", "directionIndex: expected int"},
      {R"({"directionIndex":3000000000})", "directionIndex: expected int"},
      {R"({"directionIndex":-3000000000})", "directionIndex: expected int"},
      {R"({"directionIndex":1.5})", "directionIndex: expected int"},
      {R"({"directionIndex":null})", "directionIndex: expected int"},
      {R"({"directionIndex":true})", "directionIndex: expected int"},
      {R"({"total":1e300})", "total: expected int64"},
      {R"({"total":18446744073709551615})", "total: expected int64"},
      {R"({"small":256})", "small: expected uint8"},
      {R"({"small":-1})", "small: expected uint8"},
      {R"({"fill":"fast"})", "fill: expected float"},
      {R"({"fill":1e300})", "fill: expected float"},
      {R"({"fill":3.4028236e38})", "fill: expected float"},
      {R"({"fill":-3.4028236e38})", "fill: expected float"},
      {R"({"fill":"infinity"})", "fill: expected float"},
      {R"({"runRate":[1]})", "runRate: expected double"},
      {R"({"type":"Wide"})", "type: expected enum"},
      {R"({"pitchPoint":[1,2,3]})", "pitchPoint: expected object"},
      {R"({"pitchPoint":{"x":1,"y":true}})", "pitchPoint.y: expected float"},
      {R"({"rotation":{"w":"1"}})", "rotation.w: expected float"},
      {R"({"strip":5})", "strip: expected array"},
      {R"({"strip":[1,"a"]})", "strip[1]: expected int"},
      {R"({"inner":{"flag":1}})", "inner.flag: expected bool"},
      {R"({"inner":{"label":7}})", "inner.label: expected string"},
      {R"({"history":[{"flag":true},{"flag":"no"}]})", "history[1].flag: expected bool"},
      {R"({"corners":[1,2]})", "corners: expected array of 3"},
      {R"({"corners":{"0":1}})", "corners: expected array of 3"},
      {R"({"byName":{"a":"x"}})", R"(byName["a"]: expected int)"},
      {R"({"byName":[1]})", "byName: expected object"},
      {R"({"grid":[[true],[1]]})", "grid[1][0]: expected bool"},
      {R"([1,2])", "(root): expected object"},
      {R"("text")", "(root): expected object"},
  };
  for (const auto& c : cases) {
    Record r = Sample();
    auto result = Json::FromText(c.text, r);
    EXPECT_FALSE(result.ok) << c.text;
    EXPECT_EQ(result.error, c.error) << c.text;
    // In the history case the first element reads well before the second fails, yet the record
    // must not show even that part.
    EXPECT_EQ(r, Sample()) << c.text;
  }
}

TEST(Json, MalformedTextGivesAClearError) {
  // 1e999 does not fit a double and counts as malformed text, whereas 1e300 above is well formed
  // and fails only as a float member.
  for (const char* text : {"", "{", R"({"fill":})", "nul", R"({"a":1}})", "{\"fill\":1e999}"}) {
    Record r = Sample();
    auto result = Json::FromText(text, r);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_TRUE(result.error.starts_with("malformed JSON: ")) << result.error;
    // The JSON library starts its own messages with this tag; callers should get the reason
    // without it.
    EXPECT_EQ(result.error.find("json.exception"), std::string::npos) << result.error;
    EXPECT_EQ(r, Sample());
  }
}

TEST(Json, HostileInputNeitherThrowsNorCrashes) {
  // With 100000 levels, a reader that calls itself once per level could run out of stack, which no
  // error result can report.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  Record r;
  EXPECT_FALSE(Json::FromText(deep, r).ok);

  // Two bytes that are never valid in UTF-8. The JSON library's dump throws on such text by
  // default, so the writer has to deal with it by other means.
  Inner bad{true, std::string("\xff\xfe broken", 9)};
  EXPECT_NO_THROW(EXPECT_FALSE(Json::ToText(bad).empty()));
}

TEST(Json, DeepNestingIsRefusedBeforeItIsParsed) {
  // Inside an object that grows after it, a deep value is copied by the parser itself.
  std::string deep = R"({"fill":1,"unknown":)" + std::string(100000, '[') + std::string(100000, ']') +
                     R"(,"b":1,"c":2,"d":3,"e":4})";
  Record r = Sample();
  const auto result = Json::FromText(deep, r);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "malformed JSON: nested deeper than 64");
  EXPECT_EQ(r, Sample());

  // As deep as allowed, and brackets inside strings, still read.
  std::string error;
  // Exactly kMaxDepth levels are still accepted, and one more is refused.
  EXPECT_TRUE(Json::Parse(std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']'), error))
      << error;
  EXPECT_FALSE(
      Json::Parse(std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']'), error));
  // The escaped quote is the hard part: a scanner taking it for the end of the string would count
  // the more than 100 brackets after it as nesting.
  EXPECT_TRUE(Json::Parse(R"({"label":"[[[[\"[[[[)" + std::string(100, '[') + R"("})", error)) << error;
}

TEST(Json, StrictRulesRefuseMissingUnknownAndOverlongMembers) {
  // Lengths are counted in bytes: the sample's label has five letters but takes six of the eight
  // allowed, as its last letter needs two.
  const Json::Rules strict{.everyMember = true, .maxText = 8};
  const std::string good = Json::ToText(Sample());
  Record read;
  ASSERT_TRUE(Json::FromText(good, read, strict).ok) << "a record as written is whole";
  struct Case {
    std::string text;
    const char* error;
  };
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    // Changes only the first match, so "label" hits the one in inner, which is written before
    // history. The searched text must occur in the sample; otherwise replace throws for a position
    // past the end.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Renaming a member makes it both missing and unknown, and the missing one is what gets
  // reported. Names are compared with their case, so "fiLL" does not stand for "fill". An overlong
  // unknown name is cut short in the message.
  const Case cases[] = {
      {replaced("\"fill\"", "\"fiLL\""), "fill: missing"},
      {replaced("\"label\"", "\"labels\""), "inner.label: missing"},
      {replaced("\"w\"", "\"v\""), "rotation.w: missing"},
      {replaced("\"grid\":", "\"more\":1,\"grid\":"), "(root): unknown member \"more\""},
      {replaced("\"touch\":{", "\"touch\":{\"z\":1,"), "touch: unknown member \"z\""},
      {replaced("\"label\":\"", "\"label\":\"123456789"), "inner.label: expected at most 8 bytes"},
      {replaced("\"grid\":", "\"" + std::string(1000, 'k') + "\":1,\"grid\":"),
       "(root): unknown member \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\""},
  };
  for (const auto& c : cases) {
    Record r = Sample();
    const auto result = Json::FromText(c.text, r, strict);
    EXPECT_FALSE(result.ok) << c.text;
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(r, Sample());
    // The same text passes without the rules, which shows that they, and not a plain type error,
    // caused the refusal.
    EXPECT_TRUE(Json::FromText(c.text, r).ok) << "lenient reading takes it: " << c.error;
  }
}

TEST(Json, ContainersAtTheTopLevel) {
  std::vector<Inner> eleven = {{true, "one"}, {false, "two"}};
  std::vector<Inner> read;
  ASSERT_TRUE(Json::FromText(Json::ToText(eleven), read).ok);
  EXPECT_EQ(read, eleven);
  auto result = Json::FromText(R"([{"flag":0}])", read);
  // With no member name above it, the path starts at the index. A 0 is not taken for false.
  EXPECT_EQ(result.error, "[0].flag: expected bool");
}

}  // namespace
}  // namespace platform
