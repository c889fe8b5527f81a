#pragma once
// Where a delivery is aimed, as the bowling controls offer it: the index of their buttons, arrows
// and pictures. The delivery controller takes the value minus one as its delivery index.
#include <cstdint>

enum class BallDirection : std::int32_t { bd_Left = 0, bd_Straight = 1, bd_Right = 2, bd_Slow = 3 };
