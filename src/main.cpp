// The client executable: sets up the engine's folders and clock, then runs frames at the target
// frame rate until the run limit, the end of its input script or a quit request, and leaves
// through the normal quit path.

#include "core/config/ConfigurationData.h"
#include "core/config/Secrets.h"
#include "core/device/DesktopAndroidHost.h"
#include "platform/android/Bridge.h"
#include "platform/android/PackageInfo.h"
#include "platform/android/RecordingBridge.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SendMessage.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/InputScript.h"
#include "platform/engine/prefabs/SceneLoader.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/ui/InputScriptPlayer.h"
#include "platform/engine/ui/UiDump.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/net/ConnectivityMonitor.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/PaymentView.h"
#include "scopes/GameComponents.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kPlayFailed = 3;

constexpr const char* kUsage =
    "usage: kestrune [options]\n"
    "  --data DIR         shipped data (default: the data folder beside the executable)\n"
    "  --persistent DIR   writable player storage (default: $XDG_DATA_HOME/kestrune)\n"
    "  --secrets FILE     secrets file (default: $KESTRUNE_SECRETS)\n"
    "  --server HOST:PORT the game server's API and static host (e.g. the development server)\n"
    "  --ca FILE          trust the CA certificate FILE (PEM) beside the system's\n"
    "  --frames N         run N frames, then quit\n"
    "  --seconds S        run S seconds, then quit\n"
    "  --play FILE        replay the input script FILE, then quit (README: Driving the client)\n"
    "  --dump-ui          print the UI tree (paths, active flags, texts) when quitting\n"
    "  --screenshot-at-exit FILE\n"
    "                     write the last frame to FILE as a PNG when quitting\n"
    "  --seed N           seed the engine's random source with N (default: a random seed)\n"
    "  --payment-view OUTCOME  what the player does in the platform's payment view: paid,\n"
    "                     cancelled (default), failed, pending (left open) or processing\n"
    "                     (paid, settled by the platform later)\n"
    "  --share-target PACKAGE  the app the player picks in the system share sheet (an empty\n"
    "                     text: the player cancels; default: the sheet stays open)\n"
    "  --game-version VERSION  the game version the device reports, NAME.CODE (e.g. 0.0.1:\n"
    "                     version name 0.0, version code 1; default: the build's)\n"
    "  --help             show this text\n"
    "exit status: 0 done, 1 the client failed, 2 bad arguments or input script,\n"
    "  3 the input script failed (an action did not complete in its time limit)\n";

struct Options {
    std::filesystem::path data;
    std::filesystem::path persistent;
    std::optional<std::filesystem::path> secrets;
    std::optional<std::string> server;
    std::optional<std::filesystem::path> ca;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> play;
    std::optional<std::filesystem::path> screenshotAtExit;
    std::optional<std::uint32_t> seed;
    std::optional<ostrelle::PaymentView::Outcome> paymentView;
    std::optional<android::PackageInfo> gameVersion;
    std::optional<std::string> shareTarget;
    bool dumpUi = false;
    bool help = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input script that can't be read or has a bad line; it counts as a bad argument.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

long ParseFrames(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) {
        throw UsageError("--frames needs a whole number above 0, got '" + std::string(text) + "'");
    }
    return value;
}

double ParseSeconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0)) {
        throw UsageError("--seconds needs a number above 0, got '" + std::string(text) + "'");
    }
    return value;
}

std::uint32_t ParseSeed(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("--seed needs a whole number from 0 to 4294967295, got '" +
                         std::string(text) + "'");
    }
    return value;
}

ostrelle::PaymentView::Outcome ParsePaymentView(std::string_view text) {
    const auto outcome = ostrelle::PaymentView::ParseOutcome(text);
    if (!outcome) {
        throw UsageError(
            "--payment-view needs paid, cancelled, failed, pending or processing, got '" +
            std::string(text) + "'");
    }
    return *outcome;
}

