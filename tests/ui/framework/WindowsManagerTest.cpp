/*
 * Checks how the manager keeps its list of windows, the dim layer beneath them and the event
 * raised when the last one goes. Tests open windows by template name, from the Resources folder or
 * from a scene object, then read CurrentWindow, sibling indices and the layer's alpha. The layer
 * belongs directly under the topmost window that uses it, which the tests express as an index one
 * lower than that window's. Timings are counted in 0.02 s frames: a closing window is gone after
 * 7, and a fade of the layer takes 15.
 */
#include "WindowsTestScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::Window;
using kestrune::ui::WindowsManager;

// Looks for a part of a line, so the expected text need not include what the logger puts around
// it.
bool Logged(const std::vector<testsupport::LoggedLine>& lines, const std::string& part) {
    for (const testsupport::LoggedLine& line : lines) {
        if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

class WindowsManagerTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The base SetUp creates the manager, so the subscription can only be made after it. The
        // count lets tests tell one announcement from a repeated one.
        allHidden = manager->OnAllWindowsHided.Subscribe([this] { ++allHiddenCount; });
    }

    float HiderAlpha() const { return HiderImage().color().a; }

    int allHiddenCount = 0;
    vornhald::Subscription allHidden;
};

TEST_F(WindowsManagerTest, ShowingLoadsAndShowsTheWindowThenAnnouncesIt) {
    std::vector<std::string> callsWhenAnnounced;
    Window* announced = nullptr;
    // The calls are copied inside the handler, which pins the moment of the event: after Load and
    // AttachListeners, but before the show animation completes. Reading them later could not show
    // that.
    auto subscription = manager->OnWindowShow.Subscribe([&](Window* window) {
        announced = window;
        callsWhenAnnounced = static_cast<TestWindow*>(window)->calls;
    });

    manager->ShowTest();

    TestWindow* window = Shown("TestWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(announced, window);
    EXPECT_EQ(manager->CurrentWindow(), window);
    EXPECT_EQ(callsWhenAnnounced, (std::vector<std::string>{"Load", "AttachListeners"}));
    EXPECT_EQ(templates->requested, (std::vector<std::string>{"TestWindow"}));
    // The application log names both the object and its class, in the form "name (class) open".
    EXPECT_NE(AppLog().find("TestWindow (uitest::TestWindow) open"), std::string::npos);
}

TEST_F(WindowsManagerTest, TheDimLayerFollowsTheTopWindowAndFadesOutWithTheLast) {
    TestWindow* lower = Open("TestWindow");
    EXPECT_TRUE(HiderImage().enabled());
    EXPECT_FLOAT_EQ(HiderAlpha(), WindowsManager::HiderShowAlpha);
    // Sibling order decides what lies over what, so one less than the window's index means
    // directly beneath it.
    EXPECT_EQ(HiderIndex(), IndexOf(*lower) - 1);

    TestWindow* top = Open("Second");
    EXPECT_EQ(manager->CurrentWindow(), top);
    EXPECT_TRUE(manager->IsShowed<TestWindow>());
    EXPECT_EQ(HiderIndex(), IndexOf(*top) - 1);
    EXPECT_LT(IndexOf(*lower), HiderIndex());

    // Hiding the top moves the dim layer under the lower window without a fade.
    EXPECT_TRUE(Click("Canvas/Windows/Second/Panel/CloseBtn"));
    // Checked on every frame and not just at the end, because a short dip in alpha while the layer
    // changes place would otherwise go unnoticed.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        ASSERT_FLOAT_EQ(HiderAlpha(), WindowsManager::HiderShowAlpha) << "frame " << frame;
    }
    EXPECT_EQ(manager->CurrentWindow(), lower);
    EXPECT_EQ(HiderIndex(), IndexOf(*lower) - 1);
    EXPECT_EQ(allHiddenCount, 0);
    EXPECT_NE(AppLog().find("Second (uitest::TestWindow) close"), std::string::npos);

    EXPECT_TRUE(Click("Canvas/Windows/TestWindow/Panel/CloseBtn"));
    RunFrames(7);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    // The event comes when the last window is gone, not when the layer has finished fading: the
    // image is still enabled at this point.
    EXPECT_EQ(allHiddenCount, 1);
    EXPECT_TRUE(HiderImage().enabled());
    // One frame more than the 15 of the fade; the image is switched off once the alpha reaches
    // zero.
    RunFrames(16);
    EXPECT_FLOAT_EQ(HiderAlpha(), 0.0f);
    EXPECT_FALSE(HiderImage().enabled());
    EXPECT_EQ(allHiddenCount, 1);
}

