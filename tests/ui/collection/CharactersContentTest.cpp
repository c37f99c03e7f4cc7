/*
 * Checks the card grid of the collection page, the strip of burning cards and the all-fight button
 * in a scripted scene. Slots, cards and offers are set before OpenPage, because the page builds
 * its cells from them; later changes reach the open page through controller events or purchase
 * callbacks. Results are read as short lists of cell names, and taps go by screen position unless
 * the release would disturb the case, when the grid's handler is called directly. Opened windows
 * and started battles are recorded, and their callbacks wait until the test runs them.
 */
#include "CollectionPageScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/buttons/IconTextStateBtn.h"
#include "ui/collection/CharacterAddItem.h"
#include "ui/collection/CharacterBurnItem.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ECharState;
using kestrune::ui::CharacterItem;
using Strings = std::vector<std::string>;

// Adds lookups by card id on top of the page scene. They read the grid as it is at the moment of
// the call, so they must run again after a rebuild, which may replace the cells.
class CharactersContentTest : public CollectionTest {
protected:
    // Reaches the layout through the parent of the first cell, so the page must be open and hold
    // at least one cell.
    engine::GridLayoutGroup* Layout() const {
        return Grid()
            ->Items()
            .front()
            ->transform()
            ->parent()
            ->gameObject()
            ->GetComponent<engine::GridLayoutGroup>();
    }
    // The cast passes over empty, add and lock cells. Returns null when no card cell has the id;
    // the tap helpers below do not check for that, so the card must be on the page.
    CharacterItem* Cell(const std::string& id) const {
        for (auto* item : Grid()->Items())
            if (auto* cell = dynamic_cast<CharacterItem*>(item); cell && cell->Id() == id)
                return cell;
        return nullptr;
    }
    // Cells share their template's name: taps go by position.
    void Tap(const std::string& id) {
        ClickAt(testsupport::ScreenCenterOf(*Cell(id)->GetItemBtn()->gameObject()));
    }
    // The button must exist under the cell's panel. Wait for the panel to fade in before tapping
    // it.
    void TapPanel(const std::string& id, const std::string& button) {
        engine::Transform* node = Cell(id)->transform()->Find("AdditionalContent/" + button);
        ClickAt(testsupport::ScreenCenterOf(*node->gameObject()));
    }
};

