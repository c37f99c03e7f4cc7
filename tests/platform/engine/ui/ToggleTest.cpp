/*
 * Drives a group of toggles by simulated clicks and direct calls, and checks both the final state
 * and the notifications sent on the way. The fixture builds a canvas that carries the group, and
 * each toggle's listener appends a line such as "T0 on" to one shared list. Tests can therefore
 * assert the order of events as well as who ends up on.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "support/UiTestHelpers.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::Toggle;
using engine::ToggleGroup;
using testing::ElementsAre;

// Three toggles of one group side by side; each records its value changes.
class ToggleTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* canvas = MakeCanvas();
        group = canvas->AddComponent<ToggleGroup>().get();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "T" + std::to_string(i);
            engine::GameObject* object =
                MakeRect(canvas, name, {100.0f, 100.0f}, {static_cast<float>(i) * 200.0f, 0.0f});
            object->AddComponent<engine::Image>();
            Toggle* toggle = object->AddComponent<Toggle>().get();
            toggle->SetGroup(group);
            // The name is captured by value because it lives for one turn of the loop only, while
            // the listener runs later.
            toggle->onValueChanged().AddListener(
                [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
            toggles.push_back(toggle);
        }
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ClickingSwitchesTheGroupOver) {
    ASSERT_TRUE(Click("Canvas/T0"));
    ASSERT_TRUE(Click("Canvas/T2"));
    // The toggle that loses its place reports before the new one does.
    EXPECT_THAT(changes, ElementsAre("T0 on", "T0 off", "T2 on"));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[2]));
}

TEST_F(ToggleTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsSwitchOff) {
    toggles[1]->SetIsOn(true);
    // SetIsOn notifies too, so its entry is dropped to leave what the clicks cause.
    changes.clear();
    Click("Canvas/T1");
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(changes.empty());
    group->SetAllowSwitchOff(true);
    Click("Canvas/T1");
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_THAT(changes, ElementsAre("T1 off"));
}

TEST_F(ToggleTest, WithoutNotifyChangesQuietly) {
    toggles[0]->SetIsOnWithoutNotify(true);
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    // The group still turns T0 off when T1 goes on, but neither listener hears of it.
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
}

}  // namespace
