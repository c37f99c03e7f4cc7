/*
 * Drives card modification, generation switching, destruction and burning through the client's
 * game objects and checks the outcome on both sides. A test starts a session, takes its cards and
 * modifiers from cheat drops, calls an action on the game object and then runs frames until a
 * request count or a callback shows that the answer came. Afterwards it compares the client's card
 * with the record the server stored. The client changes its own state before the server answers,
 * so the order of paying, sending and waiting matters in each test.
 */
#include "GameFlowFixture.h"

#include "content/drops/Price.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/ControlLibrary.h"
#include "server/responses/CharDestroyResponse.h"
#include "server/responses/CharHistoryResponse.h"
#include "server/responses/CharSwitchModResponse.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

// Cheat drops of the development server: three each of modifiers 1, 2 and 4; a townsfolk card.
constexpr std::int32_t kModifiersDrop = 7;
constexpr std::int32_t kTownsfolkCardDrop = 6;
// The squire's rarity.
constexpr std::int32_t kSquireRarity = 5;

class CardFlowTest : public GameFlowFixture {
protected:
    // Waits for exactly 4 of modifier 1: the drop adds three to the one a new player already
    // holds. The later checks for 3 and 4 build on this count.
    bool StartWithModifiers() {
        if (!StartActiveSession()) return false;
        controller->UserHackDropsRequest(kModifiersDrop);
        return RunUntil([&] {
            const auto* modifier = modifiers->GetModifier(1);
            return modifier && modifier->Count == 4;
        });
    }

    // What the modification window does before it asks for the modification: pays the price
    // and takes the modifiers out.
    void Modify(const std::string& card, const std::vector<std::int32_t>& mods) {
        // The price is looked up for the squire's rarity whatever card is passed, so this helper
        // fits cards of that rarity. The number of modifiers picks the price: {1} asks for the
        // price of one.
        const auto* rarity = CharRarityLibrary::Instance()->GetItem(kSquireRarity);
        game->PayPrice(
            Price(rarity->GetAllPriceDataInCurrency2(static_cast<std::int32_t>(mods.size()))));
        // Taken on the client before the request goes out, so a request that fails leaves the
        // client one short of the server until the player record is read again.
        for (const auto id : mods) modifiers->RemoveModifier(id, 1);
        game->StartCharacterModify(card, mods);
    }

    // Gives 0 alike for no stored player, no modifier list and no entry with this id. The tests
    // expect 3 or 4, so a missing record fails them rather than passing unnoticed.
    std::int64_t StoredModifiers(std::int32_t id) {
        const auto stored = StoredPlayer();
        if (!stored || !stored->modifiers) return 0;
        for (const auto& modifier : *stored->modifiers) {
            if (modifier.id == id) return modifier.count;
        }
        return 0;
    }
    std::int64_t ClientModifiers(std::int32_t id) {
        const auto* modifier = modifiers->GetModifier(id);
        return modifier ? modifier->Count : 0;
    }

    static const ControlClient& Client() { return *ControlLibrary::Instance()->Client(); }
};

TEST_F(CardFlowTest, AModificationIsSpedUpAcceptedAndSwitchedBack) {
    ASSERT_TRUE(StartWithModifiers()) << Diagnostics();
    const std::string card = FirstCardId();
    Modify(card, {1});
    // No frame has run since the call, so this state is set by the client itself and not by the
    // server's answer.
    EXPECT_EQ(ClientCard(card)->State, ECharState::Modification);
    ASSERT_TRUE(RunUntil([&] { return Count("char.modify") == 1; })) << Diagnostics();
    // The wait above ends once the request is counted, which can be before the client has taken
    // the answer in. The pending generation is read after this pause.
    RunForReal(0.3);
    ASSERT_TRUE(ClientCard(card)->PendingGeneration);
    EXPECT_EQ(ClientCard(card)->PendingGeneration->Mods, std::vector<std::int32_t>{1});
    EXPECT_EQ(ClientCard(card)->StateCompleteStamp, StoredCard(card)->stateCompleteStamp);
    // 4 held less the 1 used leaves 3. The client took it away in Modify, the server while
    // handling the request, and the two must meet at the same number.
    EXPECT_EQ(ClientModifiers(1), 3);
    EXPECT_EQ(StoredModifiers(1), 3);
    EXPECT_TRUE(ClientAgreesWithServer());

    // As in Modify, the client pays first and the request follows; the comparison with the server
    // below would show a price charged on one side alone.
    game->PayPrice(Price(Client().cardSpeedupPrice));
    bool spedUp = false;
    game->StartCharacterModifySpeedUp(card, 2, [&] { spedUp = true; });
    ASSERT_TRUE(RunUntil([&] { return spedUp; })) << Diagnostics();
    // The modification ended within the answer: the new look waits to be shown.
    const auto* finished = ClientCard(card);
    EXPECT_EQ(finished->State, ECharState::Collection);
    ASSERT_TRUE(finished->CurrentGeneration);
    // Generation ids are the card's id with a running suffix: the look the card came with is g1
    // and this first modification made g2.
    EXPECT_EQ(finished->CurrentGeneration->Id, card + "-g2");
    EXPECT_EQ(finished->CurrentGeneration->Mods, std::vector<std::int32_t>{1});
    ASSERT_NE(characters->GetLocalCharacter(card, false), nullptr);
    EXPECT_TRUE(characters->GetLocalCharacter(card, false)->NeedApplyUp);
    // Showing the new look clears the client's mark, and with no other card waiting the whole list
    // reports nothing left to apply.
    game->ApplyCharacterModification(card);
    EXPECT_FALSE(characters->HasNeedApplyUpItem());
    EXPECT_EQ(StoredCard(card)->currentGeneration.id, card + "-g2");
    EXPECT_TRUE(ClientAgreesWithServer());

    // Empty until the callback fills it, so the wait can tell an answer with no modifications from
    // no answer at all.
    std::optional<CharHistoryResponse> history;
    game->GetModificationsInfo({card + "-g1", card + "-g2"},
                               [&](const CharHistoryResponse& answer) { history = answer; });
    ASSERT_TRUE(RunUntil([&] { return history.has_value(); })) << Diagnostics();
    ASSERT_TRUE(history->modifications);
    EXPECT_EQ(history->modifications->size(), 2u);

    game->PayPrice(Price(Client().switchModPrice));
    bool switched = false;
    // Goes back to g1, the look from before the modification. The local character is then marked
    // with NeedUpdate, not with NeedApplyUp as after the modification.
    game->SwitchGeneration(card, card + "-g1",
                           [&](const CharSwitchModResponse&) { switched = true; });
    ASSERT_TRUE(RunUntil([&] { return switched; })) << Diagnostics();
    EXPECT_EQ(ClientCard(card)->CurrentGeneration->Id, card + "-g1");
    EXPECT_TRUE(characters->GetLocalCharacter(card, false)->NeedUpdate);
    EXPECT_EQ(StoredCard(card)->currentGeneration.id, card + "-g1");
    EXPECT_TRUE(ClientAgreesWithServer());
}