TEST_F(CharactersContentTest, PlacesDecideCellSizeColumnsAndLockCells) {
    struct Case {
        int slots;
        int cards;
        Strings cells;
        int columns;
    };
    const std::vector<Case> cases = {
        // 3 slots and one offer: 4 places, big cells in 2 columns, no lock cell.
        {3, 1, {"Item:c0", "Empty", "Empty", "Add:71"}, 2},
        // 4 slots and one offer: 5 places, small cells in 3 columns, one lock cell.
        {4, 2, {"Item:c0", "Item:c1", "Empty", "Empty", "Add:71", "Lock"}, 3},
        {5, 5, {"Item:c0", "Item:c1", "Item:c2", "Item:c3", "Item:c4", "Add:71"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        // Cards from the row before would otherwise still fill slots in this one.
        player->ServerData().Characters.Characters.clear();
        player->SetSlots(c.slots);
        for (int i = 0; i < c.cards; ++i) AddCard("c" + std::to_string(i));
        OpenPage();
        EXPECT_EQ(Cells(), c.cells);
        // The switch lies between 4 and 5 places, where a place is a slot or the offer: 3 + 1
        // gives 2 columns, 4 + 1 gives 3. Lock cells then fill the last row, so 5 places get one
        // and 6 get none.
        EXPECT_EQ(Layout()->constraintCount(), c.columns);
    }
}

TEST_F(CharactersContentTest, WithoutSlotOffersTheGridHasNoAddCell) {
    // An empty library leaves no slot offers, so the grid holds just the two slots. It must be
    // loaded before the page opens.
    LoadLibrary("[]");
    player->SetSlots(2);
    AddCard("a");
    OpenPage();
    EXPECT_EQ(Cells(), (Strings{"Item:a", "Empty"}));
    EXPECT_EQ(Grid()->CountAllItems(), 2);
}

TEST_F(CharactersContentTest, SlotOfferFollowsThePurchases) {
    struct Case {
        std::vector<int> bought;
        int shown;
    };
    // Cheapest first; once every slot was bought the dearest stays on sale.
    for (const Case& c : std::vector<Case>{{{}, 71}, {{71}, 72}, {{71, 72}, 72}}) {
        SCOPED_TRACE(c.shown);
        auto& purchases = player->ServerData().ShopPurchase.shopPurchase;
        purchases.clear();
        for (int id : c.bought) purchases.push_back({.libId = id});
        // The purchases are written straight to the data with no event, so the page is closed and
        // opened again to pick its offer anew.
        ClosePage();
        // One slot and one offer fill a row of two, so no lock cell follows and the add cell is
        // the last one, as the check below needs.
        player->SetSlots(1);
        OpenPage();
        EXPECT_EQ(Cells().back(), "Add:" + std::to_string(c.shown));
        ASSERT_FALSE(player->CurrentSlotPrice().empty());
        EXPECT_EQ(player->CurrentSlotPrice().front().data.currency1, c.shown == 71 ? 10 : 20);
    }
}

TEST_F(CharactersContentTest, ACardAddedWhileShownTakesAnEmptySlot) {
    player->SetSlots(3);
    AddCard("a");
    OpenPage();
    AddCard("b");
    // The grid takes up the new card on this event. The card uses up one of the empty cells, so
    // the total stays at four.
    characters->OnInternalDataChanged().Raise();
    RunFrames(1);
    EXPECT_EQ(Cells(), (Strings{"Item:a", "Item:b", "Empty", "Add:71"}));

    // Removing a card needs no event from the test. The remaining card moves up and an empty cell
    // fills the slot set free.
    characters->RemoveCharacter("a");
    RunFrames(1);
    EXPECT_EQ(Cells(), (Strings{"Item:b", "Empty", "Empty", "Add:71"}));
}

TEST_F(CharactersContentTest, ACardMissingFromTheLibraryKeepsItsSlotButGetsNoCell) {
    player->SetSlots(2);
    AddCard("a", ECharState::Collection, 99);
    OpenPage();
    // Two slots and the offer make three places, which need one lock cell to fill the second row
    // of two. The unknown card still counts for its slot, so three cells appear and not four.
    EXPECT_EQ(Cells(), (Strings{"Empty", "Add:71", "Lock"}));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("В либе нет карты с id=99") != std::string::npos;
    }));
}

TEST_F(CharactersContentTest, APurchaseReaching5PlacesRebuildsWithSmallCells) {
    player->SetSlots(3);
    AddCard("a");
    OpenPage();
    ASSERT_EQ(Layout()->constraintCount(), 2);
    ASSERT_TRUE(
        Click("Canvas/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
              "CharacterAddItemBig/Button"));
    ASSERT_EQ(windows.opened, (Strings{"ShowSlotBuy:71"}));
    // Plays the player's confirmation. The server's answer comes separately through shopBuy.
    windows.okCanBuy();
    player->SetSlots(4);
    player->ServerData().ShopPurchase.shopPurchase.push_back({.libId = 71});
    // Slots and purchases are updated before the answer runs, because the grid rebuilds from them:
    // 4 slots and the next offer make 5 places, hence the small cells.
    windows.shopBuy(71);
    RunFrames(1);
    EXPECT_EQ(Cells(), (Strings{"Item:a", "Empty", "Empty", "Empty", "Add:72", "Lock"}));
    EXPECT_EQ(Layout()->constraintCount(), 3);
}

