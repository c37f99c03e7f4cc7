#pragma once

#include "content/library/ILibrarySettings.h"
#include "content/library/ITargetingService.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/config/Secrets.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/net/ConnectivityMonitor.h"
#include "platform/tasks/Task.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "player/SettingsData.h"
#include "player/storage/GamePrefsStorage.h"
#include "player/storage/GameStorageController.h"
#include "server/core/RequestController.h"
#include "server/game/GameRequestController.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/SyncGetDataResponse.h"
#include "support/DevServerProcess.h"
#include "support/DevServerSession.h"
#include "support/GameClientParts.h"
#include "support/NetworkTest.h"
#include "support/RecordingErrorWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::integration {

using testsupport::LibrarySettings;
using testsupport::NoTargeting;

// The real development server process and the game's real server client against it: settings,
// player records, the game library (the shipped copy first), the sync controller and the
// request controller, made as the loading state makes them. The error windows are recorded.
class GameServerFixture : public testsupport::NetworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new client over the same device (settings and preferences stay): a new controller,
    // fresh player records, the local library.
    void MakeClient();
    void DropClient();

    // The start-up chain of the loading state: init (and rewards), authorize, the stored local
    // record, the app-version check, the library switch and the player record. False when a
    // step did not finish.
    bool RunStartUp();

    template <class T>
    bool Await(const tasks::Task<T>& task) {
        return RunUntil([&task] { return task.IsCompleted(); });
    }
    // The server's request log and the client's error lines, for failure messages.
    std::string Diagnostics() const;
    // The methods of the server's request log, in order.
    std::vector<std::string> Methods() const;
    std::size_t Count(const std::string& method) const;

    std::unique_ptr<testsupport::DevServerProcess> server;
    std::unique_ptr<testsupport::DevServerSession> devServerSession;
    std::shared_ptr<SettingsController> settings;
    std::shared_ptr<GameStorageController> storage;
    std::shared_ptr<SyncController> sync;
    std::shared_ptr<PlayerController> player;
    std::shared_ptr<GameLibraryController> library;
    std::shared_ptr<testsupport::RecordingErrorWindows> windows;
    std::unique_ptr<GameRequestController> controller;
};

}  // namespace kestrune::integration
