#include "host/Session.h"

#include "host/FrameLoop.h"
#include "host/PlatformStandIns.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/ui/InputScriptPlayer.h"
#include "platform/engine/ui/UiDump.h"
#include "platform/window/DesktopWindow.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace kestrune::host {
namespace {

std::atomic<bool> quitRequested{false};

void RequestQuit(int) { quitRequested = true; }

// The quit notification, then frames while a quit handler's work is held (the last upload of
// the player's record), for at most a few seconds of the engine's clock: a server that does not
// answer costs that much and no more (with fixed frames the wait is on the network, so the
// seconds are wall seconds too).
constexpr double kQuitGraceSeconds = 3.0;

bool ScriptRunning(const std::unique_ptr<engine::InputScriptPlayer>& player) {
    return !player || player->status() == engine::InputScriptPlayer::Status::Running;
}

// The desktop window (--window) stands in for the phone's display and touch screen: its input
// goes into the next frame, every frame is drawn into it (the kept picture of the screen, which
// redraws only what changed), and closing it quits as a player leaving does. Without it nothing
// draws the frames but the screenshots, through the same kept picture.
std::unique_ptr<window::DesktopWindow> OpenWindow(const Options& options) {
    if (!options.window) return nullptr;
    window::DesktopWindow::Settings settings;
    settings.title = "Kestrune";
    settings.screenWidth = engine::Screen::width();
    settings.screenHeight = engine::Screen::height();
    return window::DesktopWindow::Open(settings);
}

// Frames until the limit is reached, the script ended, game code quit the application (the
// game-exit question, the session-error window) or a signal asks to quit. Returns the number of
// frames run.
long RunFrames(const Options& options, engine::Application& application, FrameLoop& loop,
               const std::unique_ptr<engine::InputScriptPlayer>& player,
               window::DesktopWindow* gameWindow) {
    long frames = 0;
    const engine::Clock& clock = application.clock();
    const double started = clock.Now();
    while (!quitRequested && !application.isQuitting() && ScriptRunning(player)) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && clock.Now() - started >= *options.seconds) break;
        if (gameWindow && !gameWindow->PumpEvents()) quitRequested = true;
        loop.Frame(application);
        if (gameWindow && gameWindow->isOpen()) {
            gameWindow->Present(engine::ScreenCapture::PresentFrame());
        }
        ++frames;
    }
    return frames;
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

}  // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
}

int RunSession(Launch launch, const std::function<void()>& startGame) {
    const Options& options = launch.options;
    InstallQuitSignals();
    FrameLoop loop(options.pacing, AnswerShareSheet);
    engine::Application application(loop.engineClock());
    engine::Random::SetSeed(options.seed ? *options.seed : std::random_device{}());
    const std::unique_ptr<window::DesktopWindow> gameWindow = OpenWindow(options);
    long frames = 0;
    std::unique_ptr<engine::InputScriptPlayer> player;
    try {
        startGame();
        if (launch.script) {
            player = std::make_unique<engine::InputScriptPlayer>(std::move(*launch.script),
                                                                 loop.wallClock());
        }
        engine::Log::Info("kestrune started");
        frames = RunFrames(options, application, loop, player, gameWindow.get());
    } catch (...) {
        PrintUiDump(options);
        WriteExitScreenshot(options);
        throw;
    }

    int exitCode = kExitDone;
    if (player && player->status() == engine::InputScriptPlayer::Status::Failed) {
        std::fprintf(stderr, "kestrune: play: %s\n", player->failure().c_str());
        exitCode = kExitPlayFailed;
    }
    PrintUiDump(options);
    if (!WriteExitScreenshot(options) && exitCode == kExitDone) exitCode = kExitFailed;
    if (!application.QuitAndFinish(kQuitGraceSeconds, [&] { loop.Frame(application); })) {
        engine::Log::Info("kestrune: quit without waiting longer for the work left");
    }
    engine::PlayerPrefs::Save();
    engine::Log::Info("kestrune quit after " + std::to_string(frames) + " frames");
    return exitCode;
}

}  // namespace kestrune::host
