#pragma once
// The two sets of stumps. So far only their object, which the dismissal cut-scenes hide.
#include "platform/Component.h"

class WicketsManager : public platform::Component {};
