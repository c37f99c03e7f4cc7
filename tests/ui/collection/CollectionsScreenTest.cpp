/*
 * Drives the collections screen and its small cells through the built UI tree. The screen tests
 * fill the player's slots, cards and modifiers, open the page, click objects by their path and
 * compare active objects, cell order and logged events. The burning cell is tested alone, without
 * the page: MakeBurning puts a card on the burning list and binds one cell to it. Waiting is done
 * by running frames, so a check that depends on an update or a tab change comes after RunFor or
 * RunFrames.
 */
#include "CollectionPageScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/ModifiersController.h"
#include "player/ModifiersData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"
#include "ui/collection/CharacterAddItem.h"
#include "ui/collection/CharacterBurnItem.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/collection/InventoryContent.h"
#include "ui/collection/InventoryItem.h"
#include "ui/collection/SortingSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ECharState;
using kestrune::ui::SortingSettings;
using Strings = std::vector<std::string>;

// Keeps the canvas's own name in front, as Click and TextAt are given it; Find cuts that name off
// again before it searches.
constexpr const char* kPage = "Canvas/Collections/";

// Adds lookups below the open page to the shared scene. They read the live tree, so a test opens
// the page before it uses them.
class CollectionsScreenTest : public CollectionTest {
protected:
    // Counts hidden parents too, because it asks activeInHierarchy. A path that matches nothing
    // also gives false, so a false result alone doesn't tell a hidden object from a misspelled
    // path.
    bool Active(const std::string& path) {
        engine::GameObject* object = Find(kPage + path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Expects a path that starts with "Canvas/": the first seven characters are dropped unchecked,
    // so "Canvas/Collections/SortingBtn" is searched as "Collections/SortingBtn" below the canvas
    // transform. Returns null when nothing matches.
    engine::GameObject* Find(const std::string& path) {
        engine::Transform* at =
            canvas->transform()->Find(path.substr(std::string("Canvas/").size()));
        return at != nullptr ? at->gameObject() : nullptr;
    }
    // Reads how much the scroll view's height is changed: 0 with the sorting panel closed, minus
    // OffsetScrollViewHeight with it open. The object isn't checked for null, so the page must be
    // open.
    float ScrollHeightOffset() {
        return Find(std::string(kPage) + "CharactersContent/ScrollView")
            ->GetComponent<engine::RectTransform>()
            ->sizeDelta()
            .y;
    }
};

TEST_F(CollectionsScreenTest, OpensOnTheCharactersTabWithItsTexts) {
    player->SetSlots(1);
    OpenPage();
    EXPECT_EQ(TextAt(std::string(kPage) + "CharactersTab/Text"), "screen.collection.charactersTab");
    EXPECT_EQ(TextAt(std::string(kPage) + "InventoryTab/Text"), "screen.collection.inventoryTab");
    EXPECT_TRUE(Active("CharactersContent"));
    EXPECT_TRUE(page->IsReadyForInteraction());
    // Order matters in this comparison: the tab's event is logged before the window's.
    EXPECT_EQ(events, (Strings{"OpenCollectionsEvent:tab_character_open",
                               "OpenCollectionsEvent:window_open"}));
    // No dungeon runs: the button stays hidden.
    EXPECT_FALSE(Active("DungeonBtn"));
}

TEST_F(CollectionsScreenTest, NewLabelsFollowNewCardsAndModifiers) {
    player->SetSlots(2);
    // The grid shows the new card's look before the labels are updated, which clears its flag.
    AddCard("a").IsNew = true;
    OpenPage();
    EXPECT_FALSE(Active("CharactersTab/NewLabel"));
    EXPECT_FALSE(Active("InventoryTab/NewLabel"));
    kestrune::ModifiersData::Modifier modifier;
    modifier.Id = 3;
    modifier.IsNew = true;
    modifiers->GetModifiers().push_back(modifier);
    // The modifier was pushed straight into the list, so the test raises the change event itself;
    // the label is expected to follow that event without a new opening of the page.
    modifiers->OnInternalDataChanged().Raise();
    EXPECT_TRUE(Active("InventoryTab/NewLabel"));
}

TEST_F(CollectionsScreenTest, TheInventoryTabShowsThePlayersModifiers) {
    player->SetSlots(1);
    modifiers->GetModifiers().push_back({7, 2, 0, false});
    modifiers->GetModifiers().push_back({9, 0, 3, false});
    OpenPage();
    EXPECT_FALSE(Active("InventoryContent"));
    ASSERT_TRUE(Click(std::string(kPage) + "InventoryTab"));
    // Gives the tab change half a second of frames before the contents are compared.
    RunFor(0.5);
    EXPECT_TRUE(Active("InventoryContent"));
    EXPECT_FALSE(Active("CharactersContent"));
    EXPECT_EQ(page->TabForOpen(), kestrune::ui::ICollectionsScreen::ECollectionTab::Inventory);
    // The content's items may be null or inactive, so just the visible ones are collected; their
    // ids come out in the order the modifiers were added, 7 and then 9.
    std::vector<int> listed;
    for (const auto& item : page->InventoryContent()->Items())
        if (item && item->gameObject()->activeInHierarchy()) listed.push_back(item->ModifierId());
    EXPECT_EQ(listed, (std::vector<int>{7, 9}));
    EXPECT_EQ(events.back(), "OpenCollectionsEvent:tab_inventory_open");
    // The back key returns to the cards.
    EXPECT_TRUE(page->CanGoBack());
    // The CanGoBack call above is itself the step back, not a plain query: nothing is clicked, yet
    // the cards are shown after these frames. Once on the cards, the second call answers false.
    RunFor(0.5);
    EXPECT_TRUE(Active("CharactersContent"));
    EXPECT_FALSE(Active("InventoryContent"));
    EXPECT_FALSE(page->CanGoBack());
}

TEST_F(CollectionsScreenTest, OpeningOnTheInventoryLogsItsTabFirst) {
    player->SetSlots(1);
    modifiers->GetModifiers().push_back({7, 1, 0, false});
    OpenPage();
    // The first opening has logged its own two events; they are dropped so that the comparison
    // below covers the second load alone.
    events.clear();
    // Preload has to come before Load, since it sets the tab that Load opens on.
    page->Preload(kestrune::ui::ICollectionsScreen::ECollectionTab::Inventory);
    page->Load();
    RunFor(0.5);
    EXPECT_TRUE(Active("InventoryContent"));
    EXPECT_EQ(events, (Strings{"OpenCollectionsEvent:tab_inventory_open",
                               "OpenCollectionsEvent:window_open"}));
}

TEST_F(CollectionsScreenTest, SortingButtonOpensAndClosesThePanel) {
    player->SetSlots(1);
    OpenPage();
    ASSERT_TRUE(Click(std::string(kPage) + "SortingBtn"));
    EXPECT_TRUE(Active("SortingPanel"));
    EXPECT_FLOAT_EQ(ScrollHeightOffset(), -kestrune::ui::CollectionsScreen::OffsetScrollViewHeight);
    ASSERT_TRUE(Click(std::string(kPage) + "SortingBtn"));
    EXPECT_FALSE(Active("SortingPanel"));
    EXPECT_FLOAT_EQ(ScrollHeightOffset(), 0.0f);
    // No sorting key was chosen here and the mark stays hidden; the test below picks keys and
    // finds it shown after the panel closes.
    EXPECT_FALSE(Active("SortingBtn/Notify"));
}

TEST_F(CollectionsScreenTest, SortingOrdersTheCardCellsAndIsStored) {
    // Four slots for three cards leave one Empty cell after the cards; the Add and Lock cells stay
    // at the end whatever the sorting.
    player->SetSlots(4);
    // The last argument is the date to sort by (100, 200, 300) and the one before it the level (1,
    // 2, 3), so both keys give old-low, mid, new-high when ascending.
    AddCard("old-low", ECharState::Collection, 3, 1, 100);
    AddCard("new-high", ECharState::Collection, 1, 3, 300);
    AddCard("mid", ECharState::Collection, 2, 2, 200);
    OpenPage();
    // The first start sorts by date, ascending.
    EXPECT_EQ(Cells(),
              (Strings{"Item:old-low", "Item:mid", "Item:new-high", "Empty", "Add:71", "Lock"}));
    ASSERT_TRUE(Click(std::string(kPage) + "SortingBtn"));
    // Choosing another key for the first time keeps the ascending direction, so the order doesn't
    // change yet.
    ASSERT_TRUE(Click(std::string(kPage) + "SortingPanel/Level"));
    EXPECT_EQ(Cells(),
              (Strings{"Item:old-low", "Item:mid", "Item:new-high", "Empty", "Add:71", "Lock"}));
    // The chosen key again flips the direction.
    ASSERT_TRUE(Click(std::string(kPage) + "SortingPanel/Level"));
    EXPECT_EQ(Cells(),
              (Strings{"Item:new-high", "Item:mid", "Item:old-low", "Empty", "Add:71", "Lock"}));
    // The choice is read back from the player's local data: 2 stands there after Level was
    // pressed, with the descending flag set by the second press.
    EXPECT_EQ(player->LocalData().Sorting.SortingType, 2);
    EXPECT_TRUE(player->LocalData().Sorting.SortingDesc);
    ASSERT_TRUE(Click(std::string(kPage) + "SortingPanel/Rarity"));
    EXPECT_EQ(Cells(),
              (Strings{"Item:old-low", "Item:mid", "Item:new-high", "Empty", "Add:71", "Lock"}));
    ASSERT_TRUE(Click(std::string(kPage) + "SortingBtn"));
    EXPECT_TRUE(Active("SortingBtn/Notify"));
}

// Both cards carry the stamp 100. Simply reversing an ascending result would bring "second" to the
// front, so the descending order must leave equal cards as they were.
TEST_F(CollectionsScreenTest, EqualStampsKeepTheirOrderInBothDirections) {
    player->SetSlots(3);
    AddCard("first", ECharState::Collection, 1, 1, 100);
    AddCard("second", ECharState::Collection, 1, 1, 100);
    OpenPage();
    EXPECT_EQ(Cells().front(), "Item:first");
    // Shown directly, without the sorting button, so that its Direction button can be clicked.
    page->SortingPanel()->gameObject()->SetActive(true);
    ASSERT_TRUE(Click(std::string(kPage) + "SortingPanel/Direction"));
    EXPECT_EQ(Cells().front(), "Item:first");
}

// Card "a" has the older stamp, 100 against 200, but arrives after the grid was sorted. Loading
// the panel with an unchanged key must leave "b" in front, so cells don't jump while the page is
// open.
TEST_F(CollectionsScreenTest, ALoadWithTheSameKeyDoesNotReorder) {
    player->SetSlots(3);
    AddCard("b", ECharState::Collection, 1, 1, 200);
    OpenPage();
    AddCard("a", ECharState::Collection, 1, 1, 100);
    characters->OnInternalDataChanged().Raise();
    page->SortingPanel()->Load(Grid());
    EXPECT_EQ(Cells().front(), "Item:b");
    // A new opening sorts again.
    OpenPage();
    EXPECT_EQ(Cells().front(), "Item:a");
}

// ---- The small cells ----

TEST_F(CollectionsScreenTest, AnAddCellAfterResetDoesNothing) {
    player->SetSlots(1);
    OpenPage();
    auto* add = Find(std::string(kPage) +
                     "CharactersContent/ScrollView/Viewport/Content/Grid/CharacterAddItemBig")
                    ->GetComponent<kestrune::ui::CharacterAddItem>();
    // The price shows that the cell held data before the reset.
    EXPECT_EQ(TextAt(std::string(kPage) +
                     "CharactersContent/ScrollView/Viewport/Content/Grid/CharacterAddItemBig/Body/"
                     "UiPrice/Count"),
              "10");
    // After the reset the button still takes the click, which the assertion requires, but no
    // window may open from it.
    add->ResetDataItem();
    ASSERT_TRUE(
        Click(std::string(kPage) +
              "CharactersContent/ScrollView/Viewport/Content/Grid/CharacterAddItemBig/Button"));
    EXPECT_TRUE(windows.opened.empty());
}

class BurnItemTest : public CollectionTest {
protected:
    // The remaining time is in seconds from the cached server time; 0 makes a burn that is already
    // due. The card must be on the burning list before Init, which receives just the controller
    // and the card's id.
    kestrune::ui::CharacterBurnItem* MakeBurning(std::int32_t remaining, bool offer = false) {
        Card card;
        card.Id = "burn";
        card.LibId = 1;
        card.State = ECharState::Temp;
        card.StateCompleteStamp =
            kestrune::TimeUtil::GetCachedServerTimeWithoutHackTime() + remaining;
        card.IsSaveBurningCardOfferActive = offer;
        player->ServerData().Characters.BurnCharacters.push_back(card);
        auto* item = Create("CharacterBurnItem")->GetComponent<kestrune::ui::CharacterBurnItem>();
        item->Init(
            *characters, "burn", [this](const Card& c) { tapped.push_back(c.Id); }, nullptr);
        // Lets the cell update its countdown and look before a test reads them.
        RunFrames(2);
        return item;
    }
    std::string Countdown(kestrune::ui::CharacterBurnItem* item) {
        return item->transform()
            ->Find("Body/BurnContent/ProgressText")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    }
    // Ids of the cards passed to the tap callback, in order of the taps.
    Strings tapped;
};

TEST_F(BurnItemTest, CountdownShowsHoursWithinTheDay) {
    // 25 hours are one day and one hour; the day is dropped, which leaves "01:00:00".
    auto* item = MakeBurning(25 * 3600);
    EXPECT_EQ(Countdown(item), "01:00:00");
    auto* slider = item->transform()
                       ->Find("Body/BurnContent/Progressbar")
                       ->gameObject()
                       ->GetComponent<engine::Slider>();
    // 25 hours left of a one-hour burn: the bar stays at its start.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(TextAt("Canvas/CharacterBurnItem/Body/BurnContent/Status"),
              "screen.collection.item.status.burn");
}

TEST_F(BurnItemTest, TheOfferLookStaysOnceShown) {
    auto* item = MakeBurning(600, true);
    EXPECT_TRUE(item->IsSaveBurningCardOfferActive());
    // Clears the flag on the stored card, not on the cell. The cell has frames to read it again
    // and must still keep the offer look.
    characters->GetBurnCharacter("burn")->IsSaveBurningCardOfferActive = false;
    RunFrames(2);
    EXPECT_TRUE(item->IsSaveBurningCardOfferActive());
    EXPECT_EQ(TextAt("Canvas/CharacterBurnItem/Body/OfferStamp/Text"),
              "windows.saveBurningCard.title");
    // The offer's window has no controller here: the tap reaches no card callback.
    ASSERT_TRUE(Click("Canvas/CharacterBurnItem/Button"));
    EXPECT_TRUE(tapped.empty());
}

TEST_F(BurnItemTest, ATapWithoutOfferRaisesTheCard) {
    MakeBurning(600);
    ASSERT_TRUE(Click("Canvas/CharacterBurnItem/Button"));
    EXPECT_EQ(tapped, (Strings{"burn"}));
}

TEST_F(BurnItemTest, TheBurnDestroysTheCellAtItsEnd) {
    auto* item = MakeBurning(0);
    // The raw pointer dangles once the burn destroys the cell, so the end is checked through this
    // reference, which turns false with the object.
    const engine::Ref<kestrune::ui::CharacterBurnItem> held(item);
    tasks::Task<void> burn = item->Burn();
    RunFor(1.0);
    // The burn takes more than one second and at most two: still running here, complete after the
    // next second.
    EXPECT_FALSE(burn.IsCompleted());
    RunFor(1.0);
    EXPECT_TRUE(burn.IsCompleted());
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace uitest
