#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// The player's currency counts.
class MoneyData {
public:
    struct Currency {
        std::string Id;
        std::int32_t Count = 0;
    };

    // Hard currency (diamonds).
    static constexpr const char* Currency1 = "currency1";
    // Soft currency (coins).
    static constexpr const char* Currency2 = "currency2";
    // The advert-paid part of a price.
    static constexpr const char* Adv = "adv";

    std::vector<Currency> Counts{{Currency1, 0}, {Currency2, 0}};

    // Makes this record an independent copy of `source`.
    void CopyFrom(const MoneyData& source);
};

JSON_FIELDS(MoneyData::Currency, Id, Count)
JSON_FIELDS(MoneyData, Counts)

}  // namespace kestrune
