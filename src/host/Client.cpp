#include "host/Client.h"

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

namespace kestrune::host {
namespace {

// The game's own asset and component types, before any bundle or scene names them; then its
// first scene.
void StartGame() {
    kestrune::GameComponents::RegisterAll();
    engine::SceneLoader::LoadScene("App");
}

void ConfigureEngine(const Options& options) {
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

int RunClient(int argc, char** argv) {
    // First of all: a quit asked for at any moment from here on leaves through the quit path.
    InstallQuitSignals();
    auto read = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
    if (const int* status = std::get_if<int>(&read)) return *status;
    auto& launch = std::get<Launch>(read);
    try {
        ConfigureEngine(launch.options);
        ConfigurePlatform(launch.options);
        return RunSession(std::move(launch), StartGame);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrune: %s\n", error.what());
        return kExitFailed;
    }
}

}  // namespace kestrune::host
