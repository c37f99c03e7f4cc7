/*
 * Checks where layout groups place their children and when they do it. The fixture provides a 400
 * x 300 group on a canvas; a test adds children and a layout component, runs a frame so that the
 * layout step happens, and compares each child's lower left corner and size in the group's own
 * space. As y grows upwards from the bottom edge, a child at the top has a y of the group's height
 * less the top padding and its own height. One test forces the rebuild and needs no frame.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::LayoutElement;
using engine::LayoutRebuilder;
using engine::RectOffset;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::VerticalLayoutGroup;

RectTransform* RectOf(GameObject* object) {
    // The result is null for an object whose transform is not a RectTransform, and the helpers
    // below use it without a check, so pass them UI objects only.
    return dynamic_cast<RectTransform*>(object->transform());
}

// The lower left corner and size of a child in its parent's rect, whose lower left is (0, 0).
struct Placed {
    float x, y, width, height;
};

// Takes the child's lower left and upper right world corners (0 and 2) back into the parent's
// local space. Local points are measured from the parent's pivot, so the rect's minimum is
// subtracted: with a centred pivot and a width of 400, xMin is -200 and a local x of -190 comes
// out as 10.
Placed PlacedIn(GameObject* parent, GameObject* child) {
    const RectTransform* outer = RectOf(parent);
    const auto corners = RectOf(child)->GetWorldCorners();
    const engine::Vector3 low = outer->InverseTransformPoint(corners[0]);
    const engine::Vector3 high = outer->InverseTransformPoint(corners[2]);
    const engine::Rect r = outer->rect();
    return {low.x - r.xMin(), low.y - r.yMin(), high.x - low.x, high.y - low.y};
}

// The trip through world space and back rounds, hence a tolerance and not exact equality.
void ExpectPlaced(const Placed& actual, const Placed& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutGroupTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        group = MakeRect(canvas, "Group", {400.0f, 300.0f});
    }

    // A negative preference stands for none. A LayoutElement is added as soon as one of the two is
    // zero or more, and the other is then passed on as -1, so a child can prefer a width and leave
    // its height open.
    GameObject* AddChild(const std::string& name, Vector2 size, float preferredWidth = -1.0f,
                         float preferredHeight = -1.0f) {
        GameObject* child = MakeRect(group, name, size);
        if (preferredWidth >= 0.0f || preferredHeight >= 0.0f) {
            auto* element = child->AddComponent<LayoutElement>().get();
            element->SetPreferredWidth(preferredWidth);
            element->SetPreferredHeight(preferredHeight);
        }
        return child;
    }

    GameObject* canvas = nullptr;
    GameObject* group = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalRowHonoursPaddingSpacingAlignmentAndOrder) {
    struct Case {
        const char* name;
        bool controlWidth;
        bool expandWidth;
        bool reverse;
        TextAnchor alignment;
        // The expected places of First and Second, in that order whatever the arrangement.
        std::vector<Placed> placed;
    };
    // Children 50 and 100 wide (preferred 60 and 80 when the group controls sizes), padding
    // 10/20 left/right and 5/15 top/bottom, spacing 10, group 400 x 300.
    const Case cases[] = {
        {"own sizes, upper left",
         false,
         false,
         false,
         TextAnchor::UpperLeft,
         {{10, 255, 50, 40}, {70, 265, 100, 30}}},
        {"own sizes, middle centre",
         false,
         false,
         false,
         TextAnchor::MiddleCenter,
         {{115, 135, 50, 40}, {175, 140, 100, 30}}},
        {"controlled preferred sizes",
         true,
         false,
         false,
         TextAnchor::UpperLeft,
         {{10, 255, 60, 40}, {80, 265, 80, 30}}},
        {"controlled and expanded share the surplus",
         true,
         true,
         false,
         TextAnchor::UpperLeft,
         {{10, 255, 170, 40}, {190, 265, 190, 30}}},
        {"reversed",
         false,
         false,
         true,
         TextAnchor::UpperLeft,
         {{120, 255, 50, 40}, {10, 265, 100, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new canvas and group, or the children and layout component of the case
        // before would still take part. Tearing down first keeps the calls paired with those the
        // test framework makes around the body.
        TearDown();
        SetUp();
        // The preferred widths differ from the real ones (60 against 50, 80 against 100), so the
        // result shows which of them the group used.
        GameObject* first = AddChild("First", {50, 40}, 60, -1);
        GameObject* second = AddChild("Second", {100, 30}, 80, -1);
        auto* layout = group->AddComponent<HorizontalLayoutGroup>().get();
        // The order is left, right, top, bottom. From the upper left, First therefore starts at x
        // 10 and y 300 - 5 - 40 = 255, and Second at x 10 + 50 + 10 = 70 and y 300 - 5 - 30 = 265.
        layout->SetPadding(RectOffset{10, 20, 5, 15});
        layout->SetSpacing(10.0f);
        // When centred, the row of 50 + 10 + 100 = 160 leaves 210 of the 370 inside the padding,
        // so it starts at 10 + 105 = 115. Vertically each child is centred by itself in the inner
        // 280: First sits at 15 + (280 - 40) / 2 = 135.
        layout->SetChildAlignment(c.alignment);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildControlHeight(false);
        // With expansion, the surplus of 370 - 10 - 60 - 80 = 220 is split evenly, 110 each, which
        // gives widths of 170 and 190.
        layout->SetChildForceExpandWidth(c.expandWidth);
        layout->SetChildForceExpandHeight(false);
        // Reversed, Second comes first at x 10 and First follows at 10 + 100 + 10 = 120.
        layout->SetReverseArrangement(c.reverse);
        RunFrames(1);
        ExpectPlaced(PlacedIn(group, first), c.placed[0]);
        ExpectPlaced(PlacedIn(group, second), c.placed[1]);
    }
}

TEST_F(LayoutGroupTest, VerticalColumnStacksFromTheTopAndStretchesAcross) {
    GameObject* first = AddChild("First", {50, 40}, -1, 40);
    GameObject* second = AddChild("Second", {100, 30}, -1, 30);
    auto* layout = group->AddComponent<VerticalLayoutGroup>().get();
    layout->SetPadding(RectOffset{10, 10, 20, 0});
    layout->SetSpacing(5.0f);
    // Without this the children would share the height left over and not keep their preferred 40
    // and 30.
    layout->SetChildForceExpandHeight(false);
    RunFrames(1);
    // Both children are stretched to 400 - 10 - 10 = 380 across. Downwards, First lies at 300 - 20
    // - 40 = 240 and Second at 240 - 5 - 30 = 205.
    ExpectPlaced(PlacedIn(group, first), {10, 240, 380, 40});
    ExpectPlaced(PlacedIn(group, second), {10, 205, 380, 30});
    // The group's own preference is made of padding, children and spacing, 95 in all, and does not
    // depend on its actual height of 300.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 40 + 5 + 30);
}

TEST_F(LayoutGroupTest, RebuildsInTheLayoutStepAfterAChildChanges) {
    auto* layout = group->AddComponent<VerticalLayoutGroup>().get();
    layout->SetChildForceExpandHeight(false);
    GameObject* first = AddChild("First", {10, 10}, -1, 50);
    GameObject* second = AddChild("Second", {10, 10}, -1, 50);
    RunFrames(1);
    ExpectPlaced(PlacedIn(group, second), {0, 200, 400, 50});

    first->GetComponent<LayoutElement>()->SetPreferredHeight(100);
    // The new height has no effect yet: places change in the layout step of the next frame, not in
    // the setter.
    ExpectPlaced(PlacedIn(group, second), {0, 200, 400, 50});
    RunFrames(1);
    // First now takes 100, so Second drops to 300 - 100 - 50 = 150.
    ExpectPlaced(PlacedIn(group, second), {0, 150, 400, 50});

    first->SetActive(false);
    RunFrames(1);
    // An inactive child takes up no room, and Second moves to the top.
    ExpectPlaced(PlacedIn(group, second), {0, 250, 400, 50});

    // The order of siblings decides the order of stacking. Second now leads at 250, First follows
    // at 250 - 100 = 150 and Third at 150 - 20 = 130.
    RectOf(second)->SetAsFirstSibling();
    first->SetActive(true);
    GameObject* third = AddChild("Third", {10, 10}, -1, 20);
    RunFrames(1);
    ExpectPlaced(PlacedIn(group, second), {0, 250, 400, 50});
    ExpectPlaced(PlacedIn(group, first), {0, 150, 400, 100});
    ExpectPlaced(PlacedIn(group, third), {0, 130, 400, 20});
}

TEST_F(LayoutGroupTest, IgnoredChildrenKeepTheirPlace) {
    auto* layout = group->AddComponent<VerticalLayoutGroup>().get();
    layout->SetChildForceExpandHeight(false);
    // Added before the stacked child, so that it would push that one down if it were counted.
    GameObject* floating = AddChild("Floating", {30, 30});
    floating->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    GameObject* stacked = AddChild("Stacked", {10, 10}, -1, 50);
    RunFrames(1);
    ExpectPlaced(PlacedIn(group, stacked), {0, 250, 400, 50});
    // It stays centred in the group, at (400 - 30) / 2 = 185 and (300 - 30) / 2 = 135, with its
    // own size.
    ExpectPlaced(PlacedIn(group, floating), {185, 135, 30, 30});
}

TEST_F(LayoutGroupTest, GridFillsCellsByCornerAxisAndConstraint) {
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        // Lower left corners of children 0, 1, 2 and 3.
        std::vector<Vector2> corners;
    };
    // Cells 100 x 50, spacing 10 x 5, padding 10 all round, group 400 x 300: three columns
    // fit when flexible.
    const Case cases[] = {
        {"rows from the upper left",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {{10, 240}, {120, 240}, {230, 240}, {10, 185}}},
        {"two fixed columns",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {{10, 240}, {120, 240}, {10, 185}, {120, 185}}},
        {"columns first",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         {{10, 240}, {10, 185}, {120, 240}, {120, 185}}},
        {"from the lower right",
         GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {{120, 185}, {10, 185}, {120, 240}, {10, 240}}},
    };
    // The inner width is 380: three columns need 3 * 100 + 2 * 10 = 320 and a fourth would need
    // 430, so the flexible case wraps after three. The second row lies at 240 - 5 - 50 = 185.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<GameObject*> children;
        // The children's own size of 1 x 1 must give way to the cell size.
        for (int i = 0; i < 4; ++i)
            children.push_back(AddChild("Cell" + std::to_string(i), {1, 1}));
        auto* grid = group->AddComponent<GridLayoutGroup>().get();
        grid->SetPadding(RectOffset{10, 10, 10, 10});
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        // The corner sets where child 0 goes within the block of cells; the block itself stays at
        // the upper left. From the lower right with two columns, child 0 gets the right cell of
        // the lower row, (120, 185).
        grid->SetStartCorner(c.corner);
        // The axis chooses what is filled first: with the vertical one, child 1 goes below child 0
        // and not beside it.
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        // The flexible case has no count, which its table entry marks with 0.
        if (c.count > 0) grid->SetConstraintCount(c.count);
        RunFrames(1);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ExpectPlaced(PlacedIn(group, children[static_cast<std::size_t>(i)]),
                         {c.corners[static_cast<std::size_t>(i)].x,
                          c.corners[static_cast<std::size_t>(i)].y, 100, 50});
        }
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsWithTheGroupsContent) {
    auto* layout = group->AddComponent<VerticalLayoutGroup>().get();
    layout->SetChildForceExpandHeight(false);
    layout->SetPadding(RectOffset{0, 0, 10, 10});
    group->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    AddChild("A", {10, 10}, -1, 100);
    AddChild("B", {10, 10}, -1, 150);
    RunFrames(1);
    // The group shrinks from 300 to what it holds: 10 + 100 + 150 + 10, with no spacing set.
    EXPECT_FLOAT_EQ(RectOf(group)->rect().height, 270.0f);
}

TEST_F(LayoutGroupTest, ForceRebuildLaysOutAtOnce) {
    auto* layout = group->AddComponent<HorizontalLayoutGroup>().get();
    // Otherwise the label would be widened to fill the row, and its width would say nothing about
    // its text.
    layout->SetChildForceExpandWidth(false);
    GameObject* label = MakeRect(group, "Label", {10, 10});
    label->AddComponent<engine::Text>()->SetText("abcd");
    // No frame is run here, so the width below can come from this call alone. The label has no
    // LayoutElement; its text supplies the preferred width, four characters of 7 each.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    // The default font advances half the font size (14) per character.
    EXPECT_NEAR(RectOf(label)->rect().width, 28.0f, 1e-3f);
}

}  // namespace
