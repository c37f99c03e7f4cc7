/*
 * Builds the HUD's eight panels on the test canvas, joins them to one player through a
 * PanelsManager and checks what the manager shows, locks, opens and marks with a dot. SetUp goes
 * in a fixed order: library data and player state, the controllers, the panels with their own
 * Init, then the manager and its Init. A test changes state through a controller or the manager
 * and reads the result back from the panel objects. The manager works with borrowed pointers, so
 * TearDown drops it before the base scene.
 */
#include "ui/hud/HudTestScene.h"

#include "content/library/ContentTestDocument.h"
#include "content/library/LibrariesData.h"
#include "content/library/ShopLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/EnergyController.h"
#include "player/FreeOffersController.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/framework/ScreensTestScene.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"
#include "ui/hud/CurrencyPanel.h"
#include "ui/hud/EnergyPanel.h"
#include "ui/hud/IHudWindows.h"
#include "ui/hud/NotificationPanel.h"
#include "ui/hud/PanelsManager.h"
#include "ui/hud/ProfilePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::PanelsManager;
using kestrune::ui::ScreenType;
using testsupport::FindByPath;

// One level is enough: the player is put on it in SetUp, and its maximum of 20 is what counts as
// full energy.
constexpr const char* kLevels = R"({"userLevel":[
    {"id":1,"xp":0,"energyAutoIncrementPeriod":600,"energyAutoIncrementCount":1,"maxEnergy":20}]})";

// Keeps the requested windows as names in call order, so a tap on a HUD button can be checked
// without a real window.
class Windows : public kestrune::ui::IHudWindows {
public:
    void ShowDungeonLeagues() override { opened.push_back("leagues"); }
    void ShowProfile(std::shared_ptr<kestrune::RateUsController>) override {
        opened.push_back("profile");
    }
    std::vector<std::string> opened;
};

class PanelsManagerTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        levels.Load(kestrune::testing::ParseContentDocument(kLevels));
        // One free gift in the shop, never taken.
        shopDocument = std::make_shared<kestrune::LibrariesData>(
            json::FromJson<kestrune::LibrariesData>(R"({"shop": [{"id": 41, "type": 7}]})"));
        // The shop is filled before the manager exists, because the gift's dot is expected as soon
        // as ShowAll has run.
        shop.Load(shopDocument);
        // Has to be a level that kLevels defines, and 1 is the one it has.
        player->ServerData().Level = 1;
        // 5 of 20 leaves the energy short of full, so the battle dot starts off and a test can
        // switch it on.
        player->ServerData().Energy.Count = 5;
        // Stamped with the test clock's present time, so the refill period begins with the test
        // rather than far in the past.
        player->ServerData().Energy.LastAutoIncrementStamp = Now();
        // All six controllers are given the same player, so money, energy, cards and quests
        // describe one account.
        money = std::make_shared<kestrune::MoneyController>(player);
        energy = std::make_shared<kestrune::EnergyController>(player, nullptr);
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        modifiers = std::make_shared<kestrune::ModifiersController>(player, nullptr, nullptr);
        freeOffers = std::make_shared<kestrune::FreeOffersController>(player);
        quests = std::make_shared<kestrune::DailyQuestsController>(player);

        kestrune::GameContent::Panels panels;
        // The new name matters: both currency panels come from one template, and tests find each
        // panel by its path. Each panel also gets an anchored position of its own, so no two are
        // placed on the same point.
        const auto place = [this](const char* templateName, const char* name, float x, float y) {
            engine::GameObject* object = Create(templateName);
            object->SetName(name);
            object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, y});
            return object;
        };
        panels.ProfilePanel = place("ProfilePanel", "ProfilePanel", -400, 850);
        panels.SettingsPanel = place("SettingsPanel", "SettingsPanel", 400, 850);
        panels.Currency1Panel = place("CurrencyPanel", "Currency1Panel", -300, 700);
        panels.Currency2Panel = place("CurrencyPanel", "Currency2Panel", 0, 700);
        panels.EnergyPanel = place("EnergyPanel", "EnergyPanel", 300, 700);
        panels.BottomPanel = place("BottomPanel", "BottomPanel", 0, 0);
        panels.NotificationPanel = place("NotificationPanel", "NotificationPanel", 0, 500);
        panels.FullscreenPanel = place("FullscreenPanel", "FullscreenPanel", 0, 850);
        // What the session scope does when it builds the panels.
        panels.ProfilePanel->GetComponent<kestrune::ui::ProfilePanel>()->Init(player);
        panels.EnergyPanel->GetComponent<kestrune::ui::EnergyPanel>()->Init(screens.get(),
                                                                            energy.get());
        panels.BottomPanel->GetComponent<kestrune::ui::BottomPanel>()->Init(screens.get());
        // Targeting and server time stay null here. No test of this fixture asks for the boss
        // battle banner, which depends on targeting.
        panels.NotificationPanel->GetComponent<kestrune::ui::NotificationPanel>()->Init(
            screens.get(), characters.get(), player.get(), nullptr, nullptr, nullptr, &windows);

        // Holds plain pointers, so it keeps nothing alive: the fixture owns the services for as
        // long as the manager uses them.
        PanelsManager::Services services;
        services.player = player.get();
        services.money = money.get();
        services.screensManager = screens.get();
        services.windowsManager = &windows;
        services.characters = characters.get();
        services.modifiers = modifiers.get();
        services.freeOffers = freeOffers.get();
        services.dailyQuests = quests.get();
        services.energy = energy.get();
        manager = std::make_unique<PanelsManager>(panels, services);
        // Runs after the panels have had their own Init, so the manager works with panels that
        // already know their player, energy and screens.
        manager->Init();
        // One frame lets the buttons start listening, so a test can click straight away.
        RunFrames(1);
    }
    void TearDown() override {
        // Destroyed while the player, the screens manager and the panels it was given still exist;
        // the base teardown comes after it.
        manager.reset();
        HudTest::TearDown();
    }

    bool Active(const std::string& name) { return FindByPath("Canvas/" + name)->activeSelf(); }
    bool Locked(const std::string& path) {
        // The path has to end at an object that carries a DummyBtn, such as "EnergyPanel/Button".
        return FindByPath("Canvas/" + path)->GetComponent<kestrune::ui::DummyBtn>()->IsLocked();
    }
    bool Dot(kestrune::ui::BottomPanelBtn* button) { return button->IsNotificationLabelEnable(); }

    kestrune::UserLevelLibrary levels;
    std::shared_ptr<kestrune::LibrariesData> shopDocument;
    kestrune::ShopLibrary shop;
    std::shared_ptr<kestrune::MoneyController> money;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiers;
    std::shared_ptr<kestrune::FreeOffersController> freeOffers;
    std::shared_ptr<kestrune::DailyQuestsController> quests;
    Windows windows;
    // Declared after the services it points to, so plain member destruction would release it
    // before them as well.
    std::unique_ptr<PanelsManager> manager;
};

