/*
 * Keeps a player's cards as JSON records in two arrays of the player record: "cards", bounded by
 * "slots", and "tempCards", whose cards burn when their time is up. A new card goes from Record
 * through Place into one of them, and FillFreeSlots later moves burning cards over as slots open.
 * Timers are plain stamps in the card, compared with the rules' clock when Advance runs.
 * StartModification leaves a new look as pendingGeneration, and Advance makes it current and
 * stores it, where FindGeneration can still find it after later looks replace it.
 */
#include "Cards.h"

#include "RecordFields.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrune::devserver {
namespace {

using fields::Array;
using fields::Int;
using fields::Text;

// An empty id matches nothing, not even a card whose own id is empty. The pointer leads into the
// array itself, so it must not be kept across adding or removing cards there.
json::Value* FindIn(json::Value& record, const char* list, const std::string& id) {
    if (id.empty()) return nullptr;
    for (auto& card : Array(record, list)) {
        if (Text(card, "id") == id) return &card;
    }
    return nullptr;
}

bool HasGeneration(const json::Value& card, const char* key) {
    return card.contains(key) && !Text(card[key], "id").empty();
}

}  // namespace

json::Value* Cards::Find(Player& player, const std::string& id) {
    return FindIn(player.record, "cards", id);
}

json::Value* Cards::FindBurning(Player& player, const std::string& id) {
    return FindIn(player.record, "tempCards", id);
}

bool Cards::Is(const json::Value& card, ECharState state) {
    return Int(card, "state") == StateValue(state);
}

// The collection is searched first, so its card wins if both lists hold the id.
json::Value* Cards::FindAny(Player& player, const std::string& id) {
    if (json::Value* card = Find(player, id)) return card;
    return FindBurning(player, id);
}

// Searches the collection only, so a burning card is refused as missing, not as busy. The
// dereference after the null test relies on Refuse not returning.
json::Value& Cards::Require(Player& player, const std::string& id, ECharState state) {
    json::Value* card = Find(player, id);
    if (card == nullptr) Refuse("no card " + id);
    if (!Is(*card, state)) Refuse("card " + id + " is busy");
    return *card;
}

// User 7 gives the id prefix "7-". The state given here lasts only until Place, which sets its
// own.
json::Value Cards::Make(GameRules& rules, Player& player, std::int64_t libId, ECharState state) {
    return Record(rules, rules.NewId(std::to_string(player.userId) + "-"), player.userId, libId,
                  state, 1);
}

// The stamp starts at 0, which Advance counts as already past, so a card recorded in a timed state
// needs its stamp set afterwards.
json::Value Cards::Record(GameRules& rules, const std::string& id, std::int64_t userId,
                          std::int64_t libId, ECharState state, std::int64_t level) {
    const std::string image = fmt::format("char_{}", libId);
    // The full look lives in currentGeneration, while "generations" lists ids only. Card "7-5"
    // starts with the look "7-5-g1".
    const json::Value generation = {{"cardId", id},
                                    {"image", image},
                                    {"modifiers", json::Value::array()},
                                    {"id", id + "-g1"},
                                    {"regenerationCount", 0}};
    return {{"name", rules.Content().CharacterName(libId)},
            {"libId", libId},
            {"userId", userId},
            {"state", StateValue(state)},
            {"stateCompleteStamp", 0},
            {"level", level},
            {"xp", 0},
            {"age", rules.Draw(18, 60)},
            {"currentGeneration", generation},
            {"generations", json::Value::array({generation["id"]})},
            {"battleId", ""},
            {"win", 0},
            {"lost", 0},
            {"baseImage", image},
            {"battleStreak", 0},
            {"id", id},
            {"dropStamp", rules.Now()}};
}

// With 3 slots, a third card joins the collection and a fourth goes to the burning list. The
// returned reference points into that list and holds only until the list changes.
json::Value& Cards::Place(GameRules& rules, Player& player, json::Value card) {
    json::Value& collection = Array(player.record, "cards");
    const auto slots = Int(player.record, "slots", 1);
    if (static_cast<std::int64_t>(collection.size()) < slots) {
        card["state"] = StateValue(ECharState::Collection);
        card["stateCompleteStamp"] = 0;
        collection.push_back(std::move(card));
        return collection.back();
    }
    const json::Value* rarity =
        rules.Content().Item("charRarity", rules.Content().CharacterRarity(Int(card, "libId")));
    card["state"] = StateValue(ECharState::Temp);
    // At time 1000 a duration of 600 gives the stamp 1600. Without a rarity entry the stamp is
    // now, so the next Advance burns the card.
    card["stateCompleteStamp"] = rules.Now() + (rarity ? Int(*rarity, "duration") : 0);
    json::Value& burning = Array(player.record, "tempCards");
    burning.push_back(std::move(card));
    return burning.back();
}

