#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/PriceData.h"
#include "content/library/ResponseTargeting.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The client settings: the game's tunables that the server side can change without a new
// build. Times are whole seconds unless a member says otherwise. A document that omits a key
// leaves the initial value below; a group the document omits is absent.
class ControlClient {
public:
    // The server client's own sync period, which applies while `autoSyncTime` is 0 or less.
    static constexpr std::int32_t kServerSyncPeriod = 60;
    // The request time-out while `requestTimeout` is 0 or less.
    static constexpr std::int32_t kDefaultRequestTimeout = 10;

    struct LanguagesControls {
        // Locale code.
        std::string key;
        // The language's display name.
        std::string value;
    };
    struct YandexMobile {
        std::string adUnitIdRewarded;
        std::string adUnitIdInterstitial;
        std::string adUnitIdBanner;
        std::vector<std::string> testDevices;
    };
    struct Applovin {
        std::string adUnitIdRewarded;
        std::string adUnitIdInterstitial;
        std::string adUnitIdBanner;
    };
    struct AdMob {
        std::string adUnitIdRewarded;
        std::string adUnitIdInterstitial;
        std::string adUnitIdBanner;
        std::vector<std::string> testDevices;
    };
    struct Ads {
        float loadAdFailedCooldown = 0;
    };
    struct IAP {
        std::int32_t initLimit = 0;
        float initDelay = 0;
    };
    struct RateUs {
        bool revoteSupported = false;
        // Seconds since the last show.
        std::int32_t interval = 0;
        // Sessions since the last show.
        std::int32_t sessionInterval = 0;
        std::int32_t showsLimit = 0;
    };
    // Random pause between the bet screen's fake likes, in seconds; 0 stands for the default.
    struct BetFakeLikesDelayTime {
        static constexpr float kDefaultMinValue = 0.2f;
        static constexpr float kDefaultMaxValue = 1.2f;

        float minValue = 0;
        float maxValue = 0;

        float GetMinValue() const { return minValue == 0 ? kDefaultMinValue : minValue; }
        float GetMaxValue() const { return maxValue == 0 ? kDefaultMaxValue : maxValue; }
    };
    struct ArenaSettingsItem {
        // Arena id.
        std::int32_t key = 0;
        // Index of the arena question.
        std::int32_t value = 0;
    };
    struct Notification {
        // First and last hour of the local day within which local notifications are placed.
        std::vector<std::int32_t> scheduleRange;
        // Seconds after the notification panel hides before its placeholder is shown.
        std::int32_t dummyDelay = 0;
    };
    struct PrivacyPolicyContent {
        std::string termOfUseText;
        std::string privacyPolicyText;
    };
    struct BattleStreaksBeforeModification {
        std::int32_t firstStreak = 0;
        std::int32_t secondStreak = 0;
    };
    struct Parallax {
        bool enable = false;
        // Given to the player's parallax setting in the first session when that setting is off.
        bool defaultEnable = false;
        // X and Y factors as decimal texts.
        std::vector<std::string> effectMultiplier;
        // X and Y limits as decimal texts.
        std::vector<std::string> maxOffset;
    };
    struct Dungeon {
        // Rest of a card after a dungeon battle, on the device clock.
        std::int32_t charRecoveryDuration = 120;
        std::int32_t modsFactor = 1;
        // A card's hit points are its level times this.
        std::int32_t cardHpMultiplier = 100;
    };

