#include "platform/window/GlDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform::window {
namespace {

// "swrast_dri.so", "iris_dri.so", or the gallium library newer drivers stand on.
bool IsDriver(std::string_view path) {
  return path.find("_dri.so") != std::string_view::npos || path.find("/libgallium") != std::string_view::npos;
}

}  // namespace

void GlDrivers::KeepLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        if (info->dlpi_name && IsDriver(info->dlpi_name))
          static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
        return 0;
      },
      &drivers);
  // A module already loaded gains a reference that is never dropped, and is never unloaded.
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace platform::window
