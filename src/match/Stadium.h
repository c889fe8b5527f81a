#pragma once
// The shared stadium enumeration: a venue by index. Its named values come with the stadium
// dressing; the match controller only stores the chosen one.
#include <cstdint>

enum class Stadium : std::int32_t {};