TEST_F(CharactersContentTest, APurchaseWhileTheGridIsHiddenChangesNothing) {
    player->SetSlots(1);
    OpenPage();
    Click(
        "Canvas/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
        "CharacterAddItemBig/Button");
    // The purchase must be under way before the grid hides, otherwise the answer below would test
    // nothing.
    ASSERT_TRUE(windows.shopBuy);
    Grid()->Hide();
    windows.shopBuy(71);
    // The answer arrives while the grid is hidden, so the add cell keeps offering 71 instead of
    // moving on to the next slot.
    ASSERT_EQ(Grid()->ShownAddItems().size(), 1u);
    EXPECT_EQ(Grid()->ShownAddItems().front().id, 71);
}

TEST_F(CharactersContentTest, TutorCellIsTheFirstCellWhenItIsACardCell) {
    player->SetSlots(2);
    AddCard("a");
    OpenPage();
    EXPECT_EQ(Grid()->GetTutorCharacterItem()->Id(), "a");
    // A card that arrives later is appended after the empty cells made before it.
    characters->RemoveCharacter("a");
    AddCard("b");
    characters->OnInternalDataChanged().Raise();
    // The first cell is an empty one now, so the grid throws rather than hand the tutorial a cell
    // without a card.
    EXPECT_THROW(Grid()->GetTutorCharacterItem(), std::logic_error);
}

// ---- Selection and the additional panel ----

TEST_F(CharactersContentTest, TapOpensThePanelByTheCardsState) {
    struct Case {
        ECharState state;
        int searchStart;
        Strings buttons;
    };
    // A fighting card can be watched only once its opponent search is over: a search start of 0
    // shows the watch button, 100 hides it.
    const std::vector<Case> cases = {
        {ECharState::Collection, 0, {"InfoBtn", "ArenaBtn", "MutationBtn"}},
        {ECharState::Battle, 0, {"InfoBtn", "WatchBtn"}},
        {ECharState::Battle, 100, {"InfoBtn"}},
        {ECharState::Recovery, 0, {"InfoBtn"}},
    };
    player->SetSlots(4);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Card& card = AddCard("c" + std::to_string(i), cases[i].state);
        card.StateCompleteStamp = 1 << 30;
        // The search start belongs to the card's local record and not to the card itself, so it is
        // set separately.
        characters->GetLocalCharacter(card.Id, true)->BattleSearchStartTime = cases[i].searchStart;
    }
    OpenPage();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Tap("c" + std::to_string(i));
        // Lets the panel finish its fade. The next round then taps another card while this panel
        // is still open, so moving the selection is covered too.
        RunFor(0.3);
        CharacterItem* cell = Cell("c" + std::to_string(i));
        EXPECT_EQ(Grid()->SelectCharacter(), cell);
        EXPECT_TRUE(cell->IsShownAdditionalPanel());
        Strings shown;
        // The names run in this fixed order, and `shown` is compared as an ordered list, so the
        // expected lists above must keep to it.
        for (const char* name : {"InfoBtn", "WatchBtn", "ArenaBtn", "MutationBtn"}) {
            engine::Transform* button =
                cell->transform()->Find(std::string("AdditionalContent/") + name);
            if (button->gameObject()->activeSelf()) shown.push_back(name);
        }
        EXPECT_EQ(shown, cases[i].buttons);
    }
}

TEST_F(CharactersContentTest, CardsInModificationOpenTheProgressWindowAndKeepTheSelection) {
    player->SetSlots(3);
    AddCard("free");
    AddCard("modified", ECharState::Modification).StateCompleteStamp = 1 << 30;
    AddCard("done");
    OpenPage();
    // This card's state is Collection, yet a result that waits to be applied sends its tap to the
    // progress window just like a running modification.
    characters->GetLocalCharacter("done", true)->NeedApplyUp = true;
    characters->GetLocalCharacter("done", true)->OldGeneration.Image = "old.png";
    Tap("free");
    RunFor(0.3);
    // The tap handler alone: a real tap's release closes the open panel afterwards.
    Grid()->OnItemClick(*Cell("modified"));
    Grid()->OnItemClick(*Cell("done"));
    EXPECT_EQ(windows.opened, (Strings{"ShowCharacterMutationProgress:modified",
                                       "ShowCharacterMutationProgress:done"}));
    // Opening a progress window must not move the selection or close the panel of the card chosen
    // before.
    EXPECT_EQ(Grid()->SelectCharacter(), Cell("free"));
}

