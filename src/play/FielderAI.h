#pragma once
// One fielder's behaviour. So far only its object, whose pose the catch cut-scene takes.
#include "platform/Component.h"

class FielderAI : public platform::Component {};
