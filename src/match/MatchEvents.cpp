/*
 * Looks up the current runtime's event system, yielding null while no runtime exists.
 */
#include "match/MatchEvents.h"

#include "platform/Runtime.h"

MatchEvents* MatchEvents::Instance() {
  return platform::Runtime::Exists() ? &platform::Runtime::Current().GetSystem<MatchEvents>() : nullptr;
}
