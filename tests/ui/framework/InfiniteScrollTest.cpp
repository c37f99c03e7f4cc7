/*
 * Tests a list that shows many items with a small pool of views, rebinding those that scroll out
 * of sight. Make builds the list from a JSON template and listens to OnFill; InitData then creates
 * the views, and scrolling over some frames gets them rebound. CheckedIndices compares the index
 * last reported by OnFill with each view's name and place. The expected numbers share one layout:
 * a viewport of 400, items of 100 unless stated, 2 between items and 5 of padding at both ends.
 * Type 0 is vertical and type 1 horizontal.
 */
#include "ui/framework/InfiniteScroll.h"

#include "support/UiTestHelpers.h"
#include "ui/widgets/WidgetTemplate.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace uitest {
namespace {

using kestrune::ui::InfiniteScroll;
using MoveDirection = InfiniteScroll::MoveDirection;

// A 400 x 400 viewport whose top is its pivot, a content that stretches over it, and an item
// template of 100 x 100 kept inactive beside the content.
std::string ListTemplate(int type, float itemSize, float speed = 1.0f) {
    const std::string size = std::to_string(itemSize);
    return R"({
    "name": "List", "rect": {"size": [400, 400], "pivot": [0, 1]},
    "components": [{"type": "ScrollRect", "content": "@Content", "movementType": "Unrestricted",
                    "inertia": false},
                   {"type": "InfiniteScroll", "_type": )" +
           std::to_string(type) + R"(, "_itemTemplate": "@Item",
                    "_scrollSpeedMultiplier": )" +
           std::to_string(speed) + R"(}],
    "children": [
        {"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1],
                                     "size": [0, 0]}},
        {"name": "Item", "active": false, "rect": {"size": [)" +
           size + ", " + size + R"(]}}]})";
}

class InfiniteScrollTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        InfiniteScroll::RegisterComponent();
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        vornhald::Juggler::Execute();
    }

    // Replaces the list, the pointers into it and the subscription, but clears neither bound nor
    // fills: a test that builds several lists and looks at the bindings clears bound itself. It
    // must come before InitData, whose first fills would otherwise go unrecorded.
    void Make(int type, float itemSize = 100.0f, float speed = 1.0f) {
        pitch = itemSize + 2.0f;
        object = BuildTemplate(ListTemplate(type, itemSize, speed), MakeCanvas()->transform());
        list = object->GetComponent<InfiniteScroll>();
        scroll = object->GetComponent<engine::ScrollRect>();
        content = object->transform()
                      ->Find("Content")
                      ->gameObject()
                      ->GetComponent<engine::RectTransform>();
        // The built template leaves the content half a viewport above its place; the list
        // starts from the top.
        content->SetAnchoredPosition({0.0f, 0.0f});
        fill = list->OnFill.Subscribe([this](int index, engine::GameObject* view) {
            bound[view] = index;
            ++fills;
        });
    }

    // Every view: its name is its index, the indices are distinct, and the view stands where
    // its item belongs on the content.
    std::set<int> CheckedIndices() {
        std::set<int> indices;
        for (const auto& ref : list->Rects()) {
            engine::RectTransform* view = ref.get();
            // Throws for a view that OnFill never reported, which fails the test.
            const int index = bound.at(view->gameObject());
            EXPECT_EQ(view->gameObject()->name(), std::to_string(index));
            EXPECT_TRUE(indices.insert(index).second) << index;
            // Padding of 5, then one pitch per index: item 3 starts at 5 + 3 x 102 = 311.
            // Vertically y falls towards the end of the list, so the view is subtracted from the
            // content, and horizontally the other way round.
            const float expected = 5.0f + static_cast<float>(index) * pitch;
            if (list->Type() == InfiniteScroll::ScrollType::Vertical) {
                EXPECT_NEAR(content->position().y - view->position().y, expected, 0.01f) << index;
            } else {
                EXPECT_NEAR(view->position().x - content->position().x, expected, 0.01f) << index;
            }
        }
        return indices;
    }

    // Moves the scroll position in even steps, a frame each.
    void ScrollTo(float target, int frames) {
        const bool vertical = list->Type() == InfiniteScroll::ScrollType::Vertical;
        const float start = vertical ? scroll->verticalNormalizedPosition()
                                     : scroll->horizontalNormalizedPosition();
        for (int i = 1; i <= frames; ++i) {
            // The last step lands on the target. Small steps give the list time to rebind: with 20
            // items, going from 1 to 0.5 in 30 frames moves 824 / 30, about 27 a frame, well under
            // the 102 of one item.
            const float value = start + (target - start) * static_cast<float>(i) / frames;
            if (vertical) {
                scroll->SetVerticalNormalizedPosition(value);
            } else {
                scroll->SetHorizontalNormalizedPosition(value);
            }
            RunFrames(1);
        }
        // A few frames at rest let the last views be rebound before a test looks at them.
        RunFrames(3);
    }

    int Warnings(const std::string& text) const {
        int count = 0;
        for (const auto& line : logged()) count += line.text.find(text) != std::string::npos;
        return count;
    }

    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<engine::GameObject> object;
    InfiniteScroll* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::map<engine::GameObject*, int> bound;
    int fills = 0;
    // Item length and spacing.
    float pitch = 102.0f;
    vornhald::Subscription fill;
};

TEST_F(InfiniteScrollTest, BuildsAPoolOfViewsFromIndexZero) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        bound.clear();
        Make(type);
        list->InitData(20);
        EXPECT_EQ(list->Count(), 20);
        // 400 / 100 = 4 screens of items, and 4 more.
        ASSERT_EQ(list->Rects().size(), 8u);
        EXPECT_EQ(CheckedIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        // 20 x 100 + 2 x 5 + 19 x 2 - 400.
        const engine::Vector2 delta = content->sizeDelta();
        // The anchors stretch the content over the viewport, so sizeDelta is the part beyond it:
        // the content is 2048 long and 2048 - 400 can be scrolled through.
        EXPECT_FLOAT_EQ(type == 0 ? delta.y : delta.x, 1648.0f);
        engine::Object::Destroy(object.get());
        RunFrames(1);
    }
}

