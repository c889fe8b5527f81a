#pragma once
// Where a path really leads, every symbolic link followed: what keeps a link planted in the assets
// or data folder from reaching files elsewhere.
#include <filesystem>
#include <optional>

namespace platform {

class RealPath {
 public:
  // The absolute path without links, "." or ".."; the path need not exist, and a final link is
  // followed even when its target is missing. Nothing when it cannot be resolved (a link loop).
  static std::optional<std::filesystem::path> Of(const std::filesystem::path& path);
  // True when `path` leads to `folder` or below it; false when either cannot be resolved.
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);
};

}  // namespace platform
