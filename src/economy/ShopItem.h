#pragma once
// One item sold in the locker room: whether it was bought and whether it is worn.
struct ShopItem {
  bool bought = false;
  bool equiped = false;
};