TEST_F(CharactersContentTest, SelectionMovesTheCellBelowItsRowAndBack) {
    player->SetSlots(8);
    for (int i = 0; i < 8; ++i) AddCard("c" + std::to_string(i));
    OpenPage();  // 8 slots + 1 offer: 9 cells in 3 columns
    CharacterItem* cell = Cell("c1");
    Tap("c1");
    // The cell moves one row on within three columns: 1 + 3 = 4. Closing the panel must put it
    // back at 1, or the order of the cards would change.
    EXPECT_EQ(cell->transform()->GetSiblingIndex(), 4);
    // The wait is needed because a tap on the selected card is ignored while its panel still fades
    // in.
    RunFor(0.3);
    // A second tap after the fade closes it.
    Tap("c1");
    EXPECT_EQ(Grid()->SelectCharacter(), nullptr);
    EXPECT_EQ(cell->transform()->GetSiblingIndex(), 1);
    EXPECT_FALSE(cell->IsShownAdditionalPanel());
}

TEST_F(CharactersContentTest, ATapOnTheSelectedCardWhileItsPanelFadesInDoesNothing) {
    player->SetSlots(2);
    AddCard("a");
    OpenPage();
    Grid()->OnItemClick(*Cell("a"));
    // No time passes between the two calls, so the second one meets a panel that is still fading
    // in and must not close it.
    Grid()->OnItemClick(*Cell("a"));
    EXPECT_EQ(Grid()->SelectCharacter(), Cell("a"));
    RunFor(0.3);
    EXPECT_TRUE(Cell("a")->IsShownAdditionalPanel());
}

TEST_F(CharactersContentTest, APointerReleaseClosesThePanelUnlessATutorialStepPlays) {
    player->SetSlots(2);
    AddCard("a");
    OpenPage();
    Tap("a");
    RunFor(0.3);
    tutorial.playing = true;
    // The same click is made twice, once with a tutorial step playing and once without, so the
    // step alone decides whether the panel closes.
    ClickAt({40.0f, 40.0f});
    EXPECT_EQ(Grid()->SelectCharacter(), Cell("a"));
    tutorial.playing = false;
    ClickAt({40.0f, 40.0f});
    EXPECT_EQ(Grid()->SelectCharacter(), nullptr);
}

TEST_F(CharactersContentTest, PanelButtonsOpenTheirWindowsAndScreens) {
    player->SetSlots(2);
    AddCard("a");
    OpenPage();
    const auto press = [this](const char* button) {
        // While a tutorial step plays no release closes the panel: start each press afresh.
        Grid()->UpdateSelectCharacterItemShowAddPanel(true, false);
        Tap("a");
        // The panel buttons can be tapped only after the fade; the second wait below lets the
        // opened window or the closing panel settle.
        RunFor(0.3);
        TapPanel("a", button);
        RunFor(0.3);
    };
    press("MutationBtn");
    press("ArenaBtn");
    tutorial.playing = true;
    tutorial.type = ScriptedCollectionTutorial::TutorType::Common;
    tutorial.trigger = kestrune::ui::ICollectionTutorial::TutorialStepCharacterAdditionalContent;
    press("ArenaBtn");
    tutorial.type = ScriptedCollectionTutorial::TutorType::ShowMeHow;
    // This press opens nothing: the type is ShowMeHow but the trigger still belongs to the common
    // tutorial.
    press("ArenaBtn");
    tutorial.trigger =
        kestrune::ui::ICollectionTutorial::SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn;
    press("ArenaBtn");
    // Five presses give four windows, since the one with a type and trigger that do not match is
    // swallowed. The arena button opens a different window for normal play and for each kind of
    // tutorial.
    EXPECT_EQ(windows.opened,
              (Strings{"ShowModification:a", "ShowSelectArena:a", "ShowSelectArenaTutorialCommon:a",
                       "ShowSelectArenaTutorialShowMeHow:a"}));
}

