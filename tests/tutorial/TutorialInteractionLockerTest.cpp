/*
 * Checks a locker that shuts a canvas to input by putting CanvasGroups that block no raycasts on
 * its objects, while excluded objects and their ancestors stay open. The fixture builds a small
 * tree with one clickable button, so a test can look at the groups and also count the clicks that
 * arrive. Activating applies the locks and switches the blocker on unless the non-GUI area is
 * excluded; deactivating undoes both and drops the exclusions.
 */
#include "tutorial/tools/TutorialInteractionLocker.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {
namespace {

using kestrune::TutorialInteractionLocker;

// Canvas: Blocker, Top (Panel (Row (Button), Other), Sibling), Side.
class TutorialInteractionLockerTest : public UiTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the first object is made, and torn down after the
        // locker is released.
        UiTest::SetUp();
        canvas = MakeCanvas();
        top = MakeRect(canvas, "Top", {1080.0f, 1920.0f});
        panel = MakeRect(top, "Panel", {1080.0f, 1000.0f});
        row = MakeRect(panel, "Row", {1080.0f, 200.0f});
        button = MakeRect(row, "Button", {200.0f, 100.0f}, {0.0f, 0.0f});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick().AddListener([this] { ++clicks; });
        other = MakeRect(panel, "Other", {100.0f, 100.0f});
        sibling = MakeRect(top, "Sibling", {100.0f, 100.0f});
        side = MakeRect(canvas, "Side", {100.0f, 100.0f});
        blocker = MakeRect(canvas, "Blocker", {1080.0f, 1920.0f});
        // The blocker starts inactive, so a test that finds it active knows that the locker
        // switched it on.
        blocker->SetActive(false);
        locker = std::make_unique<TutorialInteractionLocker>(blocker);
    }
    void TearDown() override {
        locker.reset();
        UiTest::TearDown();
    }
    // Looks at the object's own group and not at its ancestors: Panel under a locked Top gives
    // false although input to it is shut off.
    static bool Locked(engine::GameObject* object) {
        auto* group = object->GetComponent<engine::CanvasGroup>();
        return group != nullptr && !group->blocksRaycasts();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* top = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* row = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* other = nullptr;
    engine::GameObject* sibling = nullptr;
    engine::GameObject* side = nullptr;
    engine::GameObject* blocker = nullptr;
    std::unique_ptr<TutorialInteractionLocker> locker;
    int clicks = 0;
};

TEST_F(TutorialInteractionLockerTest, WithoutExclusionsTheTopObjectsAreLocked) {
    locker->Activate();
    EXPECT_TRUE(locker->IsLockingAll());
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_TRUE(Locked(top));
    EXPECT_TRUE(Locked(side));
    // Covered by the top object's group: nothing added below it, nor to the blocker.
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(blocker->GetComponent<engine::CanvasGroup>(), nullptr);
    // Click returns true here just as it does for the open button, so the counter is what shows
    // that the press was stopped.
    EXPECT_TRUE(Click("Canvas/Top/Panel/Row/Button"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(TutorialInteractionLockerTest, NestedExclusionKeepsItsPathOpen) {
    locker->AddExcludedGuiObject(button);
    locker->SetNonGuiAreaExcluded();
    locker->Activate();
    EXPECT_FALSE(locker->IsLockingAllGui());
    EXPECT_FALSE(blocker->activeSelf());
    for (engine::GameObject* open : {top, panel, row, button}) {
        EXPECT_EQ(open->GetComponent<engine::CanvasGroup>(), nullptr) << open->name();
    }
    // The locks sit beside the open path at each level: Other next to Row, Sibling next to Panel,
    // Side next to Top. A lock on Panel or Top would shut the button as well.
    for (engine::GameObject* shut : {other, sibling, side}) {
        EXPECT_TRUE(Locked(shut)) << shut->name();
    }
    EXPECT_TRUE(Click("Canvas/Top/Panel/Row/Button"));
    EXPECT_EQ(clicks, 1);

    locker->Deactivate();
    // These groups were added by the locker, so deactivating removes them altogether instead of
    // just letting them block again.
    for (engine::GameObject* object : {other, sibling, side}) {
        EXPECT_EQ(object->GetComponent<engine::CanvasGroup>(), nullptr) << object->name();
    }
    // Deactivating forgot the exclusions: the next activation locks everything.
    locker->Activate();
    EXPECT_TRUE(locker->IsLockingAll());
    EXPECT_TRUE(Locked(top));
}

TEST_F(TutorialInteractionLockerTest, OwnCanvasGroupsGetTheirBlockingBack) {
    // One group blocks and the other already lets raycasts pass. Deactivating must give each its
    // former value; setting both to true would break the second.
    auto* blocking = side->AddComponent<engine::CanvasGroup>().get();
    auto* passing = top->AddComponent<engine::CanvasGroup>().get();
    passing->SetBlocksRaycasts(false);
    passing->SetAlpha(0.5f);
    locker->Activate();
    EXPECT_FALSE(blocking->blocksRaycasts());
    locker->Deactivate();
    // The same pointer shows that a group which was there before is reused, neither removed nor
    // replaced.
    EXPECT_EQ(side->GetComponent<engine::CanvasGroup>(), blocking);
    EXPECT_TRUE(blocking->blocksRaycasts());
    EXPECT_EQ(top->GetComponent<engine::CanvasGroup>(), passing);
    EXPECT_FALSE(passing->blocksRaycasts());
    EXPECT_FLOAT_EQ(passing->alpha(), 0.5f);
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(TutorialInteractionLockerTest, RepeatedSwitchesChangeNothing) {
    locker->Deactivate();
    EXPECT_FALSE(locker->IsActive());
    locker->Activate();
    engine::CanvasGroup* group = top->GetComponent<engine::CanvasGroup>();
    // Activating twice must not stack a second group on Top, nor swap the first for a new one.
    locker->Activate();
    EXPECT_EQ(top->GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(top->GetComponent<engine::CanvasGroup>(), group);
}

TEST_F(TutorialInteractionLockerTest, DestroyedLockedObjectStillLetsTheRestUnlock) {
    locker->Activate();
    // Top goes together with the group the locker put on it. Deactivating has to pass over the
    // lost object and still reach Side.
    engine::Object::DestroyImmediate(top);
    locker->Deactivate();
    EXPECT_EQ(side->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(TutorialInteractionLockerTest, ObjectsMadeWhileActiveOnTheOpenPathAreNotLocked) {
    locker->AddExcludedGuiObject(button);
    locker->Activate();
    // Locks are placed when Activate runs. Late lands under Panel, on the open path, so it stays
    // usable; Child has no group either, but the one on its parent Other covers it.
    engine::GameObject* late = MakeRect(panel, "Late", {10.0f, 10.0f});
    engine::GameObject* underLocked = MakeRect(other, "Child", {10.0f, 10.0f});
    EXPECT_EQ(late->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(underLocked->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_TRUE(Locked(other));
}

// The canvas may go before the locker (the scene torn down before the tutorial that locks it):
// activating the locker then finds nothing to lock instead of walking a freed tree.
TEST_F(TutorialInteractionLockerTest, ACanvasDestroyedFirstLeavesNothingToLock) {
    // The blocker is a child of the canvas and goes with it, so the locker loses both. The frame
    // run next lets the destruction finish before Activate.
    engine::Object::Destroy(canvas);
    RunFrames(1);

    locker->Activate();
    locker->Deactivate();
    locker->Dispose();

    EXPECT_FALSE(locker->IsActive());
}

}  // namespace
}  // namespace testsupport
