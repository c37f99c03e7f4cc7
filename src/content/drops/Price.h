#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/drops/AdvPriceItem.h"
#include "content/drops/Currency1PriceItem.h"
#include "content/drops/Currency2PriceItem.h"
#include "content/drops/EnergyPriceItem.h"
#include "content/drops/PriceData.h"

namespace kestrune {

// A cost at run time: an amount of diamonds, coins, energy and adverts to watch. Parts may go
// negative; a negative part is logged, never clamped.
class Price {
public:
    Price() = default;
    // Each entry adds to the part of its kind; modifier entries and unknown kinds are skipped.
    explicit Price(const std::optional<std::vector<PriceData>>& data);
    explicit Price(const std::vector<PriceData>& data);

    void AddCurrency1Price(const PriceData& price);
    void AddCurrency2Price(const PriceData& price);
    void AddEnergyPrice(const PriceData& price);
    void AddAdvPrice(const PriceData& price);

    Price Clone() const;

    // Diamonds, coins and energy are all 0; adverts do not count.
    bool IsEmpty() const;

    // Subtracts the part's value from the part of its kind (diamonds, coins or energy only).
    void SubtractPricePart(const PriceItem& item);

    void ChangeCurrency1Item(std::int32_t delta);
    void ChangeCurrency2Item(std::int32_t delta);
    void ChangeEnergyItem(std::int32_t delta);

    std::int32_t GetCurrency1Count() const { return Currency1.value; }
    std::int32_t GetCurrency2Count() const { return Currency2.value; }
    std::int32_t GetEnergyCount() const { return Energy.value; }
    std::int32_t GetAdvCount() const { return Adv.value; }

    Currency1PriceItem Currency1;
    Currency2PriceItem Currency2;
    EnergyPriceItem Energy;
    AdvPriceItem Adv;
};

}  // namespace kestrune
