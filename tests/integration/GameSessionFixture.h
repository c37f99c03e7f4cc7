#pragma once

// GameSessionFixture: a whole game session against the real development server process.
//
// StartSession() signs a new player in through the real start-up chain (GameServerFixture's
// RunStartUp: init, authorize, stored local record, version check, library switch, user.my),
// then makes the session's feature controllers over the merged player records through the
// session scope's own registrations (SessionLifetimeScope::RegisterPlayerControllers) and the
// GameController over them, and opens the session as the game presenter does (collections
// screen, Activate, HUD drops, offline events, user sync). A test then drives game actions
// through `game` and runs frames until they answer with RunUntil (NetworkTest).
//
// What is not built yet stands in as recording fakes (tests/player/GameControllerFakes.h):
// `gameWindows` (the popup stack: level-up, burn-warning, news and offline-reward windows),
// `screens` (the current screen; SwitchTo announces a switch), `hud` (reward flights),
// `dungeon`, `tutorial`, `chestWindows`, `offerWindows` and `panel` (the HUD banners); the HUD
// flight lands at once (closing its transaction) unless a test sets `hud->land` otherwise.
// StoredPlayer() reads the server's own record of the player; ClientAgreesWithServer() compares it
// with the client's records.
//
// Members stay as they are; new controllers join as new members.

#include "GameServerFixture.h"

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
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/NewsController.h"
#include "player/OfferTestDoubles.h"
#include "player/RateUsController.h"
#include "player/ReadyCharOffersController.h"
#include "player/SaveBurningCardOffersController.h"
#include "player/ShopOffersController.h"
#include "player/ShopScreenController.h"
#include "server/responses/ResponseUser.h"
#include "support/SessionControllers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kestrune::integration {

class GameSessionFixture : public GameServerFixture, protected testsupport::FeatureControllers {
protected:
    void SetUp() override;
    void TearDown() override;

    // Restarts the server with its new-player fixtures (data/devserver/fixtures.json) changed by
    // `change`, before StartSession: the new player's record, rewards and waiting events.
    void UseServerFixtures(const std::function<void(json::Value&)>& change);
    // Signs a new player in and opens the session; false (with a test failure) when a step did
    // not finish.
    bool StartSession();
    // Deactivates the game controller and drops the session's controllers.
    void EndSession();
    // One user sync, answered.
    bool SyncNow();

    // The server's stored record of this player (the answers' "user" shape); none when the
    // server has no such player.
    std::optional<ResponseUser> StoredPlayer();
    // Currencies, energy, level, experience and the card collection of the client's records
    // against the server's stored player.
    ::testing::AssertionResult ClientAgreesWithServer();

    std::shared_ptr<testing::RecordingGameWindows> gameWindows;
    std::shared_ptr<testing::FakeGameScreens> screens;
    std::shared_ptr<testing::RecordingHudDrops> hud;
    std::shared_ptr<testing::FakeDungeonController> dungeon;
    std::shared_ptr<testing::FakeTutorialController> tutorial;
    std::shared_ptr<testing::RecordingChestWindows> chestWindows;
    std::shared_ptr<testing::RecordingOfferWindows> offerWindows;
    std::shared_ptr<testing::RecordingNotificationPanel> panel;

    // The session's feature controllers (testsupport::FeatureControllers), made by its own
    // registrations.
    std::shared_ptr<GameController> game;
};

}  // namespace kestrune::integration
