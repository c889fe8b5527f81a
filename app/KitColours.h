#pragma once
// The kit colours the window dresses players in: the team's colour of the player a model shows,
// else the colour of the side batting or fielding now.
#include "platform/window/SceneDrawer.h"

platform::window::SceneDrawer::KitColour KitColours();
