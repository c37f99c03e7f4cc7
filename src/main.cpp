// The client executable: reads its command line (src/host/), sets up the engine's folders, the
// secrets and the server, and runs the session with the game's types and first scene.

#include "core/config/ConfigurationData.h"
#include "core/config/Secrets.h"
#include "host/CommandLine.h"
#include "host/PlatformStandIns.h"
#include "host/Session.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/prefabs/SceneLoader.h"
#include "platform/engine/web/WebRequest.h"
#include "scopes/GameComponents.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The game's own asset and component types, before any bundle or scene names them; then its
// first scene.
void StartGame() {
    kestrune::GameComponents::RegisterAll();
    engine::SceneLoader::LoadScene("App");
}

void ConfigureEngine(const kestrune::host::Options& options) {
    engine::PathSettings paths;
    paths.data = std::filesystem::absolute(options.data);
    paths.persistent = std::filesystem::absolute(options.persistent);
    engine::Paths::Set(paths);
    if (options.secrets) vornhald::config::Secrets::Load(*options.secrets);
    if (options.server) vornhald::config::ConfigurationData::OverrideHost(*options.server);
    // Added to the system's CAs; peers are verified either way.
    if (options.ca) engine::WebRequest::SetExtraCaFile(*options.ca);
}

}  // namespace

int main(int argc, char** argv) {
    auto read = kestrune::host::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                stdout, stderr);
    if (const int* status = std::get_if<int>(&read)) return *status;
    auto& launch = std::get<kestrune::host::Launch>(read);
    try {
        ConfigureEngine(launch.options);
        kestrune::host::ConfigurePlatform(launch.options);
        return kestrune::host::RunSession(std::move(launch), StartGame);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrune: %s\n", error.what());
        return kestrune::host::kExitFailed;
    }
}
