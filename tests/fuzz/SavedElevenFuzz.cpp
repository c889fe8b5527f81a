// Any stored text read as the saved eleven; the records it gives are written and read again and
// must come back the same.
#include <string>
#include <vector>

#include "data/SavedEleven.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Json.h"

namespace {

std::vector<std::string> Texts(const std::vector<SingleplayerName>& records) {
  std::vector<std::string> texts;
  for (const auto& record : records) texts.push_back(platform::Json::ToText(record));
  return texts;
}

}  // namespace

CRICKET_FUZZ_TARGET(SavedEleven) {
  const auto records = SavedEleven::Decode(fuzz::Text(data, size));
  for (const auto& record : records)
    fuzz::Expect(!record.playerName.empty() && !record.teamName.empty(), "a kept record names its player");
  const auto again = SavedEleven::Decode(SavedEleven::Encode(records));
  fuzz::Expect(Texts(again) == Texts(records), "the records come back as they were written");
}
