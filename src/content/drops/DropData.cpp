/*
 * Turns a server drop into the game's own drop record and tells whether such a record gives
 * nothing. Loading makes the modifier, part, card and card experience lists present even when they
 * stay empty, and the emptiness test relies on that for modifiers and parts.
 */
#include "content/drops/DropData.h"

#include "server/responses/ResponseDrop.h"

namespace kestrune {

namespace {

// An absent list gives false, an empty one true. The 64-bit sum keeps large 32-bit counts from
// overflowing.
template <class Entry>
bool SumsToZero(const std::optional<std::vector<Entry>>& entries) {
    if (!entries) return false;
    std::int64_t sum = 0;
    for (const auto& entry : *entries) sum += entry.count;
    return sum == 0;
}

template <class Entry>
bool HasEntries(const std::optional<std::vector<Entry>>& entries) {
    return entries && !entries->empty();
}

}  // namespace

void DropData::LoadFromServer(const ResponseDrop& drop) {
    // Starts afresh so that a reused record keeps no slot count or range list from before.
    data = Data{};
    id = drop.id;
    data.currency1 = drop.currency1;
    data.currency2 = drop.currency2;
    data.energy = drop.energy;
    data.userXp = drop.userXp;

    auto& modifiers = data.modifiers.emplace();
    auto& parts = data.parts.emplace();
    if (drop.modifiers) {
        // One server entry can give both a whole modifier and parts of one, modifier first.
        for (const auto& entry : *drop.modifiers) {
            // An entry with count 2 and parts 5 adds 2 to the modifiers and 5 to the parts under
            // the same id; amounts of 0 or less are dropped.
            if (entry.count > 0) modifiers.push_back({entry.id, entry.count});
            if (entry.parts > 0) parts.push_back({entry.id, entry.parts});
        }
    }

    auto& cards = data.cards.emplace();
    if (drop.cards) {
        for (const auto& card : *drop.cards) {
            cards.push_back({card.libId, card.currentGeneration.image, card.age});
        }
    }

    auto& cardXp = data.cardXp.emplace();
    if (drop.cardXp) {
        for (const auto& entry : *drop.cardXp) cardXp.push_back({entry.cardId, entry.count});
    }
}

bool DropData::IsEmpty() const {
    // A newly constructed record has absent lists and so is not empty, while one loaded from a
    // blank server drop is.
    return SumsToZero(data.modifiers) && SumsToZero(data.parts) && data.currency1 == 0 &&
           data.currency2 == 0 && data.energy == 0 && data.userXp == 0 &&
           !HasEntries(data.cardXp) && !HasEntries(data.currency) &&
           !HasEntries(data.modifierTiers) && !HasEntries(data.charTiers);
}

}  // namespace kestrune
