/*
 * Turns chest drop sets into the bubble's entries of count text and icon. Contents are reduced to
 * Members, gathered into Groups by key, and a group becomes one text with its smallest and largest
 * amount. The random view takes bounds across the alternatives, because a single one comes out,
 * while the combined view adds those bounds to the guaranteed amounts. Modifier and character
 * tiers pass through rarity dictionaries that write into the sets' own range objects. The random
 * and combined views read currency from ranges alone, so PreparedDrops has to run on a set first.
 */
#include "ui/rewards/ChestContentsPreview.h"

#include "content/drops/DropPreviews.h"
#include "content/drops/Drops.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace kestrune::ui {
namespace {

// One alternative's share of a kind: the group it belongs to (a record id, or 0 for the kinds
// that form one group), its bounds and its icon.
struct Member {
    // For tiers this holds the rarity. Single-group kinds leave it at 0, so their members from
    // different alternatives fall together in Gather.
    std::int32_t key = 0;
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    std::shared_ptr<DropItem> icon;
};

// A Group made by Gather has at least one member. Least, Greatest and AddRandomGroup call front()
// without a check and depend on that.
struct Group {
    std::int32_t key = 0;
    std::vector<Member> members;
};

using Extract = std::function<std::vector<Member>(Drops&)>;

// Groups in order of first appearance.
std::vector<Group> Gather(const std::vector<Member>& members) {
    std::vector<Group> groups;
    for (const Member& member : members) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.key == member.key; });
        if (found == groups.end()) {
            groups.push_back({member.key, {member}});
        } else {
            found->members.push_back(member);
        }
    }
    return groups;
}

// Takes the minimum of the lower bounds, not a sum, since the members stand for alternatives of
// which one comes out.
std::int32_t Least(const Group& group) {
    std::int32_t least = group.members.front().lower;
    for (const Member& m : group.members) least = std::min(least, m.lower);
    return least;
}

std::int32_t Greatest(const Group& group) {
    std::int32_t greatest = group.members.front().upper;
    for (const Member& m : group.members) greatest = std::max(greatest, m.upper);
    return greatest;
}

// n is the number of alternatives. With n = 3 and two members 2-4 and 5-5, the sizes differ, so
// one alternative may bring nothing and the text is "0-5". A third member 1-1 makes the sizes
// equal, and the text becomes "1-5".
void AddRandomGroup(std::vector<BubbleEntry>& out, const Group& group, std::size_t n) {
    const std::int32_t smallest = group.members.size() == n ? Least(group) : 0;
    out.push_back(
        {ChestContentsPreview::Text(smallest, Greatest(group)), group.members.front().icon});
}

struct KindMembers {
    // Alternatives that hold the kind.
    std::size_t containing = 0;
    std::vector<Member> members;
};

// An alternative counts once in containing, however many members it adds. Three alternatives with
// two, one and no modifiers give containing 2 and three members.
KindMembers Collect(std::vector<Drops>& alternatives, const Extract& extract) {
    KindMembers result;
    for (Drops& alternative : alternatives) {
        std::vector<Member> members = extract(alternative);
        // An empty result means the alternative lacks the kind. Counting it would raise the
        // smallest amount above what that alternative can give.
        if (members.empty()) continue;
        ++result.containing;
        for (Member& m : members) result.members.push_back(std::move(m));
    }
    return result;
}

void RandomRule(std::vector<BubbleEntry>& out, std::vector<Drops>& alternatives,
                const Extract& extract) {
    const KindMembers kind = Collect(alternatives, extract);
    // Passes the number of all alternatives, not of those holding the kind, so that a missing kind
    // pulls the lower bound to 0.
    for (const Group& group : Gather(kind.members)) AddRandomGroup(out, group, alternatives.size());
}

// Yields at most one member, from the first range with this id. Plain currency amounts are not
// looked at here, which is why PreparedDrops turns them into ranges beforehand.
std::vector<Member> CurrencyRange(Drops& drops, std::int32_t currencyId) {
    for (const auto& range : drops.BundleCurrency) {
        if (range->id == currencyId) return {{0, range->Min, range->Max, range}};
    }
    return {};
}

