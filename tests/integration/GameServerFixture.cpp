#include "GameServerFixture.h"

#include "core/logging/Debug.h"

namespace kestrune::integration {

void GameServerFixture::SetUp() {
    NetworkTest::SetUp();
    vornhald::server::RequestController::SetIsExistsFatalError(false);
    TimeUtil::Reset();
    server = std::make_unique<testsupport::DevServerProcess>();
    vornhald::config::Secrets::Load(server->secretsFile());
    engine::WebRequest::SetExtraCaFile(server->caFile());
    hub = engine::GameObject::Create("Juggler");
    hub->AddComponent<vornhald::Juggler>();
    vornhald::Juggler::Execute();
    // The device is online; the connectivity probe itself is not what these tests are about.
    ::net::ConnectivityMonitor::Start({"127.0.0.1", static_cast<std::uint16_t>(server->port()),
                                       3600.0, 3.0})
        .ForceState(true);
    windows = std::make_shared<testsupport::RecordingErrorWindows>();
    MakeClient();
}

void GameServerFixture::TearDown() {
    DropClient();
    ::net::ConnectivityMonitor::Stop();
    engine::WebRequest::SetExtraCaFile({});
    vornhald::config::Secrets::Unload();
    vornhald::server::RequestController::SetIsExistsFatalError(false);
    TimeUtil::Reset();
    server.reset();
    hub.reset();
    NetworkTest::TearDown();
}

void GameServerFixture::MakeClient() {
    DropClient();
    settings = std::make_shared<SettingsController>();
    settings->Load();
    storage = std::make_shared<GameStorageController>();
    sync = std::make_shared<SyncController>();
    player = std::make_shared<PlayerController>(storage, sync);
    player->Load(std::make_shared<ServerData>());
    player->LoadLocalData(std::make_shared<LocalData>());
    library = std::make_shared<GameLibraryController>(player, settings);
    ASSERT_TRUE(Await(library->LoadDataFromLocal())) << "the shipped library loads";
    controller = std::make_unique<GameRequestController>(
        library, player, settings, windows, std::make_shared<NoTargeting>(), settings->PlayerId(),
        "en", "ravelmoor", server->host(), "", nullptr);
    controller->Init();
}

void GameServerFixture::DropClient() {
    controller.reset();
    library.reset();
    if (player) player->Dispose();
    player.reset();
    sync.reset();
    storage.reset();
    settings.reset();
}

bool GameServerFixture::Await(const tasks::Task<void>& task) {
    return RunUntil([&task] { return task.IsCompleted(); });
}

bool GameServerFixture::RunStartUp() {
    if (!Await(controller->InitProcess())) return false;
    bool authorized = false;
    controller->TrySendAuthorizeRequest([&authorized] { authorized = true; });
    if (!RunUntil([&] { return authorized; })) return false;

    bool gotData = false;
    controller->SyncGetDataRequest([&](const SyncGetDataResponse& answer) {
        // As the loading state does: a stored record replaces the fresh one, keeping the
        // session number.
        if (answer.game.lastSyncStamp > 0) {
            const auto session = player->LocalData().SessionId;
            player->LoadLocalData(std::make_shared<LocalData>(answer.game.syncData));
            player->LocalData().SessionId = session;
        }
        gotData = true;
    });
    if (!RunUntil([&] { return gotData; })) return false;
    if (!controller->CheckAppVersion()) return false;

    bool abChecked = false;
    controller->TryCheckAbTest([&abChecked] { abChecked = true; });
    if (!RunUntil([&] { return abChecked; })) return false;

    bool merged = false;
    controller->TrySendUserMyRequest([&merged] { merged = true; });
    return RunUntil([&] { return merged; });
}

std::vector<std::string> GameServerFixture::Methods() const {
    std::vector<std::string> methods;
    for (const auto& entry : server->LogEntries()) {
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
