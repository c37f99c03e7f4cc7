/*
 * Drives the debug console widget through a real overlay: log lines go in through the engine's
 * log, frames run, and the tests read the item views, counters, labels and export files that come
 * out. The fixture keeps the opened widget in one pointer, so each console test calls OpenConsole
 * before it touches that pointer. New lines reach the list only when a frame ends, which is why
 * LogLine is followed by RunFrames before the views are checked. Two tests go outside the widget,
 * one to an export file and one to a local HTTPS server.
 */
#include "HudFixture.h"

#include "content/library/controller/GameLibraryController.h"
#include "debug/hud/ConsoleItem.h"
#include "debug/hud/ConsoleItemView.h"
#include "debug/hud/ConsoleWidget.h"
#include "debug/hud/HUDNode.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/web/WebRequest.h"
#include "server/core/logger/IRequestLogger.h"
#include "support/HttpsTestServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace debugtest {
namespace {

using engine::LogType;
using kestrune::debugging::ConsoleItem;
using kestrune::debugging::ConsoleWidget;
using kestrune::debugging::EConsoleType;

class ConsoleWidgetTest : public HudTest {
protected:
    // The patch edits the widget's template JSON before the prefab is built from it, which is how
    // a test changes a serialized field such as _errorLimit. A failed open is recorded but does
    // not stop the caller, because EXPECT_NE lets the function return null.
    ConsoleWidget* OpenConsole(const std::function<void(json::Value&)>& patch = nullptr) {
        console = Open<ConsoleWidget>("ConsoleWidget", patch);
        EXPECT_NE(console, nullptr);
        return console;
    }

    // Writes to the engine's log and not to the widget, so the console has to pick the line up
    // through its own listener. The default stack matters only to tests that export or copy it.
    void LogLine(LogType type, const std::string& text, const std::string& stack = "trace") {
        engine::Log::Write(type, text, stack);
    }

    // Lines shown now, as "type:message" of the visible ones.
    std::vector<std::string> Visible() {
        std::vector<std::string> shown;
        // An item that the filter hides keeps its view with the game object switched off, so the
        // size of ItemViews is not the number of lines on screen.
        for (const auto& view : console->ItemViews()) {
            if (view && view->gameObject()->activeSelf()) shown.push_back(view->item.Message());
        }
        return shown;
    }

