/*
 * Checks that a scroll view reports its layout, glides or jumps to an item and tells listeners
 * when a move starts and ends. The fixture attaches its listeners before the first frames run, so
 * the initial layout is counted as well. Each test then compares the recorded indices with the
 * content's position.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::HorizontalScrollSnap;
using engine::RectTransform;

// A 400 wide view in the middle of the screen over a content of four 200 wide items placed
// side by side, the first in the view's centre.
class HorizontalScrollSnapTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        // With the 0.2 s scroll duration set below, a glide takes 0.2 / 0.05 = 4 frames.
        SetStep(0.05f);
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeRect(canvas, "View", {400.0f, 400.0f});
        view->AddComponent<engine::Image>();
        GameObject* contentObject = MakeRect(view, "Content", {800.0f, 400.0f}, {300.0f, 0.0f});
        content = dynamic_cast<RectTransform*>(contentObject->transform());
        for (int i = 0; i < 4; ++i) {
            // Item centres lie at -300, -100, 100 and 300 in the content. The content's own offset
            // of 300 brings item 0 to -300 + 300 = 0, the centre of the view.
            MakeRect(contentObject, "Item" + std::to_string(i), {200.0f, 400.0f},
                     {-300.0f + 200.0f * static_cast<float>(i), 0.0f});
        }
        snap = view->AddComponent<HorizontalScrollSnap>().get();
        snap->SetContent(content);
        snap->SetSmoothScrollDuration(0.2f);
        snap->onContentLaidOut().AddListener([this] { ++laidOut; });
        snap->onItemCentered().AddListener(
            [this](RectTransform*, int index) { centred.push_back(index); });
        snap->onMoveStarted().AddListener([this](int index) { started.push_back(index); });
        RunFrames(3);
    }

    RectTransform* content = nullptr;
    HorizontalScrollSnap* snap = nullptr;
    int laidOut = 0;
    std::vector<int> centred;
    std::vector<int> started;
};

TEST_F(HorizontalScrollSnapTest, ReportsTheLaidOutContentOnce) {
    EXPECT_TRUE(snap->IsContentLaidOut());
    EXPECT_EQ(laidOut, 1);
    // Clearing the flag makes the next layout count as new, so the event fires a second time.
    snap->ClearContentLaidOut();
    RunFrames(3);
    EXPECT_EQ(laidOut, 2);
}

TEST_F(HorizontalScrollSnapTest, GlidesToAnItemAndReportsItOnArrival) {
    snap->SmoothScrollToItem(2);
    // The start event carries the index being left, not the one being headed for.
    EXPECT_EQ(started, std::vector<int>{0});
    // 0.1 s is half the glide, too early for an arrival report.
    RunFrames(2);
    EXPECT_TRUE(centred.empty());
    RunFrames(4);
    EXPECT_EQ(centred, std::vector<int>{2});
    EXPECT_EQ(snap->CurrentIndex(), 2);
    // Item 2 sits at 100 in the content, so the content must move to -100 to centre it.
    EXPECT_NEAR(content->anchoredPosition().x, -100.0f, 1e-3f);
    snap->SmoothScrollToPreviousItem();
    RunFrames(6);
    EXPECT_EQ(centred, (std::vector<int>{2, 1}));
    EXPECT_NEAR(content->anchoredPosition().x, 100.0f, 1e-3f);
}

TEST_F(HorizontalScrollSnapTest, JumpsWithoutReportsAndIgnoresIndicesOutsideTheItems) {
    snap->GoToItem(3);
    // The jump takes effect at once, with no frame in between.
    EXPECT_NEAR(content->anchoredPosition().x, -300.0f, 1e-3f);
    EXPECT_EQ(snap->CurrentIndex(), 3);
    // The nearest indices on either side of the valid range 0 to 3.
    for (int index : {-1, 4}) {
        snap->SmoothScrollToItem(index);
        snap->GoToItem(index);
    }
    // Item 3 is the last, so there is no next one and no move starts.
    snap->SmoothScrollToNextItem();
    RunFrames(6);
    EXPECT_TRUE(centred.empty());
    EXPECT_TRUE(started.empty());
    EXPECT_NEAR(content->anchoredPosition().x, -300.0f, 1e-3f);
}

}  // namespace
