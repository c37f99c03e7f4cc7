/*
 * Applies drops parsed from JSON to a session of real controllers and compares the real balances
 * with the displayed ones. ApplyRealDrop changes the records, while ApplyFakeDrop moves just the
 * displayed currencies and energy, so the display can lag behind until the game shows the reward.
 * Transactions mark drops still waiting to be shown, and closing the last open one brings the
 * display back to the real values. Every session starts from fresh records, and a test that needs
 * another one calls EndSession before MakeSession, because the new controllers replace the old
 * pointers.
 */
#include "player/DropController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/Drops.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/RateUsWindowLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/DropTransaction.h"
#include "player/EnergyController.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/MoneyData.h"
#include "player/RateUsController.h"
#include "player/SessionControllersFixture.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"

namespace kestrune {
namespace {

// Passes every non-empty list and counts the questions.
class CountingTargeting : public ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) override {
        // Counted before the answer is worked out, so refused and absent lists count as well.
        ++calls;
        return targeting && !targeting->empty();
    }
    int calls = 0;
};

// The drop records of a JSON array, read as an event's drop.
std::vector<ResponseDrop> ParseDrops(const std::string& text) {
    // The array is wrapped in an object under "drop" because the records are read as part of an
    // event; the text must therefore be a complete JSON array.
    return json::FromJson<ResponseEvent>(R"({"drop":)" + text + "}").drop.value();
}

// A session with the controllers a drop changes: levels of 100 experience each, card levels of
// 50, modifier 5 assembled from 5 parts, character 40 legendary and 10 common.
class DropControllerTest : public testing::SessionControllersTest {
protected:
    // The libraries are loaded once per test and stay across sessions, so MakeSession rebuilds
    // only the records and controllers. They come first so that the controllers find their levels,
    // parts and rarities from the start.
    void SetUp() override {
        SessionControllersTest::SetUp();
        SetOnline(true);
        LoadLibrary(userLevels,
                    R"({"userLevel":[{"id":1,"xp":0},{"id":2,"xp":100},{"id":3,"xp":100}]})");
        LoadLibrary(charLevels, R"({"charLevel":[{"id":1,"xp":0},{"id":2,"xp":50}]})");
        LoadLibrary(modifierLibrary, R"({"modifier":[{"id":5,"parts":5},{"id":6,"parts":3}]})");
        LoadLibrary(characterLibrary, R"({"char":[{"id":10,"rarity":1},{"id":40,"rarity":4}]})");
        LoadLibrary(control, R"({"control":{"client":{"rateUs":{"interval":10}}}})");
        // One targeting list and a trigger for each of the first two legendary cards: each such
        // card should lead to exactly one targeting question.
        LoadLibrary(rateWindows, R"({"rateWindow":[{"id":1,"windowType":"stars",
            "showTargeting":[{"targeting":[{"id":1}]}],
            "showTrigger":[{"triggerType":"getLegendaryCard","value":"1"},
                           {"triggerType":"getLegendaryCard","value":"2"}]}]})");
        MakeSession();
    }

    // The controllers work on the player that the base fixture owns, so they are disposed before
    // the base tears down.
    void TearDown() override {
        EndSession();
        SessionControllersTest::TearDown();
    }

    // Fresh records (10 diamonds, 20 coins, 5 energy, level 1) and controllers over them.
    void MakeSession() {
        // Both records go in before any controller is made, because a controller takes them when
        // it is made and does not follow a later swap. From here on server() refers to the new
        // record.
        player->Load(std::make_shared<ServerData>());
        player->LoadLocalData(std::make_shared<LocalData>());
        server().Level = 1;
        // Balances are written before the controllers exist, so the displayed counts start equal
        // to the real ones. Set afterwards, the real values would change while the display kept
        // its old numbers.
        server().Money.Counts = {{MoneyData::Currency1, 10}, {MoneyData::Currency2, 20}};
        server().Energy.Count = 5;
        money = std::make_shared<MoneyController>(player);
        energy = std::make_shared<EnergyController>(player, nullptr);
        characters = std::make_shared<CharactersController>(player, nullptr, nullptr);
        modifiers = std::make_shared<ModifiersController>(player, nullptr, nullptr);
        rateUs = std::make_shared<RateUsController>(player, characters, targeting);
        drops =
            std::make_unique<DropController>(player, money, energy, characters, modifiers, rateUs);
    }

    // Lets go of the drop controller first, since it uses all the others, then disposes those in
    // the reverse of the order in which they were made. The pointers are not checked for null, so
    // a session must exist.
    void EndSession() {
        drops.reset();
        for (IController* c : std::initializer_list<IController*>{
                 rateUs.get(), modifiers.get(), characters.get(), energy.get(), money.get()}) {
            c->Dispose();
        }
    }

    std::int32_t Modifiers(std::int32_t id) const {
        auto* modifier = modifiers->GetModifier(id);
        // The -1 tells a modifier without an entry apart from one whose entry holds 0, a
        // difference the tests rely on.
        return modifier ? modifier->Count : -1;
    }
    std::int32_t Parts(std::int32_t id) const {
        auto* modifier = modifiers->GetModifier(id);
        return modifier ? modifier->PartsCount : -1;
    }

    UserLevelLibrary userLevels;
    CharLevelLibrary charLevels;
    ModifierLibrary modifierLibrary;
    CharacterLibrary characterLibrary;
    ControlLibrary control;
    RateUsWindowLibrary rateWindows;
    // Made once per test and handed to each session's rating controller, so calls keeps counting
    // across sessions.
    std::shared_ptr<CountingTargeting> targeting = std::make_shared<CountingTargeting>();
    std::shared_ptr<MoneyController> money;
    std::shared_ptr<EnergyController> energy;
    std::shared_ptr<CharactersController> characters;
    std::shared_ptr<ModifiersController> modifiers;
    std::shared_ptr<RateUsController> rateUs;
    std::unique_ptr<DropController> drops;
};