TEST_F(CharactersContentTest, EmptyCellOpensTheAddCardWindow) {
    player->SetSlots(2);
    OpenPage();
    ASSERT_TRUE(
        Click("Canvas/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
              "CharacterEmptyItemBig/Button"));
    EXPECT_EQ(windows.opened, (Strings{"ShowCharacterAdd:"}));
}

// ---- The burning strip and the all-fight button ----

class BurnStripTest : public CharactersContentTest {
protected:
    static constexpr const char* kContent = "Canvas/Collections/CharactersContent/";
    static constexpr const char* kStrip =
        "Canvas/Collections/CharactersContent/ScrollView/Viewport/Content/BurnContent";
    static constexpr const char* kTitle =
        "Canvas/Collections/CharactersContent/ScrollView/Viewport/Content/TitleContent";

    // The search starts below the canvas, so the leading "Canvas/" is cut off. A node that does
    // not exist reads as inactive, and so does one under a hidden parent.
    bool Active(const std::string& path) const {
        engine::Transform* at =
            canvas->transform()->Find(path.substr(std::string("Canvas/").size()));
        return at != nullptr && at->gameObject()->activeInHierarchy();
    }
    // The strip's cells in sibling order: "Burn:<id>" or "Add:<offer>".
    Strings Strip() const {
        // Works on a copy, so sorting leaves the grid's own list alone. The list says nothing
        // about visibility: a hidden strip can still hold cells.
        std::vector<kestrune::ui::CollectionItem*> items = Grid()->BurnItems();
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) {
            return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
        });
        Strings cells;
        for (auto* item : items) {
            if (auto* add = dynamic_cast<kestrune::ui::CharacterAddItem*>(item)) {
                cells.push_back("Add:" + std::to_string(add->LibItem() ? add->LibItem()->id : 0));
            } else {
                cells.push_back("Burn:" + item->Id());
            }
        }
        return cells;
    }
    kestrune::ui::IconTextStateBtn* FightBtn() const { return Grid()->AllFightBtn(); }
    // Call it before OpenPage, as the tests below do, so that the page is built with the button.
    void ShowFightButton() { control.Client()->showAllFightBtn = true; }
};

TEST_F(BurnStripTest, TheStripShowsTheBurningCardsAndTheSlotOffer) {
    struct Case {
        bool offers;
        Strings strip;
    };
    for (const Case& c :
         {Case{false, {"Burn:b1", "Burn:b2"}}, Case{true, {"Burn:b1", "Burn:b2", "Add:71"}}}) {
        SCOPED_TRACE(c.offers);
        // Without offers the strip ends with its burning cards; with them it gets an add cell of
        // its own after the cards.
        if (!c.offers) LoadLibrary("[]");
        player->SetSlots(1);
        AddBurningCard("b1");
        AddBurningCard("b2");
        OpenPage();
        EXPECT_EQ(Strip(), c.strip);
        EXPECT_TRUE(Active(kStrip));
        EXPECT_TRUE(Active(kTitle));
        EXPECT_EQ(TextAt(std::string(kStrip) + "/Title"), "screen.collection.burn.title");
        ClosePage();
        // Puts the burning cards and the offers back to their starting state, so the second round
        // does not begin with leftovers.
        player->ServerData().Characters.BurnCharacters.clear();
        LoadLibrary();
    }
}

TEST_F(BurnStripTest, WithoutBurningCardsTheStripAndTitleStayHidden) {
    player->SetSlots(1);
    OpenPage();
    // There is an offer on sale, but an offer alone does not put an add cell into the strip; it
    // takes a burning card.
    EXPECT_TRUE(Strip().empty());
    EXPECT_FALSE(Active(kStrip));
    EXPECT_FALSE(Active(kTitle));
}

