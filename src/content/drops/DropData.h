#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/EDropType.h"
#include "platform/json/Fields.h"

namespace kestrune {

struct ResponseDrop;

// One drop: what a reward holds, in the game library's shape. Every list of `data` may be
// absent, which is not the same as empty.
class DropData {
public:
    struct Data {
        struct Modifier {
            // Modifier record id.
            std::int32_t id = 0;
            std::int32_t count = 0;
        };
        struct Parts {
            // Modifier record id.
            std::int32_t id = 0;
            std::int32_t count = 0;
        };
        struct Card {
            // Character record id.
            std::int32_t id = 0;
            std::string image;
            std::int32_t age = 0;
        };
        struct CardXp {
            // One of the player's cards.
            std::string cardId;
            std::int32_t count = 0;
        };
        struct CharSelect {
            std::int32_t id = 0;
        };
        struct Currency {
            // Currency id, 1 or 2.
            std::int32_t id = 0;
            std::int32_t min = 0;
            std::int32_t max = 0;
        };
        struct ModifierTier {
            std::int32_t id = 0;
            std::int32_t min = 0;
            std::int32_t max = 0;
        };
        struct CharTier {
            std::int32_t id = 0;
            std::int32_t min = 0;
            std::int32_t max = 0;
        };

        std::int32_t currency1 = 0;
        std::int32_t currency2 = 0;
        std::int32_t energy = 0;
        std::int32_t slot = 0;
        std::optional<std::vector<Modifier>> modifiers;
        std::optional<std::vector<Parts>> parts;
        std::int32_t userXp = 0;
        std::optional<std::vector<Card>> cards;
        std::optional<std::vector<CardXp>> cardXp;
        std::optional<std::vector<CharSelect>> charSelect;
        std::optional<std::vector<Currency>> currency;
        std::optional<std::vector<ModifierTier>> modifierTiers;
        std::optional<std::vector<CharTier>> charTiers;
    };

    // The drop kind, an EDropType value.
    std::int32_t id = 0;
    Data data;

    EDropType Type() const { return static_cast<EDropType>(id); }

    std::int32_t GetCurrency1Count() const { return data.currency1; }
    std::int32_t GetCurrency2Count() const { return data.currency2; }
    std::int32_t GetEnergyCount() const { return data.energy; }
    std::int32_t GetUserXpCount() const { return data.userXp; }
    std::int32_t GetSlotCount() const { return data.slot; }

    // The record's own lists, absent ones included.
    std::optional<std::vector<Data::Modifier>>& GetModifiers() { return data.modifiers; }
    std::optional<std::vector<Data::Parts>>& GetModifierParts() { return data.parts; }
    std::optional<std::vector<Data::Card>>& GetCards() { return data.cards; }
    std::optional<std::vector<Data::CardXp>>& GetCardXp() { return data.cardXp; }
    std::optional<std::vector<Data::Currency>>& GetBundleCurrency() { return data.currency; }
    std::optional<std::vector<Data::ModifierTier>>& GetBundleModifierTiers() {
        return data.modifierTiers;
    }
    std::optional<std::vector<Data::CharTier>>& GetBundleCharTiers() { return data.charTiers; }
    const std::optional<std::vector<Data::Modifier>>& GetModifiers() const {
        return data.modifiers;
    }
    const std::optional<std::vector<Data::Parts>>& GetModifierParts() const { return data.parts; }
    const std::optional<std::vector<Data::Card>>& GetCards() const { return data.cards; }
    const std::optional<std::vector<Data::CardXp>>& GetCardXp() const { return data.cardXp; }
    const std::optional<std::vector<Data::Currency>>& GetBundleCurrency() const {
        return data.currency;
    }
    const std::optional<std::vector<Data::ModifierTier>>& GetBundleModifierTiers() const {
        return data.modifierTiers;
    }
    const std::optional<std::vector<Data::CharTier>>& GetBundleCharTiers() const {
        return data.charTiers;
    }

    // Replaces the whole content by the server's drop: the server's slots and platform id are
    // not carried over, and the range lists stay absent.
    void LoadFromServer(const ResponseDrop& drop);

    // True when the modifier and part lists are present and sum to 0, the single counts (but
    // the slot) are 0 and there is no card experience or range entry. Cards are not counted.
    bool IsEmpty() const;
};

JSON_FIELDS(DropData::Data::Modifier, id, count)
JSON_FIELDS(DropData::Data::Parts, id, count)
JSON_FIELDS(DropData::Data::Card, id, image, age)
JSON_FIELDS(DropData::Data::CardXp, cardId, count)
JSON_FIELDS(DropData::Data::CharSelect, id)
JSON_FIELDS(DropData::Data::Currency, id, min, max)
JSON_FIELDS(DropData::Data::ModifierTier, id, min, max)
JSON_FIELDS(DropData::Data::CharTier, id, min, max)
JSON_FIELDS(DropData::Data, currency1, currency2, energy, slot, modifiers, parts, userXp, cards,
            cardXp, charSelect, currency, modifierTiers, charTiers)
JSON_FIELDS(DropData, id, data)

}  // namespace kestrune
