#pragma once
// Script verbs that play the player's input on the live runtime, running the frames they need:
//   tap X Y                     press, one frame held, release: three frames; a widget under the
//                               point takes the tap instead (ui/HitTest.h)
//   swipe X1 Y1 X2 Y2 SECONDS   press at the start; each following frame the pointer moves
//                               linearly with the real time elapsed; released at the end in the
//                               first frame at or past SECONDS
//   key NAME                    down for one frame, up in the next; NAME as the window names keys
//                               ("Space", "S", "LeftShift"; "back" is the back key, Escape),
//                               any other is refused
// Coordinates are pixels on the screen from the top-left corner, y down, as in a window or a
// screenshot (the input's own points are y up); a point off the screen, a duration outside the
// script's range or a malformed argument fails the script with the reason.
namespace platform {

class Script;

void AddInputVerbs(Script& script);

}  // namespace platform
