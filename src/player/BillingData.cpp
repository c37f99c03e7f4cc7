/*
 * Adds a purchase to the list and derives every total again from the whole list, so the totals
 * can't drift from the items.
 */
#include "player/BillingData.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Two decimals, ties to even.
double RoundCents(double value) {
    // 0.125 scales to 12.5 and gives 0.12 under the default rounding mode; 0.375 gives 0.38.
    const double scaled = value * 100.0;
    return std::nearbyint(scaled) / 100.0;
}

}  // namespace

bool BillingData::AddItem(const BillingItem& item) {
    const bool stored = std::any_of(items.begin(), items.end(), [&](const BillingItem& other) {
        return other.timestamp == item.timestamp && other.bankId == item.bankId;
    });
    if (stored) return false;
    items.push_back(item);

    double paidSum = 0.0;
    double targetingSum = 0.0;
    // Restarting from a real item drops the previous maximum.
    max = items.front().price;
    maxV2 = items.front().priceTargeting;
    for (const auto& entry : items) {
        paidSum += entry.price;
        targetingSum += entry.priceTargeting;
        max = std::max(max, entry.price);
        maxV2 = std::max(maxV2, entry.priceTargeting);
    }
    paid = RoundCents(paidSum);
    paidV2 = RoundCents(targetingSum);
    count = static_cast<std::int32_t>(items.size());
    return true;
}

}  // namespace kestrune
