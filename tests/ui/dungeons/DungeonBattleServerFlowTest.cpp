// The dungeon battle page against the real development server process: the paid recovery of a
// resting card, the paid replay of a lost fight and the won fight cross the client and the
// server.

#include "../widgets/WidgetTemplate.h"
#include "../windows/GeneralWindowsScene.h"

#include "content/library/BossLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/ShopLibrary.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/config/Secrets.h"
#include "core/juggler/Juggler.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/web/CurlMulti.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/CharactersController.h"
#include "player/DungeonLocalData.h"
#include "player/GameController.h"
#include "player/LocalData.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "player/SettingsData.h"
#include "server/core/RequestController.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "support/DevServerData.h"
#include "support/DevServerProcess.h"
#include "support/DevServerSession.h"
#include "support/GameClientParts.h"
#include "support/RecordingErrorWindows.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/dungeons/CardItem.h"
#include "ui/dungeons/CardListItem.h"
#include "ui/dungeons/ChooseCardsPanel.h"
#include "ui/dungeons/DungeonBattleScreen.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/DungeonServerRequests.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

namespace uitest {
namespace {

// A bare stretched page with nothing but a Screen component. It stands in for the dungeon map,
// because the flow needs a page to return to after the win and the test reads nothing of it but
// the current screen type.
constexpr const char* kMapPage = R"({"name": "Dungeon",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [{"type": "Screen"}]})";

// Each test gets its own server process and one client signed in to it, with the battle page on
// top. SetUp builds in the order of dependence: server, settings and libraries, sign-in, player
// controllers, pages. A failed ASSERT in SetUp leaves the later pointers null, so TearDown has to
// cope with a half-built fixture.
class DungeonBattleServerFlowTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        server = std::make_unique<testsupport::DevServerProcess>();
        // A new player with diamonds enough for a recovery and a replay.
        const auto data = testsupport::DevServerData::Copy(
            persistentPath().parent_path() / "devserver-data",
            [](json::Value& fixtures) { fixtures["newPlayer"]["currency"]["currency1"] = 40; });
        // The server runs on the edited copy of the data. The 40 diamonds cover the whole flow: 40
        // - 10 for the recovery - 15 for the replay leaves 15.
        server->Restart({"--data", data.string(), "--reset"});
        devServerSession =
            std::make_unique<testsupport::DevServerSession>(*server, streamingPath());
        settings =
            std::make_shared<kestrune::SettingsController>(testsupport::MakeTestGameStorage());
        // The settings are loaded before the request controller is built, since its constructor
        // arguments include settings->PlayerId().
        settings->Load(kestrune::SettingsData{});
        library = std::make_shared<kestrune::GameLibraryController>(
            player, std::make_shared<testsupport::LibrarySettings>(settings));
        // The game UI holds its own libraries: the records the page reads are loaded beside them.
        std::ifstream file(streamingPath() / "Library_en.txt");
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        auto document = kestrune::LibrariesData::Parse(text);
        // One parsed document feeds all seven libraries. Six are members of this fixture; locale
        // comes from the base fixture.
        for (vornhald::library::BaseLibrary* each :
             std::initializer_list<vornhald::library::BaseLibrary*>{
                 &characterLibrary, &dungeons, &bosses, &elements, &control, &shop, &locale})
            each->Load(document);
        errorWindows = std::make_shared<testsupport::RecordingErrorWindows>();
        requestController = std::make_unique<kestrune::GameRequestController>(
            library, player, settings, errorWindows, std::make_shared<testsupport::NoTargeting>(),
            settings->PlayerId(), "en", "ravelmoor", server->host(), "", nullptr);
        requestController->Init();
        // Start-up, authorization and the user request run strictly one after another. Each is
        // polled with RunUntil, since the answers arrive only while frames are being run, and a
        // timeout prints the server's log.
        auto init = requestController->InitProcess();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); })) << Diagnostics();
        bool authorized = false;
        requestController->TrySendAuthorizeRequest([&authorized] { authorized = true; });
        ASSERT_TRUE(RunUntil([&] { return authorized; })) << Diagnostics();
        bool merged = false;
        // The test takes its card and its diamond count from player, so the controllers and pages
        // are built only after this answer has come.
        requestController->TrySendUserMyRequest([&merged] { merged = true; });
        ASSERT_TRUE(RunUntil([&] { return merged; })) << Diagnostics();

        money = std::make_shared<kestrune::MoneyController>(player);
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        // Only the player, money and character controllers are real. A change that makes the
        // battle flow reach for another collaborator of GameController meets a null pointer here.
        game = std::make_shared<kestrune::GameController>(
            player, nullptr, nullptr, money, nullptr, characters, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr);
        // The services hold a plain pointer that keeps nothing alive, so TearDown clears it before
        // game is released.
        manager->Services().gameController = game.get();
        manager->Services().rewardUiFactory = uiFactory;
        dungeon = std::make_shared<kestrune::ui::DungeonController>(
            player, characters, std::make_shared<kestrune::ui::DungeonServerRequests>());

        mapPage = BuildTemplate(kMapPage, canvas->transform()).get();
        mapPage->SetActive(false);
        root = Create(kestrune::ui::DungeonBattleScreen::TemplateName);
        root->SetActive(false);
        // Both pages go to index 0, the map page last, so among shared siblings the map page ends
        // up first and the battle page right behind it.
        root->transform()->SetSiblingIndex(0);
        mapPage->transform()->SetSiblingIndex(0);
        screen = root->GetComponent<kestrune::ui::DungeonBattleScreen>();
        kestrune::ui::GameContentScreens pages;
        pages.Dungeon = mapPage->GetComponent<kestrune::ui::Screen>();
        pages.DungeonBattle = screen;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        // Pages are set up in two steps: the common Init gives each page the manager and the UI
        // factory, then the battle page gets its own controllers below.
        for (kestrune::ui::Screen* page : {pages.Dungeon.get(), pages.DungeonBattle.get()})
            page->Init(screens.get(), manager, game, uiFactory);
        screen->Init(dungeon, characters, nullptr, player, settings, analytics);
    }

    void TearDown() override {
        // The page goes first, and one frame runs after it, while the controllers it was given
        // still exist. The null check covers a SetUp that stopped before the page was created.
        if (root != nullptr && root->IsAlive()) engine::Object::Destroy(root);
        RunFrames(1);
        if (manager) manager->Services().gameController = nullptr;
        // Released roughly in reverse of SetUp, so that users go before what they use: the session
        // was built on a reference to the server and must go before it. The base fixture, which
        // supplies player and manager, comes last.
        screens.reset();
        dungeon.reset();
        game.reset();
        characters.reset();
        money.reset();
        requestController.reset();
        library.reset();
        devServerSession.reset();
        server.reset();
        GeneralWindowsTest::TearDown();
    }

    // Frames until `done`, waiting for socket activity between them.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        // Two limits end the wait: the frame count and 30 seconds of steady time, which clock
        // changes don't affect. The condition is tested before the limits, so one that holds at
        // the start returns true without running a frame. It can be called twice per pass, so it
        // must have no side effects.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int frame = 0; !done(); ++frame) {
            if (frame >= maxFrames || std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1);
            // The wait is skipped once the condition holds, so a finished step adds no delay.
            if (!done()) engine::CurlMulti::Instance().Wait(17);
        }
        return true;
    }

    // Turns the server's log into text, one JSON entry per line. Streamed into an assertion, it is
    // built only when that assertion fails.
    std::string Diagnostics() const {
        std::string text;
        for (const auto& entry : server->LogEntries()) text += json::Dump(entry) + "\n";
        return text;
    }

    // Counts the logged requests with exactly this method name. Entries without a method are
    // passed over, and refused requests count too: the refused purchase below raises shop.buy from
    // 1 to 2.
    std::size_t Count(const std::string& method) const {
        std::size_t count = 0;
        for (const auto& entry : server->LogEntries()) {
            if (entry.contains("method") && entry["method"].get<std::string>() == method) ++count;
        }
        return count;
    }

    // Looks the card up in the chooser's list and returns null when it is not there. The pointer
    // is borrowed from the list, so it lasts only as long as the list keeps that item.
    kestrune::ui::CardListItem* Entry(const std::string& cardId) const {
        auto* chooser = root->transform()
                            ->Find("ChooseCards")
                            ->gameObject()
                            ->GetComponent<kestrune::ui::ChooseCardsPanel>();
        for (const auto& item : chooser->CardListItems()) {
            if (item && item->Data().Id == cardId) return item.get();
        }
        return nullptr;
    }

    kestrune::CharacterLibrary characterLibrary;
    kestrune::DungeonLibrary dungeons;
    kestrune::BossLibrary bosses;
    kestrune::DungeonElementLibrary elements;
    kestrune::ControlLibrary control;
    kestrune::ShopLibrary shop;
    std::unique_ptr<testsupport::DevServerProcess> server;
    std::unique_ptr<testsupport::DevServerSession> devServerSession;
    std::shared_ptr<kestrune::SettingsController> settings;
    std::shared_ptr<kestrune::GameLibraryController> library;
    std::shared_ptr<testsupport::RecordingErrorWindows> errorWindows;
    std::unique_ptr<kestrune::GameRequestController> requestController;
    std::shared_ptr<kestrune::MoneyController> money;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::GameController> game;
    std::shared_ptr<kestrune::ui::DungeonController> dungeon;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    // These three are borrowed from the scene, not owned; TearDown asks IsAlive before it destroys
    // root.
    engine::GameObject* root = nullptr;
    engine::GameObject* mapPage = nullptr;
    kestrune::ui::DungeonBattleScreen* screen = nullptr;
};

