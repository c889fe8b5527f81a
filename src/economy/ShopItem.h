#pragma once
// One item sold in the locker room. So far only whether it was bought.
struct ShopItem {
  bool bought = false;
};
