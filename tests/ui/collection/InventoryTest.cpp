/*
 * Checks the inventory tab through what its cells show: which modifiers get one, in what order,
 * and how a changed count is played. A test fills the modifiers, then Open takes the content
 * through Load, BeforeShow and Show. After that, counts change through the same modifiers
 * controller the content was given, and the result is read back from the cells by modifier id. The
 * animation tests advance time themselves, so a check straight after a change sees the state
 * before any step has played.
 */
#include "CollectionScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "player/ModifiersController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/collection/InventoryContent.h"
#include "ui/collection/InventoryItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ModifiersData;
using kestrune::ui::InventoryContent;
using kestrune::ui::InventoryItem;

class InventoryTest : public CollectionWindowsTest {
protected:
    void SetUp() override {
        CollectionWindowsTest::SetUp();
        root = Create("InventoryContent");
        // Under the windows, as the pages are.
        root->transform()->SetAsFirstSibling();
        content = root->GetComponent<InventoryContent>();
        content->Init(uiFactory.get(), nullptr, manager.get(), game.get(), modifiers.get());
    }

    void Open() {
        content->Load([this] { ++uses; });
        content->BeforeShow();
        content->Show();
        // The cells' buttons take taps from their first frame.
        RunFrames(1);
    }
    // Modifier ids in the order the list shows them.
    std::vector<int> Order() const {
        // Items may hold empty entries and inactive cells, so both are dropped first. The sibling
        // index, not the place in Items, decides where a cell stands in the list.
        std::vector<InventoryItem*> shown;
        for (const auto& item : content->Items()) {
            if (item && item->gameObject()->activeSelf()) shown.push_back(item.get());
        }
        std::sort(shown.begin(), shown.end(), [](InventoryItem* a, InventoryItem* b) {
            return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
        });
        std::vector<int> ids;
        for (InventoryItem* item : shown) ids.push_back(item->ModifierId());
        return ids;
    }
    // Inactive cells count too, unlike in Order. Returns null when no cell has the id, so a test
    // that goes on to use the result needs the modifier to be listed.
    InventoryItem* Item(int id) const {
        for (const auto& item : content->Items()) {
            if (item && item->ModifierId() == id) return item.get();
        }
        return nullptr;
    }
    static std::string Text(InventoryItem* item, const std::string& path) {
        return item->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }
    static bool Shaded(InventoryItem* item) {
        return item->transform()->Find("Body/Title")->gameObject()->GetComponent<engine::Text>()
                   ->color().r < 0.75f;
    }

    engine::GameObject* root = nullptr;
    InventoryContent* content = nullptr;
    int uses = 0;
};

TEST_F(InventoryTest, ListsKnownModifiersWithSomethingOwnedInSortOrder) {
    // Each entry is id, count, parts and the new flag. 109 has neither count nor parts and gets no
    // cell; 10 is owned, but the library does not know it, so it is left out and logged.
    SetModifiers({{9, 2, 0, false}, {8, 0, 3, false}, {7, 2, 1, false}, {10, 1, 0, false},
                  {9 + 100, 0, 0, false}});
    Open();
    // Equal counts: more parts first, so 7 (1 part) before 9; no count last.
    EXPECT_EQ(Order(), (std::vector<int>{7, 9, 8}));
    EXPECT_EQ(Text(Item(7), "Body/Title"), "Horns");
    EXPECT_EQ(Text(Item(7), "Body/Count"), "2");
    EXPECT_EQ(Text(Item(8), "Body/PartsCount"), "3/4");
    // 8 is listed for its three parts alone; without a whole modifier its title is dimmed.
    EXPECT_TRUE(Shaded(Item(8)));
    EXPECT_FALSE(Shaded(Item(7)));
    const auto lines = logged();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.find("В либе нет модификатора с id=10") != std::string::npos;
    }));
}

TEST_F(InventoryTest, ANewModifierIsFirstAndCountsUpFromNothing) {
    // 9 has fewer copies than 7, so only its new flag can put it in front.
    SetModifiers({{7, 3, 0, false}, {9, 2, 0, true}});
    Open();
    EXPECT_EQ(Order(), (std::vector<int>{9, 7}));
    InventoryItem* item = Item(9);
    EXPECT_EQ(item->TempCount(), 0);
    // One copy is counted per step: the first shows by 0.18 s and the second by 0.35 s. The longer
    // run after them is for the title that replaces the parts text.
    RunFor(0.18);
    EXPECT_EQ(Text(item, "Body/Count"), "1");
    RunFor(0.17);
    EXPECT_EQ(Text(item, "Body/Count"), "2");
    RunFor(0.4);
    EXPECT_EQ(Text(item, "Body/PartsCount"), "New!");
    EXPECT_TRUE(item->IsShowNew());
    // The flag in the player's data is used up by now, while the cell keeps its own received look
    // until the tab hides.
    EXPECT_FALSE(modifiers->GetModifier(9)->IsNew);
    EXPECT_EQ(item->TempCount(), 2);
    // Hiding the tab takes the received look off again.
    content->BeforeHide();
    EXPECT_FALSE(item->IsShowNew());
    EXPECT_EQ(Text(item, "Body/PartsCount"), "0/5");
}

