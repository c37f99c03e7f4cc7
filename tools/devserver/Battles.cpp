/*
 * Keeps arena battles as JSON records in the store and takes them from creation through betting to
 * their end. MakeBattle builds a record with its random draws, its callers add two cards, and Save
 * stores it; later calls load a copy by id, change it and save it again. The winner is chosen as a
 * place in the card list when the battle is made, though a tutorial bet replaces it. Settle turns
 * that place into a card id, closes the battle and raises the events. Active and Info answer
 * through Public, which drops the underscore keys.
 */
#include "Battles.h"

#include "Cards.h"
#include "RecordFields.h"
#include "server/responses/EBattleStatus.h"

#include <fmt/format.h>

namespace kestrune::devserver {
namespace {

using fields::Int;
using fields::Text;

// What the server keeps of a battle beside its answer's keys: who owns it, the drawn winner
// and fake votes, and whether it is a tutorial battle. Never shown to the client.
constexpr const char* kOwner = "_ownerId";
// A place in "cards", 0 or 1, not a card id; the public "winner" key stays empty until Settle
// fills it with the id.
constexpr const char* kDrawnWinner = "_winner";
// Two counts in the order of "cards", the starting score of each side.
constexpr const char* kFakeBets = "_fakeBets";
constexpr const char* kTutorial = "_tutorial";

// A battle against server-made cards.
constexpr const char* kServerBattle = "bot";

}  // namespace

// Gives a copy, so a change to it is lost unless Save follows. The dereference relies on Refuse
// not returning.
json::Value Battles::Load(const std::string& battleId) {
    auto battle = _rules.Context().store.FindBattle(battleId);
    if (!battle) Refuse("no battle " + battleId);
    return *battle;
}

// The store gets owner, status and end time as separate arguments beside the record. They are read
// from the record here, so change them in it before calling.
void Battles::Save(const json::Value& battle) {
    _rules.Context().store.SaveBattle(Text(battle, "id"), Int(battle, kOwner),
                                      Int(battle, "status"), Int(battle, "completeStamp"), battle);
}

// The card id joins battle id and index, so index 2 in battle X gives "X-c2"; the two cards of one
// battle need different indexes. Tutorial characters are left out of the draw.
json::Value Battles::ServerCard(const std::string& battleId, int index, std::int64_t level) {
    const GameContent& content = _rules.Content();
    std::vector<std::int64_t> characters;
    for (const auto& character : content.List("char")) {
        if (character.value("type", std::string()) != "Tutorial")
            characters.push_back(Int(character, "id"));
    }
    // With no character to draw from, the library id is 0 and DrawIndex is not called on an empty
    // range.
    const std::int64_t libId =
        characters.empty() ? 0 : characters[_rules.DrawIndex(characters.size())];
    // Server-made cards belong to no player: user id 0.
    json::Value card = Cards::Record(_rules, fmt::format("{}-c{}", battleId, index), 0, libId,
                                     ECharState::Battle, std::max<std::int64_t>(1, level));
    card["battleId"] = battleId;
    return card;
}

// An arena without the "enabled" key counts as enabled. MakeBattle uses the same default, so an
// arena drawn from this list passes its check.
std::vector<std::int64_t> Battles::EnabledArenas() const {
    std::vector<std::int64_t> enabled;
    for (const auto& arena : _rules.Content().List("arena")) {
        if (arena.value("enabled", true)) enabled.push_back(Int(arena, "id"));
    }
    return enabled;
}

// Returns an unsaved battle without cards. The caller must add exactly two before Save, since
// Settle gives any other number no winner and no events.
json::Value Battles::MakeBattle(std::int64_t ownerId, std::int64_t arenaId,
                                std::int64_t questionIndex, std::int64_t duration, bool tutorial) {
    const GameContent& content = _rules.Content();
    const json::Value* arena = content.Item("arena", arenaId);
    if (arena == nullptr || !arena->value("enabled", true)) Refuse("no such arena");
    const auto questions = arena->contains("questions") && (*arena)["questions"].is_array()
                               ? static_cast<std::int64_t>((*arena)["questions"].size())
                               : 0;
    // A negative index asks for a random question. With three questions, -1 draws 0 to 2, 2 is
    // taken as given and 3 is refused; an arena without questions accepts only 0.
    if (questionIndex < 0) {
        questionIndex = questions > 0 ? _rules.Draw(0, questions - 1) : 0;
    } else if (questionIndex >= std::max<std::int64_t>(questions, 1)) {
        Refuse("no such arena question");
    }
    std::string id;
    do {
        id = _rules.NewId("b");
    } while (_rules.Context().store.FindBattle(id));
    const std::int64_t fakeMin = content.GameInt("fakeBetsMin", 0);
    const std::int64_t fakeMax = content.GameInt("fakeBetsMax", 20);
    // A braced list is evaluated left to right, so the winner is drawn before the two fake bet
    // counts. Reordering these entries changes what a given random seed produces.
    return {{"id", id},
            {"createStamp", _rules.Now()},
            {"completeStamp", _rules.Now() + duration},
            {"status", static_cast<int>(EBattleStatus::Active)},
            {"cards", json::Value::array()},
            {"bets", json::Value::array()},
            {"winner", ""},
            {"battleType", kServerBattle},
            {"arenaId", arenaId},
            {"arenaQuestionIndex", questionIndex},
            {kOwner, ownerId},
            {kDrawnWinner, _rules.Draw(0, 1)},
            {kFakeBets,
             json::Value::array({_rules.Draw(fakeMin, fakeMax), _rules.Draw(fakeMin, fakeMax)})},
            {kTutorial, tutorial}};
}

std::string Battles::Create(Player& player, const std::string& cardId, std::int64_t arenaId,
                            std::int64_t questionIndex, bool tutorial) {
    json::Value& card = Cards::Require(player, cardId, ECharState::Collection);
    const GameContent& content = _rules.Content();
    const std::int64_t duration = tutorial ? content.ClientInt("charBattleTutorialDuration", 20)
                                           : content.ClientInt("charBattleDuration", 600);
    // MakeBattle may refuse the arena or question, so it runs before the player's card is touched.
    json::Value battle = MakeBattle(player.userId, arenaId, questionIndex, duration, tutorial);
    const std::string id = Text(battle, "id");
    // The card fights as it stands; a tutorial battle is always the card's. The fixtures may
    // fix who wins every other one ("arenaWinner": "card" or "rival"), for tests of either end.
    const json::Value& fixed = content.GameValue("arenaWinner");
    // The winner was already drawn in MakeBattle and is only overwritten here, so fixing it does
    // not shift later draws. Place 0 is the player's card because it is pushed first below.
    if (tutorial || fixed == "card") {
        battle[kDrawnWinner] = 0;
    } else if (fixed == "rival") {
        battle[kDrawnWinner] = 1;
    }
    card["state"] = Cards::StateValue(ECharState::Battle);
    card["battleId"] = id;
    card["stateCompleteStamp"] = Int(battle, "completeStamp");
    // Copied after the state changes, so the battle's copy also shows the card in battle. Later
    // changes to the player's card do not reach this copy.
    battle["cards"].push_back(card);
    battle["cards"].push_back(ServerCard(id, 2, Int(card, "level", 1)));
    Save(battle);
    return id;
}

std::vector<std::string> Battles::CreateTutorialBetBattles(Player& player, std::int64_t count,
                                                           const json::Value& arenas) {
    const GameContent& content = _rules.Content();
    const std::int64_t duration = content.ClientInt("charBattleTutorialDuration", 20);
    const std::vector<std::int64_t> enabled = EnabledArenas();
    if (enabled.empty()) Refuse("no arena");
    std::vector<std::string> ids;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t arenaId = 0;
        std::int64_t question = -1;
        // With a count of 3 and one arena given, the first battle uses that entry and the other
        // two draw an enabled arena. An entry without a question index gets -1, which MakeBattle
        // turns into a draw.
        if (i < static_cast<std::int64_t>(arenas.size())) {
            arenaId = Int(arenas[static_cast<std::size_t>(i)], "arenaId");
            question = Int(arenas[static_cast<std::size_t>(i)], "arenaQuestionIndex", -1);
        } else {
            arenaId = enabled[_rules.DrawIndex(enabled.size())];
        }
        // Owner 0 marks a battle no player's card fights in; the player it was made for goes into
        // "_for", which Bet checks.
        json::Value battle = MakeBattle(0, arenaId, question, duration, true);
        const std::string id = Text(battle, "id");
        const std::int64_t level = 1;
        battle["cards"].push_back(ServerCard(id, 1, level));
        battle["cards"].push_back(ServerCard(id, 2, level));
        // Kept apart from the others: only this player bets on it.
        battle["_for"] = player.userId;
        Save(battle);
        ids.push_back(id);
    }
    return ids;
}