// What a drop changed, real and displayed.
struct Values {
    // The order here has to match the rows of the case table and the lambda that reads the values,
    // as all three are positional. All fields share one integer type because the comparison walks
    // the struct like an array. A failure reports a position: value 11, for example, is cardXp.
    std::int32_t diamonds, coins, energy;
    std::int32_t fakeDiamonds, fakeCoins, fakeEnergy;
    std::int32_t slots, level, xp;
    std::int32_t cards, cardLevel, cardXp;
    std::int32_t modifiers, parts;
};

TEST_F(DropControllerTest, EveryDropTypeChangesItsRealValueAndOnlyCurrenciesAndEnergyShow) {
    // Worked numbers for the less obvious rows. Parts: 4 + 7 = 11, which is two sets of 5 with 1
    // left, so modifiers go from 1 to 3. User experience: 250 pays 100 for level 2 and 100 for
    // level 3 and leaves 50. Card experience: 120 pays 50 for level 2 and leaves 70, then the
    // second entry adds 5 for 75, with level 2 being the last in the library.
    struct Case {
        const char* name;
        const char* drops;
        Values real;  // after ApplyRealDrop
        // Differs from the real row at most in the three displayed values; any other difference
        // would mean that the fake drop had changed real data a second time.
        Values fake;  // after ApplyFakeDrop on top
    };
    // Base: 10 diamonds, 20 coins, 5 energy (all shown), 0 slots, level 1 with 0 xp, card "c"
    // at level 1 with 0 xp, modifier 5: 1 with 4 parts.
    const Case cases[] = {
        {"currency1",
         R"([{"id":1,"currency1":7}])",
         {17, 20, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 1, 4},
         {17, 20, 5, 17, 20, 5, 0, 1, 0, 1, 1, 0, 1, 4}},
        {"currency2",
         R"([{"id":2,"currency2":30}])",
         {10, 50, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 1, 4},
         {10, 50, 5, 10, 50, 5, 0, 1, 0, 1, 1, 0, 1, 4}},
        {"energy",
         R"([{"id":3,"energy":4}])",
         {10, 20, 9, 10, 20, 5, 0, 1, 0, 1, 1, 0, 1, 4},
         {10, 20, 9, 10, 20, 9, 0, 1, 0, 1, 1, 0, 1, 4}},
        {"modifiers",
         R"([{"id":4,"modifiers":[{"id":5,"count":2,"parts":0}]}])",
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 3, 4},
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 3, 4}},
        {"parts: 4 owned + 7 of a 5-part set",
         R"([{"id":7,"modifiers":[{"id":5,"count":0,"parts":7}]}])",
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 3, 1},
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 3, 1}},
        {"user experience over two levels",
         R"([{"id":5,"userXp":250}])",
         {10, 20, 5, 10, 20, 5, 0, 3, 50, 1, 1, 0, 1, 4},
         {10, 20, 5, 10, 20, 5, 0, 3, 50, 1, 1, 0, 1, 4}},
        {"a card",
         R"([{"id":6,"cards":[{"id":"n","libId":10,"state":3}]}])",
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 2, 1, 0, 1, 4},
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 2, 1, 0, 1, 4}},
        {"slots",
         R"([{"id":9,"slots":[{"count":2,"type":"a"},{"count":1,"type":"b"}]}])",
         {10, 20, 5, 10, 20, 5, 3, 1, 0, 1, 1, 0, 1, 4},
         {10, 20, 5, 10, 20, 5, 3, 1, 0, 1, 1, 0, 1, 4}},
        {"card experience raises one level per entry",
         R"([{"id":11,"cardXp":[{"cardId":"c","count":120},{"cardId":"c","count":5}]}])",
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 2, 75, 1, 4},
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 2, 75, 1, 4}},
        {"nothing and negatives change nothing",
         R"([{"id":1,"energy":0,"currency1":-5,"currency2":-1,"userXp":-3}])",
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 1, 4},
         {10, 20, 5, 10, 20, 5, 0, 1, 0, 1, 1, 0, 1, 4}},
        {"two drops add up",
         R"([{"id":1,"currency1":1},{"id":1,"currency1":2,"energy":1}])",
         {13, 20, 6, 10, 20, 5, 0, 1, 0, 1, 1, 0, 1, 4},
         {13, 20, 6, 13, 20, 6, 0, 1, 0, 1, 1, 0, 1, 4}},
    };
    for (const Case& c : cases) {
        // SetUp has already made a session, and each row leaves its changes behind, so every row
        // starts by replacing it.
        EndSession();
        MakeSession();
        CharactersData::Character card;
        card.Id = "c";
        card.LibId = 10;
        card.Level = 1;
        card.State = ECharState::Collection;
        // The card goes directly into the record, which bypasses the controller's own way of
        // adding cards; the controller works on the record in place and still finds it.
        server().Characters.Characters.push_back(card);
        modifiers->AddModifier(5, 1);
        // Four parts are one short of the set of 5, so nothing is assembled yet and the parts row
        // starts with a remainder to add to.
        modifiers->AddParts(5, 4);

        // Asks the controllers afresh on each call, so the same lambda serves after the real and
        // after the fake drop. A card that cannot be found reads as -1 for level and experience.
        auto read = [&] {
            const auto* owned = characters->GetCharacter("c");
            return Values{money->GetCount(MoneyData::Currency1),
                          money->GetCount(MoneyData::Currency2),
                          energy->Count(),
                          money->GetFakeCount(MoneyData::Currency1),
                          money->GetFakeCount(MoneyData::Currency2),
                          energy->FakeCount(),
                          player->GetSlots(),
                          player->Level(),
                          player->Xp(),
                          static_cast<std::int32_t>(characters->GetCollectionItems().size()),
                          owned ? owned->Level : -1,
                          owned ? owned->Xp : -1,
                          Modifiers(5),
                          Parts(5)};
        };
        auto expectEqual = [&](const Values& got, const Values& want, const char* when) {
            const std::int32_t* g = &got.diamonds;
            const std::int32_t* w = &want.diamonds;
            // The number of steps comes from the size of the struct, so a new integer field is
            // compared without a change here.
            for (std::size_t i = 0; i < sizeof(Values) / sizeof(std::int32_t); ++i) {
                EXPECT_EQ(g[i], w[i]) << c.name << ", " << when << ", value " << i;
            }
        };

        const auto drop = ParseDrops(c.drops);
        drops->ApplyRealDrop(drop, EDropPlace::RequestShopBuy);
        expectEqual(read(), c.real, "real");
        // The same drop is applied to the display on top of the real one, as happens when a reward
        // is shown after it has been granted.
        drops->ApplyFakeDrop(drop);
        expectEqual(read(), c.fake, "shown");
    }
}