TEST_F(InventoryTest, ReceivedModifiersPlayOneStepEachAndMoveTheCellFirst) {
    SetModifiers({{7, 5, 0, false}, {9, 1, 0, false}});
    Open();
    EXPECT_EQ(Order(), (std::vector<int>{7, 9}));
    modifiers->AddModifier(9, 3);
    // The cell moves as soon as the modifier is added, with no frame run in between, although 4
    // copies are still fewer than the 5 of 7.
    EXPECT_EQ(Order().front(), 9);
    InventoryItem* item = Item(9);
    EXPECT_FALSE(item->transform()->Find("Body/PartsCount")->gameObject()->activeSelf());
    std::vector<std::string> counts;
    for (int step = 0; step < 3; ++step) {
        RunFor(0.17);
        counts.push_back(Text(item, "Body/Count"));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "3", "4"}));
    // The last step settles, then the new title pops.
    RunFor(0.4);
    EXPECT_EQ(Text(item, "Body/PartsCount"), "New!");
    // The new title has popped in to its full size.
    EXPECT_FLOAT_EQ(item->transform()->Find("Body/PartsCount")->localScale().x, 1.0f);
    EXPECT_EQ(item->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(item->TempCount(), 4);
}

TEST_F(InventoryTest, ChangesOutsideTheTabShowAtTheNextShowWithoutAnimation) {
    SetModifiers({{7, 5, 0, false}, {9, 1, 0, false}, {8, 2, 0, false}});
    Open();
    content->BeforeHide();
    content->Hide();
    // The tab is hidden, so these changes reach the cells at the next BeforeShow, ahead of Show: 7
    // goes from 5 to 2, and 9 goes from 1 to 0 and loses its cell.
    modifiers->RemoveModifier(7, 3);
    modifiers->RemoveModifier(9, 1);
    content->BeforeShow();
    EXPECT_EQ(Item(9), nullptr);
    EXPECT_EQ(Item(7)->TempCount(), 2);
    EXPECT_EQ(Text(Item(7), "Body/Count"), "2");
    content->Show();
    EXPECT_FALSE(Item(7)->IsAnimating());
    EXPECT_EQ(Order(), (std::vector<int>{7, 8}));
}

TEST_F(InventoryTest, ChangesWhileShownFollowTheModifiers) {
    SetModifiers({{7, 2, 0, false}, {9, 1, 0, false}});
    Open();
    // Gone: the cell goes.
    modifiers->RemoveModifier(9, 1);
    EXPECT_EQ(Item(9), nullptr);
    // Lowered: at once.
    modifiers->RemoveModifier(7, 1);
    EXPECT_EQ(Item(7)->TempCount(), 1);
    EXPECT_EQ(Text(Item(7), "Body/Count"), "1");
    // New kind: a cell counting up from nothing.
    modifiers->AddModifier(8, 1);
    ASSERT_NE(Item(8), nullptr);
    EXPECT_TRUE(Item(8)->IsAnimating());
    // Nothing differs: only the order is made again.
    modifiers->DispatchDataChanged(7);
    // The count is still 1, which the cell already shows, so the notice must not start a step.
    EXPECT_FALSE(Item(7)->IsAnimating());
    // Not listened to once hidden.
    content->BeforeHide();
    modifiers->AddModifier(9, 1);
    EXPECT_EQ(Item(9), nullptr);
}

TEST_F(InventoryTest, ATapOpensTheInfoWindowWhoseCallbacksReachTheContent) {
    SetModifiers({{7, 4, 0, false}});
    Open();
    Item(7)->GetBtn()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    Settle();
    ASSERT_NE(Shown("ModifierInfo"), nullptr);
    Press("ModifierInfo", "UseBtn");
    Settle();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(Shown("ModifierInfo"), nullptr);
    // Use only reports to the callback given to Load; it takes nothing off the stack.
    EXPECT_EQ(modifiers->GetModifier(7)->Count, 4);
}

TEST_F(InventoryTest, TheDestroyCallbackTakesTheCountOffTheStack) {
    SetModifiers({{7, 4, 0, false}});
    Open();
    Item(7)->GetBtn()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    Settle();
    Press("ModifierInfo", "DeleteBtn");
    Settle();
    ASSERT_NE(Shown("ModifierDestroy"), nullptr);
    // With one tap on plus, two copies are destroyed, so 4 become 2.
    ASSERT_TRUE(Click(Path("ModifierDestroy", "Picker/PlusBtn")));
    Press("ModifierDestroy", "DestroyBtn");
    EXPECT_EQ(modifiers->GetModifier(7)->Count, 2);
}

}  // namespace
}  // namespace uitest
