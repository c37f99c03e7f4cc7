/*
 * Collects drops into one reward, made of five single items that exist from construction on and
 * lists of modifiers, parts, cards, card experience and ranges. The adding methods all end in Add,
 * which merges entries by id for some lists and appends for others. The reading methods then give
 * flat lists for display, one combined range per currency, or maps grouped by rarity or modifier.
 * Flat lists and the maps, except the character tier one, hold the reward's own items rather than
 * copies, so a change made through them reaches the reward; Clone gives separate items.
 */
#include "content/drops/Drops.h"

#include <algorithm>

#include "content/drops/DropPreviews.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierTierLibrary.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {

namespace {

// The game's counts are 32-bit and wrap rather than overflow.
std::int32_t Plus(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, so the sum is done unsigned: 2147483647 plus 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Wraps like Plus. The low 32 bits of a product are the same for signed and unsigned factors, so
// negative counts also come out right: 3 times -2 is -6.
std::int32_t Times(std::int32_t m, std::int32_t count) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m) *
                                     static_cast<std::uint32_t>(count));
}

// Searches from the front and returns the first match as a shared pointer, so a change through it
// reaches the listed item. Null when no id matches.
template <class Item>
std::shared_ptr<Item> FindById(const std::vector<std::shared_ptr<Item>>& items, std::int32_t id) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->id == id; });
    return found != items.end() ? *found : nullptr;
}

// Copies only the pointers, converted to the base type; the items stay shared with the source
// list.
template <class Item>
void AppendAll(std::vector<std::shared_ptr<DropItem>>& list,
               const std::vector<std::shared_ptr<Item>>& items) {
    list.insert(list.end(), items.begin(), items.end());
}

// The item must not be null; the singles passed here are made by Init.
void AppendIfPositive(std::vector<std::shared_ptr<DropItem>>& list,
                      const std::shared_ptr<DropItem>& item) {
    if (item->value > 0) list.push_back(item);
}

}  // namespace

// The other constructors delegate here first, so the single items exist before any drop is added.
Drops::Drops() { Init(); }

Drops::Drops(const std::vector<DropData>& data) : Drops() { AddToDrops(data); }

Drops::Drops(const std::optional<std::vector<DropData>>& data) : Drops() { AddToDrops(data); }

// Puts new items with count 0 in place of the singles and leaves the lists alone. Add, IsEmpty and
// Clone dereference these pointers without a check.
void Drops::Init() {
    Currency1 = std::make_shared<Currency1DropItem>(0);
    Currency2 = std::make_shared<Currency2DropItem>(0);
    Energy = std::make_shared<EnergyDropItem>(0);
    UserXp = std::make_shared<UserXpDropItem>(0);
    Slot = std::make_shared<SlotDropItem>(0);
}

// Passing no multiplier is not the same as passing 1: Add then combines currency ranges by maximum
// instead of by sum.
void Drops::AddToDrops(const DropData& drop) { Add(drop, std::nullopt); }

void Drops::AddToDropsWithMultiplier(const DropData& drop, std::int32_t multiplier) {
    Add(drop, multiplier);
}

void Drops::AddToDrops(const std::vector<DropData>& data) {
    for (const auto& drop : data) AddToDrops(drop);
}

// An absent list adds nothing.
void Drops::AddToDrops(const std::optional<std::vector<DropData>>& data) {
    if (data) AddToDrops(*data);
}

void Drops::AddToDrops(const std::vector<ResponseDrop>& serverData) {
    for (const auto& serverDrop : serverData) {
        DropData drop;
        // Going through DropData drops modifier and part amounts of 0 or less and gives Add a
        // single input form.
        drop.LoadFromServer(serverDrop);
        AddToDrops(drop);
    }
}

void Drops::AddToDrops(const std::optional<std::vector<ResponseDrop>>& serverData) {
    if (serverData) AddToDrops(*serverData);
}

// Adds to what is already held; nothing is cleared first.
void Drops::LoadFromServer(const std::vector<ResponseDrop>& serverData) { AddToDrops(serverData); }

