/*
 * Builds a complete game session around the game controller, so that a test drives it by setting
 * records, scripting server answers and raising events, then reads what the fakes and the test
 * server recorded. SetUp prepares the process-wide state (clock, secrets, connectivity) first,
 * then the content libraries, the scripted answers, the player's records, the server client and
 * finally the fakes. No game controller exists until the test calls MakeGame, which leaves room to
 * change the records before the controllers are made over them. TearDown takes the session apart
 * from the game controller down and then puts the process-wide state back.
 */
#pragma once

#include "content/library/ArenaLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/ControlLibrary.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/config/Secrets.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/BankOffersController.h"
#include "player/BetRewardController.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/DropController.h"
#include "player/EnergyController.h"
#include "player/EventsController.h"
#include "player/FixedQuestsController.h"
#include "player/GameController.h"
#include "player/GameControllerFakes.h"
#include "player/LocalData.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/NewsController.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "player/ShopOffersController.h"
#include "player/ShopScreenController.h"
#include "server/core/ServerClientTest.h"
#include "server/game/EEventType.h"
#include "server/game/GameRequestController.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "support/CardRecord.h"
#include "support/GameClientParts.h"
#include "support/RecordingErrorWindows.h"
#include "support/SessionControllers.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kestrune::testing {

// The game controller over real feature controllers, a real drop controller and the game's real
// server client against the loopback test server, whose answers each test scripts per method
// (the session start's own requests are answered empty). The wall clock is fixed, so the
// server clock reads kNow. The seams are the recording fakes; the HUD flight lands at once,
// closing its transaction, unless a test holds it (`holdFlights`).
class GameControllerTest : public vornhald::server::testing::ServerClientTest,
                           protected testsupport::FeatureControllers {
protected:
    // The default stamp of Event is the same value, so an event made without a stamp happened
    // exactly now by the fixed clock, with an age of 0 seconds.
    static constexpr std::int32_t kNow = 1'800'000'000;

    // The order matters: the clock is fixed before the controllers are made, and the server
    // answers are scripted before the client's Init and any activation can ask for them.
    void SetUp() override {
        ServerClientTest::SetUp();
        controller.reset();
        TimeUtil::Reset();
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}}));
        const auto secrets = persistentPath() / "secrets.json";
        std::ofstream(secrets) << R"({"serverKey":"unit-test-key"})";
        // The stream that wrote the file was a temporary, destroyed at the end of its statement,
        // so the text is flushed and closed before it is read here.
        vornhald::config::Secrets::Load(secrets);
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);

        control.Load(ParseContentDocument(R"({"control":{"client":{
            "burnPopupTime":["3600","600"],"getActiveBattleCount":5,"minTimeUntilBattleEnd":30,
            "charBattleDuration":600,"charBattleTutorialDuration":20,"charRecoveryDuration":60}}})"));
        // Two library cards, each with a rarity that has its own record in the document loaded
        // next. Library id 10, the default of Card and ServerCard, leads to rarity 1; a test
        // passes 40 to get rarity 4.
        characterLibrary.Load(
            ParseContentDocument(R"({"char":[{"id":10,"rarity":1},{"id":40,"rarity":4}]})"));
        rarities.Load(ParseContentDocument(
            R"({"charRarity":[{"id":1,"modificationDuration":300},{"id":4,"modificationDuration":300}]})"));
        arenas.Load(ParseContentDocument(R"({"arena":[{"id":1,"type":"power","enabled":true}]})"));

        // What the session start asks, answered with nothing to do.
        Answers("battle.getActive", R"({"response":{"battles":[]}})");
        // The answers to this and the following methods are well formed but empty, so a session
        // start brings no events or quests of its own into a test. A test that needs content
        // scripts the method itself.
        Answers("questWeek.generate", R"({"response":{}})");
        Answers("events.complete", R"({"response":{"events":[]}})");
        Answers("user.sync", R"({"response":{}})");
        Answers("events.history", R"({"response":{"events":[]}})");

        // The settings and the player share this one storage, as two views of the same saved game.
        auto storage = testsupport::MakeTestGameStorage();
        settings = std::make_shared<SettingsController>(storage);
        sync = std::make_shared<SyncController>();
        player = std::make_shared<PlayerController>(storage, sync);
        // Both records are put in before the library and the server client are built over the
        // player; the helpers below and the tests write into them through player->ServerData().
        player->Load(std::make_shared<ServerData>());
        player->LoadLocalData(std::make_shared<LocalData>());
        library = std::make_shared<GameLibraryController>(
            player, std::make_shared<testsupport::LibrarySettings>(settings));
        errorWindows = std::make_shared<testsupport::RecordingErrorWindows>();
        // Host() points the client at the loopback server, so the requests really travel over a
        // socket and can be read back with RequestsOf.
        requests = std::make_unique<GameRequestController>(
            library, player, settings, errorWindows, std::make_shared<testsupport::NoTargeting>(),
            "12345", "en", "ravelmoor", Host(), "", nullptr);
        requests->Init();

        windows = std::make_shared<RecordingGameWindows>();
        screens = std::make_shared<FakeGameScreens>();
        hud = std::make_shared<RecordingHudDrops>();
        // Both holdFlights and drops are read when a flight is asked for, not here: drops belongs
        // to the feature controllers and is still empty at this point, hence the null check.
        // RecordingHudDrops calls land before onDone, so the transaction is already closed when
        // the caller's onDone runs.
        hud->land = [this](int transactionId) {
            if (!holdFlights && drops) drops->CloseTransaction(transactionId);
        };
        dungeon = std::make_shared<FakeDungeonController>();
        tutorial = std::make_shared<FakeTutorialController>();
        chestWindows = std::make_shared<RecordingChestWindows>();
        panel = std::make_shared<RecordingNotificationPanel>();
    }

    // Goes from the user to the used: the game controller, the feature controllers it was made
    // over, the server client, then the player all of them share. The clock, secrets and
    // connectivity monitor are static and would outlive the test, so a fixed time or forced
    // connection left behind would reach the next one.
    void TearDown() override {
        game.reset();
        ResetControllers();
        requests.reset();
        player->Dispose();
        ::net::ConnectivityMonitor::Stop();
        vornhald::config::Secrets::Unload();
        TimeUtil::Reset();
        engine::SystemClock::Reset();
        ServerClientTest::TearDown();
    }

    // The feature controllers over the records as the test set them, made by the session's own
    // registrations, and the game controller over those, activated unless told otherwise. The
    // events, offer and shop controllers stay out.
    GameController& MakeGame(bool activate = true) {
        // The chest window fake goes in here, not into the game controller's constructor, because
        // the session's registrations make the controllers that open chests.
        NewSession(player, settings, chestWindows);
        TakeGameControllers();
        // The arguments are positional and the nullptr entries hold the places of the controllers
        // left out, so a change to the constructor's parameters must be matched here slot by slot.
        game = std::make_shared<GameController>(
            player, settings, drops, money, energy, characters, modifiers, rateUs, dailyQuests,
            fixedQuests, nullptr, screens, windows, nullptr, bankOffers, hud, betReward, nullptr,
            nullptr, nullptr, nullptr, dungeon, news);
        // Set before Activate, so that the tutorial's state is already there for whatever the
        // activation looks at. With activate false, the test can still prepare things and then
        // call Activate itself.
        game->SetTutorialController(tutorial);
        if (activate) game->Activate();
        return *game;
    }

    // A level 1 card in the form the player's record keeps. The stamp goes with the state; 0 is
    // used when the test gives none.
    static CharactersData::Character Card(const std::string& id, ECharState state,
                                          std::int32_t stamp = 0, std::int32_t libId = 10) {
        return testsupport::CardRecord(id).LibId(libId).Level(1).State(state, stamp).Card();
    }
    // The same card in the form a server answer or an event carries. The default user id 1 equals
    // the userId that Event sets, so a card and its event belong to the same user unless the test
    // says otherwise.
    static ResponseChar ServerCard(const std::string& id, ECharState state, std::int32_t libId = 10,
                                   std::int32_t userId = 1) {
        return testsupport::CardRecord(id)
            .UserId(userId)
            .LibId(libId)
            .Level(1)
            .State(state)
            .Server();
    }
    static ResponseEvent Event(std::string id, EEventType type, std::int32_t stamp = kNow,
                               std::vector<ResponseChar> cards = {}) {
        ResponseEvent e;
        e.id = std::move(id);
        e.type = static_cast<std::int32_t>(type);
        e.status = 1;
        e.stamp = stamp;
        e.userId = 1;
        e.cards = std::move(cards);
        return e;
    }
    // The level travels on the event itself. When its window opens, RecordingGameWindows keeps the
    // id as subject and the level as detail: LevelUp("e5", 3) gives "levelUp:e5" in Opened() and a
    // detail of "3".
    static ResponseEvent LevelUp(std::string id, std::int32_t level) {
        ResponseEvent e = Event(std::move(id), EEventType::UserLevelUp);
        e.level = level;
        return e;
    }

    // Replaces the whole map, so a currency other than these two is gone afterwards. It writes the
    // record directly, not through the money controller.
    void SetCurrencies(std::int32_t currency1, std::int32_t currency2) {
        player->ServerData().Money.Counts = {{"currency1", currency1}, {"currency2", currency2}};
    }

    // Server requests of that method, in order.
    std::vector<testsupport::RecordedRequest> RequestsOf(const std::string& method) const {
        // The slash before the method makes the last path segment match as a whole: "user.sync"
        // finds a path ending in "/user.sync" but not one ending in "/other.user.sync".
        std::vector<testsupport::RecordedRequest> found;
        for (const auto& request : server.requests()) {
            if (request.path.ends_with("/" + method)) found.push_back(request);
        }
        return found;
    }
    // The first parameter of that name wins. A missing one gives a marker text instead of an empty
    // string, so a test can tell a parameter not sent from one sent empty.
    static std::string QueryValue(const testsupport::RecordedRequest& request,
                                  const std::string& name) {
        for (const auto& [key, value] : request.query) {
            if (key == name) return value;
        }
        return "<none>";
    }
    // A case-sensitive search in the warnings alone; errors and plain log lines with the same text
    // are not returned. An empty text matches every warning.
    std::vector<std::string> WarningsContaining(const std::string& text) const {
        std::vector<std::string> lines;
        for (const auto& line : logged()) {
            if (line.type == engine::LogType::Warning && line.text.find(text) != std::string::npos)
                lines.push_back(line.text);
        }
        return lines;
    }

    // Members are destroyed in reverse order of declaration, so the libraries outlast the
    // controllers declared below them.
    ControlLibrary control;
    CharacterLibrary characterLibrary;
    CharRarityLibrary rarities;
    ArenaLibrary arenas;

    std::shared_ptr<SettingsController> settings;
    std::shared_ptr<SyncController> sync;
    std::shared_ptr<PlayerController> player;
    std::shared_ptr<GameLibraryController> library;
    std::shared_ptr<testsupport::RecordingErrorWindows> errorWindows;
    std::unique_ptr<GameRequestController> requests;

    std::shared_ptr<RecordingGameWindows> windows;
    std::shared_ptr<FakeGameScreens> screens;
    std::shared_ptr<RecordingHudDrops> hud;
    // Checked at each flight, so a test may change it midway. Setting it back to false does not
    // land the flights already held; their transactions, listed in hud->flights, stay open until
    // the test closes them.
    bool holdFlights = false;
    std::shared_ptr<FakeDungeonController> dungeon;
    std::shared_ptr<FakeTutorialController> tutorial;
    std::shared_ptr<RecordingChestWindows> chestWindows;
    std::shared_ptr<RecordingNotificationPanel> panel;

    std::shared_ptr<GameController> game;
};

}  // namespace kestrune::testing
