/*
 * Applies the game's rules to a player's JSON record during one request, with the time read once
 * at construction so that its steps agree on it. Grants and events feed each other: RaiseEvent
 * grants drops, a drop can bring experience, and AddUserXp raises a level-up event with drops of
 * its own. Values read from the record before such a call can therefore be stale after it. Events
 * go to the store as they are raised, while changes to the current player stay in the passed
 * object.
 */
#include "GameRules.h"

#include "Battles.h"
#include "Cards.h"
#include "MethodError.h"
#include "RecordFields.h"
#include "content/drops/EDropType.h"
#include "methods/MethodSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace kestrune::devserver {
namespace {

using fields::Array;
using fields::Block;
using fields::Int;

}  // namespace

// The context is kept by reference and must outlive this object.
GameRules::GameRules(MethodContext& context)
    : _context(context), _content(context.fixtures), _now(context.clock.NowSeconds()) {}

// Works on a copy, so the library's own record stays as it is. Integers directly under "data" are
// scaled, 5 with a multiplier of 3 becoming 15, while the drop's "id" is left alone because it
// names the kind.
json::Value GameRules::Times(const json::Value& drop, std::int64_t multiplier) {
    json::Value copy = drop;
    if (multiplier == 1 || !copy.contains("data") || !copy["data"].is_object()) return copy;
    for (auto& [key, value] : copy["data"].items()) {
        if (value.is_number_integer()) value = value.get<std::int64_t>() * multiplier;
    }
    return copy;
}


void GameRules::Advance(Player& player) {
    RegenerateEnergy(player);
    Battles(*this).SettleDue(player);
    Cards::Advance(*this, player);
}

// Starts from an event with default values, lays `fields` over it, grants the drops and stores the
// result. An id is drawn even when `fields` brings its own, so the random sequence moves on either
// way.
json::Value GameRules::RaiseEvent(Player& player, EEventType type, json::Value fields,
                                  const json::Value& drops, std::int64_t multiplier) {
    // `fields` may name the event's id; otherwise it gets a drawn one.
    json::Value event = {{"userId", player.userId},
                         {"id", NewId(std::to_string(player.userId) + "-e")},
                         {"stamp", _now},
                         {"level", 0},
                         {"status", 1},
                         {"type", static_cast<int>(type)},
                         {"cards", json::Value::array()},
                         {"targetId", ""},
                         {"winner", ""},
                         {"drop", json::Value::array()},
                         {"bets", json::Value::array()},
                         {"fakeBets", json::Value::array()},
                         {"progress", 0},
                         {"battleType", ""},
                         {"arenaId", 0},
                         {"arenaQuestionIndex", 0}};
    // The caller's keys win over the defaults. A "targetId" among them must be a string, since it
    // is read as one right after.
    for (auto& [key, value] : fields.items()) event[key] = value;
    // Its drops are granted as it is made (a level-up they reach raises an event of its own).
    const std::string targetCard = event["targetId"].get<std::string>();
    // The event's target card is passed along, so card experience in these drops that names no
    // card goes to it.
    event["drop"] = GrantAll(player, drops, multiplier, targetCard);
    // Stored only after the grant, so that the event carries what was really given. An event
    // raised by one of those drops is stored ahead of this one.
    _context.store.AddEvent(player.userId, event);
    return event;
}

bool GameRules::RaiseEventOnce(Player& player, const std::string& id, EEventType type,
                               json::Value fields) {
    // The search comes before any change, so a repeated id returns false and leaves the player as
    // it was.
    for (const auto& event : _context.store.Events(player.userId, false)) {
        if (event.value("id", std::string()) == id) return false;
    }
    fields["id"] = id;
    RaiseEvent(player, type, std::move(fields));
    return true;
}

// Grants in list order, which matters: an earlier drop can raise the user's level, and a later
// ENERGY_FULL then fills up to the new level's maximum. Anything but an array grants nothing.
json::Value GameRules::GrantAll(Player& player, const json::Value& drops, std::int64_t multiplier,
                                const std::string& cardId) {
    json::Value granted = json::Value::array();
    if (!drops.is_array()) return granted;
    for (const auto& drop : drops) granted.push_back(Grant(player, drop, multiplier, cardId));
    return granted;
}

