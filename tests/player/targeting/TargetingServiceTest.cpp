/*
 * Checks how a list of targeting rules decides whether a player is addressed. A test writes state
 * into the player or the settings, hands rules as JSON to Passes, which parses them with Rule, and
 * compares the single yes or no from the service. The service is built over the same player and
 * settings objects that the tests change, so a change made after SetUp counts at the next call.
 * Time stands still at Now, which makes the time-based criteria repeatable. Much of what is pinned
 * down is the edges: which bounds are inclusive, and what an unset, empty or absent value does.
 */
#include "player/targeting/TargetingService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/analytics/AttributionConversionData.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LibrariesData.h"
#include "core/device/EngineSystemInfo.h"
#include "core/device/OperatingSystem.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/json/FieldSerializer.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "player/targeting/RegisterDateIntervalTargetingHandler.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "support/CardRecord.h"
#include "support/EngineFixture.h"
#include "support/GameClientParts.h"

namespace kestrune {
namespace {

using namespace std::chrono;

// Seconds since the Unix epoch. BurningCard adds its offsets to this value, and SetUp gives the
// same moment to TimeUtil in milliseconds.
constexpr std::int32_t Now = 1'700'000'000;

class TargetingServiceTest : public testsupport::EngineTest {
protected:
    // The clock, TimeUtil and the juggler are set up before the player, so whatever the player
    // reads from them while loading is already the test's own.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
            engine::SystemClock::TimePoint{seconds{Now}}));
        TimeUtil::Reset();
        // The cast comes before the multiplication because 1,700,000,000 * 1000 does not fit into
        // 32 bits.
        TimeUtil::SetServerTimeDifference(static_cast<std::uint64_t>(Now) * 1000);
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        vornhald::Juggler::Execute();
        auto storage = testsupport::MakeTestGameStorage();
        player = std::make_shared<PlayerController>(storage, std::make_shared<SyncController>());
        player->Load(std::make_shared<ServerData>());
        player->LoadLocalData(std::make_shared<LocalData>());
        // Player and settings share one storage object, and the service then gets both.
        settings = std::make_shared<SettingsController>(storage);
        service = std::make_unique<TargetingService>(player, settings);
    }

    // Goes roughly backwards through SetUp: the service first, since it was built over player and
    // settings, then the player, which is disposed before its pointer is dropped. PlayerPrefs,
    // TimeUtil and SystemClock are static state, so anything left there would reach the next test.
    void TearDown() override {
        service.reset();
        player->Dispose();
        player.reset();
        settings.reset();
        engine::PlayerPrefs::DeleteAll();
        hub.reset();
        TimeUtil::Reset();
        engine::SystemClock::Reset();
        EngineTest::TearDown();
    }

    // Several tests leave out "data" or single keys, so parsing has to accept incomplete rules and
    // leave it to the service to judge them.
    static ResponseTargeting Rule(const std::string& json) {
        return json::FromJson<ResponseTargeting>(json);
    }

    // Keeps the order of the rules, which matters because the list is judged from front to back.
    // The list handed over is present even when empty, so the absent list has to be tested on the
    // service directly.
    bool Passes(std::initializer_list<std::string> rules) {
        std::vector<ResponseTargeting> list;
        for (const auto& rule : rules) list.push_back(Rule(rule));
        return service->IsPassed(list);
    }

    // A card in the Temp state that ends secondsLeft after Now. A negative number gives a card
    // whose end has already passed: -3600 ended an hour ago.
    static CharactersData::Character BurningCard(std::int32_t secondsLeft) {
        return testsupport::CardRecord("").State(ECharState::Temp, Now + secondsLeft).Card();
    }

    // Both accessors return references into the player's own data, so an assignment through them
    // is what the service reads next.
    ServerData& Server() { return player->ServerData(); }
    LocalData& Local() { return player->LocalData(); }

    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<PlayerController> player;
    std::shared_ptr<SettingsController> settings;
    std::unique_ptr<TargetingService> service;
};

