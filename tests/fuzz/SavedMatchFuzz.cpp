// Any text read as a saved match: it is refused with a reason or it describes a possible match,
// and a possible match written again reads back as one.
#include "data/GameSaveLoadSystem.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Json.h"

CRICKET_FUZZ_TARGET(SavedMatch) {
  Save save;
  const auto read = platform::Json::FromText(fuzz::Text(data, size), save);
  fuzz::Expect(read.ok || !read.error.empty(), "a refused save says why");
  if (!read.ok || GameSaveLoadSystem::Inconsistency(save)) return;
  Save again;
  fuzz::Expect(platform::Json::FromText(platform::Json::ToText(save), again).ok, "a possible match reads back");
  fuzz::Expect(!GameSaveLoadSystem::Inconsistency(again), "a possible match stays possible when written again");
}