// Changes the player according to the drop's kind and returns a record of what was given. A kind
// without a case changes nothing and returns just its id.
json::Value GameRules::Grant(Player& player, const json::Value& libraryDrop,
                             std::int64_t multiplier, const std::string& cardId) {
    const json::Value drop = Times(libraryDrop, multiplier);
    const std::int64_t kindValue = Int(drop, "id");
    const auto kind = static_cast<EDropType>(kindValue);
    const json::Value data = drop.value("data", json::Value::object());
    json::Value granted = {{"id", kindValue}};
    switch (kind) {
        case EDropType::CURRENCY1:
        case EDropType::CURRENCY2:
        case EDropType::ENERGY:
        case EDropType::USER_XP: {
            // GrantDrop adds experience straight to the record without levelling. The gain is
            // measured as a difference, taken back and given again through AddUserXp: with 40
            // before and 140 after, the record returns to 40 and 100 is added by the level rule.
            // Without the step back the 100 would count twice.
            const std::int64_t xpBefore = Int(player.record, "xp");
            granted = methods::GrantDrop(player, drop);
            const std::int64_t xp = Int(player.record, "xp") - xpBefore;
            if (xp != 0) {
                // Counted again through the level rule.
                player.record["xp"] = xpBefore;
                AddUserXp(player, xp);
            }
            return granted;
        }
        case EDropType::MODIFIERS:
        case EDropType::PARTS: {
            json::Value given = json::Value::array();
            for (const auto& entry :
                 fields::List(data, kind == EDropType::MODIFIERS ? "modifiers" : "parts")) {
                const std::int64_t id = Int(entry, "id");
                const std::int64_t count = Int(entry, "count");
                // An entry without a positive count neither changes the player nor appears in the
                // answer.
                if (count <= 0) continue;
                const std::int64_t whole = kind == EDropType::MODIFIERS ? count : 0;
                const std::int64_t parts = kind == EDropType::PARTS ? count : 0;
                GrantModifier(player, id, whole, parts);
                // Reports what the drop gave, not the stock afterwards: 5 parts are listed as 5
                // parts even when GrantModifier turns them into a whole modifier.
                given.push_back({{"id", id}, {"count", whole}, {"parts", parts}});
            }
            granted["modifiers"] = given;
            return granted;
        }
        case EDropType::CARDS: {
            json::Value cards = json::Value::array();
            for (const auto& entry : fields::List(data, "cards")) {
                for (auto& card : GrantCards(player, Int(entry, "id"), 1)) cards.push_back(card);
            }
            granted["cards"] = cards;
            return granted;
        }
        case EDropType::BUNDLE_CHAR_TIER: {
            json::Value cards = json::Value::array();
            for (const auto& entry : fields::List(data, "charTiers")) {
                const json::Value* tier = _content.Item("charTier", Int(entry, "id"));
                const json::Value chars =
                    tier ? fields::List(*tier, "chars") : json::Value::array();
                // DrawIndex needs a list with at least one entry. A tier that is not in the
                // library counts as empty too, and no random number is used for it.
                if (chars.empty()) continue;
                // The number of cards is drawn first, then each card on its own, so the same
                // character can come up more than once. A min of 2 and a max of 4 give two to four
                // picks.
                const std::int64_t count = Draw(Int(entry, "min"), Int(entry, "max"));
                for (std::int64_t i = 0; i < count; ++i) {
                    const auto& pick = chars[DrawIndex(chars.size())];
                    for (auto& card : GrantCards(player, Int(pick, "char"), 1))
                        cards.push_back(card);
                }
            }
            granted["cards"] = cards;
            return granted;
        }
        case EDropType::BUNDLE_MODIFIER_TIER: {
            json::Value given = json::Value::array();
            for (const auto& entry : fields::List(data, "modifierTiers")) {
                const json::Value* tier = _content.Item("modifierTier", Int(entry, "id"));
                const json::Value mods =
                    tier ? fields::List(*tier, "modifiers") : json::Value::array();
                if (mods.empty()) continue;
                const std::int64_t count = Draw(Int(entry, "min"), Int(entry, "max"));
                for (std::int64_t i = 0; i < count; ++i) {
                    // Each pick is independent and gets its own entry in the answer, so three
                    // picks of one modifier are listed as three entries of count 1.
                    const auto& pick = mods[DrawIndex(mods.size())];
                    GrantModifier(player, Int(pick, "modifier"), 1, 0);
                    given.push_back({{"id", Int(pick, "modifier")}, {"count", 1}, {"parts", 0}});
                }
            }
            granted["modifiers"] = given;
            return granted;
        }
        case EDropType::BUNDLE_CURRENCY: {
            for (const auto& entry : fields::List(data, "currency")) {
                const std::int64_t amount = Draw(Int(entry, "min"), Int(entry, "max"));
                // Id 1 means currency1; any other id is paid as currency2.
                const std::string key = Int(entry, "id") == 1 ? "currency1" : "currency2";
                json::Value& currency = Block(player.record, "currency");
                currency[key] = Int(currency, key.c_str()) + amount;
                // Sums up over the entries: two that draw 10 and 15 of the same currency are
                // answered as 25.
                granted[key] = Int(granted, key.c_str()) + amount;
            }
            return granted;
        }
        case EDropType::SLOT: {
            const std::int64_t count = Int(data, "slot");
            // A record without "slots" counts as having one, so a drop of 2 stores 3. The new
            // number is in the record before the free slots are filled.
            player.record["slots"] = Int(player.record, "slots", 1) + count;
            granted["slots"] = json::Value::array({{{"count", count}, {"type", "card"}}});
            Cards::FillFreeSlots(*this, player);
            return granted;
        }
        case EDropType::CARD_XP: {
            json::Value given = json::Value::array();
            for (const auto& entry : fields::List(data, "cardXp")) {
                // The entry's own card comes first, then the card the caller named. If the player
                // has no such card, the entry is skipped and left out of the answer.
                std::string target = entry.value("cardId", std::string());
                if (target.empty()) target = cardId;
                json::Value* card = Cards::Find(player, target);
                if (card == nullptr) continue;
                const std::int64_t count = Int(entry, "count");
                AddCardXp(player, *card, count);
                given.push_back({{"cardId", target}, {"count", count}});
            }
            granted["cardXp"] = given;
            return granted;
        }
        case EDropType::ENERGY_FULL: {
            json::Value& energy = Block(player.record, "energy");
            const std::int64_t current = Int(energy, "current");
            // Energy above the maximum is kept: with a maximum of 30, a current 12 gains 18 and a
            // current 35 gains 0.
            const std::int64_t added = std::max<std::int64_t>(0, MaxEnergy(player) - current);
            energy["current"] = current + added;
            granted["energy"] = added;
            return granted;
        }
        case EDropType::CHAR_SELECT: {
            // The cards are only offered here, not given, so the answer holds nothing but the
            // kind.
            for (const auto& entry : fields::List(data, "charSelect"))
                OfferCards(player, Int(entry, "id"));
            return granted;
        }
        default: return granted;
    }
}