// No rules means nobody is addressed, so reaching everyone takes an explicit "all".
TEST_F(TargetingServiceTest, EmptyOrAbsentListFailsAndAllPassesEveryone) {
    EXPECT_FALSE(service->IsPassed(std::nullopt));
    EXPECT_FALSE(service->IsPassed(std::vector<ResponseTargeting>{}));
    EXPECT_TRUE(Passes({R"({"id":1,"data":{"all":true}})"}));
    // The level rule in front would fail by itself; the "all" behind it still carries the list.
    EXPECT_TRUE(Passes(
        {R"({"id":1,"data":{"level":{"min":90,"max":99}}})", R"({"id":1,"data":{"all":true}})"}))
        << "a later all passes whatever came before";
    // The next test shows that id 0 and id 99 fail when they stand alone. Here "all" counts
    // although its rule has id 0, and it ends the judging before 99 is reached.
    EXPECT_TRUE(Passes({R"({"id":0,"data":{"all":true}})", R"({"id":99})"}))
        << "nothing after all is judged";
}

// An id without a criterion is refused, not skipped. Skipping it would turn a rule the client
// doesn't know into one that lets everybody in.
TEST_F(TargetingServiceTest, UnknownKindsFailTheList) {
    for (const char* rule : {R"({"id":0})", R"({"id":22})", R"({"id":24})", R"({"id":99})"}) {
        EXPECT_FALSE(Passes({rule})) << rule;
    }
}

// At level 5 the range 1 to 10 passes and 6 to 10 fails. The failing rule is tried in both places,
// so judging only the first or only the last rule would show up.
TEST_F(TargetingServiceTest, EveryCriterionMustPass) {
    player->SetLevel(5);
    const std::string level = R"({"id":1,"data":{"level":{"min":1,"max":10}}})";
    const std::string noLevel = R"({"id":1,"data":{"level":{"min":6,"max":10}}})";
    EXPECT_TRUE(Passes({level, level}));
    EXPECT_FALSE(Passes({noLevel, level}));
    EXPECT_FALSE(Passes({level, noLevel}));
}

TEST_F(TargetingServiceTest, RangeCriteriaIncludeBothEndsAndNeedBothBounds) {
    // Currency1 is what the "crystals" rule reads (7) and Currency2 what the "coins" rule reads
    // (300).
    Server().Money.Counts = {{MoneyData::Currency1, 7}, {MoneyData::Currency2, 300}};
    // The card criteria go by the number of entries, so default-made records are enough.
    Server().Characters.Characters.resize(3);
    Server().Characters.BurnCharacters.resize(2);
    Local().DaysGone = 4;
    // The highest payment and the sum of payments are separate fields: paidMax is compared with
    // 9.99 and paidTotal with 20.5.
    Local().Billing.maxV2 = 9.99;
    Local().Billing.paidV2 = 20.5;
    // One range criterion: atValue is a range that touches the stored value with at least one end,
    // below is a range that must fail. The failing range may lie on either side: for 3 cards it is
    // 0 to 2, for 300 coins it is 301 to 400.
    struct Case {
        std::string key;
        std::uint32_t id;
        std::string atValue;
        std::string below;
        bool expectAt;
    };
    // The adsDaysGone row has no state of its own set above. Its failing range differs from the
    // passing one only in the min of -1, which counts as unset.
    const std::vector<Case> cases = {
        {"coins", 5, R"("min":300,"max":300)", R"("min":301,"max":400)", true},
        {"crystals", 6, R"("min":0,"max":7)", R"("min":8,"max":9)", true},
        {"cards", 7, R"("min":3,"max":5)", R"("min":0,"max":2)", true},
        {"burningCards", 8, R"("min":2,"max":2)", R"("min":3,"max":3)", true},
        {"daysGone", 12, R"("min":4,"max":4)", R"("min":5,"max":9)", true},
        {"paidMax", 3, R"("min":9.99,"max":10.0)", R"("min":10.0,"max":20.0)", true},
        {"paidTotal", 4, R"("min":0.0,"max":20.5)", R"("min":0.0,"max":20.4)", true},
        {"adsDaysGone", 11, R"("min":0,"max":1)", R"("min":-1,"max":1)", true},
    };
    for (const Case& c : cases) {
        // Puts key and bounds together, for the first row
        // {"id":5,"data":{"coins":{"min":300,"max":300}}}.
        const auto rule = [&](const std::string& bounds) {
            return R"({"id":)" + std::to_string(c.id) + R"(,"data":{")" + c.key + R"(":{)" +
                   bounds + "}}}";
        };
        EXPECT_EQ(Passes({rule(c.atValue)}), c.expectAt) << c.key;
        EXPECT_FALSE(Passes({rule(c.below)})) << c.key;
        // Read as plain numbers, -1 to 1000 would contain the 300 coins and the 7 crystals. The
        // failure shows that -1 stands for a missing bound and that a missing bound fails the rule
        // instead of leaving that side open.
        EXPECT_FALSE(Passes({rule(R"("min":-1,"max":1000)")})) << c.key << ": unset min";
        EXPECT_FALSE(Passes({rule(R"("min":0,"max":-1)")})) << c.key << ": unset max";
        // Here the rule has an id but no data at all.
        EXPECT_FALSE(Passes({R"({"id":)" + std::to_string(c.id) + "}"})) << c.key << ": unsent";
    }
}

