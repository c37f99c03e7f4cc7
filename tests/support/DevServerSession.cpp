/*
 * Puts process-wide client state (secrets, extra CA file, connectivity monitor, clock difference,
 * fatal-error flag) in place for a test against a running development server, and takes it back in
 * the destructor. All of it but the hub is reached through static calls, so two sessions alive at
 * once would share it and the first to end would clear it for both. The library files copied into
 * the streaming folder stay there.
 */
#include "support/DevServerSession.h"

#include "core/config/Secrets.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/net/ConnectivityMonitor.h"
#include "server/core/RequestController.h"
#include "server/game/TimeUtil.h"
#include "support/DevServerProcess.h"

#include <cstdint>

namespace testsupport {

// The server must already be running, because its port is read once here and handed to the
// connectivity monitor.
DevServerSession::DevServerSession(const DevServerProcess& server,
                                   const std::filesystem::path& streamingPath) {
    vornhald::server::RequestController::SetIsExistsFatalError(false);
    kestrune::TimeUtil::Reset();
    vornhald::config::Secrets::Load(server.secretsFile());
    engine::WebRequest::SetExtraCaFile(server.caFile());
    _hub = engine::GameObject::Create("Juggler");
    _hub->AddComponent<vornhald::Juggler>();
    vornhald::Juggler::Execute();
    // The device is online; the connectivity probe itself is not what these tests are about.
    ::net::ConnectivityMonitor::Start(
        {"127.0.0.1", static_cast<std::uint16_t>(server.port()), 3600.0, 3.0})
        .ForceState(true);
    // The shipped game library, which the development server also plays by.
    for (const char* name : {"LibraryList.txt", "Library_en.txt", "Library_en.bin"}) {
        // Overwriting lets a folder that already holds these files be used again. The folder
        // itself must exist: copy_file creates no directories and throws.
        std::filesystem::copy_file(
            std::filesystem::path(KESTRUNE_SOURCE_DATA_DIR) / "StreamingAssets" / name,
            streamingPath / name, std::filesystem::copy_options::overwrite_existing);
    }
}

DevServerSession::~DevServerSession() {
    ::net::ConnectivityMonitor::Stop();
    engine::WebRequest::SetExtraCaFile({});
    vornhald::config::Secrets::Unload();
    vornhald::server::RequestController::SetIsExistsFatalError(false);
    kestrune::TimeUtil::Reset();
    _hub.reset();
}

}  // namespace testsupport