TEST_F(InfiniteScrollTest, ScrollingRecyclesTheViewsToTheEndAndBack) {
    struct Case {
        int type;
        float end;
        float start;
    };
    // The vertical position is 1 at the top and 0 at the end, the horizontal one 0 at the left and
    // 1 at the end, so the two cases swap their values.
    for (const Case& c : {Case{0, 0.0f, 1.0f}, Case{1, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.type);
        bound.clear();
        Make(c.type);
        list->InitData(20);
        RunFrames(3);
        ScrollTo(0.5f, 30);
        const std::set<int> middle = CheckedIndices();
        EXPECT_EQ(list->Rects().size(), 8u);
        // The middle of the list is in view: item 9 starts 5 + 9 x 102 = 923 of 1648 in.
        EXPECT_TRUE(list->IsVisible(8));
        // At 0.5 the viewport starts 824 in. Item 8 covers 821 to 921, so it is cut by 3 but still
        // in view, while the view of item 0 has been given to another item.
        EXPECT_TRUE(middle.count(8) == 1 && middle.count(0) == 0) << *middle.begin();
        ScrollTo(c.end, 30);
        // The pool stops at the last item: 20 - 8 = 12 is the lowest index bound, and no view is
        // given an index of 20 or more.
        EXPECT_EQ(CheckedIndices(), (std::set<int>{12, 13, 14, 15, 16, 17, 18, 19}));
        EXPECT_TRUE(list->IsVisible(19));
        EXPECT_FALSE(list->IsVisible(0));
        ScrollTo(c.start, 30);
        EXPECT_EQ(CheckedIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        engine::Object::Destroy(object.get());
        RunFrames(1);
    }
}

TEST_F(InfiniteScrollTest, AShortListKeepsOneViewPerItemAndNeverRebinds) {
    Make(0);
    // Three items take 314 of the 400 and are fewer than the 8 views a longer list gets, so each
    // item keeps its view and the fills stay at the first three.
    list->InitData(3);
    ASSERT_EQ(list->Rects().size(), 3u);
    EXPECT_EQ(fills, 3);
    ScrollTo(0.0f, 10);
    ScrollTo(1.0f, 10);
    EXPECT_EQ(fills, 3);
    EXPECT_EQ(CheckedIndices(), (std::set<int>{0, 1, 2}));
}

TEST_F(InfiniteScrollTest, AnItemLongerThanTheViewportRecyclesHalfAnItemPastTheEdge) {
    Make(0, 500.0f);
    list->InitData(10);
    // 400 / 500 rounds up to 1 screen of items: 5 views.
    ASSERT_EQ(list->Rects().size(), 5u);
    RunFrames(2);
    // View 0's top starts 5 below the viewport's top; it goes once it is 250 above it.
    content->SetPosition(content->position() + engine::Vector3{0.0f, 250.0f, 0.0f});
    RunFrames(2);
    // After 250 the top of view 0 is 250 - 5 = 245 above the edge, short of half an item, so it
    // stays.
    EXPECT_EQ(bound.at(list->Rects()[0]->gameObject()), 0);
    content->SetPosition(content->position() + engine::Vector3{0.0f, 10.0f, 0.0f});
    RunFrames(2);
    // Now it is 255 above, past the limit, and the view takes the next index after the pool's 0 to
    // 4.
    EXPECT_EQ(bound.at(list->Rects()[0]->gameObject()), 5);
    CheckedIndices();
}

// An empty list is a normal state (no events, no cards yet): it builds no views and logs
// nothing, also when a resize builds it again. Items without a size are the template's fault.
TEST_F(InfiniteScrollTest, AnEmptyBuildLogsNothingAndItemsWithoutASizeAreReported) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        const std::string warning = type == 0 ? "Item height is 0, can't create views"
                                              : "Item width is 0, can't create views";
        Make(type);
        list->InitData(0);
        EXPECT_TRUE(list->Rects().empty());
        // The two paddings less the viewport.
        const engine::Vector2 delta = content->sizeDelta();
        EXPECT_FLOAT_EQ(type == 0 ? delta.y : delta.x, -390.0f);
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({400.0f, 500.0f});
        EXPECT_TRUE(list->Rects().empty());
        EXPECT_EQ(Warnings(warning), 0);
        engine::Object::Destroy(object.get());
        RunFrames(1);

        Make(type, 0.0f);
        list->InitData(3);
        EXPECT_TRUE(list->Rects().empty());
        EXPECT_EQ(Warnings(warning), 1);
        engine::Object::Destroy(object.get());
        RunFrames(1);
    }
}