TEST_F(TargetingServiceTest, LevelBoundsAreInclusive) {
    const std::string rule = R"({"id":1,"data":{"level":{"min":5,"max":10}}})";
    const std::string unsetMin = R"({"id":1,"data":{"level":{"min":-1,"max":10}}})";
    // Both ends and their outer neighbours: 5 and 10 are in, 4 and 11 are out.
    for (const auto& [level, expected] :
         std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {10, true}, {11, false}}) {
        player->SetLevel(level);
        EXPECT_EQ(Passes({rule}), expected) << level;
        // Levels 4, 5 and 10 would lie within -1 to 10, so it is the unset min that fails them.
        EXPECT_FALSE(Passes({unsetMin})) << level;
    }
}

// A currency without an entry is a balance of 0, which 0 to 0 includes; it isn't treated as
// missing data.
TEST_F(TargetingServiceTest, MissingMoneyEntriesCountZero) {
    Server().Money.Counts.clear();
    EXPECT_TRUE(Passes({R"({"id":5,"data":{"coins":{"min":0,"max":0}}})"}));
    EXPECT_TRUE(Passes({R"({"id":6,"data":{"crystals":{"min":0,"max":0}}})"}));
}

// The three counts treat their upper end differently. With a count of 2 and a max of 2, shop and
// quest fail because max is exclusive, while bank passes because it is inclusive. They also differ
// on absent records: a shop item or quest without a record fails even from 0, whereas a bank item
// nobody bought counts as 0 and passes 0 to 0.
TEST_F(TargetingServiceTest, PurchaseAndQuestCounts) {
    Server().ShopPurchase.shopPurchase = {{/*libId*/ 11, 0, /*totalBuyCount*/ 2}};
    // Bank purchases carry no total; the count is the number of items with the bankId, here two
    // for 40. Shop and quest entries store their count directly.
    for (std::int64_t stamp : {1, 2}) {
        BillingData::BillingItem item;
        item.timestamp = stamp;
        item.bankId = 40;
        Local().Billing.items.push_back(item);
    }
    Local().DailyQuest.CompletedQuests = {{/*QuestId*/ 3, /*Count*/ 2}};
    struct Case {
        std::string rule;
        bool expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {R"({"id":19,"data":{"shopBuy":{"shopId":11,"minCount":2,"maxCount":3}}})", true,
         "shop in range"},
        {R"({"id":19,"data":{"shopBuy":{"shopId":11,"minCount":0,"maxCount":2}}})", false,
         "shop at max"},
        {R"({"id":19,"data":{"shopBuy":{"shopId":12,"minCount":0,"maxCount":5}}})", false,
         "shop never bought"},
        {R"({"id":19,"data":{"shopBuy":{"shopId":11,"maxCount":5}}})", false, "shop min unset"},
        {R"({"id":20,"data":{"bankBuy":{"bankBuy":40,"minCount":0,"maxCount":2}}})", true,
         "bank at max"},
        {R"({"id":20,"data":{"bankBuy":{"bankBuy":41,"minCount":0,"maxCount":0}}})", true,
         "bank never bought"},
        {R"({"id":20,"data":{"bankBuy":{"bankBuy":40,"minCount":3,"maxCount":9}}})", false,
         "bank below min"},
        {R"({"id":20,"data":{"bankBuy":{"bankBuy":40,"minCount":0}}})", false, "bank max unset"},
        {R"({"id":13,"data":{"quest":{"questId":3,"minCount":1,"maxCount":3}}})", true,
         "quest in range"},
        {R"({"id":13,"data":{"quest":{"questId":3,"minCount":0,"maxCount":2}}})", false,
         "quest at max"},
        {R"({"id":13,"data":{"quest":{"questId":4,"minCount":0,"maxCount":2}}})", false,
         "quest absent"},
        {R"({"id":13,"data":{"quest":{"questId":3}}})", false, "quest counts unset"},
    };
    for (const Case& c : cases) EXPECT_EQ(Passes({c.rule}), c.expected) << c.what;
}

