#pragma once
// One cut-scene's object. So far nothing but the object, which the manager shows and hides.
#include "platform/Component.h"

class CutSceneScript : public platform::Component {};
