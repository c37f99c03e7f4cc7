#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace kestrune {

// One entry of a price list in the game library. The kind says which amount counts: 1
// currency1 (diamonds), 2 currency2 (coins), 3 energy, 5 adverts to watch (`count`); 4
// (modifiers) carries no amount of its own.
class PriceData {
public:
    struct Data {
        std::int32_t currency1 = 0;
        std::int32_t currency2 = 0;
        std::int32_t energy = 0;
        std::int32_t count = 0;

        bool operator==(const Data&) const = default;
    };

    // The kind when positive; otherwise `id` names it.
    std::int32_t _id = 0;
    std::int32_t id = 0;
    Data data;

    // `_id` if positive, else `id` if positive, else 0.
    std::int32_t Id() const;

    std::int32_t GetCurrency1Count() const { return data.currency1; }
    std::int32_t GetCurrency2Count() const { return data.currency2; }
    std::int32_t GetEnergyCount() const { return data.energy; }
    std::int32_t GetAdvCount() const { return data.count; }

    // The amounts times `factory`, as 32-bit products that wrap on overflow; the entry itself
    // is not changed.
    Data MultiplyPrice(std::int32_t factory) const;
};

JSON_FIELDS(PriceData::Data, currency1, currency2, energy, count)
JSON_FIELDS(PriceData, _id, id, data)

}  // namespace kestrune
