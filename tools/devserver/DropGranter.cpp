/*
 * Credits drops to the player's record in place and builds, alongside, the record the answer shows
 * for each. Both list entry points end in Grant, which lets methods::GrantDrop handle the plain
 * amounts and then opens the bundles through AddModifier and AddCard. All random choices go
 * through Draw on one shared generator, so adding, removing or reordering draws changes every
 * later result for the same seed.
 */
#include "DropGranter.h"

#include "methods/MethodSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace kestrune::devserver {
namespace {

std::int64_t Int(const json::Value& record, const char* key, std::int64_t fallback = 0) {
    return GameLibrary::Int(record, key, fallback);
}

// Gives the array under key, replacing a missing or non-array value with an empty one, so callers
// can append at once.
json::Value& List(json::Value& record, const char* key) {
    json::Value& list = record[key];
    if (!list.is_array()) list = json::Value::array();
    return list;
}

// The largest n of the card ids "<userId>-<n>" the player holds.
std::int64_t LastCardIndex(const Player& player) {
    // The dash belongs to the prefix, so that user 1 does not match "12-3", a card of user 12.
    const std::string prefix = std::to_string(player.userId) + "-";
    std::int64_t last = 0;
    // Both lists count, or a new card could take the id of one in tempCards.
    for (const char* key : {"cards", "tempCards"}) {
        for (const auto& card : player.record.value(key, json::Value::array())) {
            const std::string id = card.value("id", std::string());
            if (!id.starts_with(prefix)) continue;
            try {
                std::size_t used = 0;
                const std::int64_t index = std::stoll(id.substr(prefix.size()), &used);
                // The rest must be digits to its end: for user 7, "7-3" gives 3, but "7-3-g1"
                // stops after one character and is ignored. Text that stoll cannot convert throws
                // and is skipped as well.
                if (used == id.size() - prefix.size()) last = std::max(last, index);
            } catch (const std::exception&) {
            }
        }
    }
    return last;
}

}  // namespace

// The library and the generator are kept by reference and must outlive this object.
DropGranter::DropGranter(const GameLibrary& library, std::mt19937_64& random,
                         std::int64_t nowSeconds)
    : _library(library), _random(random), _now(nowSeconds) {}

json::Value DropGranter::GrantAll(Player& player, const json::Value& drops) {
    json::Value granted = json::Value::array();
    if (!drops.is_array()) return granted;
    for (const auto& drop : drops) granted.push_back(Grant(player, drop));
    return granted;
}

json::Value DropGranter::GrantRandom(Player& player, const json::Value& alternatives) {
    json::Value granted = json::Value::array();
    if (!alternatives.is_array() || alternatives.empty()) return granted;
    // Each alternative is equally likely. One without a "drop" list grants nothing.
    const auto index = Draw(0, static_cast<std::int64_t>(alternatives.size()) - 1);
    return GrantAll(
        player, alternatives[static_cast<std::size_t>(index)].value("drop", json::Value::array()));
}

// The order matters: GrantDrop gives the base record, the library's bundle keys are taken out of
// it, and the blocks below put the results in under partly the same keys. Erasing later would lose
// those results.
json::Value DropGranter::Grant(Player& player, const json::Value& drop) {
    json::Value granted = methods::GrantDrop(player, drop);
    const json::Value data = drop.value("data", json::Value::object());
    const auto type = Int(drop, "id");
    // The answer shows what these became, not the library's form.
    for (const char* key :
         {"modifiers", "parts", "currency", "modifierTiers", "cards", "charTiers", "slot"})
        granted.erase(key);

    // A negative count becomes 0, and AddModifier ignores an entry that has neither count nor
    // parts.
    for (const auto& entry : data.value("modifiers", json::Value::array()))
        AddModifier(player, Int(entry, "id"), std::max<std::int64_t>(Int(entry, "count"), 0), 0,
                    granted);
    for (const auto& entry : data.value("parts", json::Value::array()))
        AddModifier(player, Int(entry, "id"), 0, std::max<std::int64_t>(Int(entry, "count"), 0),
                    granted);
    // Currency bundles: one amount in the range for each currency.
    if (data.contains("currency") && data["currency"].is_array()) {
        for (const auto& entry : data["currency"]) {
            const auto id = Int(entry, "id");
            // Other ids are skipped before the draw, so they take nothing from the generator.
            if (id != 1 && id != 2) continue;
            const std::string key = id == 1 ? "currency1" : "currency2";
            const auto amount = Draw(Int(entry, "min"), Int(entry, "max"));
            // The drawn amount is credited as a plain currency drop: id 1 with a range of 10 to 20
            // may become {"currency1": 14}.
            methods::GrantDrop(player, {{"id", type}, {"data", {{key, amount}}}});
            // Adds to what is already shown, so two entries for one currency, 14 and 6, appear as
            // 20.
            granted[key] = granted.value(key, std::int64_t{0}) + amount;
        }
    }
    if (data.contains("modifierTiers")) {
        for (const auto& entry : data["modifierTiers"]) {
            const json::Value* tier = _library.Find("modifierTier", Int(entry, "id"));
            if (tier == nullptr) continue;
            const json::Value members = tier->value("modifiers", json::Value::array());
            if (members.empty()) continue;
            const auto count = Draw(Int(entry, "min"), Int(entry, "max"));
            for (std::int64_t i = 0; i < count; ++i) {
                // Picks are independent, so one modifier can come up several times; the player's
                // entry grows, while the answer lists each pick separately.
                const auto pick = Draw(0, static_cast<std::int64_t>(members.size()) - 1);
                AddModifier(player, Int(members[static_cast<std::size_t>(pick)], "modifier"), 1, 0,
                            granted);
            }
        }
    }
    if (data.contains("cards") && data["cards"].is_array()) {
        const json::Value cards = data["cards"];
        for (const auto& entry : cards) AddCard(player, Int(entry, "id"), granted);
    }
    if (data.contains("charTiers")) {
        for (const auto& entry : data["charTiers"]) {
            const json::Value* tier = _library.Find("charTier", Int(entry, "id"));
            if (tier == nullptr) continue;
            const json::Value members = tier->value("chars", json::Value::array());
            if (members.empty()) continue;
            const auto count = Draw(Int(entry, "min"), Int(entry, "max"));
            for (std::int64_t i = 0; i < count; ++i) {
                const auto pick = Draw(0, static_cast<std::int64_t>(members.size()) - 1);
                // The card is stored before the next pick, which gives the following one a new
                // number.
                AddCard(player, Int(members[static_cast<std::size_t>(pick)], "char"), granted);
            }
        }
    }
    if (data.contains("slot")) {
        const auto count = std::max<std::int64_t>(Int(data, "slot"), 0);
        player.record["slots"] = player.record.value("slots", std::int64_t{0}) + count;
        // The library's "slot" is a number, the answer's "slots" a list with one entry, such as
        // [{"count": 2, "type": ""}].
        granted["slots"] = json::Value::array({{{"count", count}, {"type", ""}}});
    }
    // The full refill: energy up to the level's largest amount; the drop shows what it added.
    if (type == 12 && data.empty()) {
        const json::Value* level = _library.Find("userLevel", Int(player.record, "level", 1));
        const auto most = level == nullptr ? 0 : Int(*level, "maxEnergy");
        json::Value& energy = player.record["energy"];
        if (!energy.is_object()) energy = json::Value::object();
        const auto current = Int(energy, "current");
        // With 7 of 30 energy this adds 23. Energy above the maximum stays as it is and adds 0,
        // and an unknown level counts as a maximum of 0.
        const auto added = std::max<std::int64_t>(most - current, 0);
        energy["current"] = current + added;
        granted["energy"] = added;
    }
    return granted;
}