TEST_F(BurnStripTest, TheLastCardBurnedHidesTheStripWithItsAddCell) {
    player->SetSlots(1);
    AddBurningCard("b1");
    OpenPage();
    ASSERT_EQ(Strip(), (Strings{"Burn:b1", "Add:71"}));
    // The controller drops the card from its list as it reports the burn.
    player->ServerData().Characters.BurnCharacters.clear();
    characters->OnCharacterBurned.Raise("b1");
    // Long enough for the burn to play out; the strip hides only after the cell is gone.
    RunFor(3.0);
    // The add cell stays in the list although the strip is hidden, unlike after a move to the
    // collection, which empties the list.
    EXPECT_EQ(Strip(), (Strings{"Add:71"}));
    EXPECT_FALSE(Active(kStrip));
    EXPECT_FALSE(Active(kTitle));
}

TEST_F(BurnStripTest, APurchaseGivesTheStripsAddCellTheNextOffer) {
    player->SetSlots(1);
    AddBurningCard("b1");
    OpenPage();
    ASSERT_EQ(Strip(), (Strings{"Burn:b1", "Add:71"}));
    ASSERT_TRUE(
        Click("Canvas/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
              "CharacterAddItemBig/Button"));
    ASSERT_EQ(windows.opened, (Strings{"ShowSlotBuy:71"}));
    // Kept for the comparison at the end, where the number of empty cells must not have changed.
    const Strings before = Cells();
    // Confirmed: both cells that offer the slot wait for the server.
    windows.okCanBuy();
    // Collects the lock state of each add cell in the grid and in the strip. Exactly two entries
    // are expected, so a missing or extra add cell fails the check as well.
    std::vector<bool> locked;
    for (const auto& cells : {Grid()->Items(), Grid()->BurnItems()}) {
        for (auto* cell : cells) {
            if (auto* add = dynamic_cast<kestrune::ui::CharacterAddItem*>(cell))
                locked.push_back(add->IsLocked());
        }
    }
    EXPECT_EQ(locked, (std::vector<bool>{true, true}));
    player->SetSlots(2);
    player->ServerData().ShopPurchase.shopPurchase.push_back({.libId = 71});
    // Both the slot count and the purchase are in place before the answer, so the strip finds 71
    // bought and moves on to 72.
    windows.shopBuy(71);
    RunFrames(1);
    EXPECT_EQ(Strip(), (Strings{"Burn:b1", "Add:72"}));
    EXPECT_TRUE(Active(kStrip));
    // The slot bought is the burning card's to take: no new empty cell stands for it.
    const Strings after = Cells();
    EXPECT_EQ(std::count(after.begin(), after.end(), "Empty"),
              std::count(before.begin(), before.end(), "Empty"))
        << ::testing::PrintToString(before) << " -> " << ::testing::PrintToString(after);
}

TEST_F(BurnStripTest, MovingTheFirstBurningCardHidesItsCellAndKeepsTheRest) {
    player->SetSlots(2);
    AddBurningCard("b1");
    AddBurningCard("b2");
    OpenPage();
    ASSERT_EQ(Strip(), (Strings{"Burn:b1", "Burn:b2", "Add:71"}));
    // Fetched before the move, because the cell leaves BurnItems at once while its object is still
    // on screen.
    engine::GameObject* first = Grid()->BurnItems().front()->gameObject();

    Grid()->MoveCharBurnInCollection();
    EXPECT_EQ(characters->GetBurnCharacter("b1"), nullptr);
    ASSERT_NE(characters->GetCharacter("b1"), nullptr);
    EXPECT_EQ(characters->GetCharacter("b1")->State, ECharState::Collection);
    // The list is updated in the same call as the card's state, before the hiding animation has
    // run, so a second move would already take b2.
    EXPECT_EQ(Strip(), (Strings{"Burn:b2", "Add:71"}));
    // The cell stays on screen while it hides, then goes.
    EXPECT_TRUE(first->activeInHierarchy());
    RunFor(0.6);
    EXPECT_EQ(canvas->transform()->Find(PathOf(*first).substr(std::string("Canvas/").size())),
              nullptr);
    EXPECT_TRUE(Active(kStrip));
    EXPECT_TRUE(Active(kTitle));
}

