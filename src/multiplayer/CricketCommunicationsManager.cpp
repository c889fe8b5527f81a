/*
 * Carries match events between two applications as remote calls, in both directions on one
 * component. A sending method turns its values into plain numbers or text and passes them to Send
 * under a wire name; on the other side RegisterRpcs maps that name to a handler, which raises the
 * matching event for its listeners. Enumerations travel as integers and are checked against the
 * name tables on arrival, so a value outside its table is logged and dropped before any event. The
 * class keeps no match state itself: totals and settings pass straight through.
 */
#include "multiplayer/CricketCommunicationsManager.h"

#include <array>
#include <optional>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkView.h"

using CCM = CricketCommunicationsManager;

namespace {

// Each table is indexed by its enumeration's value, and its length decides which received values
// are accepted. A new enumeration value needs its name here in the same position, or Received will
// drop it. The hand names serve both BatsmanHandedness and BowlerStance.
constexpr std::array<std::string_view, 2> kHandNames{"RightHanded", "LeftHanded"};
constexpr std::array<std::string_view, 4> kBowlerTypeNames{"MediumFast", "Fast", "LegSpin", "OffSpin"};
constexpr std::array<std::string_view, 2> kSideNames{"OverTheWicket", "AroundTheWicket"};
constexpr std::array<std::string_view, 3> kOutNames{"Bowled", "CatchOut", "Stumped"};
constexpr std::array<std::string_view, 3> kMatchOverNames{"AllOut", "OversFinished", "Cancelled"};

template <std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, std::int32_t value) {
  // A value outside the table gives "?", so writing a log line cannot read past the array.
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "?";
}

// The lines a tester of the two applications reads: kept in every build.
template <class... A>
void DeviceLog(fmt::format_string<A...> line, A&&... args) {
  platform::Log::Emit(platform::LogLevel::Message, fmt::format(line, std::forward<A>(args)...));
}

// The received value as its enumeration, or nothing (logged) when the enumeration has no such value.
template <class E, std::size_t N>
std::optional<E> Received(const std::array<std::string_view, N>&, int value, const char* call) {
  // The table is passed only so that N can be deduced from it. With the three names of kOutNames,
  // 0 to 2 are converted and 3 or -1 is logged and gives nothing. The test comes before the cast,
  // so callers never hold an enumeration value without a name.
  if (value >= 0 && static_cast<std::size_t>(value) < N) return static_cast<E>(value);
  platform::Log::Warning("network: dropped call \"{}\": {} is no value of its enumeration", call, value);
  return std::nullopt;
}

// Gives the integer form that the receiving handlers take as an int parameter.
template <class E>
std::int32_t Value(E e) {
  return static_cast<std::int32_t>(e);
}

}  // namespace

// Ties the template name to a builder that adds this component, so the runtime can make the object
// by name.
void CCM::RegisterTemplate(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(kTemplate, [](platform::SceneObject& o) { o.AddComponent<CCM>(); });
}

std::string_view CCM::Name(BatsmanHandedness value) { return NameIn(kHandNames, Value(value)); }
std::string_view CCM::Name(BowlerStance value) { return NameIn(kHandNames, Value(value)); }
std::string_view CCM::Name(BowlerType value) { return NameIn(kBowlerTypeNames, Value(value)); }
std::string_view CCM::Name(BowlingSide value) { return NameIn(kSideNames, Value(value)); }
std::string_view CCM::Name(OutType value) { return NameIn(kOutNames, Value(value)); }
std::string_view CCM::Name(MatchOverType value) { return NameIn(kMatchOverNames, Value(value)); }

// Needs a network view, a client on it and a live connection; lacking any of them, it logs one
// warning and returns false, and callers then send nothing.
bool CCM::CheckForSkylaneConnectivity() const {
  const platform::net::NetworkView* view = networkView();
  if (view && view->client() && view->client()->IsConnected()) return true;
  platform::Log::Warning("network: the multiplayer service is not connected");
  return false;
}

// RpcTarget::Others leaves out the sender, so the local events do not fire for what this side
// sends. The wire name and the order and types of args must match the handler registered in
// RegisterRpcs.
template <class... A>
bool CCM::Send(const char* wireName, A... args) const {
  return CallRpc(wireName, platform::net::RpcTarget::Others, args...);
}

// ---- Sending ----

bool CCM::TriggerMatchStarted() const { return CheckForSkylaneConnectivity() && Send("MatchStarted"); }

// The && stops at a failed connection test, so nothing is sent and the result is false; otherwise
// the result is that of the call.
bool CCM::TriggerReadyToExchangeData() const { return CheckForSkylaneConnectivity() && Send("ReadyToExchangeData"); }

// The wire name is that of the handler on the other side, where it raises OnSendingDataOnRequest.
// The data itself is not in this call's result, which tells only how the sending went.
bool CCM::RequestMatchStartData() const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Requesting match start data");
  return Send("SendingMatchStartDataOnRequest");
}

// The line is logged before sending, so it records an attempt; the return value tells whether the
// call went out.
bool CCM::SendOversSettings(int oversSetting) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Setting {} overs.", oversSetting);
  return Send("ReceiveOversSettings", oversSetting);
}

