#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "content/drops/BundleCharTierDropItem.h"
#include "content/drops/BundleCurrencyDropItem.h"
#include "content/drops/BundleModifierTierDropItem.h"
#include "content/drops/CardDropItem.h"
#include "content/drops/CardXpDropItem.h"
#include "content/drops/Currency1DropItem.h"
#include "content/drops/Currency2DropItem.h"
#include "content/drops/DropData.h"
#include "content/drops/EnergyDropItem.h"
#include "content/drops/ModifierDropItem.h"
#include "content/drops/ModifierPartDropItem.h"
#include "content/drops/SlotDropItem.h"
#include "content/drops/UserXpDropItem.h"
#include "content/library/ECharacterRarityType.h"

namespace kestrune {

struct ResponseDrop;

// Adds up any number of drop records into drop items, to show a reward as one row of icons.
// Lists keep the order items were appended in; a merge changes the item in place. The views
// hand out the aggregate's own items, and some grouped views change them (see each); a caller
// that needs the aggregate unchanged works on a Clone().
class Drops {
public:
    Drops();
    explicit Drops(const std::vector<DropData>& data);
    explicit Drops(const std::optional<std::vector<DropData>>& data);

    void AddToDrops(const DropData& drop);
    // Every count scaled by `multiplier` (cards and character tiers excepted).
    void AddToDropsWithMultiplier(const DropData& drop, std::int32_t multiplier);
    void AddToDrops(const std::vector<DropData>& data);
    // An absent array adds nothing.
    void AddToDrops(const std::optional<std::vector<DropData>>& data);
    // Server drops, each converted into a library drop record first.
    void AddToDrops(const std::vector<ResponseDrop>& serverData);
    void AddToDrops(const std::optional<std::vector<ResponseDrop>>& serverData);
    void LoadFromServer(const std::vector<ResponseDrop>& serverData);

    // No currency, energy or experience and no list item; slots do not count.
    bool IsEmpty() const;

    std::vector<std::shared_ptr<DropItem>> GetAllDropItems() const;
    std::vector<std::shared_ptr<DropItem>> GetAllDropItemsByShowInChestReward() const;

    // The currency as a range, the single count added to both bounds; none when there is
    // neither. A new item: the aggregate is not changed.
    std::shared_ptr<BundleCurrencyDropItem> GetCurrency1() const;
    std::shared_ptr<BundleCurrencyDropItem> GetCurrency2() const;

    // The first card of each character rarity, its value raised by 1 for every later card of
    // that rarity; the change stays in the aggregate.
    std::map<ECharacterRarityType, std::shared_ptr<CardDropItem>> GetCards();
    // New items, one per rarity, counting the rarity's tiers; the aggregate is not changed.
    std::map<ECharacterRarityType, std::shared_ptr<BundleCharTierDropItem>> GetCharTiersByRare()
        const;
    // The first tier of each modifier rarity, the later ones' bounds added to it.
    std::map<std::int32_t, std::shared_ptr<BundleModifierTierDropItem>> GetModifierTiersByRare();
    // The first part item of each modifier rarity, the later ones' values added to it.
    std::map<std::int32_t, std::shared_ptr<ModifierPartDropItem>> GetModifierPartsByRare();
    // Each tier under every modifier its record names; a later tier's bounds are added to the
    // item stored first.
    std::map<std::int32_t, std::shared_ptr<BundleModifierTierDropItem>> GetModifierTiersByType();

    Drops Clone() const;

    std::shared_ptr<Currency1DropItem> Currency1;
    std::shared_ptr<Currency2DropItem> Currency2;
    std::shared_ptr<EnergyDropItem> Energy;
    std::shared_ptr<UserXpDropItem> UserXp;
    std::vector<std::shared_ptr<ModifierDropItem>> Modifiers;
    std::vector<std::shared_ptr<ModifierPartDropItem>> ModifierParts;
    std::vector<std::shared_ptr<CardDropItem>> Cards;
    std::vector<std::shared_ptr<CardXpDropItem>> CardXp;
    std::shared_ptr<SlotDropItem> Slot;
    std::vector<std::shared_ptr<BundleCurrencyDropItem>> BundleCurrency;
    std::vector<std::shared_ptr<BundleModifierTierDropItem>> BundleModifierTiers;
    std::vector<std::shared_ptr<BundleCharTierDropItem>> BundleCharTiers;

private:
    void Init();
    void Add(const DropData& drop, std::optional<std::int32_t> multiplier);
    std::shared_ptr<BundleCurrencyDropItem> GetCurrency(std::int32_t currencyId,
                                                        const DropItem& single) const;
};

}  // namespace kestrune
