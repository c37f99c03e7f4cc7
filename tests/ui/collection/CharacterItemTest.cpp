/*
 * Checks how one cell of the collection grid presents its card: status text, timer, overlay,
 * border and progress label. A test puts cards into the player's data, opens the page and takes
 * the first cell of the grid. Changes made to a card afterwards reach the cell only through
 * UpdateState() or DispatchDataChanged(), so the tests call one of these before reading it again.
 * What the cell shows depends both on the card and on the local record that the controller keeps
 * for the same id.
 */
#include "CollectionPageScene.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace uitest {
namespace {

using kestrune::ECharState;
using kestrune::ui::CharacterItem;
using kestrune::ui::ECharacterItemState;

class CharacterItemTest : public CollectionTest {
protected:
    CharacterItem* OpenWith(Card& card) {
        (void)card;
        player->SetSlots(2);
        OpenPage();
        // Takes the front item, so the card under test must be added before this call and be the
        // only one. The cast gives null if the front item is another kind of cell.
        return dynamic_cast<CharacterItem*>(Grid()->Items().front());
    }
    // Looks the card up anew on each call, so a test sees what the page or the cell has changed in
    // it. The id must exist.
    Card& Live(const std::string& id) { return *characters->GetCharacter(id); }
    // A hidden node gives "<hidden>", which keeps it apart from a visible node whose text is
    // empty.
    std::string Text(CharacterItem* cell, const std::string& path) {
        engine::Transform* node = cell->transform()->Find(path);
        return node->gameObject()->activeSelf()
                   ? node->gameObject()->GetComponent<engine::Text>()->text()
                   : "<hidden>";
    }
    // The overlay is identified by its sprite name; no sprite gives an empty string.
    std::string Overlay(CharacterItem* cell) {
        const auto& sprite =
            cell->transform()->Find("Fade")->gameObject()->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }
    // Stamps are set relative to the cached server time, so the expected remaining times do not
    // depend on when the test runs.
    static std::int32_t Now() { return kestrune::TimeUtil::GetCachedServerTime(); }
};

TEST_F(CharacterItemTest, StateDecidesStatusTimerAndOverlay) {
    struct Case {
        ECharState state;
        int searchStart;
        bool needApplyUp;
        ECharacterItemState shown;
        std::string status;
        std::string overlay;
    };
    const std::string status = "screen.collection.item.status.";
    const std::vector<Case> cases = {
        {ECharState::Collection, 0, false, ECharacterItemState::InFree, "<hidden>",
         "collection_state_empty"},
        {ECharState::Battle, 0, false, ECharacterItemState::InBattle, status + "combat",
         "collection_state_in_battle"},
        {ECharState::Battle, 5, false, ECharacterItemState::InBattleSearch, status + "search",
         "collection_state_battle_search"},
        {ECharState::Recovery, 0, false, ECharacterItemState::InRecovery, status + "resting",
         "collection_state_empty"},
        // Being modified wins over a finished modification waiting to be applied.
        {ECharState::Modification, 0, true, ECharacterItemState::InModify, status + "evolving",
         "collection_state_upgrade"},
        {ECharState::Collection, 0, true, ECharacterItemState::EndModify, "<hidden>",
         "collection_state_upgrade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        // The old card is removed first; otherwise it could still be the front item that
        // OpenWith() returns.
        player->ServerData().Characters.Characters.clear();
        Card& card = AddCard("a", c.state);
        card.StateCompleteStamp = Now() + 100;
        auto* local = characters->GetLocalCharacter("a", true);
        // The table gives the search's age in seconds: 5 becomes Now() - 5 and means a search is
        // under way, while 0 stays 0 and means none, so the same Battle state shows as combat.
        local->BattleSearchStartTime = c.searchStart > 0 ? Now() - c.searchStart : 0;
        local->NeedApplyUp = c.needApplyUp;
        local->OldGeneration.Image = "old.png";
        ClosePage();
        CharacterItem* cell = OpenWith(card);
        EXPECT_EQ(cell->CurrentState(), c.shown);
        EXPECT_EQ(Text(cell, "Status"), c.status);
        EXPECT_EQ(Overlay(cell), c.overlay);
        EXPECT_EQ(cell->transform()->Find("UpgradeBtn")->gameObject()->activeSelf(),
                  c.shown == ECharacterItemState::EndModify);
    }
}

// Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, shown as "02:05". A stamp 30
// seconds in the past stops at "00:00".
TEST_F(CharacterItemTest, TimersShowMinutesAndSecondsAndNeverANegativeTime) {
    struct Case {
        int remaining;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{3725, "02:05"}, {65, "01:05"}, {-30, "00:00"}}) {
        SCOPED_TRACE(c.remaining);
        player->ServerData().Characters.Characters.clear();
        AddCard("a", ECharState::Recovery).StateCompleteStamp = Now() + c.remaining;
        ClosePage();
        CharacterItem* cell = OpenWith(Live("a"));
        // One frame lets the cell write its timer text before it is read.
        RunFrames(1);
        EXPECT_EQ(Text(cell, "Timer"), c.shown);
    }
}

TEST_F(CharacterItemTest, ANewCardShowsNewOnceAndKeepsItsOverlay) {
    AddCard("a").IsNew = true;
    CharacterItem* cell = OpenWith(Live("a"));
    EXPECT_EQ(Text(cell, "XpProgressbar/Label"), "NEW");
    EXPECT_TRUE(cell->transform()->Find("NewBorder")->gameObject()->activeSelf());
    // Showing the cell already clears the flag on the card, while the label keeps "NEW" until the
    // next update. The border then turns usual, but the overlay stays.
    EXPECT_FALSE(Live("a").IsNew);
    cell->UpdateState(false);
    EXPECT_EQ(Text(cell, "XpProgressbar/Label"), "0/10");
    EXPECT_TRUE(cell->transform()->Find("UsualBorder")->gameObject()->activeSelf());
    EXPECT_EQ(Overlay(cell), "collection_state_new");
}

TEST_F(CharacterItemTest, ALevelUpShowsUntilTheCellIsTapped) {
    Card& card = AddCard("a");
    card.IsLevelUp = true;
    card.Xp = 4;
    CharacterItem* cell = OpenWith(card);
    // Unlike the new mark, the level-up mark survives an update; only the tap clears it.
    cell->UpdateState(false);
    EXPECT_EQ(Text(cell, "XpProgressbar/Label"), "screen.collection.item.levelUp");
    ClickAt(testsupport::ScreenCenterOf(*cell->GetItemBtn()->gameObject()));
    EXPECT_FALSE(Live("a").IsLevelUp);
    cell->UpdateState(false);
    EXPECT_EQ(Text(cell, "XpProgressbar/Label"), "4/10");
    // At level 3 the label stops showing progress, although the card still has its 4 points.
    Live("a").Level = 3;
    cell->UpdateState(false);
    EXPECT_EQ(Text(cell, "XpProgressbar/Label"), "screen.collection.item.maxLevel");
}

TEST_F(CharacterItemTest, TheInBattleEntryAnimatesOnceWhenTheCardChanges) {
    AddCard("a");
    CharacterItem* cell = OpenWith(Live("a"));
    auto* status = cell->transform()->Find("Status")->gameObject()->GetComponent<engine::Text>();
    Live("a").State = ECharState::Battle;
    Live("a").StateCompleteStamp = Now() + 100;
    characters->DispatchDataChanged("a");
    // The status starts fully transparent when the state changes and has faded in after 1.3
    // seconds. The second dispatch brings no new state, so the text must stay opaque instead of
    // starting over.
    EXPECT_FLOAT_EQ(status->color().a, 0.0f);
    RunFor(1.3);
    EXPECT_FLOAT_EQ(status->color().a, 1.0f);
    characters->DispatchDataChanged("a");
    EXPECT_FLOAT_EQ(status->color().a, 1.0f);
}

TEST_F(CharacterItemTest, AnUnknownPanelStateThrows) {
    AddCard("a");
    CharacterItem* cell = OpenWith(Live("a"));
    // The value 9 is cast on purpose to something the panel does not handle; it must throw rather
    // than be ignored.
    EXPECT_THROW(cell->InitStateShowAdditionalPanel(
                     static_cast<CharacterItem::StateShowAdditionalContent>(9)),
                 std::out_of_range);
}

}  // namespace
}  // namespace uitest
