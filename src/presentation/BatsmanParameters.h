#pragma once
// The replay record of a ball's batting pair.
#include <memory>

class PF_Player;

struct BatsmanParameters {
  std::shared_ptr<PF_Player> striker;
  std::shared_ptr<PF_Player> nonStriker;
};
