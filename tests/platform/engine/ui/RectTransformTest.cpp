#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CountingScript : public engine::Script {
public:
    int resizes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++resizes; }
};

class RectTransformTest : public testsupport::EngineTest {
protected:
    RectTransform* MakeRect(const std::string& name, RectTransform* parent = nullptr) {
        auto object = GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        if (parent != nullptr) rect->SetParent(parent, false);
        return rect.get();
    }

    // A 400 x 200 root whose pivot sits at its lower left, so its rect spans (0,0)-(400,200).
    RectTransform* MakeParent() {
        RectTransform* parent = MakeRect("Parent");
        parent->SetSizeDelta({400.0f, 200.0f});
        parent->SetPivot({0.0f, 0.0f});
        return parent;
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expectedRect;          // in the child's own space
        Vector2 expectedLowerLeft;  // in the parent's space
    };
    const Case cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {150, 75}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {10, 20}},
        {"top right corner, pivot top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -5},
         {60, 30},
         {-60, -30, 60, 30},
         {330, 165}},
        {"horizontal stretch, bottom pivot",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 12},
         {0, 40},
         {-200, 0, 400, 40},
         {0, 12}},
        {"lower left pivot moved",
         {0, 0},
         {0, 0},
         {0, 0},
         {25, 35},
         {10, 10},
         {0, 0, 10, 10},
         {25, 35}},
    };
    RectTransform* parent = MakeParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = MakeRect(c.name, parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        const Rect r = child->rect();
        ExpectNear(r.position(), c.expectedRect.position());
        ExpectNear(r.size(), c.expectedRect.size());
        ExpectNear(Vector2(parent->InverseTransformPoint(child->GetWorldCorners()[0])),
                   c.expectedLowerLeft);
        ExpectNear(child->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, WorldCornersFollowScaleRotationAndNesting) {
    RectTransform* root = MakeRect("Root");
    root->SetSizeDelta({1000.0f, 1000.0f});
    root->SetPosition({500.0f, 500.0f, 0.0f});
    root->SetLocalScale({2.0f, 2.0f, 1.0f});
    RectTransform* middle = MakeRect("Middle", root);
    middle->SetSizeDelta({100.0f, 100.0f});
    middle->SetAnchoredPosition({50.0f, 0.0f});
    middle->SetLocalScale({0.5f, 1.0f, 1.0f});
    RectTransform* leaf = MakeRect("Leaf", middle);
    leaf->SetSizeDelta({20.0f, 10.0f});
    leaf->SetAnchoredPosition({10.0f, 10.0f});

    // Leaf centre: 500 + 2 * (50 + 0.5 * 10) = 610 on x, 500 + 2 * (0 + 1 * 10) = 520 on y;
    // half sizes 2 * 0.5 * 10 = 10 and 2 * 1 * 5 = 10.
    const auto corners = leaf->GetWorldCorners();
    ExpectNear(corners[0], {600.0f, 510.0f, 0.0f});
    ExpectNear(corners[1], {600.0f, 530.0f, 0.0f});
    ExpectNear(corners[2], {620.0f, 530.0f, 0.0f});
    ExpectNear(corners[3], {620.0f, 510.0f, 0.0f});

    middle->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The leaf's lower left corner is (0, 5) in the middle rect; scaled to (0, 5), turned a
    // quarter to (-5, 0), moved by (50, 0) and doubled by the root: 500 + 90, 500 + 0.
    ExpectNear(leaf->GetWorldCorners()[0], {590.0f, 500.0f, 0.0f});
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndTellsResizedChildren) {
    RectTransform* parent = MakeParent();
    RectTransform* stretched = MakeRect("Stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-20.0f, -20.0f});
    auto* stretchedScript = stretched->gameObject()->AddComponent<CountingScript>().get();
    RectTransform* grandchild = MakeRect("Grandchild", stretched);
    grandchild->SetAnchorMin({1, 1});
    grandchild->SetAnchorMax({1, 1});
    grandchild->SetSizeDelta({10, 10});
    grandchild->SetAnchoredPosition({-5, -5});
    RectTransform* fixed = MakeRect("Fixed", parent);
    fixed->SetAnchorMin({1, 0});
    fixed->SetAnchorMax({1, 0});
    fixed->SetAnchoredPosition({-30.0f, 30.0f});
    auto* fixedScript = fixed->gameObject()->AddComponent<CountingScript>().get();

    parent->SetSizeDelta({600.0f, 300.0f});

    ExpectNear(stretched->rect().size(), {580.0f, 280.0f});
    EXPECT_EQ(stretchedScript->resizes, 1);
    EXPECT_EQ(fixedScript->resizes, 0);
    ExpectNear(fixed->anchoredPosition(), {-30.0f, 30.0f});
    ExpectNear(Vector2(parent->InverseTransformPoint(fixed->position())), {570.0f, 30.0f});
    // The grandchild stays in the top right corner of the grown rect.
    ExpectNear(Vector2(parent->InverseTransformPoint(grandchild->GetWorldCorners()[2])),
               {590.0f, 290.0f});
}

TEST_F(RectTransformTest, MovingAsATransformMovesTheAnchoredPosition) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchoredPosition({10.0f, 20.0f});
    child->SetLocalPosition(child->localPosition() + Vector3(5.0f, -5.0f, 0.0f));
    ExpectNear(child->anchoredPosition(), {15.0f, 15.0f});
}

TEST_F(RectTransformTest, OffsetsMoveEdgesAgainstTheAnchors) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetOffsetMin({10.0f, 20.0f});
    child->SetOffsetMax({-30.0f, -40.0f});
    ExpectNear(child->offsetMin(), {10.0f, 20.0f});
    ExpectNear(child->offsetMax(), {-30.0f, -40.0f});
    const auto corners = child->GetWorldCorners();
    ExpectNear(Vector2(parent->InverseTransformPoint(corners[0])), {10.0f, 20.0f});
    ExpectNear(Vector2(parent->InverseTransformPoint(corners[2])), {370.0f, 160.0f});
}