bool CCM::SendStreamURL(const std::string& url) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending stream url {}.", url);
  // The spelling of this wire name is part of the protocol. It must stay the same here, in
  // RegisterRpcs and in the application at the other end.
  return Send("RecieveStreamURL", url);
}

// The enumeration goes out as a number and is checked again by Received on the other side, so both
// applications must number its values alike.
bool CCM::SendBatsmanHandedness(BatsmanHandedness batsmanHandedness) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending batsman handedness data. Batsman is {}.", Name(batsmanHandedness));
  return Send("ReceiveBatsmanHandednessData", Value(batsmanHandedness));
}

bool CCM::SendBowlerStance(BowlerStance bowlerStance) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending bowler's stance data. Bowler's stance: {}.", Name(bowlerStance));
  return Send("ReceiveBowlerStance", Value(bowlerStance));
}

bool CCM::SendBowlerType(BowlerType bowlerType) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending bowler's type data. Bowler's type: {}.", Name(bowlerType));
  return Send("ReceiveBowlerType", Value(bowlerType));
}

bool CCM::SendBowlingSide(BowlingSide bowlingSide) const {
  DeviceLog("Sending bowling side data. Bowling side: {}.", Name(bowlingSide));
  return Send("ReceiveBowlingSide", Value(bowlingSide));
}

// All five arguments are floats, so a swapped pair would still compile and be delivered. Keep the
// order x, z, speed, swing, spin here, in ReceiveBowlingData and in the event.
bool CCM::SendBowlingData(float positionX, float positionZ, float speed, float swing, float spin) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog(
      "Send bowling data. Bowling position is x:{}, z:{}, bowling speed is {}, swing factor: {} and spin factor: {}.",
      positionX, positionZ, speed, swing, spin);
  return Send("ReceiveBowlingData", positionX, positionZ, speed, swing, spin);
}

// Sends the running total beside the runs just taken, so a listener need not add them up. Both are
// ints, and their order matters.
bool CCM::SendRunsData(int runsTaken, int totalRuns) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending runs data. Run(s) taken: {} and total runs: {}.", runsTaken, totalRuns);
  return Send("ReceiveRunsData", runsTaken, totalRuns);
}

// Only the type of out is an enumeration; the total is sent as a plain number. By kOutNames, a
// stumping that makes four outs travels as 2 and 4.
bool CCM::SendOutData(OutType outType, int totalOuts) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending out data. Type of out: {} and total number of out: {}.", Name(outType), totalOuts);
  return Send("ReceiveOutData", Value(outType), totalOuts);
}

bool CCM::TriggerWideBall() const { return CheckForSkylaneConnectivity() && Send("WideBall"); }

bool CCM::TriggerNoBall() const { return CheckForSkylaneConnectivity() && Send("NoBall"); }

bool CCM::TriggerFreeHit() const { return CheckForSkylaneConnectivity() && Send("FreeHit"); }

// Overs and balls travel as two separate numbers: four overs and three balls are sent as 4 and 3
// and logged as 4/3.
bool CCM::SendOversData(int overPassed, int ballsPlayedInOver) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending overs data. Overs: {}/{}.", overPassed, ballsPlayedInOver);
  return Send("ReceiveOversData", overPassed, ballsPlayedInOver);
}

bool CCM::TriggerNextBall() const { return CheckForSkylaneConnectivity() && Send("NextBall"); }

// The reason travels as its number; by kMatchOverNames, 1 stands for OversFinished.
bool CCM::TriggerMatchEnd(MatchOverType matchOverType) const {
  if (!CheckForSkylaneConnectivity()) return false;
  DeviceLog("Sending match over data. Reason of match over is {}.", Name(matchOverType));
  return Send("MatchEnd", Value(matchOverType));
}

// ---- Receiving ----

void CCM::RegisterRpcs(platform::net::RpcTable& table) const {
  // The names here must equal those given to Send, letter for letter, since they are the only link
  // between a sending method and its handler. A new message needs a Send call, an entry here, a
  // handler and an event.
  table.Add("MatchStarted", &CCM::MatchStarted);
  table.Add("ReadyToExchangeData", &CCM::ReadyToExchangeData);
  table.Add("SendingMatchStartDataOnRequest", &CCM::SendingMatchStartDataOnRequest);
  table.Add("ReceiveOversSettings", &CCM::ReceiveOversSettings);
  table.Add("RecieveStreamURL", &CCM::RecieveStreamURL);
  table.Add("ReceiveBatsmanHandednessData", &CCM::ReceiveBatsmanHandednessData);
  table.Add("ReceiveBowlerStance", &CCM::ReceiveBowlerStance);
  table.Add("ReceiveBowlerType", &CCM::ReceiveBowlerType);
  table.Add("ReceiveBowlingSide", &CCM::ReceiveBowlingSide);
  table.Add("ReceiveBowlingData", &CCM::ReceiveBowlingData);
  table.Add("ReceiveRunsData", &CCM::ReceiveRunsData);
  table.Add("ReceiveOutData", &CCM::ReceiveOutData);
  table.Add("WideBall", &CCM::WideBall);
  table.Add("NoBall", &CCM::NoBall);
  table.Add("FreeHit", &CCM::FreeHit);
  table.Add("ReceiveOversData", &CCM::ReceiveOversData);
  table.Add("NextBall", &CCM::NextBall);
  table.Add("MatchEnd", &CCM::MatchEnd);
}