// Picks one alternative with equal chances and grants its whole "drop" list, not a single drop
// from it.
json::Value GameRules::GrantRandom(Player& player, const json::Value& alternatives) {
    if (!alternatives.is_array() || alternatives.empty()) return json::Value::array();
    const auto& pick = alternatives[DrawIndex(alternatives.size())];
    return GrantAll(player, fields::List(pick, "drop"));
}

// An id that is not in the library makes no card and returns an empty list, which callers can
// append without a check.
json::Value GameRules::GrantCards(Player& player, std::int64_t libId, std::int64_t count) {
    json::Value cards = json::Value::array();
    if (_content.Item("char", libId) == nullptr) return cards;
    for (std::int64_t i = 0; i < count; ++i) {
        cards.push_back(
            Cards::Place(*this, player, Cards::Make(*this, player, libId, ECharState::Unused)));
    }
    return cards;
}

void GameRules::GrantModifier(Player& player, std::int64_t id, std::int64_t count,
                              std::int64_t parts) {
    json::Value& modifiers = Array(player.record, "modifiers");
    json::Value* entry = nullptr;
    for (auto& modifier : modifiers) {
        if (Int(modifier, "id") == id) entry = &modifier;
    }
    if (entry == nullptr) {
        modifiers.push_back({{"id", id}, {"count", 0}, {"parts", 0}});
        // The pointer is taken after the insertion, because growing the array may move its
        // elements.
        entry = &modifiers.back();
    }
    std::int64_t whole = Int(*entry, "count") + count;
    std::int64_t collected = Int(*entry, "parts") + parts;
    const json::Value* item = _content.Item("modifier", id);
    // Zero when the modifier is unknown or has no parts size; its parts then simply pile up.
    const std::int64_t perModifier = item ? Int(*item, "parts") : 0;
    // A set of parts becomes a modifier at once.
    if (perModifier > 0) {
        // With 10 parts to a modifier, 7 held and 5 granted make 12: one more whole modifier, and
        // 2 parts stay.
        whole += collected / perModifier;
        collected %= perModifier;
    }
    (*entry)["count"] = whole;
    (*entry)["parts"] = collected;
}

