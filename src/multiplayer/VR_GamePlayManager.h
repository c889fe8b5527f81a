#pragma once
// The phone's bowling desk against a VR batsman: the overs, a bowler from the own eleven, over or
// around the wicket, and each ball's pitch point, kind and power, all sent to the VR application
// over the message channel; the score the VR side reports comes back to the score card.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/PF_Player.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class BallPointerManager;
class PF_NetworkController;

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class VR_GamePlayManager : public platform::Component, public platform::SingleInstance<VR_GamePlayManager> {
 public:
  using Object = platform::SceneObject;
  using Comms = CricketCommunicationsManager;
  using BowlerType = PF_PlayerBowlingData::BowlerType;

  enum class AllUIPanels {
    setOvers_panel = 0,
    selectBowler_panel = 1,
    gamePlay_panel = 2,
    matchComplete_Panel = 3,
    opponentLeft_Panel = 4,
    connectionError_Panel = 5,
    loading_Panel = 6
  };
  struct BowlerUISprite {
    std::string upSprite, downSprite, rightSprite, leftSprite;
  };
  enum class PadButton { Up, Down, Right, Left };
  enum class PadKind { Fast, MediumFast, LegSpinner, OffSpinner };

  static constexpr float kNoBallFill = 0.72f;
  static constexpr float kFillToMultiplier = 0.6944444f;
  static constexpr float kSpinNudge = 0.05f;
  static constexpr float kSideMarkerX = 35.0f;
  // The power bar sweeps up and back down in this many seconds.
  static constexpr float kPowerBarCycle = 1.5f;
  static constexpr std::size_t kCardEntries = 11;
  static constexpr int kEntryTexts = 8;

  static VR_GamePlayManager* Instance() { return Get(); }

  PF_NetworkController* networkController = nullptr;
  AllUIPanels activePanel = AllUIPanels::setOvers_panel;
  Object* setOversPanel = nullptr;
  Object* selectBowlerPanel = nullptr;
  Object* gamePlayPanel = nullptr;
  Object* matchCompletePanel = nullptr;
  Object* opponentLeftPanel = nullptr;
  Object* connectionErrorPanel = nullptr;
  Object* loadingPanel = nullptr;
  Object* ballTypeSelectorPanel = nullptr;
  Object* ballSpeedSelectorPanel = nullptr;
  Object* bowlButton = nullptr;
  CurrentMatchTeam myTeam;
  int totalOvers = 2;
  std::vector<platform::ui::Image*> allOverButtonsImage;
  std::string normalSprite, selectedOverSprite;
  Object* rhb = nullptr;
  Object* lhb = nullptr;
  Object* BowlingTeamCard = nullptr;
  std::vector<Object*> BowlingteamEntriesGO;
  int totalBowlerTeamHas = 0;
  std::string BatsmanScoreCardNormalSprite, BatsmanScoreCardHighlightingSprite;
  std::shared_ptr<PF_Player> NextBowlerSelected;
  Object* Bowler = nullptr;
  Comms::BowlerStance bowler_Stance = Comms::BowlerStance::RightHanded;
  Comms::BowlerType bowler_Type = Comms::BowlerType::MediumFast;
  Comms::BowlingSide bowling_Side = Comms::BowlingSide::OverTheWicket;
  Object* overTheWicketButtonOutline = nullptr;
  Object* roundTheWicketButtonOutline = nullptr;
  Object* bowlerPositionDot = nullptr;
  Object* rightNonStriker = nullptr;
  Object* leftNonStriker = nullptr;
  platform::ui::Button* upButton = nullptr;
  platform::ui::Button* downButton = nullptr;
  platform::ui::Button* rightButton = nullptr;
  platform::ui::Button* leftButton = nullptr;
  BowlerUISprite fastBowler_NormalSprites, fastBowler_SelectedSprites;
  BowlerUISprite mediumFastBowler_NormalSprites, mediumFastBowler_SelectedSprites;
  BowlerUISprite legSpinnerBowler_NormalSprites, legSpinnerBowler_SelectedSprites;
  BowlerUISprite offSpinnerBowler_NormalSprites, offSpinnerBowler_SelectedSprites;
  platform::ui::Image* selectedBall = nullptr;
  BallPointerManager* ballPointer = nullptr;
  float swing = 0.5f, spin = 0.5f, Xvalue = 0.5f, Yvalue = 0.9f, speed = 0.95f;
  // Whether the power bar moves; its fill is the power.
  bool powerBarAnim = false;
  platform::ui::Image* powerBarImg = nullptr;
  float ballSpeedMultiplier = 0.5f;
  platform::ui::Text* batScoreText = nullptr;
  platform::ui::Text* oversText = nullptr;
  platform::ui::Text* runrateText = nullptr;
  int total_score = 0, total_outs = 0, max_overs = 0, overs_passed = 0, total_balls = 0;
  Object* streamScreen = nullptr;
  bool asyncOpr = false;
  platform::ui::Text* loadingText = nullptr;
  platform::ui::Image* loadingSlider = nullptr;

  // ---- Panels ----
  void ShowSetOversPanel();
  void ShowSelectBowlerPanel();
  void ShowGamePlayPanel();
  void ShowMatchCompletePanel();
  void ShowOpponentLeftPanel();
  void ShowConnectionErrorPanel();
  void ShowLoadingPanel();
  void ShowBallTypeSelectorPanel();
  void ShowBallSpeedSelectorPanel();
  void ShowBatsman(bool rightHanded);
  // On one of the final panels (match complete, opponent left, connection error, loading).
  bool AtAnEnd() const;

  // ---- Overs, bowler and side ----
  void SetOvers(int overs);
  void SetSelectedOverButtonSprite(int overs);
  void SendOversSettings();
  void FillPlayerBowlingTeam(CurrentMatchTeam& team, Object* card, const std::vector<Object*>& entries);
  void ResetBowlingCard();
  void SelectBowler(Object* entry);
  void SetBowlingSide(int side);
  void SendBowlerData();

  // ---- One delivery ----
  void SetBall_Up() { SetBall(PadButton::Up); }
  void SetBall_Down() { SetBall(PadButton::Down); }
  void SetBall_Right() { SetBall(PadButton::Right); }
  void SetBall_Left() { SetBall(PadButton::Left); }
  void BowlNow();
  // Holds the power bar still at a fill, as a finger timed to it would.
  void StopPowerBarAt(float fill);

  void UpdateScoreCard(int totalScore, int totalOuts, int maxOvers, int overspassed, int totalBalls);
  void LoadMenu();

  // "panel=NAME", with " stream" while the VR side plays the ball, for dumps and scripts.
  std::string Describe() const override;
  static std::string_view PanelName(AllUIPanels panel);

  // ---- Pure steps ----
  // Pure bowlers from the last position up, then all-rounders the same way: positions in `eleven`.
  static std::vector<std::size_t> BowlingCardOrder(const PlayerList& eleven);
  static std::string BowlerTypeText(BowlerType type);
  struct BowlerLook {
    Comms::BowlerStance stance;
    Comms::BowlerType type;
    PadKind pad;
  };
  static BowlerLook LookOf(BowlerType type);
  // The over button marked for a number of overs; any other number marks the first.
  static std::size_t OverButtonIndex(int overs);
  struct SidePicture {
    float markerX;
    bool rightNonStrikerShown;
  };
  static SidePicture SidePictureOf(Comms::BowlerStance stance, Comms::BowlingSide side);
  struct Ball {
    float speed, swing, spin;
  };
  // `range(a, b)` draws uniformly from [a, b].
  static Ball BallFor(PadButton button, Comms::BowlerType type, const PF_PlayerBowlingData& data,
                      const std::function<float(float, float)>& range);
  struct Release {
    float multiplier;
    bool noBall;
  };
  static Release ReleaseFor(float fill);
  struct ScoreCardTexts {
    std::string score, overs, runRate;
  };
  static ScoreCardTexts ScoreCardOf(int totalScore, int totalOuts, int maxOvers, int overspassed, int totalBalls);
  // The power bar's fill `seconds` after it started moving: up from empty to full and back.
  static float PowerBarFill(float seconds);
  // "Loading ... N% " for a progress in 0..1.
  static std::string LoadingLine(float progress);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ShowOnly(AllUIPanels panel, Object* shown);
  void SetBall(PadButton button);
  void LookEntry(Object* entry, const std::string& sprite, platform::Color colour, int texts);
  const BowlerUISprite& NormalSprites() const;
  const BowlerUISprite& SelectedSprites() const;
  void SetPadPictures(const BowlerUISprite& sprites);
  void RefreshScoreCard();
  void SubscribeChannel();
  void UnsubscribeChannel();
  Comms* Channel() const;
  void LoadMenuScene();

  // Each removes one of the channel's listeners this screen added.
  std::vector<std::function<void()>> channelListeners_;
  float powerBarTime_ = 0.0f;
  float loadingProgress_ = 0.0f;
};
