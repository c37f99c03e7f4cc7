// The real client in a real window against the real development server: on a virtual X
// display, xdotool moves and clicks the mouse on the first-run windows as a player would, and
// closing the window quits the client as a player leaving does. The client's input script only
// waits and tells where the buttons are on its screen; every tap comes through the window.

#include "SessionTest.h"
#include "VirtualDisplay.h"

#include "PlayerStore.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Screen.h"
#include "platform/json/Value.h"
#include "platform/window/Letterbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kestrune::e2e {
namespace {

using engine::Vector2;

const char* const kPrivacyOk = "App/Canvas/PrivacyPolicy/ConfirmBtn";
const char* const kAgeHandle = "App/Canvas/Welcome/Slider/HandleArea/Handle";
const char* const kAgeOk = "App/Canvas/Welcome/ConfirmBtn";
const char* const kGame = "App/Canvas/GameParent/Game/Collections";

// Each locate comes once its window has shown (past its show animation); the last one waits
// for the window to be closed.
const std::string kScript = std::string(R"(
wait-active App/Canvas/PrivacyPolicy 60
wait 1
locate )") + kPrivacyOk + R"(
wait-active App/Canvas/Welcome 30
wait 1
locate )" + kAgeHandle + R"(
locate )" + kAgeOk + R"(
wait-active )" + kGame + R"( 30
locate )" + kGame + R"(
wait 600
)";

// The limit for each step of the client; a passing run never waits it out.
constexpr auto kStepLimit = std::chrono::seconds(90);

struct ScreenRect {
    Vector2 centre;
    Vector2 size;
};

// The client's window on the display, and taps on its game screen's points.
class GameWindow {
public:
    GameWindow(const VirtualDisplay& display) : display_(display) {
        std::istringstream found(display.XDoTool({"search", "--name", "^Kestrune$"}));
        found >> id_;
        std::istringstream geometry(display.XDoTool({"getwindowgeometry", "--shell", id_}));
        int width = 0;
        int height = 0;
        for (std::string line; std::getline(geometry, line);) {
            if (line.starts_with("WIDTH=")) width = std::stoi(line.substr(6));
            if (line.starts_with("HEIGHT=")) height = std::stoi(line.substr(7));
        }
        // The client's screen has the engine's size, as the window's first log line says.
        box_ = window::Letterbox(engine::Screen::width(), engine::Screen::height(), width, height);
    }

    const std::string& id() const { return id_; }
    const window::Letterbox& letterbox() const { return box_; }

    void Tap(Vector2 screen) const {
        std::vector<std::string> args = MoveTo(screen);
        args.insert(args.end(), {"click", "1"});
        display_.XDoTool(args);
    }

    // Press, slide over a few steps, release.
    void Drag(Vector2 from, Vector2 by) const {
        // A pause after each step, as a hand makes: the client sees the press, the moves and the
        // release in frames of their own rather than all in one.
        std::vector<std::string> args = MoveTo(from);
        args.insert(args.end(), {"mousedown", "1", "sleep", "0.1"});
        constexpr int kSteps = 4;
        for (int step = 1; step <= kSteps; ++step) {
            const std::vector<std::string> move = MoveTo(from + by * (step / float(kSteps)));
            args.insert(args.end(), move.begin(), move.end());
            args.insert(args.end(), {"sleep", "0.1"});
        }
        args.insert(args.end(), {"mouseup", "1"});
        display_.XDoTool(args);
    }

private:
    std::vector<std::string> MoveTo(Vector2 screen) const {
        const Vector2 at = box_.ToWindow(screen);
        return {"mousemove", "--window", id_, std::to_string(static_cast<int>(std::floor(at.x))),
                std::to_string(static_cast<int>(std::floor(at.y)))};
    }