// The "NoHider" template sets ShowHider to false. Opened alone, it leaves the layer off; opened
// over another window, it leaves the layer under that one, so the layer is then two places or more
// below the top.
TEST_F(WindowsManagerTest, AWindowWithoutTheDimLayerLeavesItWhereItIs) {
    TestWindow* alone = Open("NoHider");
    EXPECT_EQ(manager->CurrentWindow(), alone);
    EXPECT_FALSE(HiderImage().enabled());
    EXPECT_FLOAT_EQ(HiderAlpha(), 0.0f);
    manager->HideWindow(alone);
    RunFrames(20);

    TestWindow* lower = Open("TestWindow");
    TestWindow* top = Open("NoHider");
    EXPECT_EQ(manager->CurrentWindow(), top);
    EXPECT_EQ(HiderIndex(), IndexOf(*lower) - 1);
    EXPECT_FLOAT_EQ(HiderAlpha(), WindowsManager::HiderShowAlpha);
}

TEST_F(WindowsManagerTest, OpeningDuringTheFadeOutFadesInFromWhereItWas) {
    Open();
    EXPECT_TRUE(Click("Canvas/Windows/TestWindow/Panel/CloseBtn"));
    // Seven frames close the window and five more run the fade-out, a third of its 15 frames, so
    // the alpha lies strictly between zero and full.
    RunFrames(7 + 5);
    const float midway = HiderAlpha();
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, WindowsManager::HiderShowAlpha);

    manager->ShowTest();
    RunFrames(1);
    // One frame (1/15 of the fade) of the default OutQuad ease from the alpha it had.
    const float eased = 1.0f - (14.0f / 15.0f) * (14.0f / 15.0f);
    // 14/15 squared is 196/225, so the first frame covers 29/225, about 0.129, of the distance
    // from midway to the full alpha. A fade that restarted from zero would miss this value.
    EXPECT_NEAR(HiderAlpha(), midway + (WindowsManager::HiderShowAlpha - midway) * eased, 1e-4);
    // Frames 2 to 14 must each raise the alpha, which also shows that the old fade-out no longer
    // pulls it down. The frame after the loop is the fifteenth and lands on the full value.
    for (int frame = 0; frame < 13; ++frame) {
        const float before = HiderAlpha();
        RunFrames(1);
        ASSERT_GT(HiderAlpha(), before) << "frame " << frame;
    }
    EXPECT_TRUE(HiderImage().enabled());
    RunFrames(1);
    EXPECT_FLOAT_EQ(HiderAlpha(), WindowsManager::HiderShowAlpha);
    EXPECT_TRUE(HiderImage().enabled());
    // Only the first close was announced; reopening during the fade adds nothing.
    EXPECT_EQ(allHiddenCount, 1);
}