template <class Item>
std::vector<Member> Amount(const std::shared_ptr<Item>& item) {
    // A zero amount counts as not holding the kind. Otherwise an alternative with 0 energy would
    // be counted in containing, and an entry reading "0" could appear.
    if (!item || item->value == 0) return {};
    return {{0, item->value, item->value, item}};
}

template <class Item>
std::vector<Member> Entries(const std::vector<std::shared_ptr<Item>>& items) {
    std::vector<Member> members;
    // The item id is the key, so equal ids from different alternatives share a group and different
    // ids get separate bubble items. A fixed amount has equal bounds.
    for (const auto& item : items) members.push_back({item->id, item->value, item->value, item});
    return members;
}

// A rarity dictionary, in order of first appearance; the entries are the set's own ranges.
struct RarityEntry {
    std::int32_t rarity = 0;
    std::shared_ptr<BundleDropItem> entry;
};
using RarityDictionary = std::vector<RarityEntry>;

// The pointer leads into the vector, so it must not be used after an entry is added to or erased
// from that dictionary.
RarityEntry* Find(RarityDictionary& dictionary, std::int32_t rarity) {
    for (RarityEntry& e : dictionary) {
        if (e.rarity == rarity) return &e;
    }
    return nullptr;
}

// Folds tiers of one rarity into the first range found for it, changing that range in place.
// Ranges 1-2 and 3-4 with different ids leave the first at 4-6, and a second call on the same set
// would make it 7-10. Build the dictionary once per set and preview.
RarityDictionary ModifierDictionary(Drops& drops) {
    RarityDictionary dictionary;
    for (const auto& tier : drops.BundleModifierTiers) {
        const auto rarity = DropPreviews::ModifierTierRarity(tier->id);
        if (!rarity) continue;
        RarityEntry* e = Find(dictionary, *rarity);
        if (e == nullptr) {
            dictionary.push_back({*rarity, tier});
        } else if (e->entry->id != tier->id) {
            e->entry->Min += tier->Min;
            e->entry->Max += tier->Max;
        }
    }
    return dictionary;
}

// Counts tiers by rarity in the value field of the first range, instead of adding bounds. Three
// ranges of one rarity, the later two with other ids than the first, end with value 3.
RarityDictionary CharDictionary(Drops& drops) {
    RarityDictionary dictionary;
    for (const auto& tier : drops.BundleCharTiers) {
        const auto rarity = DropPreviews::CharTierRarity(tier->id);
        if (!rarity) continue;
        RarityEntry* e = Find(dictionary, *rarity);
        if (e == nullptr) {
            // Starting from 1 overwrites whatever value the range carried, so a repeated call on
            // the same set gives the same counts.
            tier->value = 1;
            dictionary.push_back({*rarity, tier});
        } else if (e->entry->id != tier->id) {
            e->entry->value += 1;
        }
    }
    return dictionary;
}

// Holds what differs between modifier and character tiers, so that the random and combined code
// can serve both.
struct TierKind {
    std::function<bool(Drops&)> has;
    std::function<RarityDictionary(Drops&)> dictionary;
    std::function<std::int32_t(const BundleDropItem&)> lower;
    std::function<std::int32_t(const BundleDropItem&)> upper;
    // Sets both the order of the random tier items and which rarities are listed. A rarity missing
    // from this list is passed over by TiersByRarity.
    std::vector<std::int32_t> rarities;
};

TierKind ModifierTiers() {
    return {[](Drops& d) { return !d.BundleModifierTiers.empty(); },
            ModifierDictionary,
            [](const BundleDropItem& e) { return e.Min; },
            [](const BundleDropItem& e) { return e.Max; },
            {1, 2, 3, 4, 5}};
}

TierKind CharTiers() {
    return {[](Drops& d) { return !d.BundleCharTiers.empty(); },
            CharDictionary,
            [](const BundleDropItem& e) { return e.value; },
            [](const BundleDropItem& e) { return e.value; },
            {1, 2, 3, 4}};
}

// The per-rarity step over what is left in the alternatives' dictionaries.
void TiersByRarity(std::vector<BubbleEntry>& out, std::vector<RarityDictionary>& dictionaries,
                   const TierKind& kind, std::size_t n) {
    for (std::int32_t rarity : kind.rarities) {
        Group group{rarity, {}};
        for (RarityDictionary& dictionary : dictionaries) {
            // A dictionary holds at most one entry per rarity, so the member count equals the
            // number of alternatives with that rarity. AddRandomGroup compares that count with n.
            if (RarityEntry* e = Find(dictionary, rarity)) {
                group.members.push_back(
                    {rarity, kind.lower(*e->entry), kind.upper(*e->entry), e->entry});
            }
        }
        if (!group.members.empty()) AddRandomGroup(out, group, n);
    }
}

