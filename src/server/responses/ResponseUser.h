#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/DropData.h"
#include "platform/json/Fields.h"
#include "server/responses/ResponseBilling.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseGeoIP.h"
#include "server/responses/ResponseSession.h"

namespace kestrune {

// The player as the server sends it. The server sends only what a method changed: numbers whose
// 0 would mean something default to -1 (not sent), unsent arrays are absent (unlike sent empty
// ones), and the player model merges only what was sent.
struct ResponseUser {
    // The pair is meant only when `currency1` is 0 or more.
    struct Currency {
        // Crystals.
        std::int32_t currency1 = -1;
        // Coins.
        std::int32_t currency2 = -1;
    };

    // The pair is meant only when `current` is 0 or more.
    struct Energy {
        std::int32_t current = -1;
        // Server seconds of the last automatic increment.
        std::int32_t lastUpdateStamp = -1;
    };

    struct ShopPurchaseItem {
        // Shop library record id.
        std::int32_t libId = 0;
        std::int32_t lastBuyStamp = 0;
        std::int32_t totalBuyCount = 0;
    };

    // Whole modifiers and parts towards the next one.
    struct Modifier {
        // Modifier library record id.
        std::int32_t id = -1;
        std::int32_t count = -1;
        std::int32_t parts = -1;
    };

    // An open choice of one card among several.
    struct CardsSelect {
        std::optional<std::vector<ResponseChar>> cards;
        std::int32_t expireStamp = 0;
    };

    struct BetReward {
        // Bet-reward library record id; 0 means none.
        std::int32_t id = 0;
        std::int32_t progress = 0;
        std::int32_t index = 0;
    };

    // The server's versions.
    struct Version {
        std::string core;
        std::string project;
    };

    struct News {
        // News library record id.
        std::int32_t id = 0;
        std::int32_t viewCount = 0;
        std::int32_t lastViewStamp = 0;
    };

    struct Data {
        std::int32_t currency1 = -1;
    };

    // A price; the client reads none of it.
    struct Cost {
        ResponseUser::Data data;
        std::int32_t id = 0;
    };

    // The current week of quests; meant only when `libId` is above 0.
    struct WeekQuest {
        struct Day {
            struct Quest {
                // The quest's id within the week.
                std::int32_t questId = 0;
                // Quest library record id.
                std::int32_t libId = 0;
                std::int32_t progress = 0;
                // Progress needed.
                std::int32_t condition = 0;
                std::int32_t points = 0;
                // An EQuestState value.
                std::int32_t state = 0;
                std::optional<std::vector<DropData>> drop;
            };

            std::optional<std::vector<Quest>> quests;
        };

        // Week-quest library record id.
        std::int32_t libId = 0;
        std::int32_t iteration = 0;
        std::int32_t startStamp = 0;
        std::int32_t endStamp = 0;
        std::int32_t lastAvailableDay = 0;
        std::int32_t totalPoints = 0;
        std::optional<std::vector<Day>> days;
        // Chests of the points track already granted.
        std::optional<std::vector<std::int32_t>> pointsDropIndexes;
    };

    struct FixedQuest {
        // Fixed-quest library record id.
        std::int32_t id = 0;
        // An EQuestState value.
        std::int32_t state = 0;
        std::int32_t progress = 0;
        std::int32_t lastUpdateStamp = 0;
    };

    std::int32_t xp = -1;
    std::int32_t level = -1;
    Currency currency;
    Energy energy;
    std::optional<std::vector<ShopPurchaseItem>> shopPurchase;
    std::optional<std::vector<ResponseChar>> cards;
    // Burning cards; a sent empty list clears them.
    std::optional<std::vector<ResponseChar>> tempCards;
    std::optional<std::vector<CardsSelect>> selectCards;
    // A sent empty list removes every modifier.
    std::optional<std::vector<Modifier>> modifiers;
    std::int32_t win = -1;
    std::int32_t lost = -1;
    std::int32_t totalBets = -1;
    BetReward betRewardData;
    // Only true is meant: false never clears a stored true.
    bool tutorialBetComplete = false;
    WeekQuest weekQuest;
    std::optional<std::vector<News>> news;
    std::string platformId;
    std::string externalId;
    ResponseGeoIP geoIp;
    bool justRegistered = false;
    ResponseBilling billing;
    // "User", "Admin" or "System"; absent when not sent.
    std::optional<std::string> type;
    std::string libver;
    std::string locale;
    std::string adId;
    ResponseSession session;
    Version version;
    // The session number the client echoes as "sid".
    std::int32_t sessionId = -1;
    std::int32_t slots = -1;
    std::int32_t energySpendTotal = -1;
    std::optional<std::vector<FixedQuest>> fixedQuests;
};

JSON_FIELDS(ResponseUser::Currency, currency1, currency2)
JSON_FIELDS(ResponseUser::Energy, current, lastUpdateStamp)
JSON_FIELDS(ResponseUser::ShopPurchaseItem, libId, lastBuyStamp, totalBuyCount)
JSON_FIELDS(ResponseUser::Modifier, id, count, parts)
JSON_FIELDS(ResponseUser::CardsSelect, cards, expireStamp)
JSON_FIELDS(ResponseUser::BetReward, id, progress, index)
JSON_FIELDS(ResponseUser::Version, core, project)
JSON_FIELDS(ResponseUser::News, id, viewCount, lastViewStamp)
JSON_FIELDS(ResponseUser::Data, currency1)
JSON_FIELDS(ResponseUser::Cost, data, id)
JSON_FIELDS(ResponseUser::WeekQuest::Day::Quest, questId, libId, progress, condition, points, state,
            drop)
JSON_FIELDS(ResponseUser::WeekQuest::Day, quests)
JSON_FIELDS(ResponseUser::WeekQuest, libId, iteration, startStamp, endStamp, lastAvailableDay,
            totalPoints, days, pointsDropIndexes)
JSON_FIELDS(ResponseUser::FixedQuest, id, state, progress, lastUpdateStamp)
JSON_FIELDS(ResponseUser, xp, level, currency, energy, shopPurchase, cards, tempCards, selectCards,
            modifiers, win, lost, totalBets, betRewardData, tutorialBetComplete, weekQuest, news,
            platformId, externalId, geoIp, justRegistered, billing, type, libver, locale, adId,
            session, version, sessionId, slots, energySpendTotal, fixedQuests)

}  // namespace kestrune
