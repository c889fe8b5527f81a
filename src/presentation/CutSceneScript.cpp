/*
 * Pairs a cut-scene's models with players by slot number, one list for batting and one for
 * fielding. The casting calls only fill the lists; no model changes until
 * AssignAllPlayerProperties runs, so it has to come after them.
 */
#include "presentation/CutSceneScript.h"

#include <algorithm>

#include "data/PF_Player.h"
#include "data/PlayerCharacteristics.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace {
void Dress(const std::vector<PlayerCharacteristics*>& models, const CutSceneScript::Cast& cast,
           const platform::SceneObject& scene, const char* side) {
  if (models.size() > cast.size())
    platform::Log::Warning(
        "cut-scene {}: {} {} models but {} players cast; the last models stay as they were", scene.name(),
        models.size(), side, cast.size());
  // Players beyond the last model are left out without a warning. A null model still uses up its
  // slot, so the models after it keep their own players.
  const std::size_t dressed = std::min(models.size(), cast.size());
  for (std::size_t i = 0; i < dressed; ++i)
    if (models[i]) models[i]->SetAllPlayerCharacteristics(cast[i]);
}
}  // namespace

void CutSceneScript::SetBowlingPlayersCC(const std::shared_ptr<PF_Player>& wk, const Cast& fielders) {
  bowlingTeamPlayersCC.clear();
  // Without a keeper the first fielder moves up to slot 0.
  if (wk) bowlingTeamPlayersCC.push_back(wk);
  bowlingTeamPlayersCC.insert(bowlingTeamPlayersCC.end(), fielders.begin(), fielders.end());
}

void CutSceneScript::SetBattingPlayersCC(const std::shared_ptr<PF_Player>& striker,
                                         const std::shared_ptr<PF_Player>& nonStriker) {
  battingTeamPlayersCC = {striker, nonStriker};
}

void CutSceneScript::SetBattingPlayerCC(const std::shared_ptr<PF_Player>& striker) {
  // The list shrinks to one, so a second batting model would not be dressed.
  battingTeamPlayersCC = {striker};
}

void CutSceneScript::AssignCaptainsForToss(const std::shared_ptr<PF_Player>& captain1,
                                           const std::shared_ptr<PF_Player>& captain2) {
  battingTeamPlayersCC = {captain1};
  bowlingTeamPlayersCC = {captain2};
}

void CutSceneScript::AssignAllPlayerProperties() {
  Dress(battingTeamPlayers, battingTeamPlayersCC, object(), "batting");
  Dress(bowlingTeamPlayers, bowlingTeamPlayersCC, object(), "fielding");
}