TEST_F(BurnStripTest, MovingTheLastBurningCardCollapsesTheStrip) {
    player->SetSlots(2);
    AddBurningCard("b1");
    OpenPage();
    ASSERT_EQ(Strip(), (Strings{"Burn:b1", "Add:71"}));

    Grid()->MoveCharBurnInCollection();
    // With no burning card left, the add cell leaves the list together with the card's cell,
    // though both are still visible.
    EXPECT_TRUE(Strip().empty());
    EXPECT_EQ(characters->GetCharacter("b1")->State, ECharState::Collection);
    // The add cell hides (0.51 s); then the strip goes at once and the title with the collapse.
    RunFor(0.3);
    // The waits add up to 0.3, 0.6 and 1.0 seconds after the move: before the add cell has hidden
    // at 0.51, shortly after it, and after the collapse.
    EXPECT_TRUE(Active(kStrip));
    RunFor(0.3);
    EXPECT_FALSE(Active(kStrip));
    EXPECT_TRUE(Active(kTitle));
    RunFor(0.4);
    EXPECT_FALSE(Active(kTitle));
    EXPECT_TRUE(Strip().empty());

    // Nothing left to move.
    Grid()->MoveCharBurnInCollection();
    // A move with an empty strip must do nothing, neither fail nor bring the add cell back.
    EXPECT_TRUE(Strip().empty());
}

