/*
 * Merges a server user record into the client's mirror in place. Each field has its own mark for
 * "not sent": a negative number, an empty optional or an id of zero, and such a field keeps its
 * stored value. Lists are matched by id through FindBy. The card and modifier lists then drop what
 * the server did not name, while quests and shop purchases are only updated or added to.
 */
#include "player/ServerData.h"

#include <algorithm>
#include <unordered_set>

#include "server/responses/ResponseUser.h"

namespace kestrune {

namespace {

// Zero is a real value and is stored, so a level or count can be set back to 0; only negatives are
// skipped.
void TakeIfSent(std::int32_t value, std::int32_t& target) {
    if (value >= 0) target = value;
}

// Linear search for the first item whose member equals the key. The pointer goes into the vector,
// so an append or erase can invalidate it; the callers use it only within one loop step.
template <class Item, class Key>
Item* FindBy(std::vector<Item>& items, Key key, auto Item::*member) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Item& item) { return item.*member == key; });
    return found != items.end() ? &*found : nullptr;
}

// Updates or appends each server card, then drops the stored cards the server did not list.
void MergeCards(std::vector<CharactersData::Character>& stored,
                const std::vector<ResponseChar>& cards) {
    std::unordered_set<std::string> listed;
    for (const auto& card : cards) {
        listed.insert(card.id);
        auto* character = FindBy(stored, card.id, &CharactersData::Character::Id);
        if (character == nullptr) character = &stored.emplace_back();
        character->LoadFromServer(card);
    }
    // Runs after the loop because it needs the full set of sent ids. An empty list from the server
    // therefore removes every stored card.
    std::erase_if(stored, [&](const auto& character) { return !listed.contains(character.Id); });
}

// With stored ids 1 and 2 and sent ids 2 and 3, the loop updates 2 and appends 3, then the erase
// drops 1. An id sent twice updates the same entry, and the later one wins.
void MergeModifiers(std::vector<ModifiersData::Modifier>& stored,
                    const std::vector<ResponseUser::Modifier>& modifiers) {
    std::unordered_set<std::int32_t> listed;
    for (const auto& entry : modifiers) {
        listed.insert(entry.id);
        auto* modifier = FindBy(stored, entry.id, &ModifiersData::Modifier::Id);
        if (modifier == nullptr) {
            modifier = &stored.emplace_back();
            modifier->Id = entry.id;
        }
        modifier->Count = entry.count;
        modifier->PartsCount = entry.parts;
    }
    std::erase_if(stored, [&](const auto& modifier) { return !listed.contains(modifier.Id); });
}

}  // namespace

void ServerData::UpdateFromServer(const ResponseUser& user) {
    if (user.type) Type = user.type;
    TakeIfSent(user.level, Level);
    TakeIfSent(user.xp, Xp);
    TakeIfSent(user.win, Win);
    TakeIfSent(user.lost, Lost);
    TakeIfSent(user.totalBets, TotalBets);
    // Only ever switched on: a false from the server leaves a completed tutorial bet completed.
    if (user.tutorialBetComplete) TutorialBetComplete = true;

    // currency1 alone decides whether the pair counts as sent, and the assignment replaces Counts
    // as a whole.
    if (user.currency.currency1 >= 0) {
        Money.Counts = {{MoneyData::Currency1, user.currency.currency1},
                        {MoneyData::Currency2, user.currency.currency2}};
    }
    if (user.energy.current >= 0) {
        Energy.Count = user.energy.current;
        Energy.LastAutoIncrementStamp = user.energy.lastUpdateStamp;
    }
    if (user.modifiers) MergeModifiers(Modifiers.Modifiers, *user.modifiers);

    if (user.cards) MergeCards(Characters.Characters, *user.cards);
    if (user.tempCards) MergeCards(Characters.BurnCharacters, *user.tempCards);
    // Only the first group is used. No group keeps the present choice, while a group without cards
    // empties it.
    if (user.selectCards && !user.selectCards->empty()) {
        const auto& group = user.selectCards->front();
        Characters.SelectedExpiredStamp = group.expireStamp;
        Characters.SelectCharacters.clear();
        for (const auto& card : group.cards.value_or(std::vector<ResponseChar>{})) {
            Characters.SelectCharacters.emplace_back().LoadFromServer(card);
        }
    }

    UpdateShopPurchaseFromServer(user);
    TakeIfSent(user.slots, Slots);
    if (user.betRewardData.id > 0) {
        BetReward = {user.betRewardData.id, user.betRewardData.progress, user.betRewardData.index};
    }
    if (user.weekQuest.libId > 0) DailyQuest.UpdateFromServer(user.weekQuest);
    // Quests the server leaves out stay as they are; a listed one is overwritten whole, including
    // its progress.
    if (user.fixedQuests) {
        for (const auto& quest : *user.fixedQuests) {
            auto* stored = FindBy(FixedQuests.Quests, quest.id, &FixedQuestData::Quest::Id);
            if (stored == nullptr) stored = &FixedQuests.Quests.emplace_back();
            *stored = {quest.id, quest.state, quest.progress, quest.lastUpdateStamp};
        }
    }
    TakeIfSent(user.energySpendTotal, EnergySpendTotal);
}

void ServerData::UpdateShopPurchaseFromServer(const ResponseUser& user) {
    if (!user.shopPurchase) return;
    for (const auto& purchase : *user.shopPurchase) {
        auto* stored = FindBy(ShopPurchase.shopPurchase, purchase.libId,
                              &ShopPurchaseData::ShopPurchaseItem::libId);
        if (stored == nullptr) {
            stored = &ShopPurchase.shopPurchase.emplace_back();
            stored->libId = purchase.libId;
        }
        stored->lastBuyStamp = purchase.lastBuyStamp;
        stored->totalBuyCount = purchase.totalBuyCount;
    }
}

}  // namespace kestrune