// Makes one card for each known character of the tier and keeps them in "selectCards" with an
// expiry, outside the player's placed cards. An unknown tier, or one without known characters,
// leaves neither an offer nor an event.
void GameRules::OfferCards(Player& player, std::int64_t tierId) {
    const json::Value* tier = _content.Item("charTier", tierId);
    if (tier == nullptr) return;
    json::Value offered = json::Value::array();
    for (const auto& entry : fields::List(*tier, "chars")) {
        if (_content.Item("char", Int(entry, "char")) == nullptr) continue;
        offered.push_back(Cards::Make(*this, player, Int(entry, "char"), ECharState::Unused));
    }
    if (offered.empty()) return;
    const std::int64_t expires = _now + _content.GameInt("selectCardsSeconds", 86400);
    Array(player.record, "selectCards").push_back({{"cards", offered}, {"expireStamp", expires}});
    RaiseEvent(player, EEventType::SelectCards, {{"cards", offered}});
}

// A player without a level counts as level 1. A level that has no row in the library gives 0.
std::int64_t GameRules::MaxEnergy(const Player& player) const {
    const json::Value* level = _content.Item("userLevel", Int(player.record, "level", 1));
    return level ? Int(*level, "maxEnergy") : 0;
}

void GameRules::RegenerateEnergy(Player& player) {
    const json::Value* level = _content.Item("userLevel", Int(player.record, "level", 1));
    if (level == nullptr) return;
    const std::int64_t period = Int(*level, "energyAutoIncrementPeriod");
    const std::int64_t step = Int(*level, "energyAutoIncrementCount");
    if (period <= 0 || step <= 0) return;
    json::Value& energy = Block(player.record, "energy");
    const std::int64_t current = Int(energy, "current");
    const std::int64_t max = Int(*level, "maxEnergy");
    // While full the clock does not run; spending from full restarts it.
    if (current >= max) return;
    const std::int64_t stamp = Int(energy, "lastUpdateStamp", _now);
    // Seconds until the next tick; zero or less means that at least one tick has come.
    const std::int64_t due = period + stamp - _now;
    if (due > 0) return;
    // With a period of 60, a stamp of 1000 and the clock at 1130, `due` is -70, which makes 70 /
    // 60 + 1 = 2 ticks. Exactly at 1060 it is 0 and gives one tick.
    const std::int64_t ticks = (-due) / period + 1;
    // Moves on by whole ticks rather than to the current time, so the rest is not lost: in that
    // example the stamp becomes 1120 and 10 seconds already count toward the next tick.
    energy["lastUpdateStamp"] = stamp + ticks * period;
    energy["current"] = std::min(max, current + ticks * step);
}