// Country and language are compared without regard to case, the platform code with it. The negated
// rules 17 and 18 are not plain opposites of 9 and 2: an empty country list fails both 9 and 17,
// and an absent language list fails both 2 and 18.
TEST_F(TargetingServiceTest, TextListCriteria) {
    settings->SetCountry("de");
    // Language and platform come from the machine that runs the test, so the expectations hold
    // wherever it runs.
    const std::string language = vornhald::device::EngineSystemInfo::SystemLanguage();
    std::string shouted = language;
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the detour through unsigned char.
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string platform = vornhald::device::OperatingSystem::ExternalPlatformName();
    struct Case {
        std::string rule;
        bool expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {R"({"id":9,"data":{"country":[{"country":"FR"},{"country":"DE"}]}})", true, "country"},
        {R"({"id":9,"data":{"country":[{"country":"FR"}]}})", false, "other country"},
        {R"({"id":9,"data":{"country":[]}})", false, "empty country list"},
        {R"({"id":9})", false, "absent country list"},
        {R"({"id":17,"data":{"country":[{"country":"FR"}]}})", true, "not country"},
        {R"({"id":17,"data":{"country":[{"country":"De"}]}})", false, "not country, listed"},
        {R"({"id":17,"data":{"country":[]}})", false, "empty not-country list"},
        {R"({"id":2,"data":{"systemLanguage":[{"systemLanguage":")" + shouted + R"("}]}})", true,
         "language"},
        {R"({"id":2,"data":{"systemLanguage":[{"systemLanguage":"Klingon"}]}})", false,
         "other language"},
        {R"({"id":2,"data":{"systemLanguage":[]}})", false, "empty language list"},
        {R"({"id":2})", false, "absent language list"},
        {R"({"id":18,"data":{"systemLanguage":[{"systemLanguage":"Klingon"}]}})", true,
         "not language"},
        {R"({"id":18,"data":{"systemLanguage":[{"systemLanguage":")" + shouted + R"("}]}})", false,
         "not language, listed"},
        {R"({"id":18})", false, "absent not-language list"},
        {R"({"id":10,"data":{"platform":[{"platform":")" + platform + R"("}]}})", true, "platform"},
        {R"({"id":10,"data":{"platform":[{"platform":"zz"}]}})", false, "other platform"},
        {R"({"id":10,"data":{"platform":[]}})", false, "empty platform list"},
    };
    for (const Case& c : cases) EXPECT_EQ(Passes({c.rule}), c.expected) << c.what;
    if (platform != shouted) {
        std::string upper = platform;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A platform code without lower-case letters stays the same in upper case and can't show a
        // difference, so the check is left out for it.
        if (upper != platform) {
            EXPECT_FALSE(
                Passes({R"({"id":10,"data":{"platform":[{"platform":")" + upper + R"("}]}})"}))
                << "the platform code's case counts";
        }
    }
}