TEST_F(DropControllerTest, AModifierEntryWithoutCountsCreatesTheEntryAndTakesNothing) {
    drops->ApplyRealDrop(ParseDrops(R"([{"id":4,"modifiers":[{"id":6,"count":0,"parts":0}]}])"),
                         EDropPlace::None);
    // Zero rather than the helper's -1 proves that an entry was created although nothing was
    // added.
    EXPECT_EQ(Modifiers(6), 0) << "the entry exists";
    EXPECT_EQ(Parts(6), 0);

    modifiers->AddModifier(6, 2);
    modifiers->AddParts(6, 2);
    // Neither count was sent: the record reads -1 for both.
    drops->ApplyRealDrop(ParseDrops(R"([{"id":4,"modifiers":[{"id":6}]}])"), EDropPlace::None);
    // Adding the unsent -1 as if it were a count would leave 1 modifier and 1 part; both must stay
    // at 2.
    EXPECT_EQ(Modifiers(6), 2);
    EXPECT_EQ(Parts(6), 2);
}

TEST_F(DropControllerTest, EachLegendaryCardIsAMomentToAskForARating) {
    // Library id 40 is the legendary character and 10 the common one. The common card sits between
    // the two legendary ones, so a check made for every card would give 3 calls, and a single
    // check at the end would give 1.
    drops->ApplyRealDrop(ParseDrops(R"([{"id":6,"cards":[{"id":"a","libId":40,"state":3},
                                                         {"id":"b","libId":10,"state":3}]},
                                        {"id":6,"cards":[{"id":"c","libId":40,"state":3}]}])"),
                         EDropPlace::RequestShopBuy);
    EXPECT_EQ(characters->GetCollectionItems().size(), 3u);
    EXPECT_EQ(targeting->calls, 2) << "one check after each legendary card (1, then 2 owned)";
    EXPECT_EQ(rateUs->WindowToOpen(), "stars");
}

