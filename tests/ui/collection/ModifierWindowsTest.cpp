/*
 * Opens the modifier info and destroy windows through the collection scene's manager and checks
 * their texts, button locks and callbacks. A test first seeds the stacks with SetModifiers, then
 * opens a window, then presses its buttons and lets the scene settle before looking for what is
 * shown. The callbacks only write to uses and destroys, so those two fields tell what a window
 * reported, as opposed to what it displayed.
 */
#include "CollectionScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "player/ModifiersController.h"
#include "support/UiTestHelpers.h"
#include "ui/buttons/IconColorStateBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/collection/ModifierDestroyWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace uitest {
namespace {

using kestrune::ModifiersData;

class ModifierWindowsTest : public CollectionWindowsTest {
protected:
    void OpenInfo(int id) {
        // The record is dereferenced here, so the id must exist in the modifier library. The stack
        // may be empty, but SetModifiers has to run first.
        manager->ShowModifierInfo(
            nullptr, modifiers.get(), *modifiers->GetModifier(id), [this] { ++uses; },
            [this](int modifierId, int count) { destroys.emplace_back(modifierId, count); });
        Settle();
    }
    void OpenDestroy(int id) {
        // This window takes a bare id, which lets a test open it for a modifier the player has no
        // stack of.
        manager->ShowModifierDestroy(id, modifiers.get(), [this](int modifierId, int count) {
            destroys.emplace_back(modifierId, count);
        });
        Settle();
    }
    kestrune::ui::IconColorStateBtn* Step(const std::string& name) const {
        return Object("ModifierDestroy", "Picker/" + name)
            ->GetComponent<kestrune::ui::IconColorStateBtn>();
    }
    bool Locked(const std::string& name) const { return Step(name)->IsLocked(); }
    std::string Count() const { return TextAt("ModifierDestroy", "Picker/Count"); }
    // A failed ASSERT leaves only this helper, so the test body goes on after it. Click has to
    // succeed on a locked button too, because the picker tests keep tapping past the limit.
    void Tap(const std::string& name) {
        ASSERT_TRUE(Click(Path("ModifierDestroy", "Picker/" + name)));
    }

