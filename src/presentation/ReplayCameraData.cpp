/*
 * Parses the replay views from JSON and refuses wrong point counts, because `ReplayStage` indexes
 * these lists without checking their length.
 */
#include "presentation/ReplayCameraData.h"

#include "platform/Json.h"

std::optional<ReplayCameraData> ReplayCameraData::Read(std::string_view text, std::string& error) {
  ReplayCameraData data;
  if (const auto read = platform::Json::FromText(text, data); !read.ok) {
    // Written only on failure, so the reason a caller put there beforehand stays when the read
    // succeeds.
    error = read.error;
    return std::nullopt;
  }
  if (data.bowlerCams.size() != 4 || data.groundStaticCams.size() != 4 || data.runOutCams.size() != 2) {
    error = "replay views need 4 bowler, 4 ground and 2 run-out points, not " +
            std::to_string(data.bowlerCams.size()) + ", " + std::to_string(data.groundStaticCams.size()) +
            " and " + std::to_string(data.runOutCams.size());
    return std::nullopt;
  }
  return data;
}
