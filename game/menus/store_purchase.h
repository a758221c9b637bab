#pragma once
// One purchase through the SDK's payment: a fresh order for a price-list row, and the grant
// run on the main thread when the store confirms exactly that product. An order is granted at
// most once: a repeated success answer, an answer after an error, a failure or another product
// grants nothing.
#include <functional>

#include "game/tables/pricing_table.h"

namespace store_purchase {

void Buy(const Class_PricingTable& row, std::function<void()> grant);

}  // namespace store_purchase