// Both ends can be drawn. An empty or reversed range gives min without using the generator, which
// also keeps the distribution's requirement that min is not above max.
std::int64_t DropGranter::Draw(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<std::int64_t>(min, max)(_random);
}

// Merges the amounts into the player's single entry for this id, creating it when there is none.
void DropGranter::AddModifier(Player& player, std::int64_t id, std::int64_t count,
                              std::int64_t parts, json::Value& granted) {
    if (id <= 0 || (count == 0 && parts == 0)) return;
    const json::Value* item = _library.Find("modifier", id);
    // Stays 0 for an unknown modifier; its parts then pile up unconverted, and the division below
    // is not reached.
    const auto partsPerModifier = item == nullptr ? 0 : Int(*item, "parts");
    json::Value& owned = List(player.record, "modifiers");
    auto found = std::find_if(owned.begin(), owned.end(),
                              [&](const json::Value& entry) { return Int(entry, "id") == id; });
    if (found == owned.end()) {
        owned.push_back({{"id", id}, {"count", 0}, {"parts", 0}});
        // Appending can invalidate iterators, so the new entry is looked up again from the end.
        found = owned.end() - 1;
    }
    auto newCount = Int(*found, "count") + count;
    auto newParts = Int(*found, "parts") + parts;
    // Enough parts make a whole modifier.
    if (partsPerModifier > 0 && newParts >= partsPerModifier) {
        // With 10 parts to a modifier, an entry of 2 and 7 parts that gains 15 has 22 parts: 2
        // more modifiers, so 4, and 2 parts left.
        newCount += newParts / partsPerModifier;
        newParts %= partsPerModifier;
    }
    (*found)["count"] = newCount;
    (*found)["parts"] = newParts;

    // The answer shows what was granted, here 0 and 15, not the converted amounts or the new
    // totals.
    json::Value& shown = granted["modifiers"];
    if (!shown.is_array()) shown = json::Value::array();
    shown.push_back({{"id", id}, {"count", count}, {"parts", parts}});
}

// Appends a new level 1 card to the player and puts the same full record in the answer. A
// character the library lacks grants nothing.
void DropGranter::AddCard(Player& player, std::int64_t libId, json::Value& granted) {
    if (_library.Find("char", libId) == nullptr) return;
    // Numbers start at 1 and follow the largest one held: after "7-3" comes "7-4", whose first
    // generation is "7-4-g1".
    const auto index = LastCardIndex(player) + 1;
    const std::string id = fmt::format("{}-{}", player.userId, index);
    const std::string image = fmt::format("char_{}", libId);
    json::Value generation = {
        {"id", id + "-g1"}, {"cardId", id}, {"image", image}, {"modifiers", json::Value::array()}};
    json::Value card = {{"userId", player.userId},
                        {"id", id},
                        {"name", fmt::format("Card {}", libId)},
                        {"libId", libId},
                        {"state", 3},
                        {"stateCompleteStamp", 0},
                        {"level", 1},
                        {"xp", 0},
                        {"age", 20},
                        {"dropStamp", _now},
                        {"currentGeneration", generation},
                        {"generations", json::Value::array({id + "-g1"})},
                        {"win", 0},
                        {"lost", 0},
                        {"baseImage", image},
                        {"battleStreak", 0}};
    List(player.record, "cards").push_back(card);
    json::Value& shown = granted["cards"];
    if (!shown.is_array()) shown = json::Value::array();
    shown.push_back(card);
}

}  // namespace kestrune::devserver