// The calls without arguments have nothing to check, so their handlers only raise the event.
void CCM::MatchStarted() { OnMatchStarted.Invoke(); }

void CCM::ReadyToExchangeData() { OnReadyToExchangeData.Invoke(); }

void CCM::SendingMatchStartDataOnRequest() { OnSendingDataOnRequest.Invoke(); }

void CCM::ReceiveOversSettings(int oversSetting) {
  DeviceLog("Overs settings has been received. Total overs for this match are {}.", oversSetting);
  OnOversSettingReceived.Invoke(oversSetting);
}

void CCM::RecieveStreamURL(const std::string& url) {
  DeviceLog("URL for stream has been received. URL is {}.", url);
  OnStreamURLReceived.Invoke(url);
}

// Tests, then logs, then raises the event. By kHandNames, 1 arrives as LeftHanded, while 2 ends at
// the return with a warning from Received and no event.
void CCM::ReceiveBatsmanHandednessData(int batsmanHandedness) {
  const auto value = Received<BatsmanHandedness>(kHandNames, batsmanHandedness, "ReceiveBatsmanHandednessData");
  if (!value) return;
  DeviceLog("Batsman handedness data has been received. Batsman is {}", Name(*value));
  OnBatsmanHandednessReceived.Invoke(*value);
}

// Checked against the hand names, as a stance here is right- or left-handed; the side of the
// wicket comes separately through ReceiveBowlingSide.
void CCM::ReceiveBowlerStance(int bowlerStance) {
  const auto value = Received<BowlerStance>(kHandNames, bowlerStance, "ReceiveBowlerStance");
  if (!value) return;
  DeviceLog("Bowler's stance data has been received. Bowler's stance is {}.", Name(*value));
  OnBowlingStanceReceived.Invoke(*value);
}

// The table has four names, so 3 arrives as OffSpin and 4 is dropped.
void CCM::ReceiveBowlerType(int bowlerType) {
  const auto value = Received<BowlerType>(kBowlerTypeNames, bowlerType, "ReceiveBowlerType");
  if (!value) return;
  DeviceLog("Bowler's type data has been received. Bowler's stance is: {}.", Name(*value));
  OnBowlerTypeReceived.Invoke(*value);
}

void CCM::ReceiveBowlingSide(int bowlingSide) {
  const auto value = Received<BowlingSide>(kSideNames, bowlingSide, "ReceiveBowlingSide");
  if (!value) return;
  DeviceLog("Bowling side data has been received. Bowling side is: {}.", Name(*value));
  OnBowlingSideReceived.Invoke(*value);
}

// Hands the five floats on in the order SendBowlingData sent them.
void CCM::ReceiveBowlingData(float positionX, float positionZ, float speed, float swing, float spin) {
  DeviceLog(
      "Bowling data has been received. Bowling postiiosn is x:{}, z:{}, bwoling speed is {} swing factor: {} and spin "
      "factor: {}.",
      positionX, positionZ, speed, swing, spin);
  OnBowlingDataReceived.Invoke(positionX, positionZ, speed, swing, spin);
}

void CCM::ReceiveRunsData(int runsTaken, int totalRuns) {
  DeviceLog("Runs data received. Runs taken: {}, Total runs: {}.", runsTaken, totalRuns);
  OnRunsDataReceived.Invoke(runsTaken, totalRuns);
}

// A type outside the table drops the whole call, so listeners do not get the new total either.
void CCM::ReceiveOutData(int outType, int totalOuts) {
  const auto value = Received<OutType>(kOutNames, outType, "ReceiveOutData");
  if (!value) return;
  DeviceLog("Batsman is out. Out type: {}, Total wickets: {}.", Name(*value), totalOuts);
  OnOutDataReceived.Invoke(*value, totalOuts);
}

void CCM::WideBall() { OnWideBall.Invoke(); }

void CCM::NoBall() { OnNoBall.Invoke(); }

void CCM::FreeHit() { OnFreeHit.Invoke(); }

void CCM::ReceiveOversData(int overPassed, int ballsPlayedInOver) {
  DeviceLog("Overs data has been received. Overs: {}/{}.", overPassed, ballsPlayedInOver);
  OnOversDataReceived.Invoke(overPassed, ballsPlayedInOver);
}

void CCM::NextBall() { OnNextBall.Invoke(); }

// Listeners hear of the end only with a known reason; any other number is logged and OnMatchEnd is
// not raised.
void CCM::MatchEnd(int matchOverType) {
  const auto value = Received<MatchOverType>(kMatchOverNames, matchOverType, "MatchEnd");
  if (!value) return;
  DeviceLog("Match has been ended due to {}.", Name(*value));
  OnMatchEnd.Invoke(*value);
}
