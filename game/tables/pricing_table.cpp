/*
 * Supplies the price rows, keyed by Id; looking up an Id it lacks throws through Get, while Find
 * returns null.
 */
#include "game/tables/pricing_table.h"

constinit const Table<Class_PricingTable> PricingTable::list{"PricingTable", &Class_PricingTable::Id,
                                                             &PricingTable::Rows};

std::vector<Class_PricingTable> PricingTable::Rows() {
  return {
#include "game/tables/data/pricing_table.inc"
  };
}