TEST_F(TargetingServiceTest, AttributionAndCampaignWords) {
    const std::string rule =
        R"({"id":14,"data":{"afAttribution":"organic","afCampaign":"spring,Promo"}})";
    EXPECT_FALSE(Passes({rule})) << "no campaign before any report";
    // The empty third argument makes the install count as "organic". "spring,Promo" is split at
    // the comma, and one word found in the campaign is enough: "promo" is in "Big PROMO week" once
    // case is ignored.
    player->SetAfConversionData(AttributionConversionData("set", "Big PROMO week", ""));
    EXPECT_TRUE(Passes({rule}));
    EXPECT_FALSE(Passes({R"({"id":14,"data":{"afAttribution":"Organic","afCampaign":"promo"}})"}))
        << "the attribution's case counts";
    EXPECT_FALSE(Passes({R"({"id":14,"data":{"afAttribution":"organic","afCampaign":"autumn"}})"}));
    EXPECT_FALSE(Passes({R"({"id":14,"data":{"afAttribution":"organic"}})"})) << "no words";
    EXPECT_FALSE(Passes({R"({"id":14,"data":{"afCampaign":"promo"}})"})) << "no attribution";
    // "autumn," splits into "autumn" and an empty word, and the empty word is contained in any
    // text.
    EXPECT_TRUE(Passes({R"({"id":14,"data":{"afAttribution":"organic","afCampaign":"autumn,"}})"}))
        << "an empty word is in every campaign";
    // A third argument that isn't empty is itself compared with afAttribution, so "organic" no
    // longer matches and "paid" does.
    player->SetAfConversionData(AttributionConversionData("set", "promo", "paid"));
    EXPECT_FALSE(Passes({rule})) << "a paid install is not organic";
    EXPECT_TRUE(Passes({R"({"id":14,"data":{"afAttribution":"paid","afCampaign":"promo"}})"}));
    player->SetAfConversionData(AttributionConversionData("set", "", ""));
    EXPECT_FALSE(Passes({rule})) << "empty campaign";
}

// The time is in hours and the comparison is strict: with 2, a card needs less than 7200 seconds
// left, so 7200 fails and 7199 passes. One matching card among several is enough.
TEST_F(TargetingServiceTest, BurningTimeRemaining) {
    const std::string twoHours = R"({"id":15,"data":{"burningTimeRemaining":{"time":2}}})";
    // Unlike in the range criteria, -1 takes part in the comparison as a number. It means less
    // than -3600 seconds left, so a card passes once it ended more than an hour ago: -3600 fails,
    // -3601 passes.
    const std::string unset = R"({"id":15,"data":{"burningTimeRemaining":{"time":-1}}})";
    EXPECT_FALSE(Passes({twoHours})) << "no burning card";
    Server().Characters.BurnCharacters = {BurningCard(7200)};
    EXPECT_FALSE(Passes({twoHours}));
    Server().Characters.BurnCharacters.push_back(BurningCard(7199));
    EXPECT_TRUE(Passes({twoHours}));
    EXPECT_FALSE(Passes({unset}));
    Server().Characters.BurnCharacters = {BurningCard(-3600)};
    EXPECT_FALSE(Passes({unset})) << "exactly one hour past its end";
    Server().Characters.BurnCharacters = {BurningCard(-3601)};
    EXPECT_TRUE(Passes({unset}));
}

// The rule needs no data; it compares the balance with the current slot price and passes when
// either currency falls short. Without a price there is nothing to be short of, so it fails.
TEST_F(TargetingServiceTest, NotEnoughForTheNextSlot) {
    const std::string rule = R"({"id":16})";
    EXPECT_FALSE(Passes({rule})) << "no slot price";
    PriceData diamonds;
    diamonds.id = 1;
    diamonds.data.currency1 = 10;
    PriceData coins;
    coins.id = 2;
    coins.data.currency2 = 500;
    // The price is spread over two entries, 10 of currency1 and 500 of currency2, and both are
    // weighed.
    player->UpdateCurrentSlotPrice({diamonds, coins});
    struct Case {
        std::int32_t currency1, currency2;
        bool expected;
    };
    // 9 is short of 10 and 499 is short of 500, so either one passes the rule. Exactly 10 and 500
    // cover the price, so the last case fails.
    for (const Case& c : {Case{9, 1000, true}, Case{10, 499, true}, Case{10, 500, false}}) {
        Server().Money.Counts = {{MoneyData::Currency2, c.currency2},
                                 {MoneyData::Currency1, c.currency1}};
        EXPECT_EQ(Passes({rule}), c.expected) << c.currency1 << "/" << c.currency2;
    }
}