// "NAME.CODE": a dotted version name of whole numbers, a point and the whole version code.
android::PackageInfo ParseGameVersion(std::string_view text) {
    const std::size_t dot = text.rfind('.');
    const std::string_view name =
        dot == std::string_view::npos ? std::string_view() : text.substr(0, dot);
    const std::string_view code =
        dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    const bool nameOk = !name.empty() && name.front() != '.' && name.back() != '.' &&
                        name.find("..") == std::string_view::npos &&
                        std::all_of(name.begin(), name.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                        });
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (!nameOk || code.empty() || error != std::errc{} || end != code.data() + code.size() ||
        number < 0) {
        throw UsageError("--game-version needs NAME.CODE of whole numbers, got '" +
                         std::string(text) + "'");
    }
    return {vornhald::device::DesktopAndroidHost::PACKAGE_NAME, std::string(name), number};
}

// "HOST:PORT": a host name or IPv4 address, and a port from 1 to 65535.
std::string ParseServer(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    const std::string_view host = colon == std::string_view::npos ? text : text.substr(0, colon);
    const std::string_view port =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    const bool hostOk = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (!hostOk || port.empty() || error != std::errc{} || end != port.data() + port.size() ||
        number < 1 || number > 65535) {
        throw UsageError("--server needs HOST:PORT, got '" + std::string(text) + "'");
    }
    return std::string(text);
}

// The build stages the shipped data (with the packed bundles) beside the executable, as an
// installed client has it.
std::filesystem::path DefaultDataPath() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "data";
    return executable.parent_path() / "data";
}

std::filesystem::path DefaultPersistentPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "kestrune";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "kestrune";
    }
    return "persistent";
}

Options ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--dump-ui") {
            options.dumpUi = true;
            continue;
        }
        const bool takesValue = arg == "--data" || arg == "--persistent" || arg == "--secrets" ||
                                arg == "--frames" || arg == "--seconds" || arg == "--play" ||
                                arg == "--seed" || arg == "--server" || arg == "--ca" ||
                                arg == "--payment-view" || arg == "--screenshot-at-exit" ||
                                arg == "--game-version" || arg == "--share-target";
        if (!takesValue) throw UsageError("unknown argument '" + std::string(arg) + "'");
        if (i + 1 >= args.size()) throw UsageError(std::string(arg) + " needs a value");
        const std::string_view value = args[++i];
        if (arg == "--data") options.data = value;
        if (arg == "--persistent") options.persistent = value;
        if (arg == "--secrets") options.secrets = std::filesystem::path(value);
        if (arg == "--frames") options.frames = ParseFrames(value);
        if (arg == "--seconds") options.seconds = ParseSeconds(value);
        if (arg == "--play") options.play = std::filesystem::path(value);
        if (arg == "--seed") options.seed = ParseSeed(value);
        if (arg == "--server") options.server = ParseServer(value);
        if (arg == "--ca") options.ca = std::filesystem::path(value);
        if (arg == "--payment-view") options.paymentView = ParsePaymentView(value);
        if (arg == "--game-version") options.gameVersion = ParseGameVersion(value);
        if (arg == "--share-target") options.shareTarget = std::string(value);
        if (arg == "--screenshot-at-exit") {
            if (value.empty()) throw UsageError("--screenshot-at-exit needs a file name");
            options.screenshotAtExit = std::filesystem::path(value);
        }
    }
    if (options.frames && options.seconds) {
        throw UsageError("--frames and --seconds can't be used together");
    }
    if (options.data.empty()) options.data = DefaultDataPath();
    if (options.persistent.empty()) options.persistent = DefaultPersistentPath();
    if (!options.secrets) {
        if (const char* env = std::getenv("KESTRUNE_SECRETS"); env && *env) options.secrets = env;
    }
    return options;
}

void CheckFolders(const Options& options) {
    if (!std::filesystem::is_directory(options.data)) {
        throw UsageError("data folder '" + options.data.string() + "' does not exist");
    }
    if (options.secrets && !std::filesystem::is_regular_file(*options.secrets)) {
        throw UsageError("secrets file '" + options.secrets->string() + "' does not exist");
    }
    if (options.ca && !std::filesystem::is_regular_file(*options.ca)) {
        throw UsageError("CA file '" + options.ca->string() + "' does not exist");
    }
    // Checked before the session, so that the picture has a place to go at the end.
    if (options.screenshotAtExit) {
        const std::filesystem::path folder = options.screenshotAtExit->parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder)) {
            throw UsageError("screenshot folder '" + folder.string() + "' does not exist");
        }
    }
}