// Has to match the names given in SetUp, since Active() looks the panels up by them. The hide
// checks cover the panels listed here.
const std::vector<std::string> kPanels = {"ProfilePanel",      "SettingsPanel",  "Currency1Panel",
                                          "Currency2Panel",    "EnergyPanel",    "BottomPanel",
                                          "NotificationPanel", "FullscreenPanel"};

TEST_F(PanelsManagerTest, TheHudShowsAndHidesTogetherButTheBannerAndTheWebButton) {
    // Nothing has been asked for yet: after the manager's Init the whole HUD stays hidden until
    // ShowAll.
    for (const auto& name : kPanels) EXPECT_FALSE(Active(name)) << name;

    manager->ShowAll();
    for (const auto& name : kPanels) {
        // Five of the eight panels appear. The settings panel waits for its own call, made next,
        // and the other two stay hidden after ShowAll.
        const bool shown =
            name != "SettingsPanel" && name != "NotificationPanel" && name != "FullscreenPanel";
        EXPECT_EQ(Active(name), shown) << name;
    }
    manager->ShowSettings();
    EXPECT_TRUE(Active("SettingsPanel"));

    // Not the mirror of ShowAll: it also takes down the settings panel, which ShowAll does not
    // raise.
    manager->HideAll();
    for (const auto& name : kPanels) EXPECT_FALSE(Active(name)) << name;
}

TEST_F(PanelsManagerTest, TheTutorialLocksTheBarCountersAndBadgeButNotTheSettingsButton) {
    manager->ShowAll();
    // Raised before the tutorial starts, so that its button is on screen for the tap below.
    manager->ShowSettings();
    manager->StartTutorial();
    auto* bar = manager->GetBottomPanel();
    for (auto* button : {bar->ShopBtn(), bar->CollectionBtn(), bar->BattleBtn(), bar->EventsBtn(),
                         bar->AchievementBtn()}) {
        EXPECT_TRUE(button->IsLocked());
    }
    for (const char* path : {"Currency1Panel/Button", "Currency2Panel/Button", "EnergyPanel/Button",
                             "ProfilePanel/Button"}) {
        EXPECT_TRUE(Locked(path)) << path;
    }
    EXPECT_FALSE(Locked("SettingsPanel/Button"));
    // A real tap rather than the lock flag alone: it has to travel through the manager to the
    // windows service and ask for the profile.
    ASSERT_TRUE(Click("Canvas/SettingsPanel/Button"));
    EXPECT_EQ(windows.opened, std::vector<std::string>{"profile"});
    // A lock apart from the tutorial's. EndTutorial frees the counters, the badge and the shop
    // button, while this one stays, as the last check shows.
    manager->LockSettingsPanel();
    EXPECT_TRUE(Locked("SettingsPanel/Button"));

    manager->EndTutorial();
    for (const char* path : {"Currency1Panel/Button", "Currency2Panel/Button", "EnergyPanel/Button",
                             "ProfilePanel/Button"}) {
        EXPECT_FALSE(Locked(path)) << path;
    }
    EXPECT_FALSE(bar->ShopBtn()->IsLocked());
    EXPECT_TRUE(Locked("SettingsPanel/Button"));
}