// Alternatives without such tiers are left out, so the result can be shorter than the list of
// alternatives. Callers therefore pass the full count separately. Building the dictionaries
// changes the ranges, so this runs once per tier kind in a preview.
std::vector<RarityDictionary> AlternativeDictionaries(std::vector<Drops>& alternatives,
                                                      const TierKind& kind) {
    std::vector<RarityDictionary> dictionaries;
    for (Drops& alternative : alternatives) {
        if (kind.has(alternative)) dictionaries.push_back(kind.dictionary(alternative));
    }
    return dictionaries;
}

void RandomTiers(std::vector<BubbleEntry>& out, std::vector<Drops>& alternatives,
                 const TierKind& kind) {
    std::vector<RarityDictionary> dictionaries = AlternativeDictionaries(alternatives, kind);
    TiersByRarity(out, dictionaries, kind, alternatives.size());
}

// Adds one alternative's bounds to the guaranteed ones, rarity by rarity. With 1-2 guaranteed and
// two alternatives of 3-5 and 2-4, smallest is 1 + 2 and largest is 2 + 5, giving "3-7". If the
// second alternative lacks the rarity, smallest stays 1 and the text is "1-7".
void CombinedTiers(std::vector<BubbleEntry>& out, Drops& guaranteed,
                   std::vector<Drops>& alternatives, const TierKind& kind) {
    if (!kind.has(guaranteed)) {
        RandomTiers(out, alternatives, kind);
        return;
    }
    const std::size_t n = alternatives.size();
    RarityDictionary own = kind.dictionary(guaranteed);
    std::vector<RarityDictionary> dictionaries = AlternativeDictionaries(alternatives, kind);
    for (RarityEntry& e : own) {
        std::int32_t smallest = kind.lower(*e.entry);
        std::int32_t largest = kind.upper(*e.entry);
        // These pointers stay valid through the erasing below, which shortens the inner
        // dictionaries but leaves the outer vector alone.
        std::vector<RarityDictionary*> having;
        for (RarityDictionary& d : dictionaries) {
            if (Find(d, e.rarity) != nullptr) having.push_back(&d);
        }
        if (!having.empty()) {
            std::int32_t greatest = kind.upper(*Find(*having.front(), e.rarity)->entry);
            std::int32_t least = kind.lower(*Find(*having.front(), e.rarity)->entry);
            for (RarityDictionary* d : having) {
                const BundleDropItem& other = *Find(*d, e.rarity)->entry;
                greatest = std::max(greatest, kind.upper(other));
                least = std::min(least, kind.lower(other));
            }
            largest += greatest;
            if (having.size() == n) smallest += least;
            // The rarity is now part of the guaranteed item. Left in place, it would be listed a
            // second time by the TiersByRarity call at the end.
            for (RarityDictionary* d : having) {
                std::erase_if(*d, [&](const RarityEntry& x) { return x.rarity == e.rarity; });
            }
        }
        out.push_back({ChestContentsPreview::Text(smallest, largest), e.entry});
    }
    if (!dictionaries.empty()) TiersByRarity(out, dictionaries, kind, n);
}

// A kind that forms one group: g's own amount plus one alternative's.
void CombinedSingle(std::vector<BubbleEntry>& out, std::vector<Member> own,
                    std::vector<Drops>& alternatives, const Extract& extract) {
    if (own.empty()) {
        RandomRule(out, alternatives, extract);
        return;
    }
    // The kind forms one group, so the first member is the whole guaranteed amount.
    const Member& g = own.front();
    std::int32_t smallest = g.lower;
    std::int32_t largest = g.upper;
    const KindMembers kind = Collect(alternatives, extract);
    if (!kind.members.empty()) {
        const Group all{0, kind.members};
        largest += Greatest(all);
        // Uses containing, the number of alternatives with the kind. With 10 guaranteed and two
        // alternatives, one holding 5 and the other nothing, the lower bound stays 10 and the text
        // is "10-15".
        if (kind.containing == alternatives.size()) smallest += Least(all);
    }
    out.push_back({ChestContentsPreview::Text(smallest, largest), g.icon});
}

