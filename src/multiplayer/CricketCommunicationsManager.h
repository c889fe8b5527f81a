#pragma once
// The message channel between the phone and the VR batting application: a network object in the
// VR room through which each side calls named operations on the other side's copy. The phone sends
// the bowling side's messages and receives the batting side's, which the VR screens hear through the
// shared events. Every send goes to the other players, unbuffered; a call that arrives with the
// wrong types, an unknown name or an enumeration value out of range is logged and dropped.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/NetworkBehaviour.h"
#include "platform/ui/Event.h"

namespace platform {
class Runtime;
}

class CricketCommunicationsManager : public platform::net::NetworkBehaviour {
 public:
  // The name of the channel's template among the application's resources.
  static constexpr const char* kTemplate = "CricketCommunicationsManager";
  static void RegisterTemplate(platform::Runtime& runtime);

  enum class BatsmanHandedness : std::int32_t { RightHanded = 0, LeftHanded = 1 };
  enum class BowlerStance : std::int32_t { RightHanded = 0, LeftHanded = 1 };
  enum class BowlerType : std::int32_t { MediumFast = 0, Fast = 1, LegSpin = 2, OffSpin = 3 };
  enum class BowlingSide : std::int32_t { OverTheWicket = 0, AroundTheWicket = 1 };
  enum class OutType : std::int32_t { Bowled = 0, CatchOut = 1, Stumped = 2 };
  enum class MatchOverType : std::int32_t { AllOut = 0, OversFinished = 1, Cancelled = 2 };

  template <class... A>
  using Shared = platform::ui::Event<A...>;

  // One per receivable message, raised after its log line.
  static inline Shared<> OnMatchStarted;
  static inline Shared<> OnReadyToExchangeData;
  static inline Shared<> OnSendingDataOnRequest;
  static inline Shared<int> OnOversSettingReceived;
  static inline Shared<const std::string&> OnStreamURLReceived;
  static inline Shared<BatsmanHandedness> OnBatsmanHandednessReceived;
  static inline Shared<BowlerStance> OnBowlingStanceReceived;
  static inline Shared<BowlerType> OnBowlerTypeReceived;
  static inline Shared<BowlingSide> OnBowlingSideReceived;
  static inline Shared<float, float, float, float, float> OnBowlingDataReceived;
  static inline Shared<int, int> OnRunsDataReceived;
  static inline Shared<> OnWideBall;
  static inline Shared<> OnNoBall;
  static inline Shared<> OnFreeHit;
  static inline Shared<OutType, int> OnOutDataReceived;
  static inline Shared<int, int> OnOversDataReceived;
  static inline Shared<> OnNextBall;
  static inline Shared<MatchOverType> OnMatchEnd;

  // Whether the service this channel's object belongs to reports a connection; logs why not.
  bool CheckForSkylaneConnectivity() const;

  // ---- Sending (false when nothing was handed to the service) ----
  bool TriggerMatchStarted() const;
  bool TriggerReadyToExchangeData() const;
  bool RequestMatchStartData() const;
  bool SendOversSettings(int oversSetting) const;
  bool SendStreamURL(const std::string& url) const;
  bool SendBatsmanHandedness(BatsmanHandedness batsmanHandedness) const;
  bool SendBowlerStance(BowlerStance bowlerStance) const;
  bool SendBowlerType(BowlerType bowlerType) const;
  // The one send made without the connectivity test.
  bool SendBowlingSide(BowlingSide bowlingSide) const;
  bool SendBowlingData(float positionX, float positionZ, float speed, float swing, float spin) const;
  bool SendRunsData(int runsTaken, int totalRuns) const;
  bool SendOutData(OutType outType, int totalOuts) const;
  bool TriggerWideBall() const;
  bool TriggerNoBall() const;
  bool TriggerFreeHit() const;
  bool SendOversData(int overPassed, int ballsPlayedInOver) const;
  bool TriggerNextBall() const;
  bool TriggerMatchEnd(MatchOverType matchOverType) const;

  // ---- Receiving: each bears its wire name; enumerations arrive as their values ----
  void MatchStarted();
  void ReadyToExchangeData();
  void SendingMatchStartDataOnRequest();
  void ReceiveOversSettings(int oversSetting);
  void RecieveStreamURL(const std::string& url);
  void ReceiveBatsmanHandednessData(int batsmanHandedness);
  void ReceiveBowlerStance(int bowlerStance);
  void ReceiveBowlerType(int bowlerType);
  void ReceiveBowlingSide(int bowlingSide);
  void ReceiveBowlingData(float positionX, float positionZ, float speed, float swing, float spin);
  void ReceiveRunsData(int runsTaken, int totalRuns);
  void ReceiveOutData(int outType, int totalOuts);
  void WideBall();
  void NoBall();
  void FreeHit();
  void ReceiveOversData(int overPassed, int ballsPlayedInOver);
  void NextBall();
  void MatchEnd(int matchOverType);

  // The value names as written in the log lines; "?" for a value out of range.
  static std::string_view Name(BatsmanHandedness value);
  static std::string_view Name(BowlerStance value);
  static std::string_view Name(BowlerType value);
  static std::string_view Name(BowlingSide value);
  static std::string_view Name(OutType value);
  static std::string_view Name(MatchOverType value);

 protected:
  void RegisterRpcs(platform::net::RpcTable& table) const override;

 private:
  template <class... A>
  bool Send(const char* wireName, A... args) const;
};
