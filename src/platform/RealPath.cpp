#include "platform/RealPath.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> RealPath::Of(const fs::path& path) {
  // As many links as the system itself follows before it gives up.
  constexpr int kMaxLinks = 40;
  std::error_code error;
  fs::path current = path;
  // The final link by hand: the library resolves only the part of a path that exists.
  for (int links = 0; fs::is_symlink(fs::symlink_status(current, error)); ++links) {
    if (links == kMaxLinks) return std::nullopt;
    const fs::path target = fs::read_symlink(current, error);
    if (error) return std::nullopt;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  const fs::path absolute = fs::absolute(current, error);
  if (error) return std::nullopt;
  fs::path real = fs::weakly_canonical(absolute, error);
  if (error) return std::nullopt;
  return real;
}

bool RealPath::IsInside(const fs::path& path, const fs::path& folder) {
  const auto realFolder = Of(folder);
  const auto real = Of(path);
  if (!realFolder || !real) return false;
  return std::mismatch(realFolder->begin(), realFolder->end(), real->begin(), real->end()).first ==
         realFolder->end();
}

}  // namespace platform
