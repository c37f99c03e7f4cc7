/*
 * Checks when the rating prompt may appear, which window a trigger selects and what each answer
 * stores. Tests write straight into the local and server records, load settings and windows from
 * JSON text, and build the controller with Make. A selected window stays pending until it is
 * reported as opened, after which it can be reached just as the last item. Answers write the
 * stamps, rating, version and session id that the show conditions are later judged by.
 */
#include "player/RateUsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/RateUsWindowLibItem.h"
#include "content/library/RateUsWindowLibrary.h"
#include "core/device/OperatingSystem.h"
#include "player/CharactersController.h"
#include "player/SessionControllersFixture.h"

namespace kestrune {
namespace {

// Passes a non-empty list unless its first rule's id is in `failing`.
class ListTargeting : public ITargetingService {
public:
    // Looks at element 0 alone, so a list with several rules must carry the deciding one first. An
    // absent or empty list is refused before that element is read.
    bool IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) override {
        if (!targeting || targeting->empty()) return false;
        for (std::uint32_t id : failing) {
            if ((*targeting)[0].id == id) return false;
        }
        return true;
    }
    // Read on each call, so a test can change the outcome after the controller has been built.
    std::vector<std::uint32_t> failing;
};

// The interval is in seconds, so 86400 is one day. The tests below step just up to and just over
// these bounds.
constexpr const char* kSettings =
    R"({"control":{"client":{"rateUs":{"revoteSupported":true,"interval":86400,
                                       "sessionInterval":2,"showsLimit":2}}}})";

// Card 40 is legendary, card 10 common.
constexpr const char* kCharacters = R"({"char":[{"id":10,"rarity":1},{"id":40,"rarity":4}]})";

class RateUsControllerTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        SetOnline(true);
        LoadLibrary(control, kSettings);
        LoadLibrary(characterLibrary, kCharacters);
        characters = std::make_shared<CharactersController>(player, nullptr, nullptr);
    }

    void TearDown() override {
        // Released in the reverse order of building: the controller was given characters, and both
        // were given player, which the base fixture holds.
        controller.reset();
        characters.reset();
        SessionControllersTest::TearDown();
    }

    RateUsController& Make() {
        // Replaces any earlier controller, so a reference from a previous Make call must not be
        // used again. In the case loops this gives each row a controller with no window pending
        // from the row before.
        controller = std::make_unique<RateUsController>(player, characters, targeting);
        return *controller;
    }

    // The argument is a whole JSON array, brackets included, placed under the rateWindow key.
    void LoadWindows(const std::string& items) {
        LoadLibrary(windows, R"({"rateWindow":)" + items + "}");
    }

    // The libId has to be one of the ids in kCharacters, because the card itself carries no
    // rarity.
    void AddCard(const std::string& id, std::int32_t libId) {
        CharactersData::Character card;
        card.Id = id;
        card.LibId = libId;
        card.State = ECharState::Collection;
        server().Characters.Characters.push_back(card);
    }

    ControlLibrary control;
    CharacterLibrary characterLibrary;
    RateUsWindowLibrary windows;
    std::shared_ptr<ListTargeting> targeting = std::make_shared<ListTargeting>();
    std::shared_ptr<CharactersController> characters;
    std::unique_ptr<RateUsController> controller;
};

TEST_F(RateUsControllerTest, TheTimeIntervalMustBeExceededStrictly) {
    // Session 10 meets the session condition, which leaves elapsed time to decide: 86400 seconds
    // is refused and 86401 is enough.
    local().SessionId = 10;
    local().RateUs.LastShowStamp = Now();
    auto& rateUs = Make();
    AdvanceSeconds(86400);
    EXPECT_FALSE(rateUs.CanShowRateWindow());
    AdvanceSeconds(1);
    EXPECT_TRUE(rateUs.CanShowRateWindow());
}

TEST_F(RateUsControllerTest, SessionConditionAndRatedVersion) {
    // Taken at run time, so appending ".1" below is sure to give a different version.
    const std::string version = vornhald::device::OperatingSystem::GameVersion();
    struct Case {
        const char* name;
        std::int32_t lastShowStamp;
        std::int32_t session, lastShowSession, rating;
        std::string ratedVersion;
        bool expected;
    };
    // A last show stamp of 0 or 1 lies far enough back for the session, rating and version rules
    // to decide. With sessionInterval 2, 10 - 7 = 3 sessions pass and 10 - 8 = 2 do not. The first
    // row passes although 1 - 0 = 1 is below the interval, because a player with no recorded show
    // or rating is not held to it.
    const Case cases[] = {
        {"a first-time player", 0, 1, 0, 0, "", true},
        {"enough sessions since the last rating below 5", 1, 10, 7, 4, "", true},
        {"exactly sessionInterval sessions", 1, 10, 8, 4, "", false},
        {"a player who gave 5 is not asked again", 1, 10, 0, 5, "", false},
        {"this version was rated and revotes are supported", 0, 10, 0, 3, version, false},
        {"another version was rated", 1, 10, 0, 3, version + ".1", true},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty record, so fields it does not set can't carry over from
        // the row before.
        local().RateUs = {};
        local().RateUs.LastShowStamp = c.lastShowStamp;
        local().RateUs.LastShowSessionId = c.lastShowSession;
        local().RateUs.Rating = c.rating;
        local().RateUs.CompletedBuildVersion = c.ratedVersion;
        local().SessionId = c.session;
        EXPECT_EQ(Make().CanShowRateWindow(), c.expected) << c.name;
    }
}