TEST_F(TargetingServiceTest, RegistrationInterval) {
    // In milliseconds, unlike Now.
    Local().RegisterStamp = 1'704'067'200'000;  // 2024-01-01 00:00 UTC
    struct Case {
        std::string min, max;
        bool expected;
        const char* what;
    };
    // Texts without a zone are read as UTC, and a date alone means its midnight. 01:00 at +02:00
    // is 23:00 UTC on the day before, so it lies ahead of the registration; unconverted it would
    // lie after it. An empty end is not an open end. 30 February is refused; rolled over into
    // March 2023 it would have passed.
    const std::vector<Case> cases = {
        {"2023-12-31", "2024-01-02", true, "dates"},
        {"2024-01-01 00:00:00", "2024-01-01T00:00", true, "both ends included"},
        {"12/31/2023 23:00", "01/01/2024 00:00:00", true, "month first"},
        {"2024-01-01T01:00:00+02:00", "2024-01-02", true, "zone designator converts"},
        {"2024-01-01T00:00:01Z", "2024-01-02", false, "after the start"},
        {"", "2024-01-02", false, "empty min"},
        {"2023-12-31", "", false, "empty max"},
        {"yesterday", "2024-01-02", false, "unreadable"},
        {"2023-02-30", "2024-01-02", false, "no such day"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Passes({R"({"id":21,"data":{"registerDateInterval":{"min":")" + c.min +
                          R"(","max":")" + c.max + R"("}}})"}),
                  c.expected)
            << c.what;
    }
}

TEST_F(TargetingServiceTest, OpenDungeonsNotYetCompleted) {
    // Loading is enough for the service to see the dungeons; the library object is not passed to
    // it.
    DungeonLibrary library;
    library.Load(LibrariesData::Parse(R"({"dungeon":[
        {"id":1,"targeting":[{"id":1,"data":{"all":true}}]},
        {"id":2,"targeting":[{"id":1,"data":{"all":true}}]},
        {"id":3,"targeting":[{"id":1,"data":{"all":true}}]},
        {"id":4,"targeting":[{"id":23,"data":{"dungeonsAvailable":{"min":0,"max":9}}}]},
        {"id":5,"targeting":[{"id":1,"data":{"level":{"min":50,"max":60}}}]}]})"));
    // Only mainDropComplete takes a dungeon out of the count. Dungeon 2 has a record without it
    // and still counts, as does 3, which has no record.
    UserDungeonItemResponse done;
    done.id = 1;
    done.mainDropComplete = true;
    UserDungeonItemResponse started;
    started.id = 2;
    Local().Dungeon.DungeonsInfo = {done, started};
    // Dungeon 1 is completed and 5 asks for a level of 50 to 60, which leaves 2 and 3. Passing 2
    // to 2 and failing 3 to 9 pins the count to exactly 2.
    EXPECT_TRUE(Passes({R"({"id":23,"data":{"dungeonsAvailable":{"min":2,"max":2}}})"}))
        << "dungeons 2 and 3; 4 refers to itself and is refused";
    EXPECT_FALSE(Passes({R"({"id":23,"data":{"dungeonsAvailable":{"min":3,"max":9}}})"}));
    // A count of 2 would lie within -1 to 9, so the unset min is what fails here.
    EXPECT_FALSE(Passes({R"({"id":23,"data":{"dungeonsAvailable":{"min":-1,"max":9}}})"}));
}

}  // namespace
}  // namespace kestrune
