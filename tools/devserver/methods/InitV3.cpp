#include "methods/Methods.h"

#include "Cards.h"
#include "GameRules.h"
#include "MethodError.h"
#include "methods/MethodSupport.h"

#include <fmt/format.h>

#include <string_view>

namespace kestrune::devserver::methods {
namespace {

// A new platform id: letters and digits only (the client refuses one with a dot).
std::string NewPlatformId(MethodContext& context) {
    for (;;) {
        const std::string id = fmt::format("dev{:016x}", context.random());
        if (!context.store.FindByPlatformId(id)) return id;
    }
}

// A level-up event says the player's level rose: a fixture's level-up leaves the new player at
// the level it announces (a record left below it would contradict the window the client shows).
void RaiseToAnnouncedLevel(Player& player, const json::Value& event) {
    if (event.value("type", 0) != static_cast<int>(EEventType::UserLevelUp)) return;
    const std::int64_t level = event.value("level", std::int64_t{0});
    if (level <= player.record.value("level", std::int64_t{1})) return;
    player.record["level"] = level;
    player.record["xp"] = 0;
}

// The new player's record, rewards and events from the fixtures.
Player Register(MethodContext& context, std::string platformId, std::string locale) {
    Player player;
    player.platformId = std::move(platformId);
    player.locale = locale.empty() ? "en" : std::move(locale);
    player.session = 1;
    player.record = context.fixtures.newPlayer;
    const std::int64_t now = context.clock.NowSeconds();
    player.record["energy"]["lastUpdateStamp"] = now;
    context.store.Create(player, now);

    int index = 0;
    for (auto& card : player.record["cards"]) {
        card["userId"] = player.userId;
        card["id"] = fmt::format("{}-{}", player.userId, ++index);
        card["dropStamp"] = now;
        if (card.contains("currentGeneration")) {
            card["currentGeneration"]["id"] = fmt::format("{}-{}-g1", player.userId, index);
            card["currentGeneration"]["cardId"] = card["id"];
            card["generations"] = json::Value::array({card["currentGeneration"]["id"]});
        }
    }
    // Burning cards of the fixtures come with their ids; they get their owner as the others.
    for (auto& card : player.record["tempCards"]) {
        card["userId"] = player.userId;
        card["dropStamp"] = now;
        if (card.contains("currentGeneration") && !card.contains("generations"))
            card["generations"] = json::Value::array({card["currentGeneration"]["id"]});
    }
    GameRules rules(context);
    json::Value offered = json::Value::array();
    for (const auto& libId : context.fixtures.newPlayerChoice) {
        json::Value card =
            Cards::Make(rules, player, libId.get<std::int64_t>(), ECharState::Unused);
        // The first modification is chosen among looks made ready for the card, one modifier
        // each.
        for (const std::int64_t modifier : {1, 2, 3}) {
            const json::Value look = Cards::NewGeneration(card, {modifier}, 0);
            Cards::KeepGeneration(rules, player, look);
            card["generations"].push_back(look["id"]);
            card["readyLooks"].push_back(look["id"]);
        }
        offered.push_back(std::move(card));
    }
    if (!offered.empty()) {
        const std::int64_t expires = now + rules.Content().GameInt("selectCardsSeconds", 86400);
        player.record["selectCards"].push_back({{"cards", offered}, {"expireStamp", expires}});
    }
    for (const auto& reward : context.fixtures.rewards)
        context.store.AddReward(player.userId, reward.value("id", 0), reward);
    // An event's drop is granted as the event is made, by the game rules (experience that
    // reaches a level raises its level-up event); the event shows what it granted.
    for (json::Value event : context.fixtures.events) {
        event["id"] = fmt::format("{}-{}", player.userId, event.value("id", std::string("event")));
        event["userId"] = player.userId;
        event["stamp"] = now;
        event["status"] = 1;
        json::Value drops = json::Value::array();
        for (const auto& drop : event.value("grant", json::Value::array()))
            drops.push_back(rules.Grant(player, drop));
        event.erase("grant");
        event["drop"] = drops;
        RaiseToAnnouncedLevel(player, event);
        context.store.AddEvent(player.userId, event);
    }
    context.store.Save(player);
    if (context.fixtures.newPlayerLocalData.is_object()) {
        context.store.SetSyncData(player.userId, json::Dump(context.fixtures.newPlayerLocalData),
                                  context.clock.NowMilliseconds());
    }
    return player;
}

// The library in the client's language where the catalog has it translated.
json::Value LibraryEntry(const Fixtures::Library& library, std::string_view locale) {
    return {{"version", library.version},
            {"overrideVersion", ""},
            {"url", library.UrlFor(locale)},
            {"name", library.name}};
}

}  // namespace

// Registers a new player ("register") or finds the one of "viewer_id" (a platform id this
// server does not know is registered under that id, so a client outlives a reset of the
// server), and tells the client where and as whom to go on.
json::Value InitV3(MethodContext& context) {
    const std::string locale = context.request.Arg("language").value_or("en");
    const auto libraries = ParseTextList(context.RequireArg("libraryList"), "libraryList");

    const auto viewer = context.request.Arg("viewer_id");
    if (context.request.Arg("register") == "true") {
        context.player = Register(context, NewPlatformId(context), locale);
    } else if (viewer && !viewer->empty()) {
        context.player = context.store.FindByPlatformId(*viewer);
        if (!context.player) context.player = Register(context, *viewer, locale);
    } else {
        throw MethodError(ErrorCode::REQUIRED_PARAM, "neither register nor viewer_id");
    }
    Player& player = *context.player;

    json::Value libraryList = json::Value::array();
    for (const auto& version : libraries)
        libraryList.push_back(LibraryEntry(context.fixtures.LibraryFor(version), locale));

    json::Value abTesting = context.fixtures.abTesting;
    for (auto& test : abTesting) {
        for (auto& library : test["library"]) {
            const auto& served = context.fixtures.LibraryFor(library.value("version", ""));
            library["url"] = served.UrlFor(locale);
        }
    }

    json::Value rewards = json::Value::array();
    for (auto& reward : context.store.PendingRewards(player.userId))
        rewards.push_back(std::move(reward));

    return {
        {"game",
         {{"apiUrl", context.server.apiHost},
          {"staticUrl", context.server.staticUrl},
          {"pid", std::to_string(context.server.pid)},
          {"userId", player.userId},
          {"authvars",
           {{"platformId", player.platformId},
            {"locale", player.locale},
            {"try", false},
            {"ref", ""}}}}},
        {"abTesting", abTesting},
        {"initControl", context.fixtures.initControl},
        {"localeAvailable", context.fixtures.localeAvailable},
        {"libraryList", libraryList},
        {"rewards", rewards},
    };
}

}  // namespace kestrune::devserver::methods
