#pragma once

// The ways-out table: one row per window and way out (a button that closes it, the device back
// key, a tap on the dim layer, a downward swipe through the hook that swipe forwarding calls).
// A way the window allows runs what its opener waits for exactly once and leaves the screen
// below usable: no window listed, the dim layer off (it takes no taps) and the next window
// opens and closes. A way the window refuses leaves it open and runs nothing.
//
// WaysOutTest<Fixture, Self> runs the rows of the test class Self over any windows fixture: each
// table says how its windows open from that fixture's controllers.

#include "GeneralWindowsScene.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "ui/framework/Swipe.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace uitest {

// How the row's way out ends.
enum class Outcome {
    // The window goes and its opener's callback runs once.
    Callback,
    // The window goes; its opener gives no callback (none waits).
    Closes,
    // The window stays and nothing runs.
    Refused,
    // The application quits (the way out of the connection windows).
    Quits,
};

struct Way {
    std::string name;
    // A button below the window, or empty for the back key, the dim layer or the swipe.
    std::string button;
};

inline const Way kBackKey{"back", ""};
inline const Way kDimLayerTap{"dimLayer", ""};
inline const Way kSwipeDown{"swipeDown", ""};
inline Way Button(const std::string& path) { return {path, path}; }

template <class Test>
struct WaysOutRow {
    // Opens the row's window; `done` is the opener's callback, counted by the test.
    using Opener = std::function<void(Test&, kestrune::ui::Window::Action done)>;

    std::string window;
    Opener open;
    Way way;
    Outcome outcome;
    // Seconds the way out takes to end (the disconnection window's refresh tests the
    // connection first, a reward window's summary hides first).
    double settle = 0.5;
    // A fault of the window's own class that its owner is fixing: the row is skipped, saying so.
    std::string knownFault;
    // The window that follows once this one has gone (a restored purchase's chest), left in
    // its turn by the back key; the callback has run once before and `calls` times after.
    std::string leadsTo;
    int calls = 1;

    friend void PrintTo(const WaysOutRow& row, std::ostream* os) {
        *os << row.window << ", " << row.way.name;
    }
};

// How each way out of a window ends: each closing button with its outcome; the back key, the
// dim layer and the swipe, which end alike (a close without a choice) unless said otherwise.
struct WaysOf {
    WaysOf(std::vector<std::pair<std::string, Outcome>> closingButtons, Outcome closed)
        : buttons(std::move(closingButtons)), dismissed(closed) {}
    WaysOf& DimLayer(Outcome outcome) {
        dimLayer = outcome;
        return *this;
    }
    WaysOf& Swipe(Outcome outcome) {
        swipe = outcome;
        return *this;
    }
    WaysOf& Settle(double seconds) {
        settle = seconds;
        return *this;
    }
    WaysOf& LeadsTo(std::string window, int callbacks) {
        leadsTo = std::move(window);
        calls = callbacks;
        return *this;
    }

    std::vector<std::pair<std::string, Outcome>> buttons;
    Outcome dismissed;
    std::optional<Outcome> dimLayer;
    std::optional<Outcome> swipe;
    double settle = 0.5;
    std::string leadsTo;
    int calls = 1;
};

template <class Test>
void AddWindow(std::vector<WaysOutRow<Test>>& rows, const std::string& window,
               const typename WaysOutRow<Test>::Opener& open, const WaysOf& ways) {
    const auto add = [&](const Way& way, Outcome outcome) {
        const bool follows = outcome == Outcome::Callback || outcome == Outcome::Closes;
        rows.push_back({window,
                        open,
                        way,
                        outcome,
                        ways.settle,
                        {},
                        follows ? ways.leadsTo : std::string(),
                        follows ? ways.calls : 1});
    };
    for (const auto& [path, outcome] : ways.buttons) add(Button(path), outcome);
    add(kBackKey, ways.dismissed);
    add(kDimLayerTap, ways.dimLayer.value_or(ways.dismissed));
    add(kSwipeDown, ways.swipe.value_or(ways.dismissed));
}

// An opener whose window's opener waits for nothing.
template <class Test>
typename WaysOutRow<Test>::Opener Opens(std::function<void(Test&)> open) {
    return [open = std::move(open)](Test& t, const kestrune::ui::Window::Action&) { open(t); };
}

