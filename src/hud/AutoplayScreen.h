#pragma once
// Builds the autoplay dialog under a canvas: "AutoplayScreen" = AutoplayScreenGO, hidden. Its
// children: a heading, the two sides' rows ("BattingFirst", "BattingSecond", each a "Name" and a
// "Score" text), "OversButton" and "InningsButton" (each with its caption and a "Price" text: the
// block price and the rest-of-innings price), "CloseButton", the "Summary" text, the hidden
// "InningBasicDetail" frame with its "Text" (a five-day match's innings line), and the hidden
// "Loading" (its animation on real time, whose end starts the bought autoplay through
// RotateBallAnimKeys), "NotEnoughCoins" (with a "CancelButton") and "ConsentPanel" views.
// Clicks: the overs and innings buttons buy a block or the rest of the innings
// (GUIManager::AutoplayStart through GUIManager::Instance()), the close button calls CrossClicked
// unless a bought autoplay is loading, the cancel button CancelNotEnoughCoins.
// The AutoplayManager belongs on an object that stays active (not on the hidden screen); it is
// passed in because inside Runtime::Build its single instance is not yet claimed.
namespace platform {
class SceneObject;
}
class AutoplayManager;

class AutoplayScreen {
 public:
  static constexpr const char* kScreen = "AutoplayScreen";

  static void Build(platform::SceneObject& canvas, AutoplayManager& autoplay);
};
