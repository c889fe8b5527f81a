// Any text read as a received link against the shipped address: whatever it holds, an accepted link
// has a seven-digit room code and one of the three match modes, and nothing else is taken.
#include <algorithm>
#include <string>

#include "backend/ProcessDeepLinkMngr.h"
#include "fuzz/FuzzTarget.h"

CRICKET_FUZZ_TARGET(DeepLink) {
  const std::string_view text = fuzz::Text(data, size);
  const auto reading = ProcessDeepLinkMngr::Read(text, "quillburycricket://join");
  using Verdict = ProcessDeepLinkMngr::Reading::Verdict;
  if (reading.verdict != Verdict::Accepted) {
    fuzz::Expect(reading.roomCode.empty() && reading.modeWord.empty() && reading.matchMode == 0,
                 "a refused link gives nothing");
    return;
  }
  fuzz::Expect(text.size() <= ProcessDeepLinkMngr::kMaxLinkBytes, "an accepted link is bounded");
  fuzz::Expect(reading.roomCode.size() == 7 && std::all_of(reading.roomCode.begin(), reading.roomCode.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; }),
               "the room code is seven digits");
  fuzz::Expect(reading.matchMode == 1 || reading.matchMode == 2 || reading.matchMode == -1, "a known match mode");
  fuzz::Expect((reading.matchMode == 1) == (reading.modeWord == "cm"), "cm alone is a challenge");
}