TEST_F(BurnStripTest, TheCollapseSettlesTheTitleAndTheGridThenCallsBack) {
    player->SetSlots(2);
    AddBurningCard("b1");
    OpenPage();
    auto* title = dynamic_cast<engine::RectTransform*>(
        canvas->transform()->Find(std::string(kTitle).substr(std::string("Canvas/").size())));
    auto* grid =
        dynamic_cast<engine::RectTransform*>(Grid()->Items().front()->transform()->parent());
    ASSERT_NE(title, nullptr);
    ASSERT_NE(grid, nullptr);

    int calls = 0;
    // Where the two stand when the collapse ends (the layout takes them over from then on).
    engine::Vector2 titleAtEnd;
    engine::Vector2 gridAtEnd;
    // The positions are taken inside the callback, because the layout may move both nodes before
    // the test gets to look at them.
    Grid()->HideBurnCardsContent([&] {
        ++calls;
        titleAtEnd = title->anchoredPosition();
        gridAtEnd = grid->anchoredPosition();
    });
    // The dip below the resting place ends at 0.238 s, the last bounce at 0.357 s.
    RunFor(0.238);
    // Both nodes dip by the same 26 units below where they come to rest: the title from -75 to
    // -101, the grid from -200 to -226.
    EXPECT_NEAR(title->anchoredPosition().y, -101.0f, 1.0f);
    EXPECT_NEAR(grid->anchoredPosition().y, -226.0f, 1.0f);
    EXPECT_EQ(calls, 0);
    // 0.438 seconds in total, past the last bounce at 0.357, so the callback must have run exactly
    // once.
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(titleAtEnd.y, -75.0f, 0.01f);
    EXPECT_NEAR(gridAtEnd.y, -200.0f, 0.01f);

    // A second collapse kills the first: only the second one calls back.
    int first = 0;
    int second = 0;
    Grid()->HideBurnCardsContent([&] { ++first; });
    RunFor(0.1);
    Grid()->HideBurnCardsContent([&] { ++second; });
    // By now 0.6 seconds have passed since the first collapse began, well beyond its length, so a
    // first one still alive would have called back.
    RunFor(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(BurnStripTest, TheFightButtonFollowsTheSetting) {
    player->SetSlots(1);
    AddCard("a");
    OpenPage();
    EXPECT_FALSE(Active(std::string(kContent) + "AllFightBtn"));
    // The setting is changed while the page is closed, so the next OpenPage builds the page with
    // the button.
    ClosePage();
    ShowFightButton();
    OpenPage();
    EXPECT_TRUE(Active(std::string(kContent) + "AllFightBtn"));
}

TEST_F(BurnStripTest, TheFightLabelCountsTheFreeCards) {
    ShowFightButton();
    player->SetSlots(6);
    AddCard("a");
    AddCard("b");
    AddCard("c");
    AddCard("fighting", ECharState::Battle);
    AddCard("waiting");
    OpenPage();
    // Opening applies a finished modification: the card waits from now on.
    characters->GetLocalCharacter("waiting", true)->NeedApplyUp = true;
    // Of the five cards one fights and one waits for its result to be applied, which leaves three
    // free. The label changes on this event.
    characters->OnInternalDataChanged().Raise();
    EXPECT_EQ(TextAt(std::string(kContent) + "AllFightBtn/Graphic/Text"), "Fight 3");
    EXPECT_FALSE(FightBtn()->IsLocked());

    for (const char* id : {"a", "b", "c"}) characters->GetCharacter(id)->State = ECharState::Battle;
    characters->OnInternalDataChanged().Raise();
    EXPECT_EQ(TextAt(std::string(kContent) + "AllFightBtn/Graphic/Text"), "Fight 0");
    // With nobody free the button locks, so a tap cannot start an empty round.
    EXPECT_TRUE(FightBtn()->IsLocked());
}

TEST_F(BurnStripTest, ATapSendsEachFreeCardOnceToItsArena) {
    ShowFightButton();
    player->SetSlots(4);
    AddCard("never");
    AddCard("remembered");
    AddCard("gone");
    // A remembered arena is used again only if it still exists: 10 does and is kept, while 77 does
    // not and falls back to 9.
    characters->GetLocalCharacter("remembered", true)->LastSelectedArenaId = 10;
    characters->GetLocalCharacter("gone", true)->LastSelectedArenaId = 77;
    OpenPage();
    ASSERT_TRUE(Click(std::string(kContent) + "AllFightBtn"));
    // The second tap must add neither battles nor another event, which the exact list and the
    // count of 1 below prove.
    ASSERT_TRUE(Click(std::string(kContent) + "AllFightBtn"));
    // The first enabled Power arena for a card that never fought and for an arena gone.
    EXPECT_EQ(battles->started, (Strings{"never:9", "remembered:10", "gone:9"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "AllFightButtonEvent:all_button"), 1);
}

TEST_F(BurnStripTest, ATapIsSpentUntilARefreshFindsFreeCards) {
    ShowFightButton();
    player->SetSlots(2);
    AddCard("a");
    OpenPage();
    ASSERT_TRUE(Click(std::string(kContent) + "AllFightBtn"));
    ASSERT_EQ(battles->started.size(), 1u);
    // The fake starts nothing: the card is still free, and the tap was spent until a refresh.
    ASSERT_TRUE(Click(std::string(kContent) + "AllFightBtn"));
    EXPECT_EQ(battles->started.size(), 1u);
    // The refresh finds the card still free and arms the button again, so the next tap sends it a
    // second time.
    characters->OnInternalDataChanged().Raise();
    ASSERT_TRUE(Click(std::string(kContent) + "AllFightBtn"));
    EXPECT_EQ(battles->started.size(), 2u);
}

TEST_F(BurnStripTest, TheTutorialLocksTheFightButton) {
    ShowFightButton();
    player->SetSlots(2);
    AddCard("a");
    OpenPage();
    // A free card is on the page, so the button would be open to taps; the lock checked below
    // comes from this call alone.
    Grid()->LockAllFightBtnForTutor();
    EXPECT_TRUE(FightBtn()->IsLocked());
}

}  // namespace
}  // namespace uitest