TEST_F(DropControllerTest, SlotsGoFirstThenCardsThenValues) {
    // Each entry records the state at the moment of the event: slots and owned cards for the
    // player, owned cards for money.
    std::vector<std::string> order;
    auto dataChanged = player->OnDataChanged.Subscribe([&](const ServerData&) {
        order.push_back("player " + std::to_string(player->GetSlots()) + "/" +
                        std::to_string(characters->GetCollectionItems().size()));
    });
    auto cardChanged = money->OnInternalDataChanged().Subscribe([&] {
        order.push_back("money " + std::to_string(characters->GetCollectionItems().size()));
    });
    // The drops are listed in the opposite order to the expected one, so list order alone cannot
    // pass. Slots raise the first player event with no card owned, the card then arrives, and both
    // the money event and the experience event already see it.
    drops->ApplyRealDrop(ParseDrops(R"([{"id":1,"currency1":1,"userXp":1},
                                        {"id":6,"cards":[{"id":"a","libId":10,"state":3}]},
                                        {"id":9,"slots":[{"count":1}]}])"),
                         EDropPlace::None);
    EXPECT_EQ(order, (std::vector<std::string>{"player 1/0", "money 1", "player 1/1"}));
}

TEST_F(DropControllerTest, TransactionsAreNumberedAndFoundByIdAndPlace) {
    const auto shop =
        drops->CreateTransaction(EDropPlace::RequestShopBuy, std::make_shared<Drops>());
    const auto battle = drops->CreateTransaction(EDropPlace::RequestBattleCreate, nullptr);
    const auto shop2 = drops->CreateTransaction(EDropPlace::RequestShopBuy, nullptr);
    EXPECT_EQ(shop, 0);
    EXPECT_EQ(battle, 1);
    EXPECT_EQ(shop2, 2);
    // Lookup works by id or by place, and either way gives null when nothing matches, as the
    // checks for id 7 and an unused place show.
    ASSERT_NE(drops->GetTransaction(1), nullptr);
    EXPECT_EQ(drops->GetTransaction(1)->Place(), EDropPlace::RequestBattleCreate);
    EXPECT_EQ(drops->GetTransaction(EDropPlace::RequestShopBuy)->Id(), 0) << "the oldest";
    EXPECT_NE(drops->GetTransaction(0)->Drops(), nullptr);
    EXPECT_EQ(drops->GetTransaction(7), nullptr);
    EXPECT_EQ(drops->GetTransaction(EDropPlace::RequestHackDrop), nullptr);

    drops->CloseTransaction(0);
    EXPECT_EQ(drops->GetTransaction(0), nullptr);
    // With transaction 0 closed, the oldest one left for the shop is 2.
    EXPECT_EQ(drops->GetTransaction(EDropPlace::RequestShopBuy)->Id(), 2);
    // Transactions 1 and 2 are still open here, so an id taken from the number of open ones would
    // be 2 and clash.
    EXPECT_EQ(drops->CreateTransaction(EDropPlace::None, nullptr), 3) << "ids are never reused";
}