// The script is read before the first frame, so that a mistake in it costs no session.
std::optional<engine::InputScript> LoadScript(const Options& options) {
    if (!options.play) return std::nullopt;
    try {
        return engine::InputScript::Load(*options.play);
    } catch (const engine::InputScript::ParseError& error) {
        throw ScriptError("play: " + options.play->string() + ": " + error.what());
    } catch (const std::exception& error) {
        throw ScriptError(std::string("play: ") + error.what());
    }
}

std::atomic<bool> quitRequested{false};

void RequestQuit(int) { quitRequested = true; }

// The system share sheet on the desktop: a share asked for in a frame is answered after it,
// with the app that --share-target names, as the share plug-in answers its listener object.
constexpr const char* kSharePluginClass = "com.vornhald.share.ShareFragment";
std::optional<std::string> pendingShareAnswer;

void InstallShareSheet(const Options& options) {
    if (!options.shareTarget) return;
    auto* bridge = dynamic_cast<android::RecordingBridge*>(&android::Bridge::Current());
    if (bridge == nullptr) return;
    bridge->Answer(kSharePluginClass, "ShareBinaryContent",
                   [target = *options.shareTarget](const android::JavaCall&) {
                       pendingShareAnswer = target;
                       return android::JavaValue();
                   });
}

void AnswerShareSheet() {
    if (!pendingShareAnswer) return;
    const std::string target = *std::exchange(pendingShareAnswer, std::nullopt);
    engine::SendMessage("ShareListener", "OnShareCompleted", target);
}

bool ScriptRunning(const std::unique_ptr<engine::InputScriptPlayer>& player) {
    return !player || player->status() == engine::InputScriptPlayer::Status::Running;
}

// One frame whose duration is the time since `last`, then a sleep for the rest of the target
// frame rate's period.
void PacedFrame(engine::Application& application, const engine::SteadyClock& clock, double& last) {
    const double frameStart = clock.Now();
    application.Frame(static_cast<float>(frameStart - last));
    AnswerShareSheet();
    last = frameStart;
    const double period = 1.0 / std::max(1, engine::Time::targetFrameRate());
    const double remaining = frameStart + period - clock.Now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

// Frames paced to the target frame rate until the limit is reached, the script ended, game code
// quit the application (the game-exit question, the session-error window) or a signal asks to
// quit. Returns the number of frames run.
long RunFrames(const Options& options, engine::Application& application,
               const engine::SteadyClock& clock,
               const std::unique_ptr<engine::InputScriptPlayer>& player) {
    long frames = 0;
    double last = clock.Now();
    const double started = last;
    while (!quitRequested && !application.isQuitting() && ScriptRunning(player)) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && clock.Now() - started >= *options.seconds) break;
        PacedFrame(application, clock, last);
        ++frames;
    }
    return frames;
}

// The quit notification, then frames while a quit handler's work is held (the last upload of
// the player's record), for at most a few seconds: a server that does not answer costs that
// much and no more.
constexpr double kQuitGraceSeconds = 3.0;

void QuitAndFinish(engine::Application& application, const engine::SteadyClock& clock) {
    double last = clock.Now();
    if (!application.QuitAndFinish(kQuitGraceSeconds,
                                   [&] { PacedFrame(application, clock, last); })) {
        engine::Log::Info("kestrune: quit without waiting longer for the work left");
    }
}

void PrintUiDump(const Options& options) {
    if (!options.dumpUi) return;
    std::fputs(engine::UiDump::Capture().c_str(), stdout);
    std::fflush(stdout);
}

// The last frame, however the run ended; false (with the reason on stderr) when it could not
// be written.
bool WriteExitScreenshot(const Options& options) {
    if (!options.screenshotAtExit) return true;
    try {
        engine::ScreenCapture::CaptureScreenshot(*options.screenshotAtExit);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrune: %s\n", error.what());
        return false;
    }
}