// Refusals come first, then the expiry check, and only then is energy spent, so a refused or
// expired bet costs nothing and leaves the battle unchanged.
BetResultEnum Battles::Bet(Player& player, const std::string& battleId, const std::string& cardId,
                           std::int64_t count, bool tutorial, bool complete) {
    json::Value battle = Load(battleId);
    if (battle.value(kTutorial, false) != tutorial)
        Refuse(tutorial ? "not a tutorial battle" : "a tutorial battle");
    if (tutorial && Int(battle, "_for") != player.userId) Refuse("not your battle");
    if (Int(battle, kOwner) == player.userId) Refuse("a battle of your own card");
    int side = -1;
    for (std::size_t i = 0; i < battle["cards"].size(); ++i) {
        if (Text(battle["cards"][i], "id") == cardId) side = static_cast<int>(i);
    }
    if (side < 0) Refuse("no card " + cardId + " in the battle");
    if (count <= 0) Refuse("a bet of nothing");
    // The end second itself is too late: a battle ending at 1000 takes a bet at 999 but not at
    // 1000.
    if (Int(battle, "status") == static_cast<int>(EBattleStatus::Complete) ||
        Int(battle, "completeStamp") <= _rules.Now())
        return BetResultEnum::Expired;

    _rules.SpendEnergy(player, count);
    player.record["totalBets"] = Int(player.record, "totalBets") + count;
    battle["bets"].push_back({{"userId", player.userId}, {"cardId", cardId}, {"count", count}});
    // The bet tutorial is won by the card the player chose.
    if (tutorial) battle[kDrawnWinner] = side;
    Save(battle);
    _rules.AddBetProgress(player, count);
    // Settle reads the bet and the chosen winner from the record passed to it, so both must be in
    // place by now.
    if (tutorial && complete) Settle(player, battle);
    return BetResultEnum::Ack;
}

