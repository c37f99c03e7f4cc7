/*
 * Checks how a deck is put together before a dungeon fight: which cards the list offers, how taps
 * move them into and out of the five slots, and how resting or newly modified cards change on the
 * page. The tests open the real battle page through the fixture and compare two views of the same
 * state, the controller's deck and the objects on the page. Rests and modifier counts that the
 * opening page should show are set before Open; later changes arrive through an event or a clock
 * step.
 */
#include "DungeonBattleScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "player/DungeonLocalData.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/dungeons/CardListItem.h"
#include "ui/dungeons/CardSelectedItem.h"
#include "ui/dungeons/ChooseCardsPanel.h"
#include "ui/dungeons/DungeonBattleScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::CardSelectedItem;

class DeckChooserTest : public DungeonBattleTest {
protected:
    std::vector<std::string> DeckIds() const {
        std::vector<std::string> ids;
        for (const auto& card : dungeon->GetDeck()) ids.push_back(card.Character.Id);
        return ids;
    }
    // The cards shown in the list, in list order.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const auto& item : Chooser()->CardListItems()) {
            // Empty and hidden items are skipped. activeSelf reads the entry's own flag, so hiding
            // a parent does not change the result.
            if (item && item->gameObject()->activeSelf()) ids.push_back(item->Data().Id);
        }
        return ids;
    }
    std::string SlotPath(int index, const std::string& below) const {
        return "ChooseCards/Slots/Slot" + std::to_string(index) + "/" + below;
    }
    bool FightEnabled() const { return !Chooser()->FightButton()->IsLocked(); }
};

// Card x sits between c and d in the collection but belongs to no element, so it drops out of the
// middle of the list and leaves an error in the log. Hp is level times ten: b at level 2 shows 20.
TEST_F(DeckChooserTest, ListsTheCardsWithAnElementWithTheirAttackAndHp) {
    dungeon->AddModsToChar("b", 3);
    Open();
    EXPECT_EQ(At("ChooseCards/BossName"), "The Gravekeeper");
    // Both attacks of boss 7 have the same element, so two views show that attacks are counted and
    // not distinct elements.
    EXPECT_EQ(root->transform()->Find("ChooseCards/Elements")->childCount(), 2)
        << "one element view per boss attack";
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}))
        << "collection order, the card without an element left out";
    EXPECT_TRUE(LoggedError("character id=999 not have element"));
    const auto* b = Entry("b");
    EXPECT_EQ(At("ChooseCards/FightBtn/Graphic/Text"), "dungeons.battle.fightBtn");
    EXPECT_EQ(testsupport::ReadText(*b->transform()->Find("Element/Value")->gameObject()), "30");
    EXPECT_EQ(testsupport::ReadText(*b->transform()->Find("Hp/Label")->gameObject()), "20");
    EXPECT_EQ(testsupport::ReadText(*Entry("a")->transform()->Find("Element/Value")->gameObject()),
              "10");
    EXPECT_FALSE(FightEnabled());
    EXPECT_FALSE(ActiveAt("ChooseCards/ResetBtn"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ActiveAt(SlotPath(i, "Empty"))) << i;
}

TEST_F(DeckChooserTest, TheDeckHoldsFiveCardsAndGivesThemBack) {
    Open();
    for (const char* id : {"a", "b", "c", "d", "e"}) ASSERT_TRUE(TapEntry(id)) << id;
    EXPECT_EQ(DeckIds(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"f"}) << "cards in the deck leave the list";
    EXPECT_TRUE(FightEnabled());
    EXPECT_TRUE(ActiveAt("ChooseCards/ResetBtn"));
    EXPECT_EQ(At(SlotPath(0, "Loaded/Age")), "Age 23");
    EXPECT_EQ(At(SlotPath(1, "Hp/Label")), "20");
    EXPECT_EQ(At(SlotPath(1, "Element/Value")), "10");

    // TapEntry reports that the tap was made, not that the card joined, so it is true even with a
    // full deck.
    ASSERT_TRUE(TapEntry("f"));
    EXPECT_EQ(DeckIds().size(), 5u) << "a sixth card changes nothing";
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"f"});

    // Removing b from slot 1 pulls c into it, and c at level 1 has age 20 + 1 = 21. Slot 4
    // empties, and b returns to its collection place ahead of f.
    ASSERT_TRUE(Click(PagePath(SlotPath(1, "DeleteBtn"))));
    RunFrames(1);
    EXPECT_EQ(DeckIds(), (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"b", "f"}));
    EXPECT_EQ(At(SlotPath(1, "Loaded/Age")), "Age 21") << "the later cards move up";
    EXPECT_TRUE(ActiveAt(SlotPath(4, "Empty")));
    EXPECT_FALSE(ActiveAt(SlotPath(4, "DeleteBtn")));
    ASSERT_TRUE(TapEntry("f"));
    EXPECT_EQ(DeckIds().back(), "f");

    ASSERT_TRUE(Click(PagePath("ChooseCards/ResetBtn")));
    RunFrames(1);
    EXPECT_TRUE(DeckIds().empty());
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_FALSE(FightEnabled());
    EXPECT_FALSE(ActiveAt("ChooseCards/ResetBtn"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ActiveAt(SlotPath(i, "Empty"))) << i;
}

