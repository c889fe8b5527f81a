#include "presentation/ActionReplayManager.h"

#include "play/BattingInputManager.h"

void ActionReplayManager::Save_RunParameters_Replay() {}

void ActionReplayManager::ReplayMovingBGStart(float) {}

void ActionReplayManager::Save_BatAnimParameters_Replay(int shotFrame, bool hitSuccess, const std::string& bsi,
                                                         float timeDiff, float animSpeed, bool advance,
                                                         glm::vec3 batsmanPos, const std::string& bs, float timing) {
  BatAnimParameters& record = bat_anim_parameters;
  record.shotFrame = shotFrame;
  record.hitSuccess = hitSuccess;
  record.bsi = bsi;
  record.timeDiff = timeDiff;
  record.animSpeed = animSpeed;
  record.advance = advance;
  record.batsmanPos = batsmanPos;
  record.bs = bs;
  record.timing = timing;
  if (const BattingInputManager* input = BattingInputManager::Instance()) {
    record.ballDeliveredTimerVal = input->bowlerDeliverTimerAtShotPlayed;
    record.shotInputGiven = input->shotInputGiven;
  }
  ++batAnimSaves;
}
