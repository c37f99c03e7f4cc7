/*
 * Follows the loading screen through its life: Load and Show put the views in their start places,
 * then the logo, carousel, progress bar and hints run on frames until Hide slides the screen out
 * and tells its listeners. The fixture builds the screen from its prefab JSON under the shipped
 * canvas, and helpers read its parts by path. Expected times are mostly whole numbers of 0.017 s
 * frames, such as 20 frames for 0.34 s. The last test runs the same object twice, so Load and Show
 * must also undo what a hide left behind.
 */
#include "../ShippedUi.h"

#include "content/library/controller/GameLibraryController.h"
#include "core/device/OperatingSystem.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Value.h"
#include "ui/framework/LoadingScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::loading::LoadingScreen;

// The loading screen built from its template of the shipped resources, on the shipped game UI
// (for the hint label's template). Frames of 0.017 s.
class LoadingScreenTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        std::ifstream file(std::string(KESTRUNE_SOURCE_DATA_DIR) +
                           "/Resources/LoadingScreen.prefab.json");
        std::stringstream text;
        text << file.rdbuf();
        // The resolver answers null to whatever asset the prefab asks for. That is enough here,
        // since the tests look at places, texts, colours and active flags but at no sprite.
        const auto prefab = engine::Object::Make<engine::Prefab>(
            json::Parse(text.str()), "LoadingScreen",
            [](std::string_view, const std::type_info&) -> std::shared_ptr<engine::Object> {
                return nullptr;
            });
        object = engine::Instantiate(*prefab, canvas->transform());
        screen = object->GetComponent<LoadingScreen>();
    }

    engine::GameObject* At(const std::string& path) const {
        engine::Transform* found = object->transform()->Find(path);
        // Null for a path that is not found. The helpers below use the result directly, so they
        // need a path that exists.
        return found != nullptr ? found->gameObject() : nullptr;
    }
    std::string Label(const std::string& path) const {
        return At(path)->GetComponent<engine::Text>()->text();
    }
    float X(const std::string& path) const {
        return At(path)->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    float OwnX() const {
        return object->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    float Bar() const { return At("Progressbar")->GetComponent<engine::Slider>()->value(); }
    // The pair shown (1 to 6), 0 when none or when the two sides disagree.
    int ShownPair() const {
        int shown = 0;
        for (int pair = 1; pair <= 6; ++pair) {
            const std::string name = "Character" + std::to_string(pair);
            const bool left = At("LeftCharacters/" + name)->activeSelf();
            const bool right = At("RightCharacters/" + name)->activeSelf();
            // Left 2 with right 2 gives 2, but left 2 with right 3 already differs at pair 2 and
            // gives 0.
            if (left != right) return 0;
            if (left) {
                // A second active pair also gives 0, so two pairs on screen at once cannot pass
                // for one.
                if (shown != 0) return 0;
                shown = pair;
            }
        }
        return shown;
    }
    void Start() {
        // Load comes first because it measures the width that the hide later slides by.
        screen->Load();
        screen->Show();
    }

    // Keeps the screen alive: `screen` is a plain pointer to a component on this object.
    std::shared_ptr<engine::GameObject> object;
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, ShowPutsTheViewsInTheirStartPlacesAndPopsTheLogoIn) {
    Start();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(screen->IsHide());
    engine::Image* logo = At("Logo")->GetComponent<engine::Image>();
    // Read before any frame runs: the logo is invisible at half size, and the two character groups
    // wait 1000 to either side.
    EXPECT_FLOAT_EQ(logo->color().a, 0.0f);
    EXPECT_FLOAT_EQ(logo->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(X("LeftCharacters"), -1000.0f);
    EXPECT_FLOAT_EQ(X("RightCharacters"), 1000.0f);
    EXPECT_EQ(Label("BuildVersion"),
              "Build Version: " + vornhald::device::OperatingSystem::GameVersion());

    // Transparent while it grows to 1.1 (0.085 s to 0.187 s), then it fades in and settles.
    RunFor(0.187);
    // 0.187 s is 11 frames: 5 of waiting (0.085 s) and 6 of growth (0.102 s).
    EXPECT_NEAR(logo->transform()->localScale().x, 1.1f, 1e-3);
    EXPECT_NEAR(logo->transform()->localScale().y, 1.1f, 1e-3);
    EXPECT_FLOAT_EQ(logo->color().a, 0.0f);
    // Four more frames bring the scale back from 1.1 to 1.0 at 0.255 s. The seven after that reach
    // 0.374 s, by which time the fade is complete.
    RunFor(0.068);
    EXPECT_NEAR(logo->transform()->localScale().x, 1.0f, 1e-3);
    RunFor(0.119);
    EXPECT_NEAR(logo->color().a, 1.0f, 1e-3);
}

TEST_F(LoadingScreenTest, ProgressIsSampledEveryFifthFrameFromTheFirstReportOf0002) {
    Start();
    engine::GameObject* label = At("Progressbar/Text");
    // The template's own text, kept to prove that the label is left alone until progress counts.
    const std::string initial = label->GetComponent<engine::Text>()->text();
    RunFrames(10);
    // Nothing reported yet: the bar and the label stay as they were.
    EXPECT_EQ(Label("Progressbar/Text"), initial);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // Below the 0.002 that starts the display, so six frames, more than one check interval, still
    // change nothing.
    screen->OnProgress(0.001f);
    RunFrames(6);
    EXPECT_EQ(Label("Progressbar/Text"), initial);

    struct Case {
        float progress;
        const char* shown;
    };
    // The label cuts the fraction off instead of rounding: 0.999 shows 99%, and 100% waits for a
    // full 1.0. The bar takes the exact value.
    for (const Case& c :
         {Case{0.1f, "10%"}, Case{0.6f, "60%"}, Case{0.999f, "99%"}, Case{1.0f, "100%"}}) {
        screen->OnProgress(c.progress);
        // One whole check interval, so each report is picked up wherever in the interval it was
        // made.
        RunFrames(5);
        EXPECT_EQ(Label("Progressbar/Text"), c.shown);
        EXPECT_FLOAT_EQ(Bar(), c.progress);
    }

    // A value replaced before the next check is never shown.
    screen->OnProgress(0.3f);
    RunFrames(5);
    std::set<std::string> seen;
    screen->OnProgress(0.45f);
    // 0.45 lives for a single frame that falls between two checks. The five frames after it are
    // sure to hold a check, which finds 0.5.
    RunFrames(1);
    seen.insert(Label("Progressbar/Text"));
    screen->OnProgress(0.5f);
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        seen.insert(Label("Progressbar/Text"));
    }
    EXPECT_EQ(seen.count("45%"), 0u);
    EXPECT_EQ(seen.count("50%"), 1u);
}

TEST_F(LoadingScreenTest, TheCarouselShowsEveryPairOnceInEachCycleOfSix) {
    Start();
    // Each pass: the pair slides in over 0.34 s, stays 2.25 s, then the next one is drawn.
    std::vector<int> pairs{ShownPair()};
    // The frame each pass began on. The first began with Start, before any frame.
    std::vector<int> changeFrames{0};
    // A pass of 2.59 s takes about 153 frames, so 160 for each of twelve passes leaves room for
    // two full cycles of six.
    for (int frame = 1; frame <= 12 * 160; ++frame) {
        RunFrames(1);
        const int pair = ShownPair();
        // Holds on every frame, including the one on which the pairs change: neither a gap nor an
        // overlap is allowed.
        ASSERT_NE(pair, 0) << "frame " << frame;
        // 20 frames are the 0.34 s of the slide, so both groups have just reached their inner
        // places.
        if (frame - changeFrames.back() == 20) {
            EXPECT_NEAR(X("LeftCharacters"), 200.0f, 1e-2);
            EXPECT_NEAR(X("RightCharacters"), -200.0f, 1e-2);
        }
        // Too soon for a new pass. Without this the first frames of a slide, still near the side,
        // could be counted as another one.
        if (frame - changeFrames.back() < 150) continue;
        // Drawn again, perhaps the same pair: the slide starts from the sides once more.
        if (X("LeftCharacters") > -999.0f) continue;
        pairs.push_back(pair);
        changeFrames.push_back(frame);
    }
    // Guards the slices below, which read the first twelve entries.
    ASSERT_GE(pairs.size(), 12u);
    for (std::size_t i = 1; i < changeFrames.size(); ++i) {
        const double seconds = (changeFrames[i] - changeFrames[i - 1]) * 0.017;
        // The slide and the wait end on whole frames, so a pass may run long; 0.06 s allows about
        // three frames.
        EXPECT_NEAR(seconds, 0.34 + 2.25, 0.06) << "pass " << i;
    }
    for (std::size_t cycle = 0; cycle < 2; ++cycle) {
        // Entries 0 to 5, then 6 to 11. Six different values among six entries mean no pair came
        // twice. The same pair may still end one cycle and begin the next.
        const std::set<int> shown(pairs.begin() + 6 * cycle, pairs.begin() + 6 * (cycle + 1));
        EXPECT_EQ(shown.size(), 6u) << "cycle " << cycle;
    }
}

TEST_F(LoadingScreenTest, LabelsShowThePlayerIdAndTheLibraryVersionOnlyWhileLoading) {
    // The event belongs to the controller class, not to a screen, so it can be raised while the
    // screen is not loading. Such reports must leave the label as it is.
    auto& status = kestrune::GameLibraryController::StatusChangedEvent();
    const std::string before = Label("Library");
    status.Raise("1.0 before", "sub");
    EXPECT_EQ(Label("Library"), before);

    Start();
    // The largest 32-bit unsigned value: handled as a signed int it would print as -1.
    screen->ShowPlayerId(4294967295u);
    EXPECT_EQ(Label("PlayerId"), "ID: 4294967295");
    // The label takes the first argument; the second does not appear in it.
    status.Raise("2.5", "local, fresh");
    EXPECT_EQ(Label("Library"), "2.5");

    screen->Hide();
    // No frame has run since Hide, so the label stops following when the hide begins, not when the
    // slide ends.
    status.Raise("3.0 after", "sub");
    EXPECT_EQ(Label("Library"), "2.5");
}

TEST_F(LoadingScreenTest, HintsRotateThroughTheirPiecesEmptyOnesIncluded) {
    Start();
    screen->ShowHints(*uiFactory, "", 1);
    EXPECT_EQ(At("HintsPlace")->transform()->childCount(), 0);

    // Split at the bars this makes three pieces, the middle one empty, and that piece has to take
    // its turn as well.
    screen->ShowHints(*uiFactory, "first||third", 1);
    ASSERT_EQ(At("HintsPlace")->transform()->childCount(), 1);
    engine::GameObject* hint = At("HintsPlace")->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(hint->activeSelf());
    std::set<std::string> seen;
    // Sampled once a second for a minute, which gives three pieces many turns. A set is compared,
    // so the order is left open.
    for (int i = 0; i < 60; ++i) {
        seen.insert(hint->GetComponent<engine::Text>()->text());
        RunFor(1.0);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"first", "", "third"}));

    // A second run of the loading state replaces the label.
    screen->ShowHints(*uiFactory, "again", 5);
    // Gives the earlier label a frame to leave before the children are counted.
    RunFrames(1);
    ASSERT_EQ(At("HintsPlace")->transform()->childCount(), 1);
    EXPECT_EQ(testsupport::ReadText(*At("HintsPlace")->transform()->GetChild(0)->gameObject()),
              "again");
}