// Merges one drop into the reward. Singles, modifiers, parts, currency ranges and modifier tiers
// join an item already held; cards, card experience and character tiers get a new item for each
// entry.
void Drops::Add(const DropData& drop, std::optional<std::int32_t> multiplier) {
    // Without a multiplier m is 1, so the scaling below changes nothing; only the currency ranges
    // ask whether one was given.
    const std::int32_t m = multiplier.value_or(1);
    const auto& data = drop.data;
    const auto addSingle = [&](DropItem& item, std::int32_t count) {
        // The count is tested before scaling, so amounts of 0 or less are ignored. With 50 held, a
        // count of 20 at m = 3 gives 110.
        if (count > 0) item.value = Plus(item.value, Times(m, count));
    };
    addSingle(*Currency1, data.currency1);
    addSingle(*Currency2, data.currency2);
    addSingle(*Energy, data.energy);
    addSingle(*UserXp, data.userXp);

    // value_or returns a copy that lives as long as the loop, and turns an absent list into an
    // empty one.
    for (const auto& entry : data.modifiers.value_or(std::vector<DropData::Data::Modifier>{})) {
        // A zero count must not create an item, since GetAllDropItems lists modifiers without
        // looking at their value.
        if (entry.count < 1) continue;
        if (auto item = FindById(Modifiers, entry.id)) {
            item->value = Plus(item->value, Times(m, entry.count));
        } else {
            Modifiers.push_back(
                std::make_shared<ModifierDropItem>(entry.id, Times(m, entry.count)));
        }
    }
    for (const auto& entry : data.parts.value_or(std::vector<DropData::Data::Parts>{})) {
        if (auto item = FindById(ModifierParts, entry.id)) {
            item->value = Plus(item->value, Times(m, entry.count));
        } else {
            ModifierParts.push_back(
                std::make_shared<ModifierPartDropItem>(entry.id, Times(m, entry.count)));
        }
    }
    // Cards are neither merged nor multiplied: each keeps its own image and age.
    for (const auto& card : data.cards.value_or(std::vector<DropData::Data::Card>{})) {
        Cards.push_back(std::make_shared<CardDropItem>(card.id, card.image, card.age));
    }
    // Two entries for the same card stay two items, each scaled by m.
    for (const auto& entry : data.cardXp.value_or(std::vector<DropData::Data::CardXp>{})) {
        CardXp.push_back(std::make_shared<CardXpDropItem>(entry.cardId, Times(m, entry.count)));
    }
    addSingle(*Slot, data.slot);

    for (const auto& entry : data.currency.value_or(std::vector<DropData::Data::Currency>{})) {
        auto item = FindById(BundleCurrency, entry.id);
        if (!multiplier) {
            if (item) {
                // Takes the larger of each bound: 5-10 met by 3-20 becomes 5-20. SetRange is used
                // rather than the fields so that the range text follows.
                item->SetRange(std::max(item->Min, entry.min), std::max(item->Max, entry.max));
            } else {
                BundleCurrency.push_back(
                    std::make_shared<BundleCurrencyDropItem>(entry.id, entry.min, entry.max));
            }
        } else if (item) {
            // With a multiplier the scaled bounds are added: 5-10 met by 3-20 at m = 2 becomes
            // 11-50.
            item->SetRange(Plus(item->Min, Times(m, entry.min)),
                           Plus(item->Max, Times(m, entry.max)));
        } else {
            BundleCurrency.push_back(std::make_shared<BundleCurrencyDropItem>(
                entry.id, Times(m, entry.min), Times(m, entry.max)));
        }
    }
    for (const auto& entry :
         data.modifierTiers.value_or(std::vector<DropData::Data::ModifierTier>{})) {
        // Modifier tiers add up with or without a multiplier: 1-2 met by 1-3 becomes 2-5.
        if (auto item = FindById(BundleModifierTiers, entry.id)) {
            item->SetRange(Plus(item->Min, Times(m, entry.min)),
                           Plus(item->Max, Times(m, entry.max)));
        } else {
            BundleModifierTiers.push_back(std::make_shared<BundleModifierTierDropItem>(
                entry.id, Times(m, entry.min), Times(m, entry.max)));
        }
    }
    // Even equal ids stay separate here, with their bounds unscaled; GetCharTiersByRare does the
    // counting later.
    for (const auto& entry : data.charTiers.value_or(std::vector<DropData::Data::CharTier>{})) {
        BundleCharTiers.push_back(
            std::make_shared<BundleCharTierDropItem>(entry.id, entry.min, entry.max));
    }
}

// Slots are not looked at, so a reward of slots alone counts as empty. Lists are judged by their
// size, not by the counts of their items.
bool Drops::IsEmpty() const {
    return Currency1->value == 0 && Currency2->value == 0 && Energy->value == 0 &&
           UserXp->value == 0 && CardXp.empty() && Modifiers.empty() && ModifierParts.empty() &&
           Cards.empty() && BundleCurrency.empty() && BundleModifierTiers.empty() &&
           BundleCharTiers.empty();
}

