#pragma once
// One cut-scene's object: its character models for the two sides, in slot order, and the players
// cast in them. Each casting call replaces one cast list; a list no call replaces keeps its players.
#include <memory>
#include <vector>

#include "platform/Component.h"

class PF_Player;
class PlayerCharacteristics;

class CutSceneScript : public platform::Component {
 public:
  using Cast = std::vector<std::shared_ptr<PF_Player>>;

  std::vector<PlayerCharacteristics*> battingTeamPlayers;
  std::vector<PlayerCharacteristics*> bowlingTeamPlayers;
  Cast battingTeamPlayersCC;
  Cast bowlingTeamPlayersCC;

  // The fielding cast: the keeper (when given) first, then the fielders in order.
  void SetBowlingPlayersCC(const std::shared_ptr<PF_Player>& wk, const Cast& fielders);
  void SetBattingPlayersCC(const std::shared_ptr<PF_Player>& striker,
                           const std::shared_ptr<PF_Player>& nonStriker);
  void SetBattingPlayerCC(const std::shared_ptr<PF_Player>& striker);
  // The batting slot takes captain1, the fielding slot captain2.
  void AssignCaptainsForToss(const std::shared_ptr<PF_Player>& captain1,
                             const std::shared_ptr<PF_Player>& captain2);
  // Dresses each model as the player cast in its slot. A side with more models than players dresses
  // as many as it has players, with a warning.
  void AssignAllPlayerProperties();
};