// Rests are stored as end times in seconds. For a, 25 * 3600 = 90000 seconds are left; without the
// full day of 86400 that is 3600, shown as 01:00:00.
TEST_F(DeckChooserTest, ARestingCardCountsDownAndOffersItsRecovery) {
    // 25 hours: the timer shows the hours within the day only.
    auto& rests = player->LocalData().Dungeon.Characters;
    rests.push_back({"a", static_cast<std::int32_t>(kNow + 25 * 3600)});
    rests.push_back({"c", static_cast<std::int32_t>(kNow + 2)});
    Open();
    auto* a = Entry("a");
    EXPECT_TRUE(a->IsResting());
    EXPECT_FALSE(a->CanSelect());
    EXPECT_EQ(testsupport::ReadText(*a->transform()->Find("Resting/Title")->gameObject()),
              "dungeons.battle.itemResting");
    EXPECT_EQ(testsupport::ReadText(*a->transform()->Find("Resting/Timer")->gameObject()),
              "01:00:00");
    ASSERT_TRUE(TapEntry("a"));
    Settle();
    EXPECT_TRUE(DeckIds().empty()) << "a resting card does not join";
    EXPECT_NE(Shown("DungeonRecovery"), nullptr) << "it offers its recovery";
    // The window is closed so that it does not lie over the list when c is tapped below.
    ASSERT_TRUE(Click(Path("DungeonRecovery", "CloseBtn")));
    Settle();

    auto* c = Entry("c");
    EXPECT_EQ(testsupport::ReadText(*c->transform()->Find("Resting/Timer")->gameObject()),
              "00:00:02");
    // The clock stands still while frames run, so c still had two seconds left after the Settle
    // calls. This step lands exactly on its end time, and the frame lets the entry notice.
    clock->Advance(std::chrono::seconds{2});
    RunFrames(1);
    EXPECT_FALSE(c->IsResting()) << "the countdown reached 0";
    EXPECT_FALSE(c->transform()->Find("Resting")->gameObject()->activeSelf());
    ASSERT_TRUE(TapEntry("c"));
    EXPECT_EQ(DeckIds(), std::vector<std::string>{"c"});
}

TEST_F(DeckChooserTest, AModifierCountArrivingUpdatesTheEntryAndTheSlot) {
    Open();
    ASSERT_TRUE(TapEntry("a"));
    auto* e = Entry("e");
    // The counts are stored before the events are raised, so a view that reads its count on the
    // event finds the new one. Card a is shown in slot 0 by now and e is still in the list, which
    // covers both kinds of view.
    dungeon->AddModsToChar("a", 3);
    dungeon->AddModsToChar("e", 2);
    dungeon->OnModsCountGet.Raise("a");
    dungeon->OnModsCountGet.Raise("e");
    EXPECT_EQ(At("ChooseCards/Slots/Slot0/Element/Value"), "30");
    EXPECT_EQ(testsupport::ReadText(*e->transform()->Find("Element/Value")->gameObject()), "20");
    EXPECT_EQ(dungeon->GetDeck().front().Attack, 10) << "the deck card keeps its value";
}

// Each window is closed and settled before the next button is clicked, because windows lie in
// front of the page.
TEST_F(DeckChooserTest, TheFightButtonHidesTheChooserAndItsButtonsReachTheirWindows) {
    Open();
    ASSERT_TRUE(Click(PagePath("ChooseCards/InfoBtn")));
    Settle();
    EXPECT_NE(Shown("DungeonInfo"), nullptr);
    ASSERT_TRUE(Click(Path("DungeonInfo", "Tap")));
    Settle();
    ASSERT_TRUE(Click(PagePath("ChooseCards/LookBtn")));
    Settle();
    EXPECT_NE(Shown("DungeonBossInfo"), nullptr);
    EXPECT_EQ(TextAt(Path("DungeonBossInfo", "Title")), "The Gravekeeper");
    ASSERT_TRUE(Click(Path("DungeonBossInfo", "Tap")));
    Settle();

    // Fight also empties the list, so Entry finds no card from here on and TapEntry would return
    // false.
    Fight({"a"});
    EXPECT_FALSE(ActiveAt("ChooseCards"));
    EXPECT_TRUE(Chooser()->CardListItems().empty()) << "the chooser cleared itself";
}

}  // namespace
}  // namespace uitest