TEST_F(RateUsControllerTest, NoConnectionOrNoSettingsMeansNoWindow) {
    LoadWindows(
        R"([{"id":1,"windowType":"stars","showTrigger":[{"triggerType":"cardModification"}]}])");
    SetOnline(false);
    auto& rateUs = Make();
    rateUs.OpenRateUsWindow("cardModification");
    EXPECT_EQ(rateUs.WindowToOpen(), "");
    EXPECT_EQ(rateUs.SuitableItem(), nullptr);

    SetOnline(true);
    // The connection is back by now, so the absent rateUs block alone keeps the window shut. The
    // native limit then counts as reached rather than as unlimited.
    LoadLibrary(control, R"({"control":{"client":{}}})");
    rateUs.OpenRateUsWindow("cardModification");
    EXPECT_EQ(rateUs.WindowToOpen(), "") << "without rate-us settings the player is never asked";
    EXPECT_TRUE(rateUs.IsNativeShowsLimitReached());
}

TEST_F(RateUsControllerTest, TheSmallestOrderAmongPassingCandidatesWins) {
    // Item 4 shares the lowest order but listens to another trigger, so it is no candidate. Items
    // 1 to 3 have no showTargeting and are eligible without it, even though ListTargeting refuses
    // an absent list.
    LoadWindows(R"([
        {"id":1,"windowType":"stars","order":2,"showTrigger":[{"triggerType":"cardModification"}]},
        {"id":2,"windowType":"thumbsUp","order":1,"showTrigger":[{"triggerType":"cardModification"}]},
        {"id":3,"windowType":"native","order":1,"showTrigger":[{"triggerType":"cardModification"}]},
        {"id":4,"windowType":"starless","order":0,"showTrigger":[{"triggerType":"winBattle","value":"1"}]},
        {"id":5,"windowType":"giftBefore","order":0,"showTrigger":[{"triggerType":"cardModification"}],
         "showTargeting":[{"targeting":[{"id":1}]},{"targeting":[{"id":7}]}]}])");
    // Rule 7 sits in the second targeting entry of item 5. One failing entry is enough to drop the
    // item, although its first entry passes and its order is the lowest.
    targeting->failing = {7};
    auto& rateUs = Make();
    rateUs.OpenRateUsWindow("cardModification");
    EXPECT_EQ(rateUs.WindowToOpen(), "thumbsUp") << "order 1 before 2, the first of equal orders";
    ASSERT_NE(rateUs.SuitableItem(), nullptr);
    EXPECT_EQ(rateUs.SuitableItem()->id, 2);

    targeting->failing = {};
    // The earlier pick is still pending here, and the new call replaces it.
    rateUs.OpenRateUsWindow("cardModification");
    EXPECT_EQ(rateUs.WindowToOpen(), "giftBefore") << "every targeting entry passes now";

    // Opening uses up the pending pick: the name becomes empty and the item null, while the item
    // stays available as the last one.
    rateUs.OnRateUsWindowOpened();
    EXPECT_EQ(rateUs.WindowToOpen(), "");
    EXPECT_EQ(rateUs.SuitableItem(), nullptr);
    ASSERT_NE(rateUs.LastSuitableItem(), nullptr);
    EXPECT_EQ(rateUs.LastSuitableItem()->id, 5);

    rateUs.OpenRateUsWindow("getModification");
    EXPECT_EQ(rateUs.SuitableItem(), nullptr) << "nothing fits: nothing changes";
    EXPECT_EQ(rateUs.LastSuitableItem()->id, 5);
}

