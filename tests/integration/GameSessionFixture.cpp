/*
 * Extends the server fixture with a full game session whose windows, screens and HUD are recording
 * fakes. SetUp makes the fakes, StartSession runs the start-up chain and builds the controllers
 * over the player it leaves, and EndSession takes them down again. Server data has to be changed
 * before StartSession, because UseServerFixtures replaces the client. StoredPlayer asks the server
 * for its own record, and ClientAgreesWithServer compares that with what the controllers hold.
 */
#include "GameSessionFixture.h"

#include "player/GameServerRequests.h"
#include "server/requests/UserMyRequest.h"
#include "server/responses/ResponseUserMy.h"
#include "support/DevServerData.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace kestrune::integration {

void GameSessionFixture::SetUp() {
    GameServerFixture::SetUp();
    gameWindows = std::make_shared<testing::RecordingGameWindows>();
    screens = std::make_shared<testing::FakeGameScreens>();
    hud = std::make_shared<testing::RecordingHudDrops>();
    dungeon = std::make_shared<testing::FakeDungeonController>();
    tutorial = std::make_shared<testing::FakeTutorialController>();
    chestWindows = std::make_shared<testing::RecordingChestWindows>();
    offerWindows = std::make_shared<testing::RecordingOfferWindows>();
    panel = std::make_shared<testing::RecordingNotificationPanel>();
    // Closes the transaction as soon as a reward flight is started. The drop controller exists
    // just while a session is held, so it is looked up at each landing and may be null.
    hud->land = [this](int transactionId) {
        if (drops) drops->CloseTransaction(transactionId);
    };
}

void GameSessionFixture::TearDown() {
    // The session's controllers work on the player that the base TearDown disposes of, so they go
    // first.
    EndSession();
    GameServerFixture::TearDown();
}

// Call this before StartSession: MakeClient replaces the player and settings that the session's
// controllers are built on.
void GameSessionFixture::UseServerFixtures(const std::function<void(json::Value&)>& change) {
    const auto data =
        testsupport::DevServerData::Copy(persistentPath().parent_path() / "devserver-data", change);
    // --reset drops the players stored so far, so the next sign-in creates one from the changed
    // data.
    server->Restart({"--data", data.string(), "--reset"});
    MakeClient();
}

bool GameSessionFixture::StartSession() {
    // RunStartUp has already recorded the failure, so nothing is added here.
    if (!RunStartUp()) return false;

    // The session scope's controllers, made by its own registrations over the merged player
    // records, with the fakes as their seams.
    di::ContainerBuilder& seams = NewSession(player, settings, chestWindows).seams;
    // The fakes are registered before TakeAll, so that the controllers can be resolved with them
    // in place.
    seams.RegisterInstance<IOfferWindows>(offerWindows);
    seams.RegisterInstance<IOfferRequests>(std::make_shared<GameServerRequests>());
    seams.RegisterInstance<IScreensManager>(screens);
    seams.RegisterInstance<INotificationPanel>(panel);
    seams.RegisterInstance<INotificationScreens>(
        std::make_shared<testing::FakeNotificationScreens>(screens));
    seams.RegisterInstance<INotificationWindows>(
        std::make_shared<testing::InertNotificationWindows>());
    // Has to come before the GameController, whose constructor takes the session's controllers,
    // such as drops, money and energy, from this object's members.
    TakeAll();
    game = std::make_shared<GameController>(
        player, settings, drops, money, energy, characters, modifiers, rateUs, dailyQuests,
        fixedQuests, events, screens, gameWindows, nullptr, bankOffers, hud, betReward, shopScreen,
        saveBurningOffers, shopOffers, readyCharOffers, dungeon, news);
    // The tutorial is not among the constructor's arguments and is set before Activate.
    game->SetTutorialController(tutorial);

    // As the game presenter opens the session.
    screens->SwitchTo(IGameScreens::ScreenType::Collections);
    game->Activate();
    hud->Init();
    // Runs after Activate and the HUD's Init, so the session is open when the waiting events and
    // their rewards are handed out. The regular sync starts after them.
    controller->HandleOfflineDrop();
    controller->StartSync();
    return true;
}

void GameSessionFixture::EndSession() {
    // Tests may end without a session, or after a failed start, and TearDown still calls this;
    // game is null then. Deactivate runs while the controllers it was built over still exist.
    if (game) game->Deactivate();
    game.reset();
    ResetControllers();
}

bool GameSessionFixture::SyncNow() {
    bool synced = false;
    controller->Sync([&synced] { synced = true; });
    // False means that the callback did not come before RunUntil gave up.
    return RunUntil([&] { return synced; });
}

std::optional<ResponseUser> GameSessionFixture::StoredPlayer() {
    // Sends its own user.my request and leaves the client's records as they are, so the result can
    // be compared with them. The request adds to Count("user.my").
    auto process = ::kestrune::UserMyRequest::Send(settings->PlayerId());
    if (!process) return std::nullopt;
    std::optional<ResponseUser> user;
    bool answered = false;
    process->Handle([&](const vornhald::server::RequestResult<ResponseUserMy>& result) {
        answered = true;
        if (result.isSuccess && result.data) user = result.data->user;
    });
    // The outcome needs no check: without a successful answer user stays empty, which is what the
    // caller tests.
    RunUntil([&] { return answered; });
    return user;
}

::testing::AssertionResult GameSessionFixture::ClientAgreesWithServer() {
    const auto stored = StoredPlayer();
    if (!stored) return ::testing::AssertionFailure() << "the server did not answer user.my";
    const ServerData& client = player->ServerData();
    std::ostringstream differences;
    // Collects each mismatch instead of stopping at the first, so one failure message shows them
    // all.
    auto compare = [&](const char* what, std::int64_t clientValue, std::int64_t serverValue) {
        if (clientValue != serverValue)
            differences << what << ": client " << clientValue << ", server " << serverValue << "\n";
    };
    compare("currency1", money->GetCount("currency1"), stored->currency.currency1);
    compare("currency2", money->GetCount("currency2"), stored->currency.currency2);
    compare("energy", energy->Count(), stored->energy.current);
    compare("level", client.Level, stored->level);
    compare("xp", client.Xp, stored->xp);
    // Sets make the comparison ignore the order of the cards and list the ids sorted in the
    // message.
    std::set<std::string> clientCards;
    for (const auto& card : client.Characters.Characters) clientCards.insert(card.Id);
    std::set<std::string> serverCards;
    // A record without a card list counts as an empty collection.
    for (const auto& card : stored->cards.value_or(std::vector<ResponseChar>{}))
        serverCards.insert(card.id);
    if (clientCards != serverCards) {
        differences << "cards: client";
        for (const auto& id : clientCards) differences << " " << id;
        differences << "; server";
        for (const auto& id : serverCards) differences << " " << id;
        differences << "\n";
    }
    const auto text = differences.str();
    // No text means no difference. With client energy 5 and server energy 4 the text is "energy:
    // client 5, server 4" and the assertion fails with it.
    if (text.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
}

}  // namespace kestrune::integration