json::Value Battles::Active(Player& player, std::int64_t count, std::int64_t minTime) {
    const std::int64_t endsAfter = _rules.Now() + std::max<std::int64_t>(0, minTime);
    // Hides tutorial battles, the player's own and those the player has already bet on.
    const auto open = [&](const json::Value& battle) {
        if (battle.value(kTutorial, false) || Int(battle, kOwner) == player.userId) return false;
        for (const auto& bet : battle["bets"]) {
            if (Int(bet, "userId") == player.userId) return false;
        }
        return true;
    };
    json::Value battles = json::Value::array();
    for (const auto& battle : _rules.Context().store.LiveBattles(endsAfter)) {
        if (static_cast<std::int64_t>(battles.size()) >= count) break;
        if (open(battle)) battles.push_back(Public(battle));
    }
    // The bet screen always finds something: server-made battles make up the number.
    const std::int64_t wanted = std::min(count, _rules.Content().GameInt("liveBattles", 5));
    const GameContent& content = _rules.Content();
    const std::vector<std::int64_t> enabled = EnabledArenas();
    const std::int64_t duration = content.ClientInt("charBattleDuration", 600);
    // If 10 are asked for, "liveBattles" is 5 and two open ones were found, three are made. None
    // is made without an enabled arena, or when a new battle would be shorter than the time asked
    // for.
    while (!enabled.empty() && static_cast<std::int64_t>(battles.size()) < wanted &&
           duration >= minTime) {
        const std::int64_t arenaId = enabled[_rules.DrawIndex(enabled.size())];
        json::Value battle = MakeBattle(0, arenaId, -1, duration, false);
        const std::string id = Text(battle, "id");
        const std::int64_t level = _rules.Draw(1, 5);
        battle["cards"].push_back(ServerCard(id, 1, level));
        battle["cards"].push_back(ServerCard(id, 2, level));
        // Saved like any other battle, so a bet can find it by id.
        Save(battle);
        battles.push_back(Public(battle));
    }
    return battles;
}

json::Value Battles::Info(const std::string& battleId) { return Public(Load(battleId)); }

void Battles::SettleDue(Player& player) {
    for (auto& battle : _rules.Context().store.DueBattles(_rules.Now())) Settle(player, battle);
}

