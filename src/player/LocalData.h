/*
 * Groups the client's own player state into plain records, which LocalData gathers by value, and
 * lists their fields for JSON. The records declare no methods: other code reads and writes the
 * members directly, and the initializers describe a fresh player. A new field needs a place both
 * in its struct and in the matching JSON_FIELDS list at the end, or the JSON form does not carry
 * it. Stamps noted as milliseconds are 64-bit, because a signed 32-bit count of milliseconds runs
 * out after about 24.8 days.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "player/AbTestData.h"
#include "player/BillingData.h"
#include "player/DungeonLocalData.h"
#include "player/TutorialData.h"

namespace kestrune {

// Ids of the events already shown.
struct EventsData {
    // Event ids are text, while the news ids in NewsData are numbers.
    std::vector<std::string> Shown;
};

// Per-offer state keyed by Id. A vector does not keep ids unique, so that rests with the code that
// adds entries.
struct FreeOffersData {
    struct Offer {
        std::int32_t Id = 0;
        std::int32_t LastTakeTimestamp = 0;
    };
    std::vector<Offer> Offers;
};

struct BankOffersData {
    struct Offer {
        std::int32_t Id = 0;
        std::int32_t OfferType = 0;
        std::int32_t LastTakeTimestamp = 0;
        // Kept apart from LastTakeTimestamp, so an update can be recorded without changing when
        // the offer was last taken.
        std::int32_t LastUpdateTimestamp = 0;
        bool IsBought = false;
    };
    std::vector<Offer> Offers;
};

struct ShopOffersData {
    struct OfferInfo {
        std::int32_t Id = 0;
        std::int32_t OfferType = 0;
        std::int32_t StartTimestamp = 0;
        std::int32_t EndTimestamp = 0;
        std::int32_t LastTakeTimestamp = 0;
        std::int32_t LastUpdateTimestamp = 0;
        bool IsBought = false;
    };
    std::vector<OfferInfo> Offers;
    // The optionals hold their own copies, not links into Offers: a change to CurrentOffer, such
    // as setting IsBought, leaves the list entry with the same Id as it was. None means there is
    // no such offer, which an OfferInfo with Id 0 would not say clearly.
    std::optional<OfferInfo> CurrentOffer;
    std::optional<OfferInfo> LastOffer;
};

// The rotation of the shop's sections.
struct ShopScreenData {
    // One place in a section: the id it holds now and the ids recorded as used, so that a rotation
    // can tell them apart.
    struct Slot {
        std::int32_t CurrentId = 0;
        std::vector<std::int32_t> UsedIds;
    };
    // Each category has its own slots and update time, so one section can rotate without
    // disturbing the others.
    struct Category {
        std::vector<Slot> Slots;
        std::int32_t UpdateTimestamp = 0;
    };
    Category ChestShopCategory;
    Category ChestBankCategory;
    Category CoinsShopCategory;
    Category DiamondsBankCategory;
    Category EnergyShopCategory;
    Category ModifiersShopCategory;
};

// The nested OfferInfo is a separate type from those of the shop and ready-character offers,
// despite the shared name and many equal fields; a record of one kind cannot be assigned to
// another.
struct SaveBurningCardOffersData {
    struct OfferInfo {
        std::int32_t Id = 0;
        std::int32_t BurningCharId = 0;
        std::int32_t StartTimestamp = 0;
        std::int32_t EndTimestamp = 0;
        std::int32_t LastTakeTimestamp = 0;
        std::int32_t LastUpdateTimestamp = 0;
        std::int32_t LastBankCdShop = 0;
        std::int32_t LastBankCdTimeout = 0;
        bool IsBought = false;
    };
    std::vector<OfferInfo> Offers;
    // As with the shop offers, both are independent copies, so an entry that also stands in Offers
    // has to be changed in each place.
    std::optional<OfferInfo> CurrentOffer;
    std::optional<OfferInfo> LastOffer;
};

struct ReadyCharOffersData {
    struct OfferInfo {
        std::int32_t Id = 0;
        std::int32_t CharId = 0;
        std::int32_t StartTimestamp = 0;
        // Duration and Cooldown are stored beside the start and end stamps, and nothing in the
        // record recalculates one from another. Code that moves a stamp has to keep the others in
        // step itself.
        std::int32_t Duration = 0;
        std::int32_t Cooldown = 0;
        std::int32_t EndTimestamp = 0;
        std::int32_t LastTakeTimestamp = 0;
        std::int32_t LastUpdateTimestamp = 0;
        bool IsBought = false;
    };
    std::vector<OfferInfo> Offers;
    std::optional<OfferInfo> CurrentOffer;
    std::optional<OfferInfo> LastOffer;
};

struct ShareData {
    std::vector<std::string> Cards;
    std::vector<std::string> Battles;
    // A number of its own, not derived from the sizes of Cards and Battles.
    std::int32_t ShareCount = 0;
    std::int32_t LastShareTimestamp = 0;
};

// NativeShows has two empty states, none and an empty list, and both must survive saving; the
// other fields use 0 or empty text as their starting value.
struct RateUsData {
    std::int32_t LastShowStamp = 0;
    std::int32_t Rating = 0;
    std::string CompletedBuildVersion;
    std::int32_t CompleteStamp = 0;
    // None until the first native window.
    std::optional<std::vector<std::int32_t>> NativeShows;
    std::int32_t LastShowSessionId = 0;
    std::int32_t RewardToAddId = 0;
};

struct DailyQuestLocalData {
    // Pairs a quest with a count, so repeated completions can be held in one entry instead of
    // repeating the id.
    struct CompletedQuest {
        std::int32_t QuestId = 0;
        std::int32_t Count = 0;
    };
    std::vector<CompletedQuest> CompletedQuests;
    std::vector<std::int32_t> TodoClickQuests;
};

// Ids of the news already shown.
struct NewsData {
    std::vector<std::int32_t> Shown;
};

// Card flags only the client keeps.
struct CharactersLocalData {
    struct Character {
        // The generation before the running modification.
        struct Generation {
            // Both texts are empty until a generation is stored; OldGeneration is a plain member,
            // so there is no separate flag for its absence.
            std::string Id;
            std::string Image;
        };

        std::string Id;
        Generation OldGeneration;
        bool NeedApplyUp = false;
        bool NeedUpdate = false;
        std::int32_t BattleSearchStartTime = 0;
        // Both arena ids start at -1 instead of 0, so a card without a choice differs from one
        // whose stored arena id is 0.
        std::int32_t SelectedArenaId = -1;
        std::int32_t LastSelectedArenaId = -1;
    };
    std::vector<Character> Characters;
};

struct SortingData {
    // Starts at 1, so a fresh player's sorting type is not the zero value.
    std::int32_t SortingType = 1;
    bool SortingDesc = false;
};

// What only the client knows of the player. The whole record is uploaded with "sync.setData"
// and the server's copy replaces a fresh one at start-up.
class LocalData {
public:
    // Server seconds at which the last bet's battle ends.
    std::int32_t LastBetEndTime = 0;
    // From the welcome window; 0: not asked yet.
    std::int32_t Age = 0;
    // Device milliseconds of the registration.
    std::int64_t RegisterStamp = 0;
    // The administrator's time shift, in seconds.
    std::int32_t TimeHack = 0;
    // Starts at 1, unlike the counters after it, which start at 0.
    std::int32_t MaxCharLevel = 1;
    std::int32_t BattleCount = 0;
    std::int32_t ModificationCount = 0;
    // Milliseconds.
    std::int64_t LastTimeSeen = 0;
    std::int32_t DaysGone = 0;
    TutorialData Tutorial;
    EventsData Events;
    FreeOffersData FreeOffers;
    BankOffersData BankOffers;
    ShopOffersData ShopOffers;
    ShopScreenData ShopScreen;
    SaveBurningCardOffersData SaveBurningCardOffers;
    ReadyCharOffersData ReadyCharOffers;
    ShareData Share;
    AbTestData AbTest;
    BillingData Billing;
    RateUsData RateUs;
    std::int32_t EnergyAdvRefillCount = 0;
    DailyQuestLocalData DailyQuest;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class; the plain name would not compile reliably here.
    kestrune::NewsData NewsData;
    CharactersLocalData Characters;
    SortingData Sorting;
    DungeonLocalData Dungeon;
    // The session number of the authorize answer.
    std::int32_t SessionId = 1;
};

// Records are listed before the records that contain them, ending with LocalData. The lists name
// members by identifier, so renaming a member means changing its list too.
JSON_FIELDS(EventsData, Shown)
JSON_FIELDS(FreeOffersData::Offer, Id, LastTakeTimestamp)
JSON_FIELDS(FreeOffersData, Offers)
JSON_FIELDS(BankOffersData::Offer, Id, OfferType, LastTakeTimestamp, LastUpdateTimestamp, IsBought)
JSON_FIELDS(BankOffersData, Offers)
JSON_FIELDS(ShopOffersData::OfferInfo, Id, OfferType, StartTimestamp, EndTimestamp,
            LastTakeTimestamp, LastUpdateTimestamp, IsBought)
JSON_FIELDS(ShopOffersData, Offers, CurrentOffer, LastOffer)
JSON_FIELDS(ShopScreenData::Slot, CurrentId, UsedIds)
JSON_FIELDS(ShopScreenData::Category, Slots, UpdateTimestamp)
JSON_FIELDS(ShopScreenData, ChestShopCategory, ChestBankCategory, CoinsShopCategory,
            DiamondsBankCategory, EnergyShopCategory, ModifiersShopCategory)
JSON_FIELDS(SaveBurningCardOffersData::OfferInfo, Id, BurningCharId, StartTimestamp, EndTimestamp,
            LastTakeTimestamp, LastUpdateTimestamp, LastBankCdShop, LastBankCdTimeout, IsBought)
JSON_FIELDS(SaveBurningCardOffersData, Offers, CurrentOffer, LastOffer)
JSON_FIELDS(ReadyCharOffersData::OfferInfo, Id, CharId, StartTimestamp, Duration, Cooldown,
            EndTimestamp, LastTakeTimestamp, LastUpdateTimestamp, IsBought)
JSON_FIELDS(ReadyCharOffersData, Offers, CurrentOffer, LastOffer)
JSON_FIELDS(ShareData, Cards, Battles, ShareCount, LastShareTimestamp)
JSON_FIELDS(RateUsData, LastShowStamp, Rating, CompletedBuildVersion, CompleteStamp, NativeShows,
            LastShowSessionId, RewardToAddId)
JSON_FIELDS(DailyQuestLocalData::CompletedQuest, QuestId, Count)
JSON_FIELDS(DailyQuestLocalData, CompletedQuests, TodoClickQuests)
JSON_FIELDS(NewsData, Shown)
JSON_FIELDS(CharactersLocalData::Character::Generation, Id, Image)
JSON_FIELDS(CharactersLocalData::Character, Id, OldGeneration, NeedApplyUp, NeedUpdate,
            BattleSearchStartTime, SelectedArenaId, LastSelectedArenaId)
JSON_FIELDS(CharactersLocalData, Characters)
JSON_FIELDS(SortingData, SortingType, SortingDesc)
JSON_FIELDS(LocalData, LastBetEndTime, Age, RegisterStamp, TimeHack, MaxCharLevel, BattleCount,
            ModificationCount, LastTimeSeen, DaysGone, Tutorial, Events, FreeOffers, BankOffers,
            ShopOffers, ShopScreen, SaveBurningCardOffers, ReadyCharOffers, Share, AbTest, Billing,
            RateUs, EnergyAdvRefillCount, DailyQuest, NewsData, Characters, Sorting, Dungeon,
            SessionId)

}  // namespace kestrune
