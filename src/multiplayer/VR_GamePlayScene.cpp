/*
 * Puts together the bowler's side of a VR match in code: ground, stumps, batsman figures, camera,
 * pitch pointer and all the panels. Build makes the manager first and passes it to each helper,
 * which creates its objects and stores pointers to the ones the manager works with. After that,
 * control runs the other way: button clicks call the manager's methods. The listeners hold the
 * manager by reference, so it must live as long as the buttons do. Several orders and names here
 * are shared with the manager, so change them on both sides together.
 */
#include "multiplayer/VR_GamePlayScene.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "hud/ScreenParts.h"
#include "match/GameplayScene.h"
#include "multiplayer/BallPointerManager.h"
#include "multiplayer/VR_GamePlayManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/CameraMath.h"

namespace {

using platform::SceneObject;
using Manager = VR_GamePlayManager;
namespace ui = platform::ui;

// Distance of each outer stump from the middle one, so a set spans 0.228 between its outer
// centres.
constexpr float kStumpX = 0.114f;
constexpr float kStumpHeight = 0.711f;
// Behind the bowler's arm, high enough to see the length the pointer marks.
constexpr glm::vec3 kCameraAt(0, 3.0f, GameplayScene::kStumpsZ + 6.0f);
// A point on the pitch, not a direction: BuildPointer subtracts the camera's position from it.
// Negative z is the striker's half.
constexpr glm::vec3 kCameraLooksAt(0, 0, -3.0f);
constexpr float kCameraFieldOfView = 28;
constexpr float kDotHeight = 88;
// The buttons are made in this order and OverButtonIndex answers with a place in it, so a new
// length needs a case there too.
constexpr std::array<int, 6> kOvers{2, 5, 10, 20, 30, 50};
// The array's length comes from the manager. A name too many won't compile, but a name too few
// leaves a null pointer at the end.
constexpr std::array<const char*, Manager::kEntryTexts> kEntryColumns{"Name", "Type", "Overs", "Maidens",
                                                                      "Runs", "Wickets", "Economy", "Note"};

// The set is placed relative to its parent, so z is measured along the pitch from its middle.
void BuildStumps(SceneObject& parent, const char* name, float z) {
  SceneObject& set = parent.CreateChild(name);
  set.SetLocalPosition({0, 0, z});
  for (const float x : {kStumpX, 0.0f, -kStumpX}) {
    SceneObject& stump = set.CreateChild("Stump");
    stump.SetLocalPosition({x, 0, 0});
    // The box is raised by half its height, so it stands on the ground from 0 to 0.711 instead of
    // being sunk halfway into it.
    stump.AddComponent<platform::BoxCollider>(glm::vec3(0.036f, kStumpHeight, 0.036f), glm::vec3(0, kStumpHeight / 2, 0));
  }
}

// The ground, the pitch with its creases and stumps, and the two batsman figures.
void BuildGround(platform::Runtime& runtime, Manager& desk) {
  SceneObject& ground = runtime.CreateObject("GroundCollider");
  ground.SetTag("GroundCollider");
  // The box is 1 thick, so lowering it by half puts its top face at height 0, where the pitch and
  // the figures stand.
  ground.SetLocalPosition({0, -0.5f, 0});
  // The extra 20 is shared by both sides: the ground reaches 10 past the boundary each way.
  ground.AddComponent<platform::BoxCollider>(glm::vec3(2 * GameplayScene::kBoundaryRadius + 20, 1,
                                                       2 * GameplayScene::kBoundaryRadius + 20));
  ground.AddComponent<platform::Renderer>();
  SceneObject& pitch = runtime.CreateObject("Pitch");
  pitch.AddComponent<platform::Renderer>();
  // Both creases are moved 0.56 from the running crease towards the middle of the pitch, hence the
  // opposite signs.
  for (const float z : {-GameplayScene::kRunningCreaseZ + 0.56f, GameplayScene::kRunningCreaseZ - 0.56f})
    pitch.CreateChild("PoppingCrease").SetLocalPosition({0, 0, z});
  for (const float z : {-GameplayScene::kStumpsZ, GameplayScene::kStumpsZ})
    pitch.CreateChild("BowlingCrease").SetLocalPosition({0, 0, z});
  // The striker's wicket is at negative z and the bowler's at positive z; the camera stands behind
  // the second one.
  BuildStumps(pitch, "KeeperEndStumps", -GameplayScene::kStumpsZ);
  BuildStumps(pitch, "BowlerEndStumps", GameplayScene::kStumpsZ);
  // The left-hander is the mirrored figure, stood on the other side of the stumps.
  desk.rhb = &pitch.CreateChild("Striker");
  desk.rhb->SetLocalPosition({GameplayScene::kStanceX, 0, -GameplayScene::kRunningCreaseZ});
  // Both figures carry the same name, so a search for "Striker" can't tell them apart. The
  // manager's two pointers do.
  desk.lhb = &pitch.CreateChild("Striker");
  desk.lhb->SetLocalPosition({-GameplayScene::kStanceX, 0, -GameplayScene::kRunningCreaseZ});
  desk.lhb->SetLocalScale({-1, 1, 1});
}

// The pointer's plane: its local +z runs from mid-pitch towards the striker, +x to the screen's right.
void BuildPointer(platform::Runtime& runtime, Manager& desk) {
  SceneObject& camera = runtime.CreateObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.SetLocalPosition(kCameraAt);
  camera.SetLocalRotation(camera_math::LookRotation(kCameraLooksAt - kCameraAt));
  camera.AddComponent<platform::Camera>().SetFieldOfView(kCameraFieldOfView);
  SceneObject& plane = runtime.CreateObject("PitchPointPlane");
  // The half turn about the vertical axis flips x and z: local (1, 0, 1) becomes world (-1, 0,
  // -1). Distances towards the striker are therefore positive on this plane, although he stands at
  // negative z.
  plane.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  SceneObject& marker = plane.CreateChild("PitchPointMarker");
  // The marker is the holder's sibling, not its child, so switching the holder off does not take
  // the marker with it.
  SceneObject& holder = plane.CreateChild("BallPointer");
  BallPointerManager& pointer = holder.AddComponent<BallPointerManager>();
  pointer.pointer = &marker;
  desk.ballPointer = &pointer;
  holder.SetActive(false);
}

// Joins making a button and hooking up its click. The returned reference lets a caller keep the
// button or reach its object.
ui::Button& Action(SceneObject& parent, const std::string& name, const std::string& caption,
                   std::function<void()> action) {
  ui::Button& button = ScreenParts::Press(parent, name, caption);
  button.onClick.AddListener(std::move(action));
  return button;
}

// A panel that only says something, with the way back to the menu.
SceneObject& EndPanel(SceneObject& canvas, Manager& desk, const std::string& name, const std::string& heading,
                      const std::string& message) {
  // The three ends of a match differ only in name and texts. Each offers the same single way on,
  // through LoadMenu, and the caller stores the panel it gets back.
  SceneObject& panel = ScreenParts::Node(canvas, name, false);
  ScreenParts::Label(panel, "Heading", heading);
  ScreenParts::Label(panel, "Message", message);
  Action(panel, "MenuButton", "MAIN MENU", [&desk] { desk.LoadMenu(); });
  return panel;
}

// The starting texts are what ScoreCardOf gives for no runs, no outs and no balls in a match of 2
// overs. Keep the two alike, or the card changes its form at the first refresh.
void BuildScoreCard(SceneObject& canvas, Manager& desk) {
  SceneObject& card = ScreenParts::Node(canvas, "ScoreCard");
  desk.batScoreText = &ScreenParts::Label(card, "Score", "0/0");
  desk.oversText = &ScreenParts::Label(card, "Overs", "0.0(2)");
  desk.runrateText = &ScreenParts::Label(card, "RunRate", "Run Rate: ");
}

void BuildSetOvers(SceneObject& canvas, Manager& desk) {
  SceneObject& panel = ScreenParts::Node(canvas, "SetOversPanel");
  desk.setOversPanel = &panel;
  ScreenParts::Label(panel, "Heading", "HOW MANY OVERS?");
  SceneObject& row = ScreenParts::Node(panel, "Overs");
  desk.normalSprite = "VRBowling/OverNormal";
  desk.selectedOverSprite = "VRBowling/OverSelected";
  for (const int overs : kOvers) {
    // The number is captured by value because the loop's variable is gone by the time of a click.
    // The manager is captured by reference.
    ui::Button& button = Action(row, "Overs" + std::to_string(overs), std::to_string(overs),
                                [&desk, overs] { desk.SetOvers(overs); });
    // Pushed in the order of kOvers: entry 3 is the button for 20 overs, the index OverButtonIndex
    // gives for 20.
    desk.allOverButtonsImage.push_back(button.object().GetComponent<ui::Image>());
  }
  // The number buttons only call SetOvers; the choice goes on with SendOversSettings when this one
  // is pressed.
  Action(panel, "ConfirmButton", "NEXT", [&desk] { desk.SendOversSettings(); });
}

// The manager gets the card's root and its rows, but no pointers to the flag, team name or totals.
// Look for code that finds them by name or position before renaming or reordering them.
void BuildCard(SceneObject& panel, Manager& desk) {
  SceneObject& card = ScreenParts::Node(panel, "Card");
  desk.BowlingTeamCard = &card;
  ScreenParts::Picture(card, "Flag");
  ScreenParts::Label(card, "TeamName");
  ScreenParts::Label(card, "TotalRuns", "0");
  ScreenParts::Label(card, "TotalOvers", "0.0");
  ScreenParts::Label(card, "TotalScore", "0/0");
  // Two headings are enough for eight columns, since only the first two texts of each row are left
  // active below.
  SceneObject& head = ScreenParts::Node(card, "Head");
  for (const char* column : {"BOWLER", "TYPE"}) ScreenParts::Label(head, column, column);
  SceneObject& entries = ScreenParts::Node(card, "Entries");
  // Must be set before the loop, which reads it for each row's first picture.
  desk.BatsmanScoreCardNormalSprite = "VRBowling/EntryNormal";
  desk.BatsmanScoreCardHighlightingSprite = "VRBowling/EntryHighlight";
  for (std::size_t i = 0; i < Manager::kCardEntries; ++i) {
    SceneObject& entry = entries.CreateChild("Entry" + std::to_string(i));
    entry.AddComponent<ui::Image>().SetSprite(desk.BatsmanScoreCardNormalSprite);
    // The captured reference is bound to this row's own object, so each click passes its own row
    // to SelectBowler even after the loop has moved on.
    entry.AddComponent<ui::Button>().onClick.AddListener([&desk, &entry] { desk.SelectBowler(&entry); });
    // The figures' columns are kept for the card's order, though the VR side keeps the figures.
    for (std::size_t t = 0; t < kEntryColumns.size(); ++t) ScreenParts::Label(entry, kEntryColumns[t]).object().SetActive(t < 2);
    // Place i in this list is row "Entry" i. The list has kCardEntries rows whatever the size of
    // the team.
    desk.BowlingteamEntriesGO.push_back(&entry);
  }
}

void BuildSide(SceneObject& panel, Manager& desk) {
  SceneObject& side = ScreenParts::Node(panel, "Side");
  ScreenParts::Label(side, "Heading", "BOWLING FROM");
  // The side travels as a number: -1 for over the wicket, 1 for round it. Each button has its own
  // outline picture, handed to the manager as an object it can switch.
  ui::Button& over = Action(side, "OverButton", "OVER THE WICKET", [&desk] { desk.SetBowlingSide(-1); });
  ui::Button& around = Action(side, "AroundButton", "ROUND THE WICKET", [&desk] { desk.SetBowlingSide(1); });
  desk.overTheWicketButtonOutline = &ScreenParts::Picture(over.object(), "Outline").object();
  desk.roundTheWicketButtonOutline = &ScreenParts::Picture(around.object(), "Outline").object();
  SceneObject& picture = ScreenParts::Node(side, "Picture");
  ScreenParts::Picture(picture, "Crease").SetSprite("VRBowling/Crease");
  desk.rightNonStriker = &ScreenParts::Picture(picture, "RightNonStriker").object();
  desk.leftNonStriker = &ScreenParts::Picture(picture, "LeftNonStriker").object();
  desk.bowlerPositionDot = &ScreenParts::Picture(picture, "Dot").object();
  desk.rightNonStriker->GetComponent<ui::Image>()->SetSprite("VRBowling/NonStriker");
  desk.leftNonStriker->GetComponent<ui::Image>()->SetSprite("VRBowling/NonStriker");
  ui::Image& dot = *desk.bowlerPositionDot->GetComponent<ui::Image>();
  dot.SetSprite("VRBowling/BowlerDot");
  // Beside the bowler's stumps at the foot of the picture; the side moves it across.
  dot.SetAnchorMin({0.5f, 0});
  dot.SetAnchorMax({0.5f, 0});
  dot.SetSize({28, 28});
  // Only the height is settled here. The x of 0 is a neutral start, and SidePictureOf supplies
  // -kSideMarkerX or kSideMarkerX for it.
  dot.SetAnchoredPosition({0, kDotHeight});
}

// Choosing a row and choosing a side are separate clicks in any order; the confirm button then
// calls SendBowlerData once for both.
void BuildSelectBowler(SceneObject& canvas, Manager& desk) {
  SceneObject& panel = ScreenParts::Node(canvas, "SelectBowlerPanel", false);
  desk.selectBowlerPanel = &panel;
  ScreenParts::Label(panel, "Heading", "CHOOSE YOUR BOWLER");
  BuildCard(panel, desk);
  BuildSide(panel, desk);
  Action(panel, "ConfirmButton", "BOWL", [&desk] { desk.SendBowlerData(); });
}

// The order up, down, right, left must match the fields of BowlerUISprite, as the values are
// assigned by place. "Fast" with "Normal" starts with "VRBowling/Pad/Fast/UpNormal".
Manager::BowlerUISprite PadSprites(const std::string& kind, const char* look) {
  const std::string at = "VRBowling/Pad/" + kind + "/";
  return {at + "Up" + look, at + "Down" + look, at + "Right" + look, at + "Left" + look};
}

// Loads the names of eight picture sets, four kinds of bowler in two looks. The folders "LegSpin"
// and "OffSpin" are shorter than the matching PadKind names, so they can't be built from those.
// The buttons have empty captions and rely on the pictures.
void BuildPad(SceneObject& panel, Manager& desk) {
  desk.fastBowler_NormalSprites = PadSprites("Fast", "Normal");
  desk.fastBowler_SelectedSprites = PadSprites("Fast", "Selected");
  desk.mediumFastBowler_NormalSprites = PadSprites("MediumFast", "Normal");
  desk.mediumFastBowler_SelectedSprites = PadSprites("MediumFast", "Selected");
  desk.legSpinnerBowler_NormalSprites = PadSprites("LegSpin", "Normal");
  desk.legSpinnerBowler_SelectedSprites = PadSprites("LegSpin", "Selected");
  desk.offSpinnerBowler_NormalSprites = PadSprites("OffSpin", "Normal");
  desk.offSpinnerBowler_SelectedSprites = PadSprites("OffSpin", "Selected");
  SceneObject& step = ScreenParts::Node(panel, "BallTypeSelector");
  desk.ballTypeSelectorPanel = &step;
  ScreenParts::Label(step, "Hint", "Drag the marker to where the ball pitches, then choose the ball");
  SceneObject& pad = ScreenParts::Node(step, "Pad");
  desk.upButton = &Action(pad, "UpButton", "", [&desk] { desk.SetBall_Up(); });
  desk.downButton = &Action(pad, "DownButton", "", [&desk] { desk.SetBall_Down(); });
  desk.rightButton = &Action(pad, "RightButton", "", [&desk] { desk.SetBall_Right(); });
  desk.leftButton = &Action(pad, "LeftButton", "", [&desk] { desk.SetBall_Left(); });
}

void BuildPower(SceneObject& panel, Manager& desk) {
  SceneObject& step = ScreenParts::Node(panel, "BallSpeedSelector", false);
  desk.ballSpeedSelectorPanel = &step;
  desk.selectedBall = &ScreenParts::Picture(step, "SelectedBall");
  ScreenParts::Label(step, "Hint", "Stop the bar: above the red line is a no-ball");
  ui::Image& bar = ScreenParts::Picture(step, "PowerBar");
  bar.SetSprite("VRBowling/PowerBar");
  desk.powerBarImg = &ScreenParts::Picture(bar.object(), "Fill");
  desk.powerBarImg->SetSprite("VRBowling/PowerFill");
  // The fill amount needs the filled type to have a meaning. The bar starts empty, which is also
  // PowerBarFill at time 0.
  desk.powerBarImg->SetType(ui::Image::Type::Filled);
  desk.powerBarImg->SetFillAmount(0);
  // A child of the whole panel and not of the speed step, so it does not follow that step's
  // visibility and has to be switched by itself.
  desk.bowlButton = &Action(panel, "BowlButton", "BOWL NOW", [&desk] { desk.BowlNow(); }).object();
  desk.bowlButton->SetActive(false);
}

void BuildGamePlay(SceneObject& canvas, Manager& desk) {
  SceneObject& panel = ScreenParts::Node(canvas, "GamePlayPanel", false);
  desk.gamePlayPanel = &panel;
  BuildPad(panel, desk);
  BuildPower(panel, desk);
  // The stream screen hangs on the canvas beside the game panel, so hiding the game panel leaves
  // it as it is.
  SceneObject& stream = ScreenParts::Node(canvas, "StreamScreen", false);
  ScreenParts::Label(stream, "Message", "The batsman is facing your ball...");
  desk.streamScreen = &stream;
}

void BuildLoading(SceneObject& canvas, Manager& desk) {
  SceneObject& panel = ScreenParts::Node(canvas, "LoadingPanel", false);
  desk.loadingPanel = &panel;
  // The same text as LoadingLine(0), including the space at the end.
  desk.loadingText = &ScreenParts::Label(panel, "Text", "Loading ... 0% ");
  ui::Image& bar = ScreenParts::Picture(panel, "Bar");
  desk.loadingSlider = &ScreenParts::Picture(bar.object(), "Fill");
  desk.loadingSlider->SetType(ui::Image::Type::Filled);
  desk.loadingSlider->SetFillAmount(0);
}

void BuildCanvas(platform::Runtime& runtime, Manager& desk) {
  SceneObject& canvas = runtime.CreateObject("Canvas");
  // The scene's name doubles as the layout folder, so renaming the scene also changes where the
  // canvas looks for its layouts.
  canvas.AddComponent<ui::Canvas>().SetLayoutFolder(VR_GamePlayScene::kSceneName);
  BuildScoreCard(canvas, desk);
  BuildSetOvers(canvas, desk);
  BuildSelectBowler(canvas, desk);
  BuildGamePlay(canvas, desk);
  desk.matchCompletePanel = &EndPanel(canvas, desk, "MatchCompletePanel", "MATCH COMPLETE",
                                      "The VR batsman's innings is over.");
  desk.opponentLeftPanel = &EndPanel(canvas, desk, "OpponentLeftPanel", "OPPONENT LEFT",
                                     "The VR player has left the match.");
  desk.connectionErrorPanel = &EndPanel(canvas, desk, "ConnectionErrorPanel", "CONNECTION LOST",
                                        "The connection to the VR player was lost.");
  BuildLoading(canvas, desk);
}

}  // namespace

// Stores only the way to build the scene under its name; no object is made by this call.
void VR_GamePlayScene::Register(platform::Runtime& runtime) {
  runtime.registry().AddScene(kSceneName, [](platform::Runtime& rt) { Build(rt); });
}

void VR_GamePlayScene::Build(platform::Runtime& runtime) {
  runtime.Build([&runtime] {
    // The manager has to come first, since the helpers below write their pointers into it. They
    // don't depend on one another's results.
    Manager& desk = runtime.CreateObject("VR_GamePlayManager").AddComponent<Manager>();
    BuildGround(runtime, desk);
    BuildPointer(runtime, desk);
    BuildCanvas(runtime, desk);
  });
}