// Numbers the look by the ids already listed: after g1 and g2 comes g3, with an image name ending
// in "_m3". Nothing is added to the card here, so a second call before the id is listed would give
// the same id again.
json::Value Cards::NewGeneration(const json::Value& card,
                                 const std::vector<std::int64_t>& modifiers,
                                 std::int64_t regenerationCount) {
    const std::string cardId = Text(card, "id");
    const std::size_t number = card.contains("generations") && card["generations"].is_array()
                                   ? card["generations"].size() + 1
                                   : 1;
    const std::string id = fmt::format("{}-g{}", cardId, number);
    json::Value mods = json::Value::array();
    for (const auto modifier : modifiers) mods.push_back(modifier);
    return {{"cardId", cardId},
            {"image", fmt::format("{}_m{}", Text(card, "baseImage"), number)},
            {"modifiers", mods},
            {"id", id},
            {"regenerationCount", regenerationCount}};
}

// Looks on the cards themselves before the store, because StartModification leaves a pending look
// on the card alone and Advance stores it only on completion.
std::optional<json::Value> Cards::FindGeneration(GameRules& rules, Player& player,
                                                 const std::string& id) {
    for (const char* list : {"cards", "tempCards"}) {
        for (const auto& card : Array(player.record, list)) {
            for (const char* key : {"currentGeneration", "pendingGeneration"}) {
                if (HasGeneration(card, key) && Text(card[key], "id") == id) return card[key];
            }
        }
    }
    return rules.Context().store.FindGeneration(player.userId, id);
}

// A look without an id is skipped silently, since the id is what FindGeneration searches by.
void Cards::KeepGeneration(GameRules& rules, const Player& player, const json::Value& generation) {
    if (!Text(generation, "id").empty())
        rules.Context().store.SaveGeneration(player.userId, generation);
}

// One slot is open from the start. With slotLevel [5, 10], a card of level 7 has 2 open and one of
// level 10 has 3. Entries are tested one by one, so their order does not matter, and a
// slotsMaxCount of 0 means no cap.
std::int64_t Cards::OpenSlots(const GameContent& content, const json::Value& card) {
    const json::Value* rarity =
        content.Item("charRarity", content.CharacterRarity(Int(card, "libId")));
    std::int64_t open = 1;
    if (rarity && rarity->contains("slotLevel") && (*rarity)["slotLevel"].is_array()) {
        // Each entry is the card level at which the next slot opens.
        for (const auto& level : (*rarity)["slotLevel"]) {
            if (level.is_number_integer() && level.get<std::int64_t>() <= Int(card, "level", 1))
                ++open;
        }
    }
    const std::int64_t most = content.ClientInt("slotsMaxCount", 0);
    return most > 0 ? std::min(open, most) : open;
}

std::int64_t Cards::ModificationDuration(const GameContent& content, const json::Value& card) {
    const json::Value* rarity =
        content.Item("charRarity", content.CharacterRarity(Int(card, "libId")));
    return rarity ? Int(*rarity, "modificationDuration") : 0;
}

// Replaces any pending look and restarts the timer without testing the card's state, so callers
// have to check that first.
void Cards::StartModification(GameRules& rules, json::Value& card,
                              const std::vector<std::int64_t>& modifiers,
                              std::int64_t regenerationCount) {
    // The look is built before its id is appended, because its number comes from the length of the
    // list.
    card["pendingGeneration"] = NewGeneration(card, modifiers, regenerationCount);
    Array(card, "generations").push_back(card["pendingGeneration"]["id"]);
    card["state"] = StateValue(ECharState::Modification);
    card["stateCompleteStamp"] = rules.Now() + ModificationDuration(rules.Content(), card);
}