    std::vector<LanguagesControls> languages;
    std::int32_t slotsMaxCount = 0;
    std::int32_t notificationShowTime = 5;
    std::string staticUrl;
    std::int32_t autoSyncTime = 10;
    std::optional<YandexMobile> yandexmobile;
    std::optional<Applovin> applovin;
    std::optional<AdMob> admob;
    std::optional<Ads> ads;
    std::optional<IAP> iap;
    std::int32_t adsEnergyRefillCount = 0;
    std::optional<RateUs> rateUs;
    std::int32_t charBattleDuration = 0;
    std::int32_t charBattleTutorialDuration = 0;
    std::int32_t charRecoveryDuration = 0;
    std::int32_t getActiveBattleCount = 0;
    std::vector<PriceData> betPrice;
    std::int32_t minTimeUntilBattleEnd = 0;
    std::int32_t timeForBet = 0;
    std::int32_t getBattleCount = 0;
    std::int32_t getBattleTimeout = 0;
    std::int32_t tutorialModificationDuration = 0;
    std::int32_t tutorialSpeedupModificationPrice = 0;
    std::vector<PriceData> cardSpeedupPrice;
    bool showWelcomeWindow = false;
    std::int32_t bubbleDelay = 0;
    // Minutes.
    std::int32_t timeLeftForShowEndModify = 0;
    std::optional<std::vector<ResponseTargeting>> enableAds;
    std::optional<std::vector<ResponseTargeting>> enableYandexMobileMediation;
    std::int32_t maxBattlesCount = 0;
    std::int32_t maxJsonItemCountForSend = 0;
    float netMarketRevenue = 0;
    std::int32_t kibanaSyncTime = 40;
    // Whole numbers of seconds as texts.
    std::vector<std::string> burnPopupTime;
    std::int32_t maxEventsCount = 100;
    std::optional<BetFakeLikesDelayTime> betFakeLikesDelayTime;
    std::int32_t tutorialBetsCountRequest = 10;
    std::vector<ArenaSettingsItem> tutorialBetsArenaSettings;
    std::int32_t shareDropCountPerDay = 0;
    std::optional<Notification> notification;
    std::string shareOneUrl;
    std::string shareConfrontationUrl;
    std::vector<std::string> charInfoAvailable;
    std::string supportUrl;
    std::string discordUrl;
    std::vector<std::string> consentTestDevices;
    bool showPrivacyPolicy = false;
    std::vector<PriceData> switchModPrice;
    std::optional<PrivacyPolicyContent> privacyPolicyContent;
    bool showMaxCountModifier = false;
    std::int32_t requestTimeout = 0;
    std::optional<BattleStreaksBeforeModification> battleStreaksBeforeModification;
    bool showWhiningBubbles = false;
    std::optional<Parallax> parallax;
    std::int32_t timeoutShowHandQuestDuration = 0;
    std::vector<std::string> notVerifiedRequests;
    std::vector<PriceData> firstRegenerationPrice;
    std::vector<PriceData> regenerationPriceStep;
    bool regenerationEnable = false;
    std::optional<Dungeon> dungeon;
    std::int32_t destroyModifierMaxCount = 0;
    bool showAllFightBtn = false;

    // Time-out of game server requests: `requestTimeout`, or 10 seconds when it is 0 or less.
    std::int32_t GetRequestTimeout() const {
        return requestTimeout > 0 ? requestTimeout : kDefaultRequestTimeout;
    }

    // Period of the user sync: `autoSyncTime`, or the server client's own 60 seconds when it is
    // 0 or less.
    std::int32_t GetAutoSyncPeriod() const {
        return autoSyncTime > 0 ? autoSyncTime : kServerSyncPeriod;
    }
};

JSON_FIELDS(ControlClient::LanguagesControls, key, value)
JSON_FIELDS(ControlClient::YandexMobile, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner,
            testDevices)
JSON_FIELDS(ControlClient::Applovin, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner)
JSON_FIELDS(ControlClient::AdMob, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner,
            testDevices)
JSON_FIELDS(ControlClient::Ads, loadAdFailedCooldown)
JSON_FIELDS(ControlClient::IAP, initLimit, initDelay)
JSON_FIELDS(ControlClient::RateUs, revoteSupported, interval, sessionInterval, showsLimit)
JSON_FIELDS(ControlClient::BetFakeLikesDelayTime, minValue, maxValue)
JSON_FIELDS(ControlClient::ArenaSettingsItem, key, value)
JSON_FIELDS(ControlClient::Notification, scheduleRange, dummyDelay)
JSON_FIELDS(ControlClient::PrivacyPolicyContent, termOfUseText, privacyPolicyText)
JSON_FIELDS(ControlClient::BattleStreaksBeforeModification, firstStreak, secondStreak)
JSON_FIELDS(ControlClient::Parallax, enable, defaultEnable, effectMultiplier, maxOffset)
JSON_FIELDS(ControlClient::Dungeon, charRecoveryDuration, modsFactor, cardHpMultiplier)
JSON_FIELDS(ControlClient, languages, slotsMaxCount, notificationShowTime, staticUrl, autoSyncTime,
            yandexmobile, applovin, admob, ads, iap, adsEnergyRefillCount, rateUs,
            charBattleDuration, charBattleTutorialDuration, charRecoveryDuration,
            getActiveBattleCount, betPrice, minTimeUntilBattleEnd, timeForBet, getBattleCount,
            getBattleTimeout, tutorialModificationDuration, tutorialSpeedupModificationPrice,
            cardSpeedupPrice, showWelcomeWindow, bubbleDelay, timeLeftForShowEndModify, enableAds,
            enableYandexMobileMediation, maxBattlesCount, maxJsonItemCountForSend, netMarketRevenue,
            kibanaSyncTime, burnPopupTime, maxEventsCount, betFakeLikesDelayTime,
            tutorialBetsCountRequest, tutorialBetsArenaSettings, shareDropCountPerDay, notification,
            shareOneUrl, shareConfrontationUrl, charInfoAvailable, supportUrl, discordUrl,
            consentTestDevices, showPrivacyPolicy, switchModPrice, privacyPolicyContent,
            showMaxCountModifier, requestTimeout, battleStreaksBeforeModification,
            showWhiningBubbles, parallax, timeoutShowHandQuestDuration, notVerifiedRequests,
            firstRegenerationPrice, regenerationPriceStep, regenerationEnable, dungeon,
            destroyModifierMaxCount, showAllFightBtn)

}  // namespace kestrune