void GameRules::SpendEnergy(Player& player, std::int64_t count) {
    json::Value& energy = Block(player.record, "energy");
    const std::int64_t current = Int(energy, "current");
    if (count <= 0) Refuse("nothing to spend");
    if (current < count) Refuse("not enough energy");
    // The stamp stands still while energy is full. Without this restart the time spent at full
    // would count as ticks, and the next RegenerateEnergy could give the spent energy straight
    // back.
    if (current >= MaxEnergy(player)) energy["lastUpdateStamp"] = _now;
    energy["current"] = current - count;
    player.record["energySpendTotal"] = Int(player.record, "energySpendTotal") + count;
}

void GameRules::Pay(Player& player, const GameContent::Price& price, std::int64_t count) {
    json::Value& currency = Block(player.record, "currency");
    const std::int64_t currency1 = Int(currency, "currency1");
    const std::int64_t currency2 = Int(currency, "currency2");
    const std::int64_t cost1 = std::max<std::int64_t>(price.currency1, 0) * count;
    const std::int64_t cost2 = std::max<std::int64_t>(price.currency2, 0) * count;
    // Both currencies are checked before either is reduced, so a refusal never takes just one of
    // them. A price of 50 and -1 with a count of 3 costs 150 and 0.
    if (currency1 < cost1) Refuse("not enough currency1");
    if (currency2 < cost2) Refuse("not enough currency2");
    currency["currency1"] = currency1 - cost1;
    currency["currency2"] = currency2 - cost2;
}

// Adds experience and climbs as many levels as it pays for, carrying the rest over: 90 held plus
// 60 makes 150, and if the next level needs 100 the player reaches it with 50 left. At the last
// level experience just keeps adding up.
void GameRules::AddUserXp(Player& player, std::int64_t count) {
    std::int64_t xp = Int(player.record, "xp") + count;
    std::int64_t level = Int(player.record, "level", 1);
    player.record["xp"] = xp;
    // Each level's row gives the experience it takes to reach it from the one before.
    while (const json::Value* next = _content.Item("userLevel", level + 1)) {
        const std::int64_t needed = Int(*next, "xp");
        if (xp < needed) break;
        xp -= needed;
        ++level;
        // Experience and level must be in the record before the event is raised, because its drops
        // can call AddUserXp again and that call starts from the record.
        player.record["xp"] = xp;
        player.record["level"] = level;
        RaiseEvent(player, EEventType::UserLevelUp, {{"level", level}},
                   fields::List(*next, "drop"));
        // The level's drop may have brought experience of its own.
        xp = Int(player.record, "xp");
        level = Int(player.record, "level", 1);
    }
}

// `card` must refer to the card inside the player's record, or the gain is lost. At the highest
// level experience only accumulates.
void GameRules::AddCardXp(Player& player, json::Value& card, std::int64_t count) {
    const std::int64_t total = Int(card, "xp") + count;
    const json::Value* next = _content.Item("charLevel", Int(card, "level", 1) + 1);
    // At most one level at a time, as the client counts it.
    if (next == nullptr || total < Int(*next, "xp")) {
        card["xp"] = total;
        return;
    }
    card["level"] = Int(card, "level", 1) + 1;
    // What is left may already cover another level, which then waits for the next grant: 250
    // against a need of 100 gives one level and keeps 150.
    card["xp"] = total - Int(*next, "xp");
    // The event takes a copy of the card, so the new level and experience have to be written
    // first.
    RaiseEvent(player, EEventType::CharLevelUp,
               {{"cards", json::Value::array({card})},
                {"targetId", card.value("id", std::string())},
                {"level", card["level"]}});
}

