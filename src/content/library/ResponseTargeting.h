/*
 * Defines the data form of an audience criterion: a kind `id` and one wide TargetingData record
 * with a part for each sort of condition. The JSON field lists at the end map the structs to the
 * documents, and other records, such as shop items and rate-us windows, embed lists of these
 * criteria. No condition is evaluated here. A reader first looks at `id`, then at the matching
 * part, and has to know how that part marks a missing value: -1 for most ranges, an absent
 * optional for lists, and zero, false or an empty string for the rest.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// One audience criterion, as the server's answers and the game library document write it. The
// criterion kind `id` selects which part of `data` is read; the targeting service judges it.
// A bound of -1 is unset. An unsent criterion record reads with its defaults; an unsent
// criterion array is absent.
struct ResponseTargeting {
    // Being negative, it leaves 0 usable as a real bound: min 0 with max -1 means a lower bound of
    // 0 and no upper bound.
    static constexpr std::int32_t DEFAULT_MINMAX_VALUE = -1;
    // The counterpart for single numbers such as `timeSinceLastPayment`; it is not used for
    // ranges, although the number is the same.
    static constexpr std::int32_t DEFAULT_INT_VALUE = -1;

    // All parts exist in each criterion whatever its `id`, so finding a part filled with defaults
    // does not tell whether it was sent.
    struct TargetingData {
        struct TargetingLevel {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        // Bounds are text, so the -1 rule does not apply here. Compared as plain strings, "1.10"
        // would sort before "1.9"; versions need a comparison by number parts.
        struct TargetingAppVersion {
            std::string min;
            std::string max;
        };
        // Only the counts follow the -1 rule; `shopId` starts at 0. With minCount 1 and maxCount
        // -1, the count has a lower bound and no upper one.
        struct TargetingShopBuy {
            std::int32_t shopId = 0;
            std::int32_t minCount = DEFAULT_MINMAX_VALUE;
            std::int32_t maxCount = DEFAULT_MINMAX_VALUE;
        };
        // The inner `bankBuy` has the same name as the TargetingData field of this type, so in the
        // document the number sits one level deeper, at data.bankBuy.bankBuy.
        struct TargetingBankBuy {
            std::int32_t bankBuy = 0;
            std::int32_t minCount = DEFAULT_MINMAX_VALUE;
            std::int32_t maxCount = DEFAULT_MINMAX_VALUE;
        };
        // Pairs one quest with a count range, in the same layout as the shop and bank records but
        // with its own id key.
        struct TargetingQuest {
            std::int32_t questId = 0;
            std::int32_t minCount = DEFAULT_MINMAX_VALUE;
            std::int32_t maxCount = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingCountPaid {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        // The bounds are doubles, so they can carry fractions. The integer default converts to
        // exactly -1.0, so a comparison with DEFAULT_MINMAX_VALUE still detects an unset bound.
        struct TargetingPaidMax {
            double min = DEFAULT_MINMAX_VALUE;
            double max = DEFAULT_MINMAX_VALUE;
        };
        // Has the same layout as TargetingPaidMax but is a separate type, so one cannot be
        // assigned to the other by mistake.
        struct TargetingPaidTotal {
            double min = DEFAULT_MINMAX_VALUE;
            double max = DEFAULT_MINMAX_VALUE;
        };
        // Whole-number range; a min of 3 and a max of 7 sets both bounds, while leaving out max
        // keeps it at -1, which is unset.
        struct TargetingDaysGone {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingDaysInARow {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingUserCoins {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingUserCrystals {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        // Hours: passes when a burning card has less time than this left.
        struct TargetingBurningTimeRemaining {
            std::int32_t time = DEFAULT_INT_VALUE;
        };
        struct TargetingUserCards {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingUserBurningCards {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingLevelsFailedInARow {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingTotalBoostsCount {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingPreviousRating {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        // An element of `localeList`. The list holds objects with a `locale` key, not bare
        // strings, so replacing this struct with std::string would change the expected document
        // format.
        struct TargetingLocaleList {
            std::string locale;
        };
        // Has a lower bound only, and its default is 0, not -1, so a check for -1 does not
        // recognise an unsent value here.
        struct TargetingChapter {
            std::int32_t min = 0;
        };
        struct TargetingPlatform {
            std::string platform;
        };
        struct TargetingCountry {
            std::string country;
        };
        // The device language's name as the engine's language enumeration spells it.
        struct TargetingSystemLanguage {
            std::string systemLanguage;
        };
        // Uses the keys `start` and `end`, unlike TargetingRegisterDateInterval with its `min` and
        // `max`. Both keep dates as unparsed text.
        struct TargetingDate {
            std::string start;
            std::string end;
        };
        // An element of the `registerMask` list, whose own key repeats the list's name.
        struct TargetingRegisterMask {
            std::int32_t registerMask = 0;
        };
        struct TargetingAdsDaysGone {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingDeviceRam {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };
        // Universal-time dates.
        struct TargetingRegisterDateInterval {
            std::string min;
            std::string max;
        };
        // An element of `excludeAndroidSdkVersions`: each entry names a single version, not a
        // range.
        struct TargetingExcludeAndroidSdkVersion {
            std::int32_t version = 0;
        };
        // An element of the `decorSkins` list; the single number `decorSkin` in TargetingData is a
        // separate field.
        struct TargetingDecorSkin {
            std::int32_t decorSkin = 0;
        };
        // Both numbers start at 0, so an unsent `timeLeft` cannot be told from a sent 0.
        struct TargetingBattlePassTimeLeft {
            std::int32_t battlePass = 0;
            std::int32_t timeLeft = 0;
        };
        // The bounds are named minBPLevel and maxBPLevel, not min and max, and the field list
        // below repeats those names. `battlePass` starts at 0 and has no -1 marker.
        struct TargetingBattlePassLevel {
            std::int32_t battlePass = 0;
            std::int32_t minBPLevel = DEFAULT_MINMAX_VALUE;
            std::int32_t maxBPLevel = DEFAULT_MINMAX_VALUE;
        };
        struct TargetingDungeonsAvailable {
            std::int32_t min = DEFAULT_MINMAX_VALUE;
            std::int32_t max = DEFAULT_MINMAX_VALUE;
        };

        // The list passes for every player.
        bool all = false;
        TargetingLevel level;
        TargetingAppVersion appVersion;
        // An unsent value and a sent false look the same; `id` is what tells whether this field
        // matters.
        bool payer = false;
        // A plain number, separate from `lastChapter`, which is a record with its own `min`.
        std::int32_t chapter = 0;
        std::int32_t decorSkin = 0;
        TargetingCountPaid countPaid;
        TargetingQuest quest;
        TargetingPaidMax paidMax;
        TargetingPaidTotal paidTotal;
        // Starts at -1 so that a sent 0 stays distinct from no value.
        std::int32_t timeSinceLastPayment = DEFAULT_INT_VALUE;
        TargetingShopBuy shopBuy;
        TargetingBankBuy bankBuy;
        TargetingDaysGone daysGone;
        TargetingDaysInARow daysInARow;
        TargetingUserCoins coins;
        TargetingUserCrystals crystals;
        TargetingUserCards cards;
        TargetingUserBurningCards burningCards;
        TargetingBurningTimeRemaining burningTimeRemaining;
        TargetingLevelsFailedInARow levelsFailedInARow;
        TargetingTotalBoostsCount totalBoostsCount;
        // Check that the list is present before going through it: reading an empty optional is
        // undefined behaviour. An absent list and a sent list without entries are different
        // states, as with the other optional lists here.
        std::optional<std::vector<TargetingLocaleList>> localeList;
        TargetingChapter lastChapter;
        std::optional<std::vector<TargetingPlatform>> platform;
        TargetingDate date;
        std::optional<std::vector<TargetingSystemLanguage>> systemLanguage;
        // A single number, not a range, with -1 for unset.
        std::int32_t previousRating = DEFAULT_INT_VALUE;
        std::optional<std::vector<TargetingCountry>> country;
        std::optional<std::vector<TargetingRegisterMask>> registerMask;
        // Starts at 0, so the -1 test used for the ranges does not apply.
        std::int32_t accessibleLevels = 0;
        TargetingAdsDaysGone adsDaysGone;
        TargetingDeviceRam deviceRam;
        // "organic" for a player without attribution, else the attribution's name.
        std::string afAttribution;
        // Comma-separated words, one of which the player's campaign must contain.
        std::string afCampaign;
        // One number starting at 0, while `excludeAndroidSdkVersions` is a list that can also be
        // absent.
        std::int32_t androidSdkVersion = 0;
        // A single number; `deviceRam` is a separate part with two bounds.
        std::int32_t systemMemorySize = 0;
        TargetingRegisterDateInterval registerDateInterval;
        std::int32_t npcSkinUnavailable = 0;
        std::optional<std::vector<TargetingExcludeAndroidSdkVersion>> excludeAndroidSdkVersions;
        std::optional<std::vector<TargetingDecorSkin>> decorSkins;
        std::int32_t activeBattlePass = 0;
        TargetingBattlePassTimeLeft bpTimeLeft;
        TargetingBattlePassLevel bpLevel;
        TargetingDungeonsAvailable dungeonsAvailable;
    };

    // The criterion kind.
    std::uint32_t id = 0;
    // Held by value, so copying a criterion copies all its parts, with their strings and lists.
    // Passing criteria by reference avoids that.
    TargetingData data;
};

// The lists run from the inner records to TargetingData and then to ResponseTargeting; keep a new
// record's line ahead of the one that uses it. Names here are the member names, so renaming a
// member also changes the key it stands for, and a new member of TargetingData has to be added to
// its long list too.
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingLevel, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingAppVersion, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingShopBuy, shopId, minCount, maxCount)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingBankBuy, bankBuy, minCount, maxCount)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingQuest, questId, minCount, maxCount)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingCountPaid, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingPaidMax, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingPaidTotal, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingDaysGone, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingDaysInARow, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingUserCoins, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingUserCrystals, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingBurningTimeRemaining, time)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingUserCards, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingUserBurningCards, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingLevelsFailedInARow, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingTotalBoostsCount, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingPreviousRating, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingLocaleList, locale)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingChapter, min)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingPlatform, platform)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingCountry, country)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingSystemLanguage, systemLanguage)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingDate, start, end)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingRegisterMask, registerMask)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingAdsDaysGone, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingDeviceRam, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingRegisterDateInterval, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingExcludeAndroidSdkVersion, version)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingDecorSkin, decorSkin)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingBattlePassTimeLeft, battlePass, timeLeft)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingBattlePassLevel, battlePass, minBPLevel,
            maxBPLevel)
JSON_FIELDS(ResponseTargeting::TargetingData::TargetingDungeonsAvailable, min, max)
JSON_FIELDS(ResponseTargeting::TargetingData, all, level, appVersion, payer, chapter, decorSkin,
            countPaid, quest, paidMax, paidTotal, timeSinceLastPayment, shopBuy, bankBuy, daysGone,
            daysInARow, coins, crystals, cards, burningCards, burningTimeRemaining,
            levelsFailedInARow, totalBoostsCount, localeList, lastChapter, platform, date,
            systemLanguage, previousRating, country, registerMask, accessibleLevels, adsDaysGone,
            deviceRam, afAttribution, afCampaign, androidSdkVersion, systemMemorySize,
            registerDateInterval, npcSkinUnavailable, excludeAndroidSdkVersions, decorSkins,
            activeBattlePass, bpTimeLeft, bpLevel, dungeonsAvailable)
JSON_FIELDS(ResponseTargeting, id, data)

}  // namespace kestrune