// Modifiers, cards, parts: g's entries, each with its group of the alternatives.
void CombinedList(std::vector<BubbleEntry>& out, const std::vector<Member>& own,
                  std::vector<Drops>& alternatives, const Extract& extract) {
    if (own.empty()) {
        RandomRule(out, alternatives, extract);
        return;
    }
    const KindMembers kind = Collect(alternatives, extract);
    std::vector<Group> groups = Gather(kind.members);
    const std::size_t n = alternatives.size();
    for (const Member& e : own) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.key == e.key; });
        std::int32_t smallest = e.lower;
        std::int32_t largest = e.upper;
        if (group != groups.end()) {
            if (group->members.size() == n) smallest += Least(*group);
            largest += Greatest(*group);
            // Removing the group leaves in groups just what the guaranteed set has no entry for,
            // which the last loop then lists. It also means that a second guaranteed entry with
            // the same id finds no group, so the random share is added once.
            groups.erase(group);
        }
        out.push_back({ChestContentsPreview::Text(smallest, largest), e.icon});
    }
    for (const Group& group : groups) AddRandomGroup(out, group, n);
}

Extract Currency(std::int32_t id) {
    return [id](Drops& d) { return CurrencyRange(d, id); };
}

const Extract kEnergy = [](Drops& d) { return Amount(d.Energy); };
const Extract kSlot = [](Drops& d) { return Amount(d.Slot); };
const Extract kUserXp = [](Drops& d) { return Amount(d.UserXp); };
const Extract kModifiers = [](Drops& d) { return Entries(d.Modifiers); };
const Extract kCards = [](Drops& d) { return Entries(d.Cards); };
const Extract kParts = [](Drops& d) { return Entries(d.ModifierParts); };

}  // namespace

std::string ChestContentsPreview::Text(std::int32_t min, std::int32_t max) {
    return min == max ? std::to_string(min) : std::to_string(min) + "-" + std::to_string(max);
}

// Folds a non-zero plain amount v into one range per currency. An amount of 50 beside a range
// 10-20 becomes 60-70, and without a range it becomes 50-50. The copy must have both Currency1 and
// Currency2 objects, as they are dereferenced unchecked.
Drops ChestContentsPreview::PreparedDrops(const Drops& drops) {
    Drops copy = drops.Clone();
    for (std::int32_t id : {1, 2}) {
        DropItem& plain = id == 1 ? static_cast<DropItem&>(*copy.Currency1)
                                  : static_cast<DropItem&>(*copy.Currency2);
        const std::int32_t v = plain.value;
        if (v == 0) continue;
        // Cleared because the amount moves into the range; keeping it would leave the same
        // currency in the set twice.
        plain.value = 0;
        std::int32_t min = 0;
        std::int32_t max = 0;
        auto range = std::find_if(copy.BundleCurrency.begin(), copy.BundleCurrency.end(),
                                  [id](const auto& r) { return r->id == id; });
        if (range != copy.BundleCurrency.end()) {
            min = (*range)->Min;
            max = (*range)->Max;
            copy.BundleCurrency.erase(range);
        }
        copy.BundleCurrency.push_back(
            std::make_shared<BundleCurrencyDropItem>(id, v + min, v + max));
    }
    return copy;
}