    // Set by OpenConsole and null until then.
    ConsoleWidget* console = nullptr;
};

// The order of the tag list decides, not the order in the message: the first case has [Drops]
// before [Network] and still gets [Network]. Assert and Exception are folded into Error, and a
// message without a known tag gets [None].
TEST_F(ConsoleWidgetTest, AnItemTakesTheFirstTagOfTheListAndFoldsItsSeverity) {
    struct Case {
        const char* message;
        EConsoleType type;
        const char* tag;
        EConsoleType shownType;
    };
    const Case cases[] = {
        {"[1.00s] [Drops] got [Network] x", EConsoleType::Log, "[Network]", EConsoleType::Log},
        {"[Drops] a", EConsoleType::Warning, "[Drops]", EConsoleType::Warning},
        {"plain", EConsoleType::Assert, "[None]", EConsoleType::Error},
        {"plain", EConsoleType::Exception, "[None]", EConsoleType::Error},
    };
    kestrune::debugging::OutputColor colors;
    for (const Case& c : cases) {
        const ConsoleItem item(c.message, "s", c.type, colors);
        EXPECT_EQ(item.LogTag(), c.tag) << c.message;
        EXPECT_EQ(item.Type(), c.shownType) << c.message;
    }
    // The stripped text stops at 200 characters while the full message keeps all 250, so copying
    // and exporting can still use the whole line.
    const ConsoleItem longOne(std::string(250, 'x'), "", EConsoleType::Log, colors);
    EXPECT_EQ(longOne.StripMessage().size(), 200u);
    EXPECT_EQ(longOne.Message().size(), 250u);
}

TEST_F(ConsoleWidgetTest, LinesAppearAtTheEndOfTheFrameColouredAndCounted) {
    OpenConsole();
    EXPECT_EQ(console->ShownView(), 0) << "starts minimised";
    LogLine(LogType::Warning, "careful");
    // Nothing has been made yet, though the warning is already logged; both lines then arrive
    // together in one frame.
    EXPECT_TRUE(console->ItemViews().empty()) << "made at the end of the frame";
    LogLine(LogType::Error, "broken");
    RunFrames(1);
    ASSERT_EQ(console->ItemViews().size(), 2u);
    // The views stand in logging order, so the warning comes first. Its blue of 0.015686275 is
    // 4/255, the same 04 that ends the #FFEB04 of the warning counter below.
    const auto& first = console->ItemViews()[0];
    EXPECT_EQ(first->label->text(), "careful");
    EXPECT_FLOAT_EQ(first->label->color().b, 0.015686275f);
    EXPECT_EQ(Part("Min/Counts")->GetComponent<engine::Text>()->text(),
              "<color=#FFFFFF>0</color>/<color=#FFEB04>1</color>/<color=#FF0000>1</color>");
}

// The cut happens before the waiting line is added. The 1001 lines, 0 to 1000, are all listed at
// first; the next frame trims them to 901 to 1000 and then adds "newest", which makes 101.
TEST_F(ConsoleWidgetTest, MoreThanAThousandLinesAreCutToTheNewestHundred) {
    OpenConsole();
    for (int i = 0; i < 1001; ++i) LogLine(LogType::Log, "line " + std::to_string(i));
    RunFrames(1);
    ASSERT_EQ(console->ItemViews().size(), 1001u);
    LogLine(LogType::Log, "newest");
    RunFrames(1);
    ASSERT_EQ(console->ItemViews().size(), 101u);
    EXPECT_EQ(console->ItemViews().front()->item.Message(), "line 901");
    EXPECT_EQ(console->ItemViews().back()->item.Message(), "newest");
}

// With a limit of 5, six errors give five views but an error count of 6. The plain line after them
// is also counted and not listed, so the limit stops the list for every severity and not for
// errors alone.
TEST_F(ConsoleWidgetTest, PastTheErrorLimitMessagesAreCountedButNotListed) {
    OpenConsole([](json::Value& root) { root["components"][0]["_errorLimit"] = 5; });
    for (int i = 0; i < 6; ++i) LogLine(LogType::Error, "e" + std::to_string(i));
    LogLine(LogType::Log, "after");
    RunFrames(1);
    EXPECT_EQ(console->ItemViews().size(), 5u);
    EXPECT_EQ(console->ErrorCount(), 6u);
    EXPECT_EQ(console->LogCount(), 1u);
}

TEST_F(ConsoleWidgetTest, TheErrorsToggleShowsEveryKindOfErrorAndOffShowsAllOfTheTag) {
    OpenConsole();
    LogLine(LogType::Log, "log");
    LogLine(LogType::Warning, "warning");
    LogLine(LogType::Assert, "assert");
    LogLine(LogType::Exception, "exception");
    LogLine(LogType::Error, "[Drops] error");
    RunFrames(1);
    // The filter works on the folded severity, so the assert and the exception stay visible beside
    // the plain error.
    console->ShowErrors(true);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"assert", "exception", "[Drops] error"}));
    EXPECT_EQ(console->DisplayMode(), ConsoleWidget::EDisplayMode::Errors);
    // A line made while a filter is on goes through the same filter: it gets a view, but a hidden
    // one. It is the sixth line when the filters come off below.
    LogLine(LogType::Log, "hidden when made");
    RunFrames(1);
    EXPECT_EQ(Visible().size(), 3u);

    // Tag and severity apply together: of the three errors only the one tagged [Drops] is left.
    // Index 0 takes the tag filter off again.
    console->OnTagSelectorChanged(2);  // [Drops]
    EXPECT_EQ(Visible(), (std::vector<std::string>{"[Drops] error"}));
    console->OnTagSelectorChanged(0);
    console->ShowErrors(false);
    EXPECT_EQ(console->DisplayMode(), ConsoleWidget::EDisplayMode::All);
    EXPECT_EQ(Visible().size(), 6u);
}

TEST_F(ConsoleWidgetTest, ALongPressShowsTheCopyButtonAndAShortOneDoesNot) {
    OpenConsole();
    LogLine(LogType::Log, "copy me", "at here");
    RunFrames(1);
    // Leaves the minimised view first, so that the item is handled in the full one.
    Press("Min/PreviewBtn");
    auto& view = *console->ItemViews().front();
    engine::PointerEventData press;
    view.OnPointerDown(press);
    // The release after half a second has to cancel the wait. If it did not, the further second
    // would bring the time since the press to 1.5 and the button would show.
    RunFor(0.5);
    view.OnPointerUp(press);
    RunFor(1.0);
    EXPECT_FALSE(view.copyBtn->gameObject()->activeSelf());
    view.OnPointerDown(press);
    RunFor(1.1);
    EXPECT_TRUE(view.copyBtn->gameObject()->activeSelf());
    // Copying joins the message and its stack with a line break and hides the button again.
    view.copyBtn->onClick().Invoke();
    EXPECT_EQ(console->clickedMessage, "copy me\nat here");
    EXPECT_FALSE(view.copyBtn->gameObject()->activeSelf());
}

TEST_F(ConsoleWidgetTest, ExportWritesTheLinesOfTheSelectedTagHiddenOrNot) {
    // The export file is named after the current time, so the clock is fixed. The final 123 of the
    // millisecond value is the 123 that ends the file name.
    auto clock = std::make_shared<engine::FixedSystemClock>(
        engine::SystemClock::TimePoint(std::chrono::milliseconds(1731664796123)));
    engine::SystemClock::SetSource(clock);
    OpenConsole();
    LogLine(LogType::Log, "[Drops] one", "t1");
    LogLine(LogType::Warning, "[Network] two", "t2");
    LogLine(LogType::Error, "[Drops] three", "t3");
    RunFrames(1);
    // The warnings filter hides both [Drops] lines, one a log and one an error, yet both are
    // exported: the export follows the tag and ignores the severity.
    console->ShowWarnings(true);
    console->OnTagSelectorChanged(2);
    console->CopyAllToClipboard(true);
    const std::string expected =
        engine::Paths::persistentDataPath() + "/log_2024-11-15_09-59-56-123.txt";
    EXPECT_EQ(console->LastExportPath(), expected);
    std::ifstream in(expected);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Drops] one\nt1\n[Drops] three\nt3\n");
    // Without the flag the stacks are left out. The text holds two lines and nothing of the first
    // export, so an export does not append to an earlier one.
    console->CopyAllToClipboard(false);
    std::ifstream again(console->LastExportPath());
    std::stringstream plain;
    plain << again.rdbuf();
    EXPECT_EQ(plain.str(), "[Drops] one\n[Drops] three\n");
}

