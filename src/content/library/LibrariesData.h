#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/library/ArenaLibItem.h"
#include "content/library/BankLibItem.h"
#include "content/library/BankTypeLibItem.h"
#include "content/library/BannerLibItem.h"
#include "content/library/BetRewardLibItem.h"
#include "content/library/BossLibItem.h"
#include "content/library/BossTypeLibItem.h"
#include "content/library/CardOfferLibItem.h"
#include "content/library/CharLevelLibItem.h"
#include "content/library/CharRarityLibItem.h"
#include "content/library/CharTierLibItem.h"
#include "content/library/CharacterLibItem.h"
#include "content/library/ControlLibData.h"
#include "content/library/CurrencyLibItem.h"
#include "content/library/DungeonElementLibItem.h"
#include "content/library/DungeonLibItem.h"
#include "content/library/FixedQuestLibItem.h"
#include "content/library/HackDropsLibItem.h"
#include "content/library/InGameEventLibItem.h"
#include "content/library/LocaleLibData.h"
#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierRarityLibItem.h"
#include "content/library/ModifierTierLibItem.h"
#include "content/library/NewsLibItem.h"
#include "content/library/NotificationLibItem.h"
#include "content/library/QuestLibItem.h"
#include "content/library/QuestWeekLibItem.h"
#include "content/library/RateUsWindowLibItem.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopTypeLibItem.h"
#include "content/library/TutorialStepLibItem.h"
#include "content/library/UserLevelLibItem.h"
#include "core/library/BaseLibrariesData.h"
#include "core/library/BundleLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The game library document: one member per library under the library's key, and a few values
// of the document itself. A member the document omits stays absent (an empty optional).
class LibrariesData : public vornhald::library::BaseLibrariesData {
public:
    template <class TItem>
    using List = std::optional<std::vector<TItem>>;

    List<ArenaLibItem> arena;
    List<BannerLibItem> banner;
    List<BankLibItem> bank;
    List<BankTypeLibItem> bankType;
    List<BetRewardLibItem> betRewards;
    List<BossLibItem> boss;
    List<BossTypeLibItem> bossType;
    List<vornhald::library::BundleLibItem> bundle;
    // The document's key "char".
    List<CharacterLibItem> char_;
    List<CardOfferLibItem> cardOffer;
    List<CharTierLibItem> charTier;
    List<CharLevelLibItem> charLevel;
    List<CharRarityLibItem> charRarity;
    std::optional<ControlLibData> control;
    List<CurrencyLibItem> currency;
    List<DungeonLibItem> dungeon;
    List<DungeonElementLibItem> dungeonElement;
    List<FixedQuestLibItem> fixedQuest;
    List<HackDropsLibItem> hackDrops;
    List<InGameEventLibItem> inGameEvent;
    std::optional<LocaleLibData> locale;
    List<ModifierLibItem> modifier;
    List<ModifierRarityLibItem> modifierRarity;
    List<ModifierTierLibItem> modifierTier;
    List<NewsLibItem> news;
    List<NotificationLibItem> notificationMobile;
    List<QuestLibItem> quest;
    List<QuestWeekLibItem> questWeek;
    List<RateUsWindowLibItem> rateWindow;
    List<ShopLibItem> shop;
    List<TutorialStepLibItem> tutorialStep;
    List<UserLevelLibItem> userLevel;
    List<ShopTypeLibItem> shopType;
    // Carried, not read by the client.
    std::int32_t abId = 0;
    // When set, the name under which the document is shown.
    std::string overrideLibrary;
    // Carried, not read by the client.
    std::string abTrack;

    // Reads a document. Text that is not JSON raises json::ParseError; a value that does not
    // fit its field raises json::TypeError whose message starts with the library it belongs
    // to, "library 'arena': ...", or with "game library document: " for the document's own
    // values.
    static std::shared_ptr<LibrariesData> Parse(std::string_view text);

    std::optional<vornhald::library::LibraryMember> FindLibraryMember(
        std::string_view name) override;
};

JSON_FIELDS_DERIVED(LibrariesData, vornhald::library::BaseLibrariesData, arena, banner, bank,
                    bankType, betRewards, boss, bossType, bundle, JSON_KEY(char_, "char"),
                    cardOffer, charTier, charLevel, charRarity, control, currency, dungeon,
                    dungeonElement, fixedQuest, hackDrops, inGameEvent, locale, modifier,
                    modifierRarity, modifierTier, news, notificationMobile, quest, questWeek,
                    rateWindow, shop, tutorialStep, userLevel, shopType, abId, overrideLibrary,
                    abTrack)

}  // namespace kestrune
