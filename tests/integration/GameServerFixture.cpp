/*
 * Runs a development server process and builds a game client against it, one client at a time.
 * SetUp starts the server and makes the first client, and a test may call MakeClient again to act
 * as a later run on the same device. RunStartUp then takes that client through its requests in a
 * fixed order, running frames until each callback has come. Diagnostics, Methods and Count read
 * the server's log afresh at each call, so tests can poll them while frames run.
 */
#include "GameServerFixture.h"

#include "core/logging/Debug.h"

#include <filesystem>

namespace kestrune::integration {

void GameServerFixture::SetUp() {
    NetworkTest::SetUp();
    server = std::make_unique<testsupport::DevServerProcess>();
    // The session is built on a reference to the server, so the server is created first and
    // TearDown releases it last.
    devServerSession = std::make_unique<testsupport::DevServerSession>(*server, streamingPath());
    // Made once here and handed to each later client, so the windows recorded in one run are still
    // listed after MakeClient.
    windows = std::make_shared<testsupport::RecordingErrorWindows>();
    MakeClient();
}

void GameServerFixture::TearDown() {
    DropClient();
    devServerSession.reset();
    server.reset();
    NetworkTest::TearDown();
}

void GameServerFixture::MakeClient() {
    // Drops the old client before new storage is opened; on the first call from SetUp all members
    // are still null.
    DropClient();
    storage = testsupport::MakeTestGameStorage();
    settings = std::make_shared<SettingsController>(storage);
    // The settings of this device, as an earlier run stored them.
    auto stored = storage->LoadSettingsAsync();
    ASSERT_TRUE(Await(stored));
    const auto read = stored.GetResult();
    SettingsData data;
    // A failed read, missing data or an empty text leaves the default SettingsData, as on a
    // device's first start.
    if (read.IsSuccess && read.Data && !read.Data->empty())
        data = ::json::FromJson<SettingsData>(*read.Data);
    settings->Load(data);
    sync = std::make_shared<SyncController>();
    player = std::make_shared<PlayerController>(storage, sync);
    player->Load(std::make_shared<ServerData>());
    player->LoadLocalData(std::make_shared<LocalData>());
    library = std::make_shared<GameLibraryController>(player,
                                                      std::make_shared<LibrarySettings>(settings));
    ASSERT_TRUE(Await(library->LoadDataFromLocal())) << "the shipped library loads";
    // PlayerId() is read here, so the stored settings must be loaded before this point.
    controller = std::make_unique<GameRequestController>(
        library, player, settings, windows, std::make_shared<NoTargeting>(), settings->PlayerId(),
        "en", "ravelmoor", server->host(), "", nullptr);
    controller->Init();
}

void GameServerFixture::DropClient() {
    controller.reset();
    library.reset();
    // Dispose needs a live player, and the null check covers the call from the first MakeClient.
    // The controller and library, which were given the player, are released before it.
    if (player) player->Dispose();
    player.reset();
    sync.reset();
    storage.reset();
    settings.reset();
}

// Returns false at the first step that fails, after recording a test failure, so a caller needs
// just one ASSERT_TRUE around it.
bool GameServerFixture::RunStartUp() {
    if (!Await(controller->InitProcess())) {
        ADD_FAILURE() << "initV3 did not succeed";
        return false;
    }
    bool authorized = false;
    // The callback also comes when no request goes out: a new player passes this step while
    // Count("authorize") stays 0.
    controller->TrySendAuthorizeRequest([&authorized] { authorized = true; });
    if (!RunUntil([&] { return authorized; })) {
        ADD_FAILURE() << "authorize did not succeed";
        return false;
    }

    bool gotData = false;
    controller->SyncGetDataRequest([&](const SyncGetDataResponse& answer) {
        // As the loading state does: a stored record replaces the fresh one, keeping the
        // session number.
        if (answer.game.lastSyncStamp > 0) {
            // Copied before LoadLocalData swaps the record. If authorize gave session 3 and the
            // stored record says 2, the player ends with the stored data and session 3.
            const auto session = player->LocalData().SessionId;
            player->LoadLocalData(std::make_shared<LocalData>(answer.game.syncData));
            player->LocalData().SessionId = session;
        }
        gotData = true;
    });
    if (!RunUntil([&] { return gotData; })) {
        ADD_FAILURE() << "sync.getData did not succeed";
        return false;
    }
    if (!controller->CheckAppVersion()) {
        ADD_FAILURE() << "the app-version check refused the client";
        return false;
    }

    bool abChecked = false;
    controller->TryCheckAbTest([&abChecked] { abChecked = true; });
    if (!RunUntil([&] { return abChecked; })) {
        ADD_FAILURE() << "the library check did not end";
        return false;
    }

    // Comes after the library check, so the player record arrives when the library switch has
    // ended.
    bool merged = false;
    controller->TrySendUserMyRequest([&merged] { merged = true; });
    if (!RunUntil([&] { return merged; })) {
        ADD_FAILURE() << "user.my did not succeed\n" << Diagnostics();
        return false;
    }
    return true;
}

std::string GameServerFixture::Diagnostics() const {
    std::string text;
    for (const auto& entry : server->LogEntries()) text += json::Dump(entry) + "\n";
    for (const auto& line : logged()) {
        if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception)
            text += line.text + "\n";
    }
    return text;
}

std::vector<std::string> GameServerFixture::Methods() const {
    std::vector<std::string> methods;
    for (const auto& entry : server->LogEntries()) {
        // Entries without a "method" key are skipped, as reading the key from them would fail.
        if (entry.contains("method")) methods.push_back(entry["method"].get<std::string>());
    }
    return methods;
}

std::size_t GameServerFixture::Count(const std::string& method) const {
    std::size_t count = 0;
    for (const auto& name : Methods()) count += name == method ? 1 : 0;
    return count;
}

}  // namespace kestrune::integration