TEST_F(ConsoleWidgetTest, ViewsSwitchAndMinimisingFromFullScreenResetsTheCounters) {
    OpenConsole();
    LogLine(LogType::Log, "a");
    LogLine(LogType::Warning, "b");
    RunFrames(1);
    Press("Min/PreviewBtn");
    // The view numbers are 0 for minimised, 1 for preview and 2 for full screen. The button in the
    // minimised view goes straight to 2.
    EXPECT_EQ(console->ShownView(), 2);
    EXPECT_EQ(WidgetText("Full/LogCount"), "1");
    EXPECT_EQ(WidgetText("Full/WarningCount"), "1");
    Press("Full/PreviewBtn");
    EXPECT_EQ(console->ShownView(), 1);
    Press("Preview/FullscreenBtn");
    // Minimising sets the three counters to zero but leaves the list alone, so counters and list
    // size can differ from here on. Only the clear button empties the list, and that takes a
    // frame.
    Press("Full/MinimizeBtn");
    EXPECT_EQ(console->ShownView(), 0);
    EXPECT_EQ(Part("Min/Counts")->GetComponent<engine::Text>()->text(),
              "<color=#FFFFFF>0</color>/<color=#FFEB04>0</color>/<color=#FF0000>0</color>");
    EXPECT_EQ(console->ItemViews().size(), 2u) << "the lines stay";
    Press("Min/PreviewBtn");
    Press("Full/ClearBtn");
    RunFrames(1);
    EXPECT_TRUE(console->ItemViews().empty());
}

TEST_F(ConsoleWidgetTest, ShowsTheLibraryStatusAndTheRequestNumberUntilDismissed) {
    OpenConsole();
    kestrune::GameLibraryController::StatusChangedEvent().Raise("1.2.3", "ready");
    // The request number is on its label at once, while the library status is read after frames
    // have run.
    vornhald::server::logger::IRequestLogger::RequestNumberChanged().Raise(42);
    EXPECT_EQ(WidgetText("Min/RequestId"), "request-id:42");
    RunFrames(2);
    EXPECT_EQ(WidgetText("Min/Library"), "1.2.3");
    EXPECT_EQ(WidgetText("Min/LibraryInfo"), "ready");
    // Both events are reached through static functions and live longer than the widget. A
    // subscription left behind would call into a destroyed object, so dismissal has to remove
    // both, and the log line at the end checks that the log listener is gone too.
    WidgetNode()->DismissWidgetFromCode();
    RunFrames(1);
    EXPECT_FALSE(kestrune::GameLibraryController::StatusChangedEvent().HasSubscribers());
    EXPECT_FALSE(vornhald::server::logger::IRequestLogger::RequestNumberChanged().HasSubscribers());
    LogLine(LogType::Log, "nobody listens");
    RunFrames(1);
}

TEST_F(ConsoleWidgetTest, PostLogPutsTheTextAndReportsAFailure) {
    testsupport::HttpsTestServer server;
    server.Handle("/log.txt", testsupport::Reply(200, "ok"));
    // The test server's certificate is signed by its own authority, so the client has to be given
    // that file before the first request.
    engine::WebRequest::SetDefaultCaBundle(server.caFile());
    OpenConsole();
    console->SetLogUploadHost("127.0.0.1:" + std::to_string(server.port()));
    console->PostLog("the log");
    // The request needs real time as well as frames, so the loop runs until the server has seen it
    // and gives up after 20000 frames.
    for (int i = 0; i < 20000 && server.requests().empty(); ++i) RunFrames(1);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "PUT");
    EXPECT_EQ(server.requests()[0].body, "the log");
    // The server has the request before the client has handled the reply. These frames let the
    // reply arrive, so that the check for no error line means something.
    RunFrames(5);

    // Counts matching lines in the captured log; each comparison adds 0 or 1. It reads the log
    // anew on each call, so the loop below can wait on it.
    auto errorLines = [this] {
        int found = 0;
        for (const auto& line : logged())
            found += line.text.find("COULD NOT POST LOG") != std::string::npos;
        return found;
    };
    EXPECT_EQ(errorLines(), 0);
    server.Handle("/log.txt", testsupport::Reply(500));
    console->PostLog("again");
    for (int i = 0; i < 20000 && errorLines() == 0; ++i) RunFrames(1);
    EXPECT_EQ(errorLines(), 1);
}

}  // namespace
}  // namespace debugtest
