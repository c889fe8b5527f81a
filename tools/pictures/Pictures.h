#pragma once
// The game's pictures, drawn by kind; each hands every finished picture to the sink by its sprite
// name ("Flags/India", "Banners/FourRuns"), which is its path under assets/Pictures without ".png".
#include <functional>
#include <string>

#include "pictures/Canvas.h"

namespace pictures {

using Sink = std::function<void(const std::string& name, const Canvas& picture)>;

void DrawFlags(const Sink& sink);
void DrawBanners(const Sink& sink);
void DrawControls(const Sink& sink);
void DrawIcons(const Sink& sink);
void DrawPanels(const Sink& sink);
void DrawBackdrops(const Sink& sink);
void DrawDailyBonus(const Sink& sink);
void DrawLocker(const Sink& sink);
void DrawSkillCards(const Sink& sink);
void DrawAds(const Sink& sink);
void DrawVRBowling(const Sink& sink);

}  // namespace pictures