TEST_F(WindowsManagerTest, ATapOnTheDimLayerHidesOnlyTheTopWindowThatAllowsIt) {
    struct Case {
        const char* name;
        bool closeByHider;
        bool tapDuringShow;
        bool hidesTop;
    };
    // The third case allows the tap but sends it while the window is still animating in, when Hide
    // is ignored. It must therefore end like the case where taps are not allowed.
    const Case cases[] = {
        {"allowed", true, false, true},
        {"not allowed", false, false, false},
        {"during the show animation", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow* lower = Open("TestWindow");
        manager->ShowTest("Second");
        TestWindow* top = Shown("Second");
        top->SetCloseByHider(c.closeByHider);
        // Skipped for the third case, so that its tap arrives before the show animation has run a
        // single frame.
        if (!c.tapDuringShow) RunFrames(20);

        TapOutside();
        RunFrames(20);

        // A successful tap removes just one window: the lower one becomes current and stays open.
        EXPECT_EQ(manager->CurrentWindow(), c.hidesTop ? lower : top);
        EXPECT_NE(Shown("TestWindow"), nullptr);
        // Removes whatever the case left open, both windows or one, so that each case starts with
        // an empty list.
        manager->HideWindow<TestWindow>();
        RunFrames(20);
    }
}

TEST_F(WindowsManagerTest, HidingAClassRemovesEachOfItsWindowsAtOnce) {
    TestWindow* first = Open("TestWindow");
    // A window of another class sits between the two, so the removal has to pick by class and not
    // simply cut the list from the top.
    Open("Other");
    TestWindow* second = Open("Second");
    // The shared pointers keep both windows readable after their destruction, for the checks on
    // their calls.
    const auto keepFirst = first->gameObject()->SharedSelf();
    const auto keepSecond = second->gameObject()->SharedSelf();

    manager->HideWindow<TestWindow>();

    // True before any frame runs: hiding by class updates the list inside the call, and only the
    // destruction waits for the end of the frame.
    EXPECT_FALSE(manager->IsShowed<TestWindow>());
    EXPECT_TRUE(manager->IsShowed<OtherTestWindow>());
    ASSERT_NE(manager->CurrentWindow(), nullptr);
    EXPECT_EQ(manager->CurrentWindow()->name(), "Other");
    EXPECT_EQ(HiderIndex(), IndexOf(*manager->CurrentWindow()) - 1);
    RunFrames(1);
    for (TestWindow* window : {first, second}) {
        EXPECT_FALSE(window->IsAlive());
        EXPECT_EQ(window->calls.back(), "Dispose");
        // Removal by class does not go through the window's own Hide, so DetachListeners is not
        // called and no hide animation plays.
        EXPECT_EQ(std::count(window->calls.begin(), window->calls.end(), "DetachListeners"), 0);
    }

    // Nothing matches now, and "Other" is still open, so no announcement is due.
    manager->HideWindow<TestWindow>();
    EXPECT_EQ(allHiddenCount, 0);
    manager->HideWindow<OtherTestWindow>();
    EXPECT_EQ(allHiddenCount, 1);
    // With the list already empty, a further call must not announce the empty state a second time.
    manager->HideWindow<TestWindow>();
    EXPECT_EQ(allHiddenCount, 1);
    EXPECT_FALSE(manager->IsShowed<OtherTestWindow>());
}

TEST_F(WindowsManagerTest, HidingAWindowThatIsNotShownStillDestroysIt) {
    TestWindow* shown = Open("TestWindow");
    // Built under the same parent but never shown, so the manager has no entry for it. Holding the
    // shared pointer allows the IsAlive check after destruction.
    auto stray = Build(WindowTemplate("Stray"), windowsParent->transform());

    manager->HideWindow(stray->GetComponent<TestWindow>());
    RunFrames(1);

    EXPECT_FALSE(stray->IsAlive());
    EXPECT_EQ(manager->CurrentWindow(), shown);
    EXPECT_EQ(HiderIndex(), IndexOf(*shown) - 1);
}

// A shown window whose object goes by another way than the manager (its parent destroyed, say)
// must not stay listed: neither as the top window that the back key would go to, nor under the
// dim layer.
TEST_F(WindowsManagerTest, AWindowDestroyedElsewhereLeavesTheListAndTheDimLayer) {
    struct Case {
        const char* name;
        bool destroyTop;
    };
    // Either window may go first. Whichever remains must be the current one, with the layer
    // directly beneath it.
    for (const Case c : {Case{"the top window", true}, Case{"the lower window", false}}) {
        SCOPED_TRACE(c.name);
        allHiddenCount = 0;
        TestWindow* lower = Open("TestWindow");
        TestWindow* top = Open("Second");
        // Goes past the manager on purpose, so it has to learn of the loss from the window's own
        // destruction.
        engine::Object::Destroy((c.destroyTop ? top : lower)->gameObject());
        RunFrames(1);

        TestWindow* left = c.destroyTop ? lower : top;
        EXPECT_EQ(manager->CurrentWindow(), left);
        EXPECT_EQ(HiderIndex(), IndexOf(*left) - 1);
        EXPECT_EQ(allHiddenCount, 0);

        engine::Object::Destroy(left->gameObject());
        RunFrames(1);
        EXPECT_EQ(manager->CurrentWindow(), nullptr);
        EXPECT_FALSE(manager->IsShowed<TestWindow>());
        // Losing the last window this way has the same effects as closing it: one announcement,
        // and the layer fades out.
        EXPECT_EQ(allHiddenCount, 1);
        RunFrames(20);
        EXPECT_FLOAT_EQ(HiderAlpha(), 0.0f);
        EXPECT_FALSE(HiderImage().enabled());
    }
    // A window closed the usual way is not counted twice when its object goes.
    TestWindow* closed = Open("TestWindow");
    manager->HideWindow(closed);
    RunFrames(1);
    // The count was set to zero at the start of the last case and reached 1 there, so this close
    // brings it to exactly 2.
    EXPECT_EQ(allHiddenCount, 2);
}

TEST_F(WindowsManagerTest, AMissingTemplateOpensNothing) {
    TestWindow* shown = Open("TestWindow");
    const int hiderIndex = HiderIndex();

    manager->ShowTest("Missing");
    RunFrames(3);

    EXPECT_EQ(manager->CurrentWindow(), shown);
    EXPECT_EQ(HiderIndex(), hiderIndex);
    // The two children are the dim layer and the window already open; the failed load left no
    // object behind.
    EXPECT_EQ(windowsParent->transform()->childCount(), 2);
    EXPECT_TRUE(Logged(logged(), "UiFactory.LoadAssetAsync Missing"));
    EXPECT_TRUE(Logged(logged(), "AssetFactory 'gameui': asset 'Missing' not found"));
    // The failure goes to the engine's log, while the application log, which records opened and
    // closed windows, has no entry for it.
    EXPECT_EQ(AppLog().find("Missing"), std::string::npos);
}

TEST_F(WindowsManagerTest, TheBundleRouteHandsOverTheInitialisedComponent) {
    std::vector<TestWindow*> received;
    // Null results are stored too, so the size check below also proves that the callback ran for
    // the template lacking the class.
    auto collect = [&](TestWindow* window) { received.push_back(window); };

    manager->LoadWindowAsset<TestWindow>("TestWindow", collect);
    engine::GameObject* elsewhere = MakeRect(nullptr, "Elsewhere", {10.0f, 10.0f});
    // The overload with a parent places the window there instead of under the shared windows
    // parent.
    manager->LoadWindowAsset<TestWindow>("Second", elsewhere->transform(), collect);
    // A template without the class gives none.
    manager->LoadWindowAsset<TestWindow>("Other", collect);

    ASSERT_EQ(received.size(), 3u);
    ASSERT_NE(received[0], nullptr);
    EXPECT_EQ(received[0]->transform()->parent(), windowsParent->transform());
    EXPECT_EQ(received[0]->name(), "TestWindow");
    EXPECT_EQ(received[0]->Manager(), manager.get());
    ASSERT_NE(received[1], nullptr);
    EXPECT_EQ(received[1]->transform()->parent(), elsewhere->transform());
    EXPECT_EQ(received[2], nullptr);
    // Loaded is not shown.
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

TEST_F(WindowsManagerTest, WindowsAppearInTheOrderTheirLoadsComplete) {
    // Three frames of delay let a request made first finish last.
    templates->Add("Slow", WindowTemplate("Slow"), 3);

    manager->ShowTest("Slow");
    manager->ShowTest("TestWindow");
    // The "TestWindow" template has no delay, so its load completes inside the ShowTest call and
    // no frame is needed.
    EXPECT_EQ(manager->CurrentWindow(), Shown("TestWindow"));
    RunFrames(4);

    TestWindow* slow = Shown("Slow");
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(manager->CurrentWindow(), slow);
    // The late window goes on top, and the dim layer moves up beneath it: order follows
    // completion, not request.
    EXPECT_GT(IndexOf(*slow), IndexOf(*Shown("TestWindow")));
    EXPECT_EQ(HiderIndex(), IndexOf(*slow) - 1);
}

TEST_F(WindowsManagerTest, TheResourcesRouteLoadsWindowsFromTheWindowsFolder) {
    const std::filesystem::path data = persistentPath().parent_path() / "data";
    std::filesystem::create_directories(data / "Resources" / "Windows");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the load looks for it.
    std::ofstream(data / "Resources/Windows/Builtin.prefab.json")
        << json::Dump(WindowTemplate("Builtin"));
    // Set takes the folders together, so the persistent and streaming ones are passed again and
    // only the data folder points to the new place.
    engine::Paths::Set({.data = data,
                        .persistent = persistentPath(),
                        .streamingAssets = streamingPath(),
                        .temporaryCache = {}});

    manager->ShowTestFromResources("Builtin");
    // Unlike the undelayed template source, this route does not finish inside the call and needs
    // frames to run.
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    RunFrames(2);
    Window* window = manager->CurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent(), windowsParent->transform());
    EXPECT_EQ(static_cast<TestWindow*>(window)->Manager(), manager.get());

    manager->ShowTestFromResources("Missing");
    RunFrames(3);
    // A name that is not found leaves the open window current and only adds a line to the log.
    EXPECT_EQ(manager->CurrentWindow(), window);
    EXPECT_TRUE(Logged(logged(), "Windows/Missing"));
}

TEST_F(WindowsManagerTest, TheSceneTemplateRouteShowsACopyAtOnce) {
    auto kept = Build(WindowTemplate("Kept"), nullptr);
    // The original is inactive, so the checks below can tell that the copy was activated while the
    // original was left as it was.
    kept->SetActive(false);
    auto* windowTemplate = kept->GetComponent<TestWindow>();

    manager->ShowTestFromScene(windowTemplate);

    auto* window = static_cast<TestWindow*>(manager->CurrentWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window, windowTemplate);
    EXPECT_EQ(window->transform()->parent(), windowsParent->transform());
    EXPECT_EQ(window->Manager(), manager.get());
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_FALSE(kept->activeSelf());
    // This route rejects a null template with an exception right in the call, whereas a name that
    // cannot be found is only logged.
    EXPECT_THROW(manager->ShowTestFromScene(nullptr), std::invalid_argument);
}

TEST_F(WindowsManagerTest, DisposeEndsTheTapsAndTheFades) {
    Open("TestWindow");
    EXPECT_TRUE(Click("Canvas/Windows/TestWindow/Panel/CloseBtn"));
    // Seven frames for the close and three of the fade, so Dispose interrupts a fade that is still
    // running.
    RunFrames(7 + 3);
    const float fading = HiderAlpha();
    ASSERT_GT(fading, 0.0f);

    manager->Dispose();
    RunFrames(20);
    // The alpha stays at the value it had: Dispose stops the fade where it is and does not jump to
    // its end.
    EXPECT_FLOAT_EQ(HiderAlpha(), fading);

    // Windows can still be opened after Dispose, which makes it possible to show that a tap on the
    // layer no longer closes them.
    manager->ShowTest("TestWindow");
    RunFrames(20);
    TapOutside();
    RunFrames(20);
    EXPECT_NE(manager->CurrentWindow(), nullptr);
}

}  // namespace
}  // namespace uitest
