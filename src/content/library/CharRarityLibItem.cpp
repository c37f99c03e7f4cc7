/*
 * Answers price questions about a rarity's modification steps. The two summing methods read steps
 * through StepOrLast, which repeats the final step past the end, while GetModificationPriceItem
 * rejects such an index.
 */
#include "content/library/CharRarityLibItem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestrune {

namespace {

constexpr std::int32_t kCurrency2 = 2;

// Sums are kept wide and wrap to 32 bits once, where a 32-bit running sum could overflow.
PriceData Currency2Entry(std::int64_t amount) {
    PriceData entry;
    entry.id = kCurrency2;
    entry.data.currency2 = static_cast<std::int32_t>(amount);
    return entry;
}

}  // namespace

// The reference points into this record, so a caller that edits the list changes the record
// itself.
std::vector<PriceData>& CharRarityLibItem::GetModificationPriceItem(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= modificationPrice.size()) {
        throw std::out_of_range("modification step " + std::to_string(index) + " is out of range");
    }
    return modificationPrice[static_cast<std::size_t>(index)].price;
}

// With two steps worth 10 and 20, a `lastIndex` of 4 gives 10 + 20 + 20 + 20 = 70; zero or less
// skips the loop and gives 0.
PriceData CharRarityLibItem::GetAllModificationPriceInCurrency2(std::int32_t lastIndex) const {
    std::int64_t total = 0;
    for (std::int32_t step = 0; step < lastIndex; ++step) {
        for (const auto& part : StepOrLast(step).price) total += part.data.currency2;
    }
    return Currency2Entry(total);
}

std::vector<PriceData> CharRarityLibItem::GetAllPriceDataInCurrency2(std::int32_t lastIndex) const {
    // Must precede the reserve, where a negative count would convert to a huge size.
    if (lastIndex < 0) {
        throw std::out_of_range("step count " + std::to_string(lastIndex) + " is negative");
    }
    std::vector<PriceData> steps;
    steps.reserve(static_cast<std::size_t>(lastIndex));
    for (std::int32_t step = 0; step < lastIndex; ++step) {
        std::int64_t amount = 0;
        for (const auto& part : StepOrLast(step).price) {
            if (part.Id() == kCurrency2) amount += part.data.currency2;
        }
        steps.push_back(Currency2Entry(amount));
    }
    return steps;
}

const ModificationPrice& CharRarityLibItem::StepOrLast(std::int32_t index) const {
    // On an empty list `size() - 1` would wrap around and the clamp below would no longer bound
    // the index.
    if (modificationPrice.empty()) {
        throw std::out_of_range("rarity " + std::to_string(id) + " has no modification steps");
    }
    const auto last = modificationPrice.size() - 1;
    return modificationPrice[std::min(static_cast<std::size_t>(index), last)];
}

}  // namespace kestrune