void GameRules::AddBetProgress(Player& player, std::int64_t count) {
    json::Value& reward = Block(player.record, "betRewardData");
    // A player without a programme starts on the library's first one; if the library has none, the
    // bets are not counted.
    if (Int(reward, "id") <= 0) {
        const json::Value& programmes = _content.List("betRewards");
        if (programmes.empty()) return;
        reward = {{"id", Int(programmes[0], "id")}, {"progress", 0}, {"index", 0}};
    }
    const json::Value* programme = _content.Item("betRewards", Int(reward, "id"));
    const json::Value tasks = programme ? fields::List(*programme, "tasks") : json::Value::array();
    std::int64_t progress = Int(reward, "progress") + count;
    std::int64_t index = Int(reward, "index");
    // Pays out each task the progress covers, going round the list. With tasks of 3 and 5, a
    // progress of 2 and 7 new bets make 9: the first pays and leaves 6, the second pays and leaves
    // 1, and the index is back at 0.
    while (!tasks.empty()) {
        // A stored index can lie outside the list when the library has fewer tasks than before; it
        // then starts over at the first.
        if (index < 0 || index >= static_cast<std::int64_t>(tasks.size())) index = 0;
        const json::Value& task = tasks[static_cast<std::size_t>(index)];
        const std::int64_t needed = Int(task, "count");
        // The test for zero or less also ends the loop: such a task would use up no progress and
        // pay out forever.
        if (needed <= 0 || progress < needed) break;
        progress -= needed;
        // A copy, so the random drops added below do not end up in the library's task.
        json::Value drops = fields::List(task, "drop");
        const json::Value randomDrops = fields::List(task, "randomDrop");
        if (!randomDrops.empty()) {
            const auto& pick = randomDrops[DrawIndex(randomDrops.size())];
            for (const auto& drop : fields::List(pick, "drop")) drops.push_back(drop);
        }
        // The event's progress names the chest: the task that paid out.
        RaiseEvent(player, EEventType::BetReward, {{"progress", index}}, drops);
        index = (index + 1) % static_cast<std::int64_t>(tasks.size());
    }
    // Looked up again because the drops granted in the loop change the same record.
    json::Value& kept = Block(player.record, "betRewardData");
    kept["progress"] = progress;
    kept["index"] = index;
}

json::Value GameRules::NewEvents(const Player& player) const {
    json::Value events = json::Value::array();
    for (auto& event : _context.store.Events(player.userId, true)) events.push_back(event);
    return events;
}

json::Value GameRules::User(const Player& player) const {
    return methods::UserBlock(_context, player);
}

// Events and user are read at the time of the call, so a handler must finish its changes first.
// They replace keys of the same name in `fields`, while a "drop" already there is kept.
json::Value GameRules::Answer(const Player& player, json::Value fields) const {
    fields["events"] = NewEvents(player);
    fields["user"] = User(player);
    if (!fields.contains("drop")) fields["drop"] = json::Value::array();
    return fields;
}

void GameRules::WithPlayer(Player& current, std::int64_t userId,
                           const std::function<void(Player&)>& change) {
    if (userId <= 0) return;
    // The current player is changed in place and left for the caller to save. A second copy from
    // the store would lack the changes made so far in this request, and the two would overwrite
    // each other.
    if (userId == current.userId) {
        change(current);
        return;
    }
    auto other = _context.store.FindByUserId(userId);
    if (!other) return;
    change(*other);
    _context.store.Save(*other);
}

std::int64_t GameRules::Draw(std::int64_t min, std::int64_t max) {
    // The distribution requires min <= max, so an empty or reversed range gives min without using
    // the generator: Draw(5, 2) is 5.
    if (max <= min) return min;
    return std::uniform_int_distribution<std::int64_t>(min, max)(_context.random);
}

// Draw includes both ends, hence the minus one: a size of 4 gives 0 to 3. A size of 0 would still
// give index 0, so callers check for an empty list first.
std::size_t GameRules::DrawIndex(std::size_t size) {
    return static_cast<std::size_t>(Draw(0, static_cast<std::int64_t>(size) - 1));
}

// The mask keeps the low 48 bits, which fit 12 digits; smaller values are padded with zeros, 255
// becoming 0000000000ff.
std::string GameRules::NewId(const std::string& prefix) {
    return fmt::format("{}{:012x}", prefix, _context.random() & 0xffffffffffffULL);
}

}  // namespace kestrune::devserver