TEST_F(InfiniteScrollTest, AddingAndRemovingTheLastItemRebuilds) {
    Make(0);
    list->AddLastItem();
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Rects().size(), 1u);
    const std::size_t lines = logged().size();
    list->RemoveLastItem();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(list->Rects().empty());
    EXPECT_EQ(logged().size(), lines);
    list->InitData(5);
    list->AddLastItem();
    EXPECT_EQ(list->Count(), 6);
    EXPECT_EQ(CheckedIndices(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Counted after a frame, so that the five views of the earlier build are gone; left-overs
    // would push the count above 6.
    RunFrames(1);
    EXPECT_EQ(content->childCount(), 6);
}

TEST_F(InfiniteScrollTest, UpdateDataGrowsTheContentAndKeepsTheViews) {
    Make(0);
    list->InitData(10);
    RunFrames(3);
    const int before = fills;
    list->UpdateData(30);
    EXPECT_EQ(list->Count(), 30);
    // Views already bound keep their items, so growing from 10 to 30 calls no fill; the new items
    // are bound by the scrolling below.
    EXPECT_EQ(fills, before);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 30 * 100 + 10 + 29 * 2 - 400.0f);
    ScrollTo(0.0f, 60);
    EXPECT_EQ(CheckedIndices(), (std::set<int>{22, 23, 24, 25, 26, 27, 28, 29}));
}

