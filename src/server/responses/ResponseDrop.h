#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// What the server granted the player. An unsent array is absent, unlike a sent empty one.
struct ResponseDrop {
    struct Slots {
        std::int32_t count = 0;
        std::string type;
    };

    struct CardXp {
        std::string cardId;
        std::int32_t count = 0;
    };

    // The drop kind, an EDropType value.
    std::int32_t id = 0;
    std::int32_t currency1 = 0;
    std::int32_t currency2 = 0;
    std::int32_t energy = 0;
    std::optional<std::vector<ResponseUser::Modifier>> modifiers;
    std::int32_t userXp = 0;
    std::optional<std::vector<ResponseChar>> cards;
    std::optional<std::vector<Slots>> slots;
    std::optional<std::vector<CardXp>> cardXp;
    std::string platformId;
};

JSON_FIELDS(ResponseDrop::Slots, count, type)
JSON_FIELDS(ResponseDrop::CardXp, cardId, count)
JSON_FIELDS(ResponseDrop, id, currency1, currency2, energy, modifiers, userXp, cards, slots, cardXp,
            platformId)

}  // namespace kestrune