TEST_F(RectTransformTest, SizeHelpersWorkWithTheCurrentAnchors) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchorMin({0.25f, 0.0f});
    child->SetAnchorMax({0.75f, 1.0f});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150.0f);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50.0f);
    ExpectNear(child->rect().size(), {150.0f, 50.0f});
    ExpectNear(child->sizeDelta(), {-50.0f, -150.0f});

    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.0f, 30.0f);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5.0f, 60.0f);
    const auto corners = child->GetWorldCorners();
    ExpectNear(Vector2(parent->InverseTransformPoint(corners[2])), {395.0f, 190.0f});
    ExpectNear(child->rect().size(), {60.0f, 30.0f});
}

TEST_F(RectTransformTest, ReparentingKeepsLayoutValuesOrWorldPosition) {
    RectTransform* first = MakeParent();
    RectTransform* second = MakeRect("Second");
    second->SetSizeDelta({100.0f, 100.0f});
    second->SetPosition({1000.0f, 0.0f, 0.0f});
    RectTransform* child = MakeRect("Child", first);
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10.0f, -10.0f});

    child->SetParent(second, false);
    ExpectNear(child->anchoredPosition(), {-10.0f, -10.0f});
    ExpectNear(child->position(), {1040.0f, 40.0f, 0.0f});

    child->SetParent(first, true);
    ExpectNear(child->position(), {1040.0f, 40.0f, 0.0f});
    ExpectNear(child->anchoredPosition(), {640.0f, -160.0f});
}

TEST_F(RectTransformTest, ReplacesThePlainTransformInPlace) {
    auto object = GameObject::Create("Plain");
    object->transform()->SetLocalPosition({3.0f, 4.0f, 5.0f});
    RectTransform* rect = RectTransform::Require(object.get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(object->transform(), rect);
    ExpectNear(rect->anchoredPosition3D(), {3.0f, 4.0f, 5.0f});
    EXPECT_EQ(RectTransform::Require(object.get()), rect);
}

}  // namespace