void Cards::Advance(GameRules& rules, Player& player) {
    const std::int64_t now = rules.Now();
    // Turns minutes into seconds: a setting of 5 opens the window 300 seconds before the end. With
    // 0 the ready event is not raised, as a stamp that has come is taken by the completion branch
    // first.
    const std::int64_t instantWindow =
        rules.Content().ClientInt("timeLeftForShowEndModify", 0) * 60;
    // Events may add cards (a level-up drop), so the lists are walked by index.
    for (std::size_t i = 0; i < Array(player.record, "cards").size(); ++i) {
        // Fetched anew on each turn and not used once an event has been raised, because a growing
        // array may move its elements.
        json::Value& card = player.record["cards"][i];
        const std::string id = Text(card, "id");
        const std::int64_t state = Int(card, "state");
        const std::int64_t stamp = Int(card, "stateCompleteStamp");
        if (state == StateValue(ECharState::Modification) && stamp <= now) {
            // Copied before the first change, so that the event carries the card as it was and as
            // it became.
            const json::Value before = card;
            // The old look is stored before it is overwritten; otherwise just its id would remain
            // in the card.
            if (HasGeneration(card, "currentGeneration"))
                KeepGeneration(rules, player, card["currentGeneration"]);
            if (HasGeneration(card, "pendingGeneration")) {
                card["currentGeneration"] = card["pendingGeneration"];
                json::Value& generations = Array(card, "generations");
                // StartModification has normally listed this id already, so it is appended only
                // when it is not the last entry.
                if (generations.empty() || generations.back() != card["currentGeneration"]["id"])
                    generations.push_back(card["currentGeneration"]["id"]);
                KeepGeneration(rules, player, card["currentGeneration"]);
            }
            // Runs even when no usable pending look was found, so the card still returns to the
            // collection with its old look.
            card.erase("pendingGeneration");
            card["state"] = StateValue(ECharState::Collection);
            card["stateCompleteStamp"] = 0;
            card["battleStreak"] = 0;
            const json::Value after = card;
            rules.RaiseEvent(player, EEventType::ModificationDone,
                             {{"cards", json::Value::array({before, after})}, {"targetId", id}});
        } else if (state == StateValue(ECharState::Modification) && stamp - now <= instantWindow &&
                   HasGeneration(card, "pendingGeneration")) {
            const json::Value shown = card;
            // The key comes from the pending look's id, such as "7-5-g2-ready": repeated calls
            // within the window give the same key, and the next modification gives another.
            rules.RaiseEventOnce(player, Text(card["pendingGeneration"], "id") + "-ready",
                                 EEventType::InstantModificationReady,
                                 {{"cards", json::Value::array({shown})}, {"targetId", id}});
        } else if (state == StateValue(ECharState::Recovery) && stamp <= now) {
            card["state"] = StateValue(ECharState::Collection);
            card["stateCompleteStamp"] = 0;
            const json::Value shown = card;
            rules.RaiseEvent(player, EEventType::RecoveryDone,
                             {{"cards", json::Value::array({shown})}, {"targetId", id}});
        }
    }
    json::Value& burning = Array(player.record, "tempCards");
    // The index moves on only when a card stays, since erasing shifts the next card into the same
    // place.
    for (std::size_t i = 0; i < burning.size();) {
        // A copy, because the event needs the card after it has left the list.
        const json::Value card = burning[i];
        if (Is(card, ECharState::Temp) && Int(card, "stateCompleteStamp") <= now) {
            burning.erase(i);
            rules.RaiseEvent(
                player, EEventType::CardBurned,
                {{"cards", json::Value::array({card})}, {"targetId", Text(card, "id")}});
        } else {
            ++i;
        }
    }
}

// Takes burning cards from the front, where Place put the earliest. Stamps are not looked at, so
// an expired card is moved too unless Advance has burned it before.
void Cards::FillFreeSlots(GameRules& rules, Player& player) {
    json::Value& collection = Array(player.record, "cards");
    json::Value& burning = Array(player.record, "tempCards");
    // Both conditions are tested again after each move: with 4 slots, 2 cards and 3 burning, two
    // cards move and one stays, if the events change neither list.
    while (!burning.empty() &&
           static_cast<std::int64_t>(collection.size()) < Int(player.record, "slots", 1)) {
        json::Value card = burning[0];
        burning.erase(0);
        card["state"] = StateValue(ECharState::Collection);
        card["stateCompleteStamp"] = 0;
        collection.push_back(card);
        rules.RaiseEvent(player, EEventType::CardAdd,
                         {{"cards", json::Value::array({card})}, {"targetId", Text(card, "id")}});
    }
}

}  // namespace kestrune::devserver
