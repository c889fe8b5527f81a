#pragma once

// Whether this build carries the developer hooks; the build sets it (on unless Release).
namespace platform {
inline constexpr bool kDeveloperBuild = CRICKET_DEVELOPER_BUILD;
}  // namespace platform