// One long run, because each stage needs the state the previous one left. The diamonds go 40, 30
// after the recovery, still 30 after the refused replay, and 15 after the paid one.
TEST_F(DungeonBattleServerFlowTest, ARecoveryAndAReplayAreBoughtAndTheWonFightIsRewarded) {
    dungeon->GetDungeonsInfo();
    ASSERT_TRUE(RunUntil([&] { return dungeon->DungeonsInfoGetDone(); })) << Diagnostics();
    bool started = false;
    dungeon->StartDungeon(1, [&started] { started = true; });
    ASSERT_TRUE(RunUntil([&] { return started; })) << Diagnostics();

    ASSERT_FALSE(characters->GetCollectionItems().empty());
    const std::string cardId = characters->GetCollectionItems().front().Id;
    // The card rests after an earlier fight.
    player->LocalData().Dungeon.Characters.push_back(
        {cardId, vornhald::utils::TimeUtil::GetTimestamp() + 600});
    // Later checks compare with this starting count, so they depend on the prices and not on the
    // fixture's 40.
    const auto diamonds = money->GetCount("currency1");

    dungeon->CreateBattle(1, 1);
    screens->SwitchToDungeonBattle(1, kestrune::ui::SlideDirection::Left);
    // The taps below aim at screen positions, so the slide gets time to finish before the card's
    // centre is computed.
    RunFor(0.5);
    kestrune::ui::CardListItem* entry = Entry(cardId);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->IsResting());

    // The paid recovery: the recovery window sells it, the card may join.
    ClickAt(testsupport::ScreenCenterOf(*entry->Button()->gameObject()));
    // The window gets time to come to rest before its button is looked up and clicked.
    Settle();
    ASSERT_NE(Shown("DungeonRecovery"), nullptr);
    ASSERT_TRUE(Click(Path("DungeonRecovery", "OkBtn")));
    // A second tap while the purchase waits pays nothing more.
    Click(Path("DungeonRecovery", "OkBtn"));
    ASSERT_TRUE(RunUntil([&] { return !entry->IsResting(); })) << Diagnostics();
    // One logged purchase after two taps shows that the second tap sent no request.
    EXPECT_EQ(Count("shop.buy"), 1u);
    EXPECT_EQ(dungeon->GetCharacterRestTime(cardId), 0);
    EXPECT_EQ(money->GetCount("currency1"), diamonds - 10);
    // Events are pairs whose second part is JSON. value() falls back to a default when a key is
    // missing, so events without a status are passed over, and a missing league or step reads as 0
    // and fails the checks for 1.
    const auto resurrection = std::find_if(events.begin(), events.end(), [](const auto& event) {
        return event.second.value("status", std::string()) == "card_resurrection";
    });
    ASSERT_NE(resurrection, events.end()) << "the bought recovery is logged";
    EXPECT_EQ(resurrection->second.value("league", 0), 1);
    EXPECT_EQ(resurrection->second.value("step", 0), 1);
    Settle();
    // The same tap that opened the recovery window while the card rested now puts the card in the
    // deck.
    ClickAt(testsupport::ScreenCenterOf(*entry->Button()->gameObject()));
    RunFrames(1);
    ASSERT_EQ(dungeon->GetDeck().size(), 1u);
    ASSERT_TRUE(Click("Canvas/DungeonBattle/ChooseCards/FightBtn"));
    RunFrames(1);

    // The boss's first answer fells the weakened card: the replay is bought.
    kestrune::ui::CardItem* slot = screen->CardList().front().get();
    // With 1 hp any hit of at least 1 fells the card, and as it is the only one in the deck the
    // fight is lost in a single round.
    dungeon->GetDeck().front().Hp = 1;
    ClickAt(testsupport::ScreenCenterOf(*slot->Button()->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return Shown("DungeonLose") != nullptr; })) << Diagnostics();
    Settle();
    // Kept to show later that the replay does not heal the boss. It is below 1200 because the card
    // struck before the boss answered.
    const std::int32_t bossHp = dungeon->CurrentBattle->BossHp;
    EXPECT_LT(bossHp, 1200);
    // A purchase the server refuses takes nothing and leaves the window usable: an alert says
    // why, and the replay can be bought again.
    server->SetFaults({{"shop.buy", "code:5"}});
    ASSERT_TRUE(Click(Path("DungeonLose", "ReplayBtn")));
    Settle();
    ASSERT_TRUE(Click(Path("DungeonReplayConfirm", "OkBtn")));
    ASSERT_TRUE(RunUntil([&] { return Shown("Alert") != nullptr; })) << Diagnostics();
    // The refused request reached the server, so it is counted although nothing was sold.
    EXPECT_EQ(Count("shop.buy"), 2u);
    EXPECT_EQ(money->GetCount("currency1"), diamonds - 10) << "the refused price came back";
    EXPECT_EQ(dungeon->CurrentBattle->Revives, 0);
    ASSERT_NE(Shown("DungeonLose"), nullptr);
    Settle();
    ASSERT_TRUE(Click(Path("Alert", "Btn")));
    Settle();
    // The fault stays in force until it is replaced, so it is cleared before the second attempt.
    server->SetFaults({});
    ASSERT_TRUE(Click(Path("DungeonLose", "ReplayBtn")));
    Settle();
    ASSERT_TRUE(Click(Path("DungeonReplayConfirm", "OkBtn")));
    // The page accepts clicks again once the replayed fight is ready, which is later than the tap
    // on the confirm button.
    ASSERT_TRUE(RunUntil([&] { return screen->CanClick(); })) << Diagnostics();
    EXPECT_EQ(Count("shop.buy"), 3u);
    EXPECT_EQ(money->GetCount("currency1"), diamonds - 25);
    EXPECT_EQ(dungeon->CurrentBattle->Revives, 1);
    EXPECT_EQ(dungeon->CurrentBattle->BossHp, bossHp) << "the boss keeps its hp";
    EXPECT_FALSE(slot->IsDead()) << "the card is back";
    // The card had been set to 1 hp and then felled, so full hp shows that the replay restores the
    // maximum and not the value before the loss.
    EXPECT_EQ(dungeon->GetDeck().front().Hp,
              dungeon->GetMaxCharacterHp(dungeon->GetDeck().front().Character));
    Settle();

    // The boss is nearly down: the next round wins the fight.
    dungeon->CurrentBattle->BossHp = 1;
    ClickAt(testsupport::ScreenCenterOf(*slot->Button()->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return Shown("DungeonWin") != nullptr; })) << Diagnostics();
    EXPECT_EQ(Count("dungeon.processBoss"), 1u);
    std::string revives;
    for (const auto& entry : server->LogEntries()) {
        if (!entry.contains("method") ||
            entry["method"].get<std::string>() != "dungeon.processBoss")
            continue;
        // Each argument is a pair of name and value, the value being text. The name is matched by
        // a part of it; if none matches, the string stays empty and the check for "1" fails.
        for (const auto& arg : entry["args"]) {
            if (arg[0].get<std::string>().find("revive") != std::string::npos)
                revives = arg[1].get<std::string>();
        }
    }
    EXPECT_EQ(revives, "1") << "the revive travels with the win\n" << Diagnostics();
    // The index counts from zero: with the first boss beaten, 1 is the second boss.
    EXPECT_EQ(dungeon->GetAvailableBossIndex(1), 1) << "the server moved the run on";
    Settle();
    EXPECT_EQ(Shown("DungeonWin")->transform()->Find("Rewards/Currency")->childCount(), 1)
        << "the boss's reward";
    ASSERT_TRUE(Click(Path("DungeonWin", "Tap")));
    ASSERT_TRUE(RunUntil([&] {
        return screens->CurrentScreenType() == kestrune::ui::ScreenType::Dungeon;
    })) << Diagnostics();
    EXPECT_EQ(dungeon->CurrentBattle, nullptr);
    // A won fight costs the card its rest just as a lost one does, even though its earlier rest
    // was bought off.
    EXPECT_GT(dungeon->GetCharacterRestTime(cardId), 0) << "the card rests again";
    EXPECT_EQ(Count("dungeon.complete"), 0u) << "one boss of two is no complete dungeon";
    // The refused purchase was shown in the Alert window, so nothing may have gone through the
    // error windows during the whole run.
    EXPECT_TRUE(errorWindows->opened.empty());
}

}  // namespace
}  // namespace uitest