TEST_F(PanelsManagerTest, CountersAndTheShopButtonOpenTheShopAtTheirSectionWithTheirPlace) {
    manager->ShowAll();
    SwitchTo(ScreenType::Bet);
    RunFor(0.3);
    struct Case {
        const char* path;
        const char* preload;
    };
    // The place tells which button led to the shop, the section which part of it to open. No two
    // rows share a place or a section, so buttons wired to each other's target are caught.
    const std::vector<Case> cases = {
        {"Canvas/Currency1Panel/Button", "Preload(place 3, section 4)"},
        {"Canvas/Currency2Panel/Button", "Preload(place 2, section 1)"},
        {"Canvas/EnergyPanel/Button", "Preload(place 1, section 5)"},
        {"Canvas/BottomPanel/Content/ShopBtn", "Preload(place 0, section 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The previous case ended in the shop, so each one goes back to Bet; otherwise the tap
        // would cause no change of page. The wait gives the switch time to finish before the
        // click.
        SwitchTo(ScreenType::Bet);
        RunFor(0.3);
        // Drops what earlier visits recorded, so the first entry below belongs to this tap.
        Page(ScreenType::Shop)->calls.clear();
        ASSERT_TRUE(Click(c.path));
        EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Shop);
        const auto& calls = Page(ScreenType::Shop)->calls;
        ASSERT_FALSE(calls.empty());
        // Compares the first call: anything the page records ahead of Preload fails the case,
        // while later calls are left open.
        EXPECT_EQ(calls.front(), c.preload);
    }
}

TEST_F(PanelsManagerTest, TheBattleDotFollowsFullEnergy) {
    auto* battle = manager->GetBottomPanel()->BattleBtn();
    manager->ShowAll();
    EXPECT_FALSE(Dot(battle));
    // Raises the energy from 5 to 20. The dot is read without a frame in between, so it follows
    // the change itself and not a later update.
    energy->FillMax();
    EXPECT_TRUE(Dot(battle));
    // 19 of 20 is enough to clear the dot: it marks full energy, not merely plenty of it.
    energy->ChangeCount(-1, false);
    EXPECT_FALSE(Dot(battle));
}

TEST_F(PanelsManagerTest, TheCollectionDotStaysWhileNewCardsRemain) {
    auto* collection = manager->GetBottomPanel()->CollectionBtn();
    manager->ShowAll();
    EXPECT_FALSE(Dot(collection));
    // Two cards with just the second one new, so a check that looked at the first alone would miss
    // it. The edit reaches the controller's own list.
    characters->GetCollectionItems().resize(2);
    characters->GetCollectionItems()[1].IsNew = true;
    // Despite its name the call decides from the cards: one is still new, so the dot, off until
    // now, comes on.
    manager->HideCollectionsNotificationLabel();
    EXPECT_TRUE(Dot(collection));
    characters->GetCollectionItems()[1].IsNew = false;
    // The same call with no new card left takes the dot away.
    manager->HideCollectionsNotificationLabel();
    EXPECT_FALSE(Dot(collection));
}

TEST_F(PanelsManagerTest, AGiftNotTakenTodayShowsTheShopDot) {
    manager->ShowAll();
    // Comes from the free gift in SetUp's shop document, which this player has not taken. The
    // achievement button is the counter-check that ShowAll does not light every dot.
    EXPECT_TRUE(Dot(manager->GetBottomPanel()->ShopBtn()));
    EXPECT_FALSE(Dot(manager->GetBottomPanel()->AchievementBtn()));
}

TEST_F(PanelsManagerTest, TheEventsDotIsShownAndHiddenOnRequest) {
    auto* events = manager->GetBottomPanel()->EventsBtn();
    manager->ShowAll();
    // This dot follows the two calls directly; the test changes no player data for it.
    manager->ShowEventsNotificationLabel();
    EXPECT_TRUE(Dot(events));
    manager->HideEventsNotificationLabel();
    EXPECT_FALSE(Dot(events));
}

}  // namespace
}  // namespace uitest