    int uses = 0;
    // Pairs of modifier id and count in the order of the calls; a repeated report shows up as an
    // extra entry.
    std::vector<std::pair<int, int>> destroys;
};

TEST_F(ModifierWindowsTest, InfoShowsTheStackAndOffersUseAndDestroy) {
    // The entry reads as id 7, a stack of 2 and 3 loose parts, which the row shows as "2" and
    // "3/10".
    SetModifiers({{7, 2, 3, false}});
    OpenInfo(7);
    EXPECT_EQ(TextAt("ModifierInfo", "Name"), "Horns");
    EXPECT_EQ(TextAt("ModifierInfo", "Description"), "Sharp");
    EXPECT_EQ(TextAt("ModifierInfo", "TitleRarity"), "windows.modifierInfo.titleRarity");
    EXPECT_EQ(TextAt("ModifierInfo", "Row/Count"), "2");
    EXPECT_EQ(TextAt("ModifierInfo", "Row/Parts"), "3/10");
    EXPECT_TRUE(Object("ModifierInfo", "UseBtn")->activeSelf());
    EXPECT_FALSE(Object("ModifierInfo", "ShopBtn")->activeSelf());
    EXPECT_EQ(EventsOfType("mod_window"), 1);

    // Destroying from the info window swaps it for the destroy window and must not count as a use.
    Press("ModifierInfo", "DeleteBtn");
    Settle();
    EXPECT_EQ(Shown("ModifierInfo"), nullptr);
    EXPECT_NE(Shown("ModifierDestroy"), nullptr);
    EXPECT_EQ(uses, 0);
}

TEST_F(ModifierWindowsTest, InfoOfAnEmptyStackOffersTheShopAndLocksDestroy) {
    // Three loose parts do not make a stack: with a count of 0 the shop replaces the use button,
    // and destroy stays visible but locked.
    SetModifiers({{7, 0, 3, false}});
    OpenInfo(7);
    EXPECT_FALSE(Object("ModifierInfo", "UseBtn")->activeSelf());
    EXPECT_TRUE(Object("ModifierInfo", "ShopBtn")->activeSelf());
    EXPECT_TRUE(Object("ModifierInfo", "DeleteBtn")->GetComponent<kestrune::ui::StateBtn>()
                    ->IsLocked());
    Press("ModifierInfo", "ShopBtn");
    Settle();
    EXPECT_EQ(Shown("ModifierInfo"), nullptr);
    EXPECT_EQ(Shown("ModifierDestroy"), nullptr);
}

TEST_F(ModifierWindowsTest, ThePickerStartsAndStopsWithinTheStackAndTheSetting) {
    struct Case {
        const char* name;
        int count;
        bool startAtMax;
        int start;
        bool minusLocked, plusLocked;
        // Plus tapped until it stops, then the count.
        int top;
    };
    // The top is the smaller of the stack and the setting of 5: a stack of 7 stops at 5, a stack
    // of 3 at 3. With a single modifier the start is also the top, so both buttons are locked from
    // the beginning.
    const std::vector<Case> cases = {
        {"max first", 7, true, 5, false, true, 5},
        {"one first", 7, false, 1, true, false, 5},
        {"stack below the setting", 3, false, 1, true, false, 3},
        {"a single one", 1, false, 1, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSettings(std::string(R"({"destroyModifierMaxCount": 5, "showMaxCountModifier": )") +
                     (c.startAtMax ? "true" : "false") + "}");
        SetModifiers({{7, c.count, 0, false}});
        OpenDestroy(7);
        EXPECT_EQ(Count(), std::to_string(c.start));
        EXPECT_EQ(Locked("MinusBtn"), c.minusLocked);
        EXPECT_EQ(Locked("PlusBtn"), c.plusLocked);
        EXPECT_EQ(TextAt("ModifierDestroy", "DestroyBtn/Graphic/Text"),
                  "windows.modifierDestroy.destroyBtn " + std::to_string(c.start));
        // Eight taps are more than the longest way, four steps from 1 to 5, so the surplus ones
        // land on a locked button and must change nothing.
        for (int i = 0; i < 8; ++i) Tap("PlusBtn");
        EXPECT_EQ(Count(), std::to_string(c.top));
        EXPECT_TRUE(Locked("PlusBtn"));
        for (int i = 0; i < 8; ++i) Tap("MinusBtn");
        EXPECT_EQ(Count(), "1");
        EXPECT_TRUE(Locked("MinusBtn"));
        Press("ModifierDestroy", "CancelBtn");
        Settle();
        EXPECT_EQ(Shown("ModifierDestroy"), nullptr);
    }
    // Every round left through the cancel button, so no count may have reached the caller.
    EXPECT_TRUE(destroys.empty());
}

TEST_F(ModifierWindowsTest, HoldingPlusCountsOnEveryTenthOfASecondUpToTheLimit) {
    SetModifiers({{7, 4, 0, false}});
    OpenDestroy(7);
    // No release is injected, so the pointer stays down for the rest of the test.
    engine::Input::InjectPointerDown(
        testsupport::ScreenCenterOf(*Object("ModifierDestroy", "Picker/PlusBtn")));
    // The press itself counts once, 1 to 2. After 0.11 s one repeat is due, giving 3. The next 0.5
    // s would allow about five more, but the stack of 4 ends it.
    RunFrames(1);
    EXPECT_EQ(Count(), "2");
    RunFor(0.11);
    EXPECT_EQ(Count(), "3");
    RunFor(0.5);
    EXPECT_EQ(Count(), "4");
    EXPECT_TRUE(Locked("PlusBtn"));
}

TEST_F(ModifierWindowsTest, TheRewardPreviewFollowsTheCount) {
    struct Case {
        int modifier;
        std::vector<std::string> atThree;
    };
    // Rare: a range of 2 to 4; epic: a plain 10 and a range of 5 to 5.
    for (const Case& c : std::vector<Case>{{8, {"6-12"}}, {7, {"30", "15"}}}) {
        SCOPED_TRACE(c.modifier);
        SetModifiers({{c.modifier, 5, 0, false}});
        OpenDestroy(c.modifier);
        // Two taps take the count from 1 to 3, so 2 to 4 becomes "6-12" and 10 becomes "30". The
        // range of 5 to 5 has equal ends and shows as the single number "15".
        for (int i = 0; i < 2; ++i) Tap("PlusBtn");
        RunFrames(2);
        std::vector<std::string> shown;
        engine::GameObject* drops = Object("ModifierDestroy", "Drops");
        // Every child is read in order, so a leftover or misplaced drop fails the comparison.
        for (int i = 0; i < drops->transform()->childCount(); ++i) {
            shown.push_back(testsupport::ReadText(*drops->transform()->GetChild(i)->gameObject()));
        }
        EXPECT_EQ(shown, c.atThree);
        Press("ModifierDestroy", "CloseBtn");
        Settle();
    }
}

TEST_F(ModifierWindowsTest, ConfirmTellsTheCallerOnceAndOpensTheRewardWindow) {
    SetModifiers({{7, 4, 0, false}});
    OpenDestroy(7);
    Tap("PlusBtn");
    Press("ModifierDestroy", "DestroyBtn");
    // The second press comes before the window has settled. One pair with count 2, the start plus
    // one tap, shows that only the first press was reported.
    Press("ModifierDestroy", "DestroyBtn");
    EXPECT_EQ(destroys, (std::vector<std::pair<int, int>>{{7, 2}}));
    Settle();
    EXPECT_EQ(Shown("ModifierDestroy"), nullptr);
    EXPECT_NE(Shown("DestroyReward"), nullptr);
}

TEST_F(ModifierWindowsTest, DestroyWithoutAStackWarnsAndShowsTheRewardForOne) {
    SetModifiers({});
    OpenDestroy(8);
    auto* window = ShownWindow<kestrune::ui::ModifierDestroyWindow>("ModifierDestroy");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DestroyCount(), 1);
    const auto lines = logged();
    for (const char* warning : {"dont have modifier with id = 8", "currentModifier is null"}) {
        // A substring match, so whatever else the log line carries does not matter.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [warning](const auto& line) {
            return line.text.find(warning) != std::string::npos;
        })) << warning;
    }
    // With no stack there is nothing to count up to: the count stays at 1 and the preview keeps
    // the range for one, "2-4".
    Tap("PlusBtn");
    EXPECT_EQ(window->DestroyCount(), 1);
    std::vector<std::string> shown;
    engine::GameObject* drops = Object("ModifierDestroy", "Drops");
    for (int i = 0; i < drops->transform()->childCount(); ++i) {
        shown.push_back(testsupport::ReadText(*drops->transform()->GetChild(i)->gameObject()));
    }
    EXPECT_EQ(shown, std::vector<std::string>{"2-4"});
}

}  // namespace
}  // namespace uitest