    const VirtualDisplay& display_;
    std::string id_;
    window::Letterbox box_;
};

class WindowTest : public SessionTest {
protected:
    // The rect the client's script printed for `path`; none when the client ended first or
    // took too long.
    static std::optional<ScreenRect> WaitForLocate(ClientProcess& client, const std::string& path) {
        const std::string start = "locate " + path + " ";
        const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string out = client.Out();
            const std::size_t at = out.find(start);
            if (at != std::string::npos && out.find('\n', at) != std::string::npos) {
                std::istringstream numbers(out.substr(at + start.size()));
                float x = 0, y = 0, width = 0, height = 0;
                numbers >> x >> y >> width >> height;
                return ScreenRect{{x + width / 2, y + height / 2}, {width, height}};
            }
            if (client.Ended()) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    // The local record the client last stored on the server.
    json::Value StoredLocalRecord() const {
        devserver::PlayerStore store(server->state() / "players.db");
        const auto stored = store.SyncData(1);
        return stored ? json::Parse(stored->second) : json::Value();
    }
};

TEST_F(WindowTest, APlayerTapsThroughTheFirstRunWindowsAndClosesTheWindow) {
    if (const std::string missing = VirtualDisplay::Missing(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    UseServerFixturesWithNothingWaiting();
    VirtualDisplay display(folder / "display");
    std::vector<std::string> args = ClientArgs("window", kScript);
    // Frames at a person's pace: the taps come from outside, in wall time, and the script's
    // waits give them that time.
    std::erase(args, std::string("--fast"));
    args.push_back("--window");
    ClientProcess client(args, folder / "window",
                         {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11"});
    const auto stopped = [&] { return client.Wait(0).err; };

    const std::optional<ScreenRect> privacyOk = WaitForLocate(client, kPrivacyOk);
    ASSERT_TRUE(privacyOk) << stopped();
    const GameWindow window(display);
    // Opened at the screen's aspect: no bars to speak of.
    EXPECT_LE(window.letterbox().picture().x, 1);
    EXPECT_LE(window.letterbox().picture().y, 1);
    window.Tap(privacyOk->centre);

    // The age gate: the slider's handle slid to the right, then confirmed.
    const std::optional<ScreenRect> handle = WaitForLocate(client, kAgeHandle);
    ASSERT_TRUE(handle) << stopped();
    const std::optional<ScreenRect> ageOk = WaitForLocate(client, kAgeOk);
    ASSERT_TRUE(ageOk) << stopped();
    window.Drag(handle->centre, {800.0f, 0.0f});
    window.Tap(ageOk->centre);

    ASSERT_TRUE(WaitForLocate(client, kGame)) << stopped();
    display.Close(std::stoul(window.id()));
    const ClientProcess::Result run = client.Wait(kStepLimit.count());
    ASSERT_EQ(run.status, 0) << run.err;

    // The window showed the client's screen, and its closing quit the client the normal way.
    EXPECT_NE(run.err.find("window: the 1080x1920 screen in a "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("window: closed"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("kestrune quit after"), std::string::npos) << run.err;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
    // (The age gate may still be sliding away: the window closes as the game shows.)
    EXPECT_FALSE(Shows(run.out, "PrivacyPolicy")) << run.out;
    // The age the player slid to is on the server: the quit uploaded the local record.
    EXPECT_GE(Count("sync.setData"), 1u);
    const json::Value record = StoredLocalRecord();
    ASSERT_TRUE(record.is_object()) << json::Dump(record);
    EXPECT_GT(record.value("Age", 0), 17) << json::Dump(record);
}

// A window asked for where there is no display stops the client before its session, saying why.
TEST_F(WindowTest, WithoutADisplayTheClientSaysItCannotOpenTheWindow) {
    std::vector<std::string> args = ClientArgs("no-display", "wait 1\n");
    args.push_back("--window");
    ClientProcess client(args, folder / "no-display",
                         {"DISPLAY=:nowhere", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11"});
    const ClientProcess::Result run = client.Wait(kStepLimit.count());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("kestrune: can't open the window: "), std::string::npos) << run.err;
    EXPECT_EQ(Count("initV3"), 0u);
}

}  // namespace
}  // namespace kestrune::e2e
