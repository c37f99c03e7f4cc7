/*
 * Checks that a boss plays its attack and damage states after a delay, shifts the sorting order of
 * its sprites and stays quiet once destroyed. The fixture builds the boss from a small JSON
 * template and then gives its Animator a controller with the states that Playing asks for by name.
 * Steps of 0.1 s make each frame count easy to read as a delay.
 */
#include "ui/cards/BossView.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/SpriteRenderer.h"

#include "ui/widgets/WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ui::BossView;

// References begin with @ and are paths from the root: @ alone is Boss itself, which carries the
// Animator, and @Body is its child.
constexpr const char* kBoss = R"({
    "name": "Boss",
    "components": [{"type": "Animator"},
                   {"type": "BossView", "_animator": "@", "_sprites": ["@Body", "@Head"]}],
    "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]},
                 {"name": "Head", "components": [{"type": "SpriteRenderer"}]}]})";

class BossViewTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The type has to be registered before the template is built, because the JSON names
        // BossView only as a string.
        BossView::RegisterComponent();
        SetStep(0.1f);
        object = BuildTemplate(kBoss, nullptr);
        boss = object->GetComponent<BossView>();
        animator = object->GetComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(engine::Object::Make<engine::AnimatorController>(
            "Boss",
            std::vector<engine::AnimatorController::State>{
                {"idle", 1.0f, true, {}}, {"attack", 1.0f, false, {}}, {"damage", 1.0f, false, {}}},
            "idle"));
    }
    engine::SpriteRenderer* Renderer(const char* name) const {
        return object->transform()
            ->Find(name)
            ->gameObject()
            ->GetComponent<engine::SpriteRenderer>();
    }
    bool Playing(const char* state) const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Owns the boss; the two raw pointers below point to components on this object.
    std::shared_ptr<engine::GameObject> object;
    BossView* boss = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(BossViewTest, StatesPlayAfterTheirDelayInRealTimeEvenWhenPaused) {
    // With the scale at 0 game time stands still, so only delays measured in real time can run
    // out.
    engine::Time::SetTimeScale(0.0f);
    boss->PlayAttack(0.5f);
    boss->PlayDamage(1.0f);
    // Four frames are 0.4 s, short of the 0.5 s delay. Two more make 0.6 s and start the attack,
    // and another five make 1.1 s, past the 1.0 s of the damage.
    RunFrames(4);
    EXPECT_FALSE(Playing("attack"));
    RunFrames(2);
    EXPECT_TRUE(Playing("attack"));
    RunFrames(5);
    EXPECT_TRUE(Playing("damage"));
}

TEST_F(BossViewTest, ToLayerShiftsEveryRendererByTheLayer) {
    Renderer("Head")->SetSortingOrder(3);
    boss->ToLayer(2);
    // The second call adds to the first instead of setting a fixed order: Body goes 0, 2, 4 and
    // Head goes 3, 5, 7, so their distance of 3 is kept.
    boss->ToLayer(2);
    EXPECT_EQ(Renderer("Body")->sortingOrder(), 4);
    EXPECT_EQ(Renderer("Head")->sortingOrder(), 7);
}

TEST_F(BossViewTest, ADestroyedBossPlaysNothingLater) {
    boss->PlayAttack(0.3f);
    engine::Object::Destroy(object.get());
    // Runs to 0.6 s, twice the requested delay, so a call that survived the destruction would have
    // fired.
    RunFrames(6);
    EXPECT_FALSE(Playing("attack"));
}

}  // namespace
}  // namespace uitest
