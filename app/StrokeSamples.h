#pragma once
// The samples the window moves a batsman's bat through: those of the stroke version the shot
// choice picked, while the striker's animation plays it.
#include "platform/window/SceneDrawer.h"

platform::window::SceneDrawer::StrokeSamples StrokeSamples();