TEST_F(InfiniteScrollTest, AnInstantForcedMoveLandsAfterOneFrameWithItsViewsBound) {
    Make(0);
    list->InitData(20);
    RunFrames(3);
    ScrollTo(0.0f, 30);
    list->MoveTo(MoveDirection::Top, 0.0f, true);
    // The call itself leaves the position alone; the jump comes with the next frame.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    RunFrames(1);
    // Item 0's top (under the top padding) at the viewport's top.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f - 5.0f / 1648.0f);
    EXPECT_TRUE(scroll->vertical());
    // The pass right after the jump rebinds what it can at once; the views at the top are
    // there within the next frames.
    RunFrames(3);
    EXPECT_EQ(CheckedIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(InfiniteScrollTest, AnInstantUnforcedMoveLandsOnTheSecondStep) {
    Make(0);
    list->InitData(20);
    RunFrames(3);
    scroll->SetVerticalNormalizedPosition(0.0f);
    RunFrames(1);
    // Without force the first frame only switches vertical scrolling off, and the second one jumps
    // and switches it on again.
    list->MoveTo(MoveDirection::Top, 0.0f, false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FALSE(scroll->vertical());
    RunFrames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f - 5.0f / 1648.0f);
    EXPECT_TRUE(scroll->vertical());
}

// The negative time leaves the duration to the speed multiplier: 1637 / 1648 is about 0.99 of the
// range, which at 0.1 a second takes a little under 10 seconds.
TEST_F(InfiniteScrollTest, AMoveStopsAtTheLastScreenfulAndSpeedsUp) {
    Make(0, 100.0f, 0.1f);
    list->InitData(20);
    RunFrames(3);
    // Bottom is index 19, capped at 20 - 4 = 16: 5 + 16 x 102 = 1637 of 1648.
    list->MoveTo(MoveDirection::Bottom, -1.0f, false);
    std::vector<float> positions;
    double elapsed = 0.0;
    // Vertical scrolling is off while the move runs, so its return marks the end. The check for an
    // empty list forces the first frame, as scrolling may still be on right after MoveTo.
    while (!scroll->vertical() || positions.empty()) {
        RunFrames(1);
        elapsed += step();
        positions.push_back(scroll->verticalNormalizedPosition());
        ASSERT_LT(elapsed, 12.0);
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 1637.0f / 1648.0f, 1e-4f);
    // Distance ~0.99 at 0.1 a second: within 10 s of frames, and slowly at first.
    EXPECT_LE(elapsed, 10.0 + 2 * step());
    ASSERT_GT(positions.size(), 4u);
    // Measured from positions[1], since the first frame of an unforced move only switches
    // scrolling off. The position falls from 1, so both differences are distances covered, and the
    // one from halfway must be larger.
    const float first = 1.0f - positions[1];
    const float late = positions[positions.size() / 2] - positions[positions.size() / 2 + 1];
    EXPECT_LT(first, late);
    CheckedIndices();
}

TEST_F(InfiniteScrollTest, AMoveOnTheWrongAxisIsLoggedAndDropped) {
    struct Case {
        int type;
        MoveDirection direction;
        const char* warning;
    };
    for (const Case& c :
         {Case{0, MoveDirection::Left,
               "Can't move to left or to right because scroll type is vertical"},
          Case{0, MoveDirection::Right,
               "Can't move to left or to right because scroll type is vertical"},
          Case{1, MoveDirection::Top,
               "Can't move to top or to bottom because scroll type is horizontal"},
          Case{1, MoveDirection::Bottom,
               "Can't move to top or to bottom because scroll type is horizontal"}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Make(c.type);
        list->InitData(20);
        RunFrames(3);
        const engine::Vector2 before = scroll->normalizedPosition();
        // Left and Right share one text, as do Top and Bottom, so the count from before the move
        // is needed: the second case of a pair starts at 1.
        const int warnings = Warnings(c.warning);
        list->MoveTo(c.direction, 0.0f, true);
        RunFrames(3);
        EXPECT_EQ(Warnings(c.warning), warnings + 1);
        EXPECT_EQ(scroll->normalizedPosition(), before);
        engine::Object::Destroy(object.get());
        RunFrames(1);
    }
}

TEST_F(InfiniteScrollTest, AHorizontalMoveReachesItsItem) {
    Make(1);
    list->InitData(20);
    RunFrames(3);
    list->MoveTo(10, 0.0f, true);
    RunFrames(4);
    // 5 + 10 x 102 = 1025 of 1648.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1025.0f / 1648.0f, 1e-4f);
    EXPECT_TRUE(list->IsVisible(10));
    // The viewport covers 1025 to 1425 and item 13 starts at 1331, so it is cut at 1425 and still
    // counts as visible.
    EXPECT_TRUE(list->IsVisible(13));
    EXPECT_FALSE(list->IsVisible(14) && list->Rects().size() > 8u);
    CheckedIndices();
}

TEST_F(InfiniteScrollTest, IsVisibleNeedsABoundViewThatOverlaps) {
    Make(0);
    list->InitData(20);
    RunFrames(3);
    EXPECT_TRUE(list->IsVisible(0));
    // Item 3 covers 311 to 411 and the viewport ends at 400: a partial overlap is enough.
    EXPECT_TRUE(list->IsVisible(3));
    // Bound but below the viewport; within the count but held by no view.
    EXPECT_FALSE(list->IsVisible(5));
    EXPECT_FALSE(list->IsVisible(15));
    EXPECT_FALSE(list->IsVisible(-1));
}

}  // namespace
}  // namespace uitest