// Works on its own copy of the record. The finished battle is saved before any event is raised,
// and the owner's event comes before those of the bettors.
void Battles::Settle(Player& player, json::Value battle) {
    json::Value& cards = battle["cards"];
    if (!cards.is_array() || cards.size() != 2) {
        battle["status"] = static_cast<int>(EBattleStatus::Complete);
        Save(battle);
        return;
    }
    const std::size_t winnerSide = Int(battle, kDrawnWinner) == 1 ? 1 : 0;
    const std::string winner = Text(cards[winnerSide], "id");
    json::Value scores = battle.value(kFakeBets, json::Value::array({0, 0}));
    // Copied before real bets are added. Fake counts 3 and 8 with bets of 5 on the first card and
    // 2 on the second give scores 8 and 10, while "fakeBets" stays 3 and 8.
    const json::Value fake = scores;
    for (const auto& bet : battle["bets"]) {
        const std::size_t side = Text(bet, "cardId") == Text(cards[1], "id") ? 1 : 0;
        scores[side] = scores[side].get<std::int64_t>() + Int(bet, "count");
    }
    battle["status"] = static_cast<int>(EBattleStatus::Complete);
    battle["winner"] = winner;
    // A battle due at 1020 but settled at 1005 ends at 1005; settled at 1100 it keeps 1020. The
    // owner's card starts its rest from this time.
    battle["completeStamp"] = std::min(Int(battle, "completeStamp"), _rules.Now());
    Save(battle);

    const json::Value shared = {{"cards", cards},
                                {"winner", winner},
                                {"bets", scores},
                                {"fakeBets", fake},
                                {"battleType", battle["battleType"]},
                                {"arenaId", battle["arenaId"]},
                                {"arenaQuestionIndex", battle["arenaQuestionIndex"]},
                                {"targetId", battle["id"]}};
    const bool tutorial = battle.value(kTutorial, false);
    const std::string battleId = Text(battle, "id");
    const GameContent& content = _rules.Content();

    _rules.WithPlayer(player, Int(battle, kOwner), [&](Player& owner) {
        json::Value* card = Cards::Find(owner, Text(cards[0], "id"));
        // The owner's card may be gone or tied to another battle by now; then neither counts nor
        // event follow, but the bettors below still get theirs.
        if (card == nullptr || Text(*card, "battleId") != battleId) return;
        const bool won = Text(*card, "id") == winner;
        (*card)["win"] = Int(*card, "win") + (won ? 1 : 0);
        (*card)["lost"] = Int(*card, "lost") + (won ? 0 : 1);
        (*card)["battleStreak"] = won ? Int(*card, "battleStreak") + 1 : 0;
        (*card)["battleId"] = "";
        (*card)["state"] = Cards::StateValue(ECharState::Recovery);
        // The rest starts at the battle's end; a tutorial battle needs none.
        (*card)["stateCompleteStamp"] =
            Int(battle, "completeStamp") +
            (tutorial ? 0 : content.ClientInt("charRecoveryDuration", 900));
        owner.record[won ? "win" : "lost"] = Int(owner.record, won ? "win" : "lost") + 1;
        // The drop depends on the level of the owner's present card, not the copy in the battle; a
        // level without a library entry drops nothing.
        const json::Value* level = content.Item("charLevel", Int(*card, "level", 1));
        const json::Value drops =
            level ? level->value(won ? "battleWinnerDrop" : "battleLoserDrop", json::Value::array())
                  : json::Value::array();
        // `card` is not used past here: the drops may change the card lists.
        _rules.RaiseEvent(owner, EEventType::BattleDone, shared, drops);
    });

    const json::Value betWinnerDrop = content.GameValue("betWinnerDrop");
    // One event per bet, so two bets by one player raise two, each with its own count. Losing bets
    // carry an empty drop.
    for (const auto& bet : battle["bets"]) {
        const bool won = Text(bet, "cardId") == winner;
        _rules.WithPlayer(player, Int(bet, "userId"), [&](Player& bettor) {
            _rules.RaiseEvent(bettor, won ? EEventType::BetWinner : EEventType::BetLoser, shared,
                              won ? betWinnerDrop : json::Value::array(), Int(bet, "count"));
        });
    }
}

json::Value Battles::Public(const json::Value& battle) {
    json::Value shown = json::Value::object();
    // Only top-level keys are filtered. A new server-only key must start with an underscore, or
    // the client will see it.
    for (const auto& [key, value] : battle.items()) {
        if (!key.starts_with("_")) shown[key] = value;
    }
    return shown;
}

}  // namespace kestrune::devserver
