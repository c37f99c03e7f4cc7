/*
 * Runs the window that confirms a switch to an earlier generation and the window that shows a
 * reverted card, with test doubles for the money, the switch request and the not-enough windows.
 * LoadLibrary sets the texts and the price and has to come before a window is opened. A click on
 * OK then leads through CheckPrice either to a not-enough window or to PayPrice and
 * SwitchGeneration. The window closes and the card's screen is set once the request is answered.
 */
#include "../windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/drops/Price.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "player/CharactersData.h"
#include "server/responses/CharSwitchModResponse.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseGeneration.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/collection/CharacterLogConfirmWindow.h"
#include "ui/collection/ICardGameController.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"
#include "ui/windows/INotEnoughWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::CharacterLogConfirmWindow;
using kestrune::ui::ScreensManager;
using kestrune::ui::ScreenType;
using Character = kestrune::CharactersData::Character;

// The price is pasted into the JSON as it is, so it must be a whole JSON array: [{"id": 2, "data":
// {"currency2": 30}}] costs 30 coins and [] has no price entries. The texts are short keys that
// the tests can compare exactly.
std::string Library(const std::string& switchModPrice) {
    return R"({"locale": {"shared": {"age": "age"},
                "windows": {"characterLogConfirm": {"title": "confirm.title",
                                "description": "confirm.description", "okBtn": "confirm.ok",
                                "cancelBtn": "confirm.cancel"},
                            "characterRevertInfo": {"title": "revert.title",
                                "description": "revert.description", "okBtn": "revert.ok"}}},
               "control": {"client": {"switchModPrice": )" +
           switchModPrice + "}}}";
}

// The player's money: 49 diamonds and 100 coins; a switch answers at once when told so.
class Game : public kestrune::ui::ICardGameController {
public:
    // Diamonds are checked before coins, so a price short of both reports currency1. The
    // comparison is strict: with 49 diamonds a price of 49 passes and 50 is refused. An advert
    // price passes, but still sets the id to "adv"; in the other passing cases the id stays empty.
    bool CheckPrice(const kestrune::Price& price, std::string& currencyId) const override {
        currencyId.clear();
        if (price.GetCurrency1Count() > diamonds) {
            currencyId = "currency1";
            return false;
        }
        if (price.GetCurrency2Count() > coins) {
            currencyId = "currency2";
            return false;
        }
        if (price.GetAdvCount() > 0) currencyId = "adv";
        return true;
    }
    // Subtracts without a check of its own, so the balances stay at or above zero only if
    // CheckPrice passed first. Adverts take nothing from either balance.
    void PayPrice(const kestrune::Price& price) override {
        diamonds -= price.GetCurrency1Count();
        coins -= price.GetCurrency2Count();
    }
    void SwitchGeneration(
        const std::string& characterId, const std::string& generationId,
        std::function<void(const kestrune::CharSwitchModResponse&)> onDone) override {
        // Recorded before the answer, so a request that gets none is still counted. The entry
        // joins both ids, as in "c1:g1".
        switches.push_back(characterId + ":" + generationId);
        // The callback runs inside this call, before SwitchGeneration returns. With answer off it
        // is dropped, and the window stays as it was while waiting.
        if (answer) onDone(kestrune::CharSwitchModResponse{});
    }
    // Never calls back: the history isn't needed by these tests.
    void GetModificationsInfo(const std::vector<std::string>&,
                              std::function<void(const kestrune::CharHistoryResponse&)>) override {}

    int diamonds = 49;
    int coins = 100;
    bool answer = true;
    std::vector<std::string> switches;
};

// Records which window was asked for and keeps the shop action instead of running it, so a test
// decides when the player goes to the shop.
class NotEnough : public kestrune::ui::INotEnoughWindows {
public:
    void ShowNotEnoughDiamonds(ScreensManager*, kestrune::ui::Window::Action onShopClick) override {
        shown.push_back("diamonds");
        shop = std::move(onShopClick);
    }
    void ShowNotEnoughCoins(ScreensManager*, kestrune::ui::Window::Action onShopClick) override {
        shown.push_back("coins");
        shop = std::move(onShopClick);
    }
    std::vector<std::string> shown;
    // Set by the two calls above; a test runs it only after an entry has appeared in shown.
    kestrune::ui::Window::Action shop;
};

class GenerationWindowsTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        // Points content downloads at the loopback host, since the cards here name pictures that
        // exist on no server.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        screens = std::make_unique<ScreensManager>(kestrune::ui::GameContentScreens{});
        game = std::make_shared<Game>();
    }
    void TearDown() override {
        // Released by hand because the fixture's members outlive TearDown; otherwise the screens
        // manager would be destroyed after the base scene has been taken down.
        screens.reset();
        GeneralWindowsTest::TearDown();
    }
    void LoadLibrary(const std::string& price) {
        // One parsed document feeds both libraries: locale takes the texts and control takes
        // switchModPrice.
        auto document = kestrune::LibrariesData::Parse(Library(price));
        locale.Load(document);
        control.Load(document);
    }
    // The confirm window as its opener makes it, with the test's game and not-enough windows.
    CharacterLogConfirmWindow* OpenConfirm() {
        Character card;
        card.Id = "c1";
        // The card is on g3 and the window offers g1, so a switch is recorded as "c1:g1".
        card.CurrentGeneration = Character::Generation{"g3", "pictures/g3", {}, 0};
        kestrune::ResponseGeneration generation;
        generation.id = "g1";
        generation.image = "pictures/g1";
        engine::GameObject* root =
            Create(CharacterLogConfirmWindow::TemplateName, content->parent.get());
        // Shown and Path look the window up by name.
        root->SetName(CharacterLogConfirmWindow::TemplateName);
        auto* window = root->GetComponent<CharacterLogConfirmWindow>();
        window->Init(manager.get(), analytics, player, nullptr);
        // The card is a local variable and the clicks come after this function has returned, so
        // the window must take what it needs from the pointer before then.
        window->Preload(&card, generation, game, screens.get(), uiFactory, &notEnough);
        window->Load();
        window->Show(nullptr);
        Settle();
        return window;
    }
    // The window must be shown: Shown's result is used without a null check.
    bool OkLocked() const {
        return Shown("CharacterLogConfirm")
            ->transform()
            ->Find("OkBtn")
            ->gameObject()
            ->GetComponent<kestrune::ui::PriceBtn>()
            ->IsLocked();
    }
    int RevertEvents() const {
        // The event type is deduced by the generic lambda, which is why get needs the template
        // keyword. Events with any other status are not counted.
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.second["status"].template get<std::string>() == "revert";
        }));
    }

    kestrune::ControlLibrary control;
    std::unique_ptr<ScreensManager> screens;
    std::shared_ptr<Game> game;
    NotEnough notEnough;
};