TEST_F(DropControllerTest, TheDisplayedValuesReturnToTheRealOnesWhenTheLastTransactionCloses) {
    const auto drop = ParseDrops(R"([{"id":1,"currency1":5,"currency2":6,"energy":7}])");
    drops->ApplyRealDrop(drop, EDropPlace::RequestShopBuy);
    const auto first = drops->CreateTransaction(EDropPlace::RequestShopBuy, nullptr);
    drops->ApplyRealDrop(drop, EDropPlace::RequestShopBuy);
    const auto second = drops->CreateTransaction(EDropPlace::RequestShopBuy, nullptr);
    auto shown = [&] {
        return std::vector<std::int32_t>{money->GetFakeCount(MoneyData::Currency1),
                                         money->GetFakeCount(MoneyData::Currency2),
                                         energy->FakeCount()};
    };
    // Two real drops have been applied, yet the display has not moved: real drops do not touch it.
    EXPECT_EQ(shown(), (std::vector<std::int32_t>{10, 20, 5}));

    drops->CloseTransaction(42);
    EXPECT_EQ(shown(), (std::vector<std::int32_t>{10, 20, 5})) << "an unknown id resyncs nothing";
    drops->CloseTransaction(first);
    EXPECT_EQ(shown(), (std::vector<std::int32_t>{10, 20, 5})) << "one is still open";
    // The transaction itself is kept so that it can be closed through the overload that takes it,
    // and closed once more further down.
    const auto stale = drops->GetTransaction(second);
    drops->CloseTransaction(stale);
    // Each drop was applied twice: 10 + 2 * 5 = 20, 20 + 2 * 6 = 32 and 5 + 2 * 7 = 19.
    EXPECT_EQ(shown(), (std::vector<std::int32_t>{20, 32, 19}));

    // Moves the display to 21 while the real count stays at 20, so that an unwanted resync would
    // show up as 20.
    money->ChangeFakeData(MoneyData::Currency1, 1);
    drops->CloseTransaction(stale);
    EXPECT_EQ(shown()[0], 21) << "closing a closed transaction again resyncs nothing";
}

TEST_F(DropControllerTest, EveryControllerButRateUsIsRequired) {
    EXPECT_THROW(DropController(player, nullptr, energy, characters, modifiers, rateUs),
                 std::invalid_argument);
    // Works on the same controllers as the fixture's own drop controller. The card is legendary,
    // the case in which a rating would be asked for, so a null rating controller must be skipped
    // and the card still added.
    DropController withoutRateUs(player, money, energy, characters, modifiers, nullptr);
    withoutRateUs.ApplyRealDrop(ParseDrops(R"([{"id":6,"cards":[{"id":"a","libId":40}]}])"),
                                EDropPlace::None);
    EXPECT_EQ(characters->GetCollectionItems().size(), 1u);
}

}  // namespace
}  // namespace kestrune