// Runs the session; the quit notification then reaches every script before the engine shuts
// down. The UI dump comes however the run ends: after a failure it shows what was on screen.
int Run(const Options& options, std::optional<engine::InputScript> script) {
    auto clock = std::make_shared<engine::SteadyClock>();
    engine::Application application(clock);
    engine::Random::SetSeed(options.seed ? *options.seed : std::random_device{}());
    long frames = 0;
    std::unique_ptr<engine::InputScriptPlayer> player;
    try {
        // The game's own asset and component types, before any bundle or scene names them.
        kestrune::GameComponents::RegisterAll();
        engine::SceneLoader::LoadScene("App");
        if (script) player = std::make_unique<engine::InputScriptPlayer>(std::move(*script));
        engine::Log::Info("kestrune started");
        frames = RunFrames(options, application, *clock, player);
    } catch (...) {
        PrintUiDump(options);
        WriteExitScreenshot(options);
        throw;
    }

    int exitCode = 0;
    if (player && player->status() == engine::InputScriptPlayer::Status::Failed) {
        std::fprintf(stderr, "kestrune: play: %s\n", player->failure().c_str());
        exitCode = kPlayFailed;
    }
    PrintUiDump(options);
    if (!WriteExitScreenshot(options) && exitCode == 0) exitCode = 1;
    QuitAndFinish(application, *clock);
    engine::PlayerPrefs::Save();
    engine::Log::Info("kestrune quit after " + std::to_string(frames) + " frames");
    return exitCode;
}

// The publishing platform's SDK talks to the platform endpoints of the game server's host; the
// platform user's token is the secret "ostrelleUserToken" (none: the platform refuses the
// calls).
void ConfigurePlatform(const Options& options) {
    if (options.paymentView) ostrelle::PaymentView::SetOutcome(*options.paymentView);
    InstallShareSheet(options);
    // The desktop device reports the package the bridge describes; a given version replaces
    // the build's before anything reads it.
    if (options.gameVersion) {
        if (auto* bridge = dynamic_cast<android::RecordingBridge*>(&android::Bridge::Current()))
            bridge->SetPackageInfo(*options.gameVersion);
    }
    ostrelle::OstrelleSdk::Settings settings;
    settings.apiUrl = "https://" +
                      vornhald::config::ConfigurationData::Instance().Server().GetHostUrl() +
                      "/ostrelle/v1";
    try {
        const auto& secrets = vornhald::config::Secrets::Instance();
        if (secrets.Has("ostrelleUserToken")) settings.userToken = secrets.Get("ostrelleUserToken");
    } catch (const std::exception&) {
        // No secrets file: the start-up reports that itself, where it needs one.
    }
    ostrelle::OstrelleSdk::Configure(std::move(settings));
}

// The device's connectivity check probes the game server it talks to.
void StartConnectivityMonitor() {
    const std::string host = vornhald::config::ConfigurationData::Instance().Server().GetHostUrl();
    const std::size_t colon = host.rfind(':');
    net::ConnectivitySettings settings;
    settings.host = host.substr(0, colon);
    if (colon != std::string::npos) {
        int port = 0;
        const std::string_view text = std::string_view(host).substr(colon + 1);
        std::from_chars(text.data(), text.data() + text.size(), port);
        if (port > 0 && port <= 65535) settings.port = static_cast<std::uint16_t>(port);
    }
    if (settings.host.empty()) return;
    net::ConnectivityMonitor::Start(settings);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::optional<engine::InputScript> script;
    try {
        options = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        CheckFolders(options);
        script = LoadScript(options);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "kestrune: %s\n%s", error.what(), kUsage);
        return kUsageError;
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "kestrune: %s\n", error.what());
        return kUsageError;
    }

    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    try {
        engine::PathSettings paths;
        paths.data = std::filesystem::absolute(options.data);
        paths.persistent = std::filesystem::absolute(options.persistent);
        engine::Paths::Set(paths);
        if (options.secrets) vornhald::config::Secrets::Load(*options.secrets);
        if (options.server) vornhald::config::ConfigurationData::OverrideHost(*options.server);
        // Added to the system's CAs; peers are verified either way.
        if (options.ca) engine::WebRequest::SetExtraCaFile(*options.ca);
        StartConnectivityMonitor();
        ConfigurePlatform(options);
        return Run(options, std::move(script));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrune: %s\n", error.what());
        return 1;
    }
}