TEST_F(GenerationWindowsTest, AdvertPriceSwitchesAtOnceWithoutCharging) {
    // An advert price has no diamonds or coins in it, so both balances must end as they began, at
    // 49 and 100.
    LoadLibrary(R"([{"id": 5, "data": {"count": 1}}])");
    OpenConfirm();
    EXPECT_EQ(TextAt(Path("CharacterLogConfirm", "Title")), "confirm.title");
    ASSERT_TRUE(Click(Path("CharacterLogConfirm", "OkBtn")));
    Settle();
    EXPECT_EQ(game->switches, std::vector<std::string>{"c1:g1"});
    EXPECT_EQ(game->diamonds, 49);
    EXPECT_EQ(game->coins, 100);
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::CharacterInfo);
    EXPECT_EQ(RevertEvents(), 1);
    EXPECT_EQ(Shown("CharacterLogConfirm"), nullptr);
}

TEST_F(GenerationWindowsTest, PaidSwitchChargesThePrice) {
    LoadLibrary(R"([{"id": 2, "data": {"currency2": 30}}])");
    OpenConfirm();
    ASSERT_TRUE(Click(Path("CharacterLogConfirm", "OkBtn")));
    Settle();
    // 100 coins less the price of 30.
    EXPECT_EQ(game->coins, 70);
    EXPECT_EQ(game->switches.size(), 1u);
}

TEST_F(GenerationWindowsTest, RefusedSwitchLeavesTheWindowOpenWithOkLocked) {
    LoadLibrary(R"([{"id": 2, "data": {"currency2": 30}}])");
    // SwitchGeneration records the request and never calls back, which leaves the window between
    // the click and the answer.
    game->answer = false;
    OpenConfirm();
    ASSERT_TRUE(Click(Path("CharacterLogConfirm", "OkBtn")));
    Settle();
    ASSERT_NE(Shown("CharacterLogConfirm"), nullptr);
    EXPECT_TRUE(OkLocked());
    // The click still lands on the button, but the lock must swallow it: a second request would
    // show as a second entry in switches.
    ASSERT_TRUE(Click(Path("CharacterLogConfirm", "OkBtn")));
    EXPECT_EQ(game->switches.size(), 1u);
    // The zero value is the manager's starting state, so no screen was opened.
    EXPECT_EQ(screens->CurrentScreenType(), static_cast<ScreenType>(0));
}

TEST_F(GenerationWindowsTest, ShortOfDiamondsOpensTheNotEnoughWindow) {
    // One diamond more than the player's 49, the smallest price that is refused.
    LoadLibrary(R"([{"id": 1, "data": {"currency1": 50}}])");
    OpenConfirm();
    ASSERT_TRUE(Click(Path("CharacterLogConfirm", "OkBtn")));
    Settle();
    EXPECT_EQ(notEnough.shown, std::vector<std::string>{"diamonds"});
    EXPECT_TRUE(game->switches.empty());
    EXPECT_EQ(game->diamonds, 49);
    ASSERT_NE(Shown("CharacterLogConfirm"), nullptr);
    EXPECT_TRUE(OkLocked());
    // Going to the shop is what closes the confirm window; until then it stays open behind the
    // not-enough window with OK locked.
    notEnough.shop();
    Settle();
    EXPECT_EQ(Shown("CharacterLogConfirm"), nullptr);
}

TEST_F(GenerationWindowsTest, RevertInfoShowsBothCardsAndClosesOnce) {
    // This window has no price, but its texts come from the same document.
    LoadLibrary("[]");
    kestrune::ResponseChar from;
    from.age = 20;
    from.currentGeneration.image = "pictures/from";
    kestrune::ResponseChar to;
    to.age = 21;
    to.currentGeneration.image = "pictures/to";
    int closed = 0;
    manager->ShowCharacterRevertInfo(from, to, [&closed] { ++closed; });
    Settle();
    EXPECT_EQ(TextAt(Path("CharacterRevertInfo", "From/Age")), "age 20");
    EXPECT_EQ(TextAt(Path("CharacterRevertInfo", "To/Age")), "age 21");
    EXPECT_EQ(TextAt(Path("CharacterRevertInfo", "OkBtn")), "revert.ok");
    ASSERT_TRUE(Click(Path("CharacterRevertInfo", "OkBtn")));
    Settle();
    EXPECT_EQ(Shown("CharacterRevertInfo"), nullptr);
    // Counts the calls of the close action, which must come exactly once for one click.
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace uitest