TEST_F(RateUsControllerTest, TriggerValues) {
    // For levelUp and winBattle the value works as a divisor: 5 matches levels 5, 10 and 15, while
    // 7 leaves a remainder of 2. Level 0 matches too, since 0 is a multiple of 5. The blanks in "
    // 5 " do no harm. For getLegendaryCard the count must be equal, so 1 matches one card but not
    // two.
    LoadWindows(R"([
        {"id":2,"windowType":"wins","showTrigger":[{"triggerType":"winBattle","value":"x"}]},
        {"id":1,"windowType":"levels","showTrigger":[{"triggerType":"winBattle","value":"3"},
                                                    {"triggerType":"levelUp","value":" 5 "}]},
        {"id":3,"windowType":"legendary","showTrigger":[{"triggerType":"getLegendaryCard","value":"1"}]},
        {"id":4,"windowType":"never","showTrigger":[{"triggerType":"getModification","value":"0"},
                                                   {"triggerType":"other","value":"0"}]}])");
    struct Case {
        const char* trigger;
        std::int32_t level, wins, legendaryCards;
        const char* expected;
    };
    // The last two rows hold every counter at 0, the value their rules ask for, and still get no
    // window: those triggers don't match by value.
    const Case cases[] = {
        {"levelUp", 5, 0, 0, "levels"},
        {"levelUp", 10, 0, 0, "levels"},
        {"levelUp", 15, 0, 0, "levels"},
        {"levelUp", 7, 0, 0, ""},
        {"levelUp", 0, 0, 0, "levels"},
        {"winBattle", 1, 0, 0, "wins"},  // "x" reads 0: only 0 wins match
        {"winBattle", 1, 6, 0, "levels"},
        {"winBattle", 1, 4, 0, ""},
        {"getLegendaryCard", 1, 0, 1, "legendary"},
        {"getLegendaryCard", 1, 0, 2, ""},
        {"getLegendaryCard", 1, 0, 0, ""},
        {"getModification", 0, 0, 0, ""},
        {"other", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        server().Level = c.level;
        server().Win = c.wins;
        server().Characters.Characters.clear();
        // One common card is present in every row, so a rule that counted all cards would see two
        // where it should see one legendary.
        AddCard("common", 10);
        for (int i = 0; i < c.legendaryCards; ++i) AddCard("legend" + std::to_string(i), 40);
        auto& rateUs = Make();
        rateUs.OpenRateUsWindow(c.trigger);
        EXPECT_EQ(rateUs.WindowToOpen(), c.expected)
            << c.trigger << " level " << c.level << " wins " << c.wins << " legendary "
            << c.legendaryCards;
    }
}

TEST_F(RateUsControllerTest, AnswersAreRecordedAndSaved) {
    local().SessionId = 7;
    auto& rateUs = Make();
    int changes = 0;
    auto changed = rateUs.OnInternalDataChanged().Subscribe([&] { ++changes; });

    // Cancelling stamps the time of the show but leaves CompleteStamp at 0, so it is not recorded
    // as a finished rating.
    rateUs.OnCancelClick();
    EXPECT_EQ(local().RateUs.LastShowStamp, Now());
    EXPECT_EQ(local().RateUs.CompleteStamp, 0);
    EXPECT_EQ(changes, 1);

    // Moves the clock so that the LastShowStamp check further down can tell the rating's stamp
    // from the one left by the cancel.
    AdvanceSeconds(10);
    EXPECT_FALSE(rateUs.IsNativeShowsLimitReached());
    // The second argument marks a native show: false leaves NativeShows unset, while each true
    // call adds a stamp.
    rateUs.OnRateClick(4, false);
    EXPECT_FALSE(local().RateUs.NativeShows.has_value());
    rateUs.OnRateClick(3, true);
    rateUs.OnRateClick(5, true);
    // One change from the cancel and one from each of the three ratings.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(local().RateUs.Rating, 5);
    EXPECT_EQ(local().RateUs.LastShowStamp, Now());
    EXPECT_EQ(local().RateUs.CompleteStamp, Now());
    EXPECT_EQ(local().RateUs.LastShowSessionId, 7);
    EXPECT_EQ(local().RateUs.CompletedBuildVersion,
              vornhald::device::OperatingSystem::GameVersion());
    // The clock stands still between the two native ratings, so the stamps are equal; both are
    // kept, since the limit goes by the number of entries.
    EXPECT_EQ(local().RateUs.NativeShows, (std::vector<std::int32_t>{Now(), Now()}));
    EXPECT_TRUE(rateUs.IsNativeShowsLimitReached()) << "two native ratings of two allowed";

    LoadLibrary(control, R"({"control":{"client":{"rateUs":{"showsLimit":0}}}})");
    // With no shows left on record, a limit of 0 is still reached, so 0 means none allowed and not
    // unlimited. The reloaded setting takes effect on the existing controller.
    local().RateUs.NativeShows.reset();
    EXPECT_TRUE(rateUs.IsNativeShowsLimitReached());
}

}  // namespace
}  // namespace kestrune
