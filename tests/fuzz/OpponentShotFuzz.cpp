// Any shot report from the other phone in a two-phone match ("RPC_BatAnimParametersSync1"):
// the first 29 bytes give the shot frame, the hit and advance flags and the six numbers, the rest
// the version and stroke texts split at the first zero byte. The local shot selection, with the
// game's own catalogue, takes a report only when it is sound and keeps its state as it was
// otherwise.
#include <cstring>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/TemporaryDataFolder.h"
#include "platform/Runtime.h"
#include "play/BattingShotSelection.h"

namespace {

constexpr std::size_t kFixed = 4 + 1 + 6 * 4;

// The game's catalogue with every stroke's versions (read from disk once, then copied).
BattingShotSelection& Shots(platform::Runtime& runtime) {
  auto& shots = runtime.CreateObject("Shots").AddComponent<BattingShotSelection>();
  shots.LoadCatalogue();
  shots.LoadAllDefenseInformation();
  shots.LoadAllTheShots_Conditional(true);
  return shots;
}

float FloatAt(const std::uint8_t* data, int i) {
  float value;
  std::memcpy(&value, data + 5 + 4 * i, sizeof value);
  return value;
}

}  // namespace

CRICKET_FUZZ_TARGET(OpponentShot) {
  if (size < kFixed) return;
  std::int32_t frame;
  std::memcpy(&frame, data, sizeof frame);
  const bool hit = data[4] & 1, advance = data[4] & 2;
  const std::string_view texts = fuzz::Text(data + kFixed, size - kFixed);
  const std::size_t split = std::min(texts.find('\0'), texts.size());
  const std::string version(texts.substr(0, split));
  const std::string stroke(split < texts.size() ? texts.substr(split + 1) : std::string_view());

  fuzz::UseTemporaryDataFolder();
  platform::Runtime runtime;
  BattingShotSelection& shots = Shots(runtime);
  const bool taken = shots.MP_SelectShotOnRPC(frame, hit, version, FloatAt(data, 0), FloatAt(data, 1), advance,
                                              FloatAt(data, 2), FloatAt(data, 3), FloatAt(data, 4), stroke,
                                              FloatAt(data, 5));
  if (!taken) {
    fuzz::Expect(!shots.mp_bsi && !shots.mp_bs && shots.mp_shotFrame == -1, "a refused report changes nothing");
    return;
  }
  fuzz::Expect(shots.mp_bsi.has_value() && shots.mp_bs.has_value(), "a taken report keeps its shot");
}