TEST_F(CardFlowTest, ADestroyedCardPaysItsRewardAndABurningCardTakesItsPlaceOrBurns) {
    ASSERT_TRUE(StartActiveSession()) << Diagnostics();
    controller->UserHackDropsRequest(kTownsfolkCardDrop);
    ASSERT_TRUE(RunUntil([&] { return characters->GetBurnItems().size() == 1; })) << Diagnostics();
    // The id is copied because the burning list is emptied by the steps below, and the card is
    // looked up again afterwards.
    const std::string kept = characters->GetBurnItems().front().Id;

    const std::string card = FirstCardId();
    bool destroyed = false;
    game->StartCharacterDestroy(card, [&](const CharDestroyResponse&) { destroyed = true; });
    ASSERT_TRUE(RunUntil([&] { return destroyed; })) << Diagnostics();
    // ClientCard searches the collection and the burning list, so null means the destroyed card is
    // in neither.
    EXPECT_EQ(ClientCard(card), nullptr);
    // Found in the collection while the burning list is empty: the waiting card moved into the
    // place that the destroyed one left.
    ASSERT_NE(characters->GetCharacter(kept), nullptr);
    EXPECT_TRUE(characters->GetBurnItems().empty());
    // The reward: the rarity's 50 coins and 25 experience per level.
    EXPECT_EQ(player->ServerData().Xp, 25);
    EXPECT_TRUE(ClientAgreesWithServer());

    // With the collection full the next card burns at the end of its time.
    controller->UserHackDropsRequest(kTownsfolkCardDrop);
    ASSERT_TRUE(RunUntil([&] { return characters->GetBurnItems().size() == 1; })) << Diagnostics();
    const std::string burning = characters->GetBurnItems().front().Id;
    // 259200 seconds are 3 * 86400, three days. The server's clock moves first, and the sync after
    // it lets the client learn that the card's time is over.
    ASSERT_TRUE(MoveServerClock(259200));
    ASSERT_TRUE(SyncNow());
    ASSERT_TRUE(RunUntil([&] { return characters->GetBurnItems().empty(); })) << Diagnostics();
    EXPECT_FALSE(StoredCard(burning).has_value());
    EXPECT_TRUE(ClientAgreesWithServer());
}

// A card action that goes wrong leaves the server's player as it was, and the client agrees
// with it again once it reads its record.
TEST_F(CardFlowTest, AFailedCardActionChangesNothingOnTheServer) {
    ASSERT_TRUE(StartWithModifiers()) << Diagnostics();
    const std::string card = FirstCardId();
    // The rows share one session and run in order, so each has to end with the client back in the
    // state the next one starts from.
    const std::vector<FailedAction> failures = {
        {"the server refuses a modifier the player lacks",
         "char.modify",
         "",
         [&] { Modify(card, {5}); },
         {}},
        {"the answer to a modification is no JSON",
         "char.modify",
         "malformed",
         [&] { Modify(card, {1}); },
         {}},
        {"the network fails while destroying a card",
         "char.destroy",
         "cut",
         [&] {
             // A cut answer must not reach the success callback, so being called at all is the
             // failure.
             game->StartCharacterDestroy(
                 card, [](const CharDestroyResponse&) { ADD_FAILURE() << "answered"; });
         },
         {"disconnection"}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        const auto stored = RunFailedAction(failure);
        ASSERT_TRUE(stored);
        const auto& [before, after] = *stored;
        // Modify has already paid on the client, so the price is compared between the two stored
        // records and not with the client's money.
        EXPECT_EQ(after.currency.currency2, before.currency.currency2);
        EXPECT_EQ(StoredModifiers(1), 4);
        ASSERT_TRUE(StoredCard(card));
        EXPECT_EQ(StoredCard(card)->state, 3);
        // Puts back what the client took in advance: after the malformed answer it holds 3 of
        // modifier 1 against the server's 4, and reading the record again brings it to 4.
        ASSERT_TRUE(ReloadPlayer());
        EXPECT_TRUE(ClientAgreesWithServer());
        ASSERT_NE(ClientCard(card), nullptr);
        EXPECT_EQ(ClientCard(card)->State, ECharState::Collection);
        EXPECT_EQ(ClientModifiers(1), 4);
    }
}

}  // namespace
}  // namespace kestrune::integration