TEST_F(LoadingScreenTest, HideSlidesOutLeftThenTellsItsListenersOnce) {
    // A width of 1000 makes the slide end at -1050, a little past the screen's own width. A
    // distance taken from the later 2000 would not end there.
    engine::Screen::SetResolution(1000, 1800);
    Start();
    // Measured at Load: a later change of the width changes nothing.
    engine::Screen::SetResolution(2000, 1800);
    int hidden = 0;
    auto listener = screen->OnHide.Subscribe([&] {
        ++hidden;
        // The object is already switched off when the listeners are called.
        EXPECT_FALSE(object->activeSelf());
    });
    screen->ShowHints(*uiFactory, "hint", 1);
    screen->Hide();
    const int pair = ShownPair();
    // 15 frames, half of the 0.51 s slide: half of 1050 is 525. Until the slide ends the screen
    // does not count as hidden and no listener has been told.
    RunFor(0.255);
    EXPECT_NEAR(OwnX(), -525.0f, 20.0f);
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(screen->IsHide());
    RunFor(0.255);
    EXPECT_FLOAT_EQ(OwnX(), -1050.0f);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(screen->IsHide());
    EXPECT_FALSE(object->activeSelf());
    // The carousel stopped with the hide.
    EXPECT_EQ(ShownPair(), pair);

    // Listeners were removed: the next run's hide calls only those who subscribed anew.
    int next = 0;
    // The same object again: Load and Show must bring it back from -1050 to 0 and switch it on.
    Start();
    EXPECT_FALSE(screen->IsHide());
    EXPECT_FLOAT_EQ(OwnX(), 0.0f);
    EXPECT_TRUE(object->activeSelf());
    auto again = screen->OnHide.Subscribe([&] { ++next; });
    screen->Hide();
    RunFor(0.6);
    // `listener` is still in scope, yet its count stays at 1, because the first hide dropped it
    // after the call.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace uitest
