/*
 * Keeps the quit request as a flag on the current runtime; without a runtime or this system, it
 * reads false.
 */
#include "platform/ApplicationQuit.h"

#include "platform/Runtime.h"

namespace platform {

void ApplicationQuit::Quit() { Runtime::Current().GetSystem<ApplicationQuit>().Request(); }

bool ApplicationQuit::Requested() {
  if (!Runtime::Exists()) return false;
  const ApplicationQuit* quit = Runtime::Current().FindSystem<ApplicationQuit>();
  return quit && quit->requested();
}

}  // namespace platform