template <class Test>
std::string RowName(const ::testing::TestParamInfo<WaysOutRow<Test>>& info) {
    std::string name = info.param.window + "_" + info.param.way.name;
    std::erase_if(name, [](char c) { return c == '/' || c == ' '; });
    return name;
}

template <class Fixture, class Self>
class WaysOutTest : public Fixture, public ::testing::WithParamInterface<WaysOutRow<Self>> {
public:
    using Row = WaysOutRow<Self>;

    // Objects an opener made for its window (controllers, records), kept for the test.
    std::vector<std::shared_ptr<void>> kept;
    // For an opener whose window animates in longer than the usual settling.
    using Fixture::RunFor;

protected:
    void TearDown() override {
        kept.clear();
        Fixture::TearDown();
    }

    void TakeWay(const Way& way, kestrune::ui::Window& window) {
        if (!way.button.empty()) {
            EXPECT_TRUE(this->Click(this->Path(window.gameObject()->name(), way.button)))
                << way.button << " is not there to click";
        } else if (way.name == kBackKey.name) {
            this->Back();
        } else if (way.name == kDimLayerTap.name) {
            this->TapDimLayer();
        } else {
            window.OnSwipe(kestrune::ui::Swipe::Down);
        }
    }

    bool DimLayerTakesTaps() const { return this->content->hider->Image()->enabled(); }
    static bool Quitting() { return engine::Application::Current()->isQuitting(); }

    void Check() {
        const Row& row = this->GetParam();
        if (!row.knownFault.empty())
            GTEST_SKIP() << row.window << ", " << row.way.name << ": " << row.knownFault;
        int done = 0;
        row.open(static_cast<Self&>(*this), [&done] { ++done; });
        this->Settle();
        const engine::Ref<kestrune::ui::Window> window = this->manager->CurrentWindow();
        ASSERT_TRUE(window) << "the window did not open";

        TakeWay(row.way, *window);
        // A second way out during the hide animation changes nothing. (After a refused way the
        // back key may well close the window: it is not tried.)
        if (row.outcome != Outcome::Refused) this->Back();
        this->RunFor(row.settle);

        if (row.outcome == Outcome::Refused) {
            ASSERT_TRUE(window) << "the window has gone";
            EXPECT_EQ(this->manager->CurrentWindow(), window.get());
            EXPECT_TRUE(window->gameObject()->activeSelf());
            EXPECT_EQ(done, 0);
            EXPECT_FALSE(Quitting());
            return;
        }
        if (row.outcome == Outcome::Quits) {
            EXPECT_TRUE(Quitting());
            EXPECT_EQ(done, 0);
            return;
        }
        EXPECT_FALSE(window) << "the window is still there";
        const int calls = row.outcome == Outcome::Callback ? row.calls : 0;
        if (!row.leadsTo.empty()) {
            kestrune::ui::Window* next = this->manager->CurrentWindow();
            ASSERT_NE(next, nullptr) << row.leadsTo << " did not follow";
            EXPECT_EQ(next->gameObject()->name(), row.leadsTo);
            EXPECT_EQ(done, row.outcome == Outcome::Callback ? 1 : 0);
            this->Back();
            this->RunFor(row.settle);
        }
        EXPECT_EQ(this->manager->CurrentWindow(), nullptr);
        EXPECT_EQ(done, calls);
        EXPECT_FALSE(DimLayerTakesTaps());
        EXPECT_FALSE(Quitting());

        // The next window opens above the screen and closes in its turn.
        int next = 0;
        this->manager->ShowAlert(
            "next", "d", "b", [&next] { ++next; }, kestrune::PopUpPlace::None);
        this->Settle();
        ASSERT_NE(this->manager->CurrentWindow(), nullptr);
        EXPECT_TRUE(
            this->Click(this->Path(this->manager->CurrentWindow()->gameObject()->name(), "Btn")));
        this->Settle();
        EXPECT_EQ(next, 1);
        EXPECT_EQ(this->manager->CurrentWindow(), nullptr);
        EXPECT_FALSE(DimLayerTakesTaps());
        EXPECT_EQ(done, calls);
    }
};

}  // namespace uitest
