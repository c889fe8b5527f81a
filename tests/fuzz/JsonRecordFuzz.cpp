// Any text read into a record holding every member kind the JSON helpers support; a record that
// reads is written and read again, and must come back as the same text.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "platform/Json.h"

namespace {

enum class Shot : std::uint8_t { Defend, Drive, Pull };

struct Piece {
  bool flag = false;
  std::string label;
  std::vector<float> strip;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("flag", self.flag);
    f("label", self.label);
    f("strip", self.strip);
  }
};

struct Record {
  std::int8_t tiny = 0;
  std::uint16_t small = 0;
  int whole = 0;
  std::int64_t wide = 0;
  std::uint64_t huge = 0;
  Shot shot = Shot::Defend;
  float real = 0;
  double precise = 0;
  std::string text;
  glm::vec2 touch{};
  glm::vec3 point{};
  glm::quat turn{1, 0, 0, 0};
  Piece piece;
  std::vector<Piece> history;
  std::array<int, 3> triple{};
  std::map<std::string, double> byName;
  std::vector<std::vector<bool>> grid;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("tiny", self.tiny);
    f("small", self.small);
    f("whole", self.whole);
    f("wide", self.wide);
    f("huge", self.huge);
    f("shot", self.shot);
    f("real", self.real);
    f("precise", self.precise);
    f("text", self.text);
    f("touch", self.touch);
    f("point", self.point);
    f("turn", self.turn);
    f("piece", self.piece);
    f("history", self.history);
    f("triple", self.triple);
    f("byName", self.byName);
    f("grid", self.grid);
  }
};

}  // namespace

CRICKET_FUZZ_TARGET(JsonRecord) {
  const std::string_view input = fuzz::Text(data, size);
  std::string error;
  if (const auto json = platform::Json::Parse(input, error)) platform::Json::Dump(*json, 2);

  Record record;
  const platform::Json::Result read = platform::Json::FromText(input, record);
  fuzz::Expect(read.ok || !read.error.empty(), "a failed read says why");
  if (!read.ok) return;
  const std::string written = platform::Json::ToText(record);
  Record again;
  fuzz::Expect(platform::Json::FromText(written, again).ok, "a written record reads back");
  fuzz::Expect(platform::Json::ToText(again) == written, "a written record reads back the same");
}
