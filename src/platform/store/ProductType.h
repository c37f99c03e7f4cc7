/*
 * Sets the kinds of product a definition can have, each with a fixed number.
 */
#pragma once

namespace purchasing {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace purchasing