// Here there is nothing to choose between, so amounts are summed or counted and never fall back to
// 0. The bounds of modifier ranges stay untouched, while the values of character tiers are
// rewritten through CharDictionary.
std::vector<BubbleEntry> ChestContentsPreview::CreateItems(Drops& drops) {
    std::vector<BubbleEntry> out;
    const auto plain = [&out](const std::shared_ptr<DropItem>& item) {
        out.push_back({std::to_string(item->value), item});
    };
    if (drops.Energy && drops.Energy->value > 0) plain(drops.Energy);
    if (drops.UserXp && drops.UserXp->value > 0) plain(drops.UserXp);
    for (const auto& item : drops.Modifiers) plain(item);
    for (const auto& item : drops.ModifierParts) plain(item);
    for (const auto& item : drops.CardXp) plain(item);
    if (drops.Slot && drops.Slot->value > 0) plain(drops.Slot);

    for (const auto& currency : {drops.GetCurrency1(), drops.GetCurrency2()}) {
        if (currency) out.push_back({Text(currency->Min, currency->Max), currency});
    }

    // Modifier tiers: every range of a rarity adds to that rarity's bounds.
    struct Sum {
        std::int32_t rarity;
        std::int32_t min;
        std::int32_t max;
        std::shared_ptr<DropItem> icon;
    };
    // Sums are kept in local records instead of ModifierDictionary, so ranges with the same id add
    // up too and the set's bounds do not change.
    std::vector<Sum> tiers;
    for (const auto& tier : drops.BundleModifierTiers) {
        const auto rarity = DropPreviews::ModifierTierRarity(tier->id);
        if (!rarity) continue;
        auto found = std::find_if(tiers.begin(), tiers.end(),
                                  [&](const Sum& s) { return s.rarity == *rarity; });
        if (found == tiers.end()) {
            tiers.push_back({*rarity, tier->Min, tier->Max, tier});
        } else {
            found->min += tier->Min;
            found->max += tier->Max;
        }
    }
    for (const Sum& s : tiers) {
        // A rarity whose ranges add up to nothing would otherwise show as a bare "0".
        if (s.min == 0 && s.max == 0) continue;
        out.push_back({Text(s.min, s.max), s.icon});
    }

    // Character tiers: 1, plus 1 for each later range of another tier of that rarity.
    for (const RarityEntry& e : CharDictionary(drops)) {
        out.push_back({std::to_string(e.entry->value), e.entry});
    }

    // Cards: how many of each rarity.
    std::vector<Sum> cards;
    for (const auto& card : drops.Cards) {
        const auto rarity = DropPreviews::CharacterRarity(card->id);
        if (!rarity) continue;
        auto found = std::find_if(cards.begin(), cards.end(),
                                  [&](const Sum& s) { return s.rarity == *rarity; });
        if (found == cards.end()) {
            cards.push_back({*rarity, 1, 1, card});
        } else {
            // min serves as the counter, so three cards of one rarity give "3" with the icon of
            // the first. Cards without a known rarity are skipped.
            ++found->min;
        }
    }
    for (const Sum& s : cards) out.push_back({std::to_string(s.min), s.icon});
    return out;
}

std::vector<BubbleEntry> ChestContentsPreview::CreateItemsRandom(std::vector<Drops>& randomDrops) {
    std::vector<BubbleEntry> out;
    // The order of this list, followed by the two tier kinds, is the order of the items in the
    // bubble.
    for (const Extract& extract :
         {Currency(1), Currency(2), kEnergy, kSlot, kUserXp, kModifiers, kCards, kParts}) {
        RandomRule(out, randomDrops, extract);
    }
    RandomTiers(out, randomDrops, ModifierTiers());
    RandomTiers(out, randomDrops, CharTiers());
    return out;
}

// Each kind falls back to the random rule when the guaranteed set lacks it, so kinds found just in
// alternatives still appear, in the same place. Both tier calls write into the ranges of drops and
// of the alternatives.
std::vector<BubbleEntry> ChestContentsPreview::CreateItemsGuaranteedAndRandom(
    Drops& drops, std::vector<Drops>& randomDrops) {
    std::vector<BubbleEntry> out;
    CombinedSingle(out, CurrencyRange(drops, 1), randomDrops, Currency(1));
    CombinedSingle(out, CurrencyRange(drops, 2), randomDrops, Currency(2));
    CombinedSingle(out, Amount(drops.Energy), randomDrops, kEnergy);
    CombinedSingle(out, Amount(drops.Slot), randomDrops, kSlot);
    CombinedSingle(out, Amount(drops.UserXp), randomDrops, kUserXp);
    CombinedList(out, Entries(drops.Modifiers), randomDrops, kModifiers);
    CombinedList(out, Entries(drops.Cards), randomDrops, kCards);
    CombinedList(out, Entries(drops.ModifierParts), randomDrops, kParts);
    CombinedTiers(out, drops, randomDrops, ModifierTiers());
    CombinedTiers(out, drops, randomDrops, CharTiers());
    return out;
}

}  // namespace kestrune::ui
