/*
 * Declares the price row and the holder class through which readers reach the one shared table.
 */
#pragma once
// The store's price list; the VIP offer (51000) is its only product.
#include <string>
#include <vector>

#include "game/tables/table.h"

// An aggregate: reordering the fields would change which value a positional initialiser sets.
struct Class_PricingTable {
  double Id = 0;
  std::string Name;
  double Name_EN = 0;
  double Type = 0;
  double Fron = 0;
  double FristDouble = 0;
  double reset = 0;
  double Limit = 0;
  double Rewards = 0;
  double Price = 0;
  double Price_HKD = 0;
  double OriginalPrice = 0;
  double Sale = 0;
  std::string itemIosID;
  std::string itemAndID;
};

class PricingTable {
 public:
  // No holder object can be made; use PricingTable::list.
  PricingTable() = delete;
  static const Table<Class_PricingTable> list;

 private:
  static std::vector<Class_PricingTable> Rows();
};