// The order of these calls is the order of the result. Singles appear only when positive, list
// items whatever their value.
std::vector<std::shared_ptr<DropItem>> Drops::GetAllDropItems() const {
    std::vector<std::shared_ptr<DropItem>> list;
    AppendIfPositive(list, Currency1);
    AppendIfPositive(list, Currency2);
    AppendIfPositive(list, Energy);
    AppendIfPositive(list, UserXp);
    AppendAll(list, Modifiers);
    AppendAll(list, ModifierParts);
    AppendAll(list, Cards);
    AppendAll(list, CardXp);
    AppendIfPositive(list, Slot);
    AppendAll(list, BundleCurrency);
    AppendAll(list, BundleModifierTiers);
    AppendAll(list, BundleCharTiers);
    return list;
}

// Differs from GetAllDropItems in placing slots before user experience and in leaving out card
// experience and all ranges.
std::vector<std::shared_ptr<DropItem>> Drops::GetAllDropItemsByShowInChestReward() const {
    std::vector<std::shared_ptr<DropItem>> list;
    AppendIfPositive(list, Currency1);
    AppendIfPositive(list, Currency2);
    AppendIfPositive(list, Energy);
    AppendIfPositive(list, Slot);
    AppendIfPositive(list, UserXp);
    AppendAll(list, Modifiers);
    AppendAll(list, ModifierParts);
    AppendAll(list, Cards);
    return list;
}

// The single item must be of the same currency as the id. The result is a new item, so the reward
// keeps its own range: 5-10 with a single amount of 3 gives 8-13, and 3 alone gives 3-3.
std::shared_ptr<BundleCurrencyDropItem> Drops::GetCurrency(std::int32_t currencyId,
                                                           const DropItem& single) const {
    if (auto range = FindById(BundleCurrency, currencyId)) {
        return std::make_shared<BundleCurrencyDropItem>(currencyId, Plus(range->Min, single.value),
                                                        Plus(range->Max, single.value));
    }
    if (single.value > 0) {
        return std::make_shared<BundleCurrencyDropItem>(currencyId, single.value, single.value);
    }
    // Null means there is neither a range nor a positive single amount.
    return nullptr;
}

std::shared_ptr<BundleCurrencyDropItem> Drops::GetCurrency1() const {
    return GetCurrency(1, *Currency1);
}

std::shared_ptr<BundleCurrencyDropItem> Drops::GetCurrency2() const {
    return GetCurrency(2, *Currency2);
}

// The grouped views skip items whose library record is missing: they have no rarity to group by.
std::map<ECharacterRarityType, std::shared_ptr<CardDropItem>> Drops::GetCards() {
    std::map<ECharacterRarityType, std::shared_ptr<CardDropItem>> result;
    for (const auto& card : Cards) {
        const auto rarity = DropPreviews::CharacterRarity(card->id);
        if (!rarity) continue;
        // emplace stores the card only if its rarity is new. That first card then stands for the
        // rarity, and each further one adds 1 to its value, so two more take it from 1 to 3. It is
        // the very item held in Cards.
        auto [stored, added] = result.emplace(static_cast<ECharacterRarityType>(*rarity), card);
        if (!added) stored->second->value = Plus(stored->second->value, 1);
    }
    return result;
}

std::map<ECharacterRarityType, std::shared_ptr<BundleCharTierDropItem>> Drops::GetCharTiersByRare()
    const {
    std::map<ECharacterRarityType, std::shared_ptr<BundleCharTierDropItem>> result;
    for (const auto& tier : BundleCharTiers) {
        const auto rarity = DropPreviews::CharTierRarity(tier->id);
        if (!rarity) continue;
        const auto key = static_cast<ECharacterRarityType>(*rarity);
        const auto stored = result.find(key);
        if (stored == result.end()) {
            // A new item is made because its value is used as a counter, leaving the held tiers
            // unchanged. It keeps the id and bounds of the first tier of its rarity.
            auto item = std::make_shared<BundleCharTierDropItem>(tier->id, tier->Min, tier->Max);
            item->value = 1;
            result.emplace(key, std::move(item));
        } else if (stored->second->id != tier->id) {
            // Only a tier whose id differs from the first one's is counted: ids 7, 7, 8 of one
            // rarity give 2.
            stored->second->value = Plus(stored->second->value, 1);
        }
    }
    return result;
}

std::map<std::int32_t, std::shared_ptr<BundleModifierTierDropItem>>
Drops::GetModifierTiersByRare() {
    std::map<std::int32_t, std::shared_ptr<BundleModifierTierDropItem>> result;
    for (const auto& tier : BundleModifierTiers) {
        const auto rarity = DropPreviews::ModifierTierRarity(tier->id);
        if (!rarity) continue;
        // The first tier of a rarity gathers the bounds of the later ones: 1-2 and 2-4 give 3-6.
        // It is the item held in BundleModifierTiers, so the held range grows as well.
        auto [stored, added] = result.emplace(*rarity, tier);
        if (added) continue;
        // The range text is left as it was.
        stored->second->Min = Plus(stored->second->Min, tier->Min);
        stored->second->Max = Plus(stored->second->Max, tier->Max);
    }
    return result;
}

std::map<std::int32_t, std::shared_ptr<ModifierPartDropItem>> Drops::GetModifierPartsByRare() {
    std::map<std::int32_t, std::shared_ptr<ModifierPartDropItem>> result;
    for (const auto& part : ModifierParts) {
        const auto rarity = DropPreviews::ModifierRarity(part->id);
        if (!rarity) continue;
        // Counts of one rarity gather in its first part item, which is also the one in
        // ModifierParts: 4 and 6 give 10.
        auto [stored, added] = result.emplace(*rarity, part);
        if (!added) stored->second->value = Plus(stored->second->value, part->value);
    }
    return result;
}

std::map<std::int32_t, std::shared_ptr<BundleModifierTierDropItem>>
Drops::GetModifierTiersByType() {
    std::map<std::int32_t, std::shared_ptr<BundleModifierTierDropItem>> result;
    ModifierTierLibrary* tiers = ModifierTierLibrary::Instance();
    ModifierLibrary* modifiers = ModifierLibrary::Instance();
    // Both libraries are needed, one for the tier's list and one for its modifiers; lacking either
    // gives an empty map.
    if (tiers == nullptr || modifiers == nullptr) return result;
    for (const auto& tier : BundleModifierTiers) {
        const ModifierTierLibItem* record = tiers->GetItem(tier->id);
        if (record == nullptr) continue;
        for (const auto& entry : record->modifiers) {
            const ModifierLibItem* modifier = modifiers->GetItem(entry.modifier);
            if (modifier == nullptr) continue;
            // The key is a modifier id, so a tier with three modifiers can sit under three keys
            // that share one item. Bounds added through one key therefore show under the others
            // too.
            auto [stored, added] = result.emplace(modifier->id, tier);
            if (added) continue;
            // Read first: the stored item may be this very tier.
            const std::int32_t min = tier->Min;
            const std::int32_t max = tier->Max;
            stored->second->Min = Plus(stored->second->Min, min);
            stored->second->Max = Plus(stored->second->Max, max);
        }
    }
    return result;
}

// Makes new items throughout, so later changes to one reward do not reach the other. The copy's
// singles already exist from its constructor, and only their values are taken over.
Drops Drops::Clone() const {
    Drops copy;
    copy.Currency1->value = Currency1->value;
    copy.Currency2->value = Currency2->value;
    copy.Energy->value = Energy->value;
    copy.UserXp->value = UserXp->value;
    copy.Slot->value = Slot->value;
    for (const auto& item : Modifiers) {
        copy.Modifiers.push_back(std::make_shared<ModifierDropItem>(item->id, item->value));
    }
    for (const auto& item : ModifierParts) {
        copy.ModifierParts.push_back(std::make_shared<ModifierPartDropItem>(item->id, item->value));
    }
    for (const auto& item : Cards) {
        // The constructor sets the value to 1, so a count gathered by GetCards is not carried into
        // the copy.
        copy.Cards.push_back(std::make_shared<CardDropItem>(item->id, item->Image, item->Age));
    }
    for (const auto& item : CardXp) {
        copy.CardXp.push_back(std::make_shared<CardXpDropItem>(item->CardId, item->value));
    }
    for (const auto& item : BundleCurrency) {
        copy.BundleCurrency.push_back(
            std::make_shared<BundleCurrencyDropItem>(item->id, item->Min, item->Max));
    }
    for (const auto& item : BundleModifierTiers) {
        copy.BundleModifierTiers.push_back(
            std::make_shared<BundleModifierTierDropItem>(item->id, item->Min, item->Max));
    }
    for (const auto& item : BundleCharTiers) {
        copy.BundleCharTiers.push_back(
            std::make_shared<BundleCharTierDropItem>(item->id, item->Min, item->Max));
    }
    return copy;
}

}  // namespace kestrune
