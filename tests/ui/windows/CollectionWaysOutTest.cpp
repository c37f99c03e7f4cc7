// Every way out of the collection's windows (a card's, a modifier's, their destroy rewards) and
// of the arena windows of a card (the table's rules: WaysOut.h).

#include "../collection/CollectionScene.h"
#include "WaysOut.h"

#include "content/library/BankLibItem.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/ModifiersController.h"
#include "player/PlayerController.h"
#include "player/SaveBurningCardOffersController.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ResponseGeneration.h"
#include "support/CardRecord.h"
#include "support/GameClientParts.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::CharactersData;
using kestrune::ui::Window;

class CollectionWaysOutTest : public WaysOutTest<CollectionWindowsTest, CollectionWaysOutTest> {
protected:
    void SetUp() override {
        WaysOutTest::SetUp();
        player->ServerData().Characters.Characters = {Card()};
        characters->Load(player->ServerData(), player->LocalData());
        SetModifiers({{7, 2, 3, false}});
    }

public:
    // The player's one card, c1 (common, level 4, in the collection, with a look of its own).
    static CharactersData::Character Card() {
        CharactersData::Character card = testsupport::CardRecord("c1")
                                             .LibId(1)
                                             .Level(4)
                                             .Age(20)
                                             .Look("g1", "pictures/g1")
                                             .Card();
        card.State = kestrune::ECharState::Collection;
        return card;
    }
    CharactersData::Character& OwnCard() { return *characters->GetCharacter("c1"); }
};

using Row = CollectionWaysOutTest::Row;
using Opener = Row::Opener;
using O = Outcome;

Opener Opens(std::function<void(CollectionWaysOutTest&)> open) {
    return uitest::Opens<CollectionWaysOutTest>(std::move(open));
}

// A destroy confirmation: its close and cancel buttons only close it; its destroy button runs the
// opener's callback and hands over to the destroy reward.
void AddDestroyConfirmation(std::vector<Row>& rows, const std::string& window, const Opener& open) {
    AddWindow(rows, window, open,
              WaysOf({{"CloseBtn", O::Closes}, {"CancelBtn", O::Closes}}, O::Closes));
    rows.push_back({window, open, Button("DestroyBtn"), O::Callback, 1.0, {}, "DestroyReward", 1});
}

void AddCardWindows(std::vector<Row>& rows) {
    // Without a screens manager both buttons only close it.
    AddWindow(rows, "CharacterBurn", Opens([](CollectionWaysOutTest& t) {
                  t.manager->ShowCharacterBurn(nullptr, t.OwnCard());
              }),
              WaysOf({{"CloseBtn", O::Closes}, {"CollectionBtn", O::Closes}}, O::Closes));
    AddWindow(rows, "CharacterBurnInfo", Opens([](CollectionWaysOutTest& t) {
                  t.manager->ShowCharacterBurnInfo(nullptr, t.OwnCard(), "450");
              }),
              WaysOf({{"CloseBtn", O::Closes}, {"CollectionBtn", O::Closes}}, O::Closes));
    // The opener waits for a confirmation only: the destroy button hands over to the destroy
    // reward (whose own ways out have rows of their own).
    const Opener destroy = [](CollectionWaysOutTest& t, Window::Action done) {
        t.manager->ShowCharacterDestroy(t.OwnCard(), nullptr, false, std::move(done));
    };
    AddDestroyConfirmation(rows, "CharacterDestroy", destroy);
    // A downward swipe may be the player's over the card: it does not close it.
    AddWindow(rows, "CharacterInfo", Opens([](CollectionWaysOutTest& t) {
                  t.manager->ShowCharacterInfo(t.OwnCard(), "character_preview");
              }),
              WaysOf({{"CloseBtn", O::Closes}}, O::Closes).Swipe(O::Refused));
    AddWindow(
        rows, "CharacterPreview",
        [](CollectionWaysOutTest& t, Window::Action done) {
            t.manager->ShowCharacterPreview("pictures/g1", t.OwnCard(), std::move(done));
        },
        WaysOf({{"TapBtn", O::Callback}}, O::Callback));
    AddWindow(rows, "CharacterLogConfirm", Opens([](CollectionWaysOutTest& t) {
                  kestrune::ResponseGeneration generation;
                  generation.id = "g0";
                  generation.image = "pictures/g0";
                  t.manager->ShowCharacterLogConfirm(t.OwnCard(), generation, nullptr);
              }),
              WaysOf({{"CloseBtn", O::Closes}, {"BackBtn", O::Closes}}, O::Closes));
    // Its opener waits for the confirmation only.
    AddWindow(
        rows, "CharacterMutationCancel",
        [](CollectionWaysOutTest& t, Window::Action done) {
            t.manager->ShowCharacterMutationCancel(t.characters.get(), t.OwnCard(),
                                                   std::move(done));
        },
        WaysOf({{"OkBtn", O::Callback}, {"CloseBtn", O::Closes}, {"CancelBtn", O::Closes}},
               O::Closes));
    // Its callbacks hear of a paid revert and of leaving for the shop; it has no close button
    // and a swipe does not close it.
    AddWindow(rows, "CharacterRollbackConfirm", Opens([](CollectionWaysOutTest& t) {
                  t.manager->ShowCharacterRollbackConfirm(
                      t.characters.get(), t.OwnCard(), nullptr, [] { ADD_FAILURE() << "applied"; },
                      [] { ADD_FAILURE() << "to the shop"; });
              }),
              WaysOf({}, O::Closes).Swipe(O::Refused));
    AddWindow(rows, "Modification", Opens([](CollectionWaysOutTest& t) {
                  t.manager->ShowModification("c1", t.characters.get(), t.modifiers.get(), nullptr);
              }),
              WaysOf({{"CloseBtn", O::Closes}, {"CancelBtn", O::Closes}}, O::Closes));
    // Every way out of the destroy reward is its close.
    AddWindow(
        rows, "CharacterDestroyReward",
        [](CollectionWaysOutTest& t, Window::Action done) {
            t.manager->ShowCharacterDestroyReward(t.OwnCard(), false, std::move(done));
        },
        WaysOf({}, O::Callback).Settle(1.0));
}

void AddModifierWindows(std::vector<Row>& rows) {
    // The use button is the opener's first callback; destroying opens the destroy window.
    AddWindow(
        rows, "ModifierInfo",
        [](CollectionWaysOutTest& t, Window::Action done) {
            t.manager->ShowModifierInfo(
                nullptr, t.modifiers.get(), *t.modifiers->GetModifier(7), std::move(done),
                [](std::int32_t, std::int32_t) { ADD_FAILURE() << "destroyed"; });
        },
        WaysOf({{"CloseBtn", O::Closes}, {"UseBtn", O::Callback}}, O::Closes));
    // The opener hears of a confirmed count only, which hands over to the destroy reward.
    const Opener destroy = [](CollectionWaysOutTest& t, Window::Action done) {
        t.manager->ShowModifierDestroy(7, t.modifiers.get(),
                                       [done](std::int32_t, std::int32_t) { done(); });
    };
    AddDestroyConfirmation(rows, "ModifierDestroy", destroy);
    AddWindow(
        rows, "ModifierDestroyReward",
        [](CollectionWaysOutTest& t, Window::Action done) {
            t.manager->ShowModifierDestroyReward(7, 1, std::move(done));
        },
        WaysOf({}, O::Callback).Settle(1.0));
}

void AddArenaWindows(std::vector<Row>& rows) {
    // The opener waits for a chosen arena only.
    AddWindow(rows, "Arena", Opens([](CollectionWaysOutTest& t) {
                  t.manager->ShowSelectArena(t.OwnCard(), t.characters.get(),
                                             [] { ADD_FAILURE() << "chose an arena"; });
              }),
              WaysOf({{"CloseBtn", O::Closes}}, O::Closes));
    // A downward swipe does not close the battle.
    AddWindow(rows, "Battle", Opens([](CollectionWaysOutTest& t) {
                  t.manager->ShowBattle("c1", t.characters.get());
              }),
              WaysOf({{"CloseBtn", O::Closes}}, O::Closes).Swipe(O::Refused));
}

// The offer to keep a burning card: its callbacks are the purchase's (none here).
void AddOfferWindows(std::vector<Row>& rows) {
    AddWindow(rows, "SpecialOfferSaveBurningCard", Opens([](CollectionWaysOutTest& t) {
                  // Burning for a while yet: the window goes by itself once the card has burned.
                  t.OwnCard().State = kestrune::ECharState::Temp;
                  t.OwnCard().StateCompleteStamp =
                      kestrune::TimeUtil::GetCachedServerTimeWithoutHackTime() + 3600;
                  auto burning = std::make_shared<kestrune::SaveBurningCardOffersController>(
                      t.player, t.characters, std::make_shared<testsupport::NoTargeting>(), nullptr,
                      nullptr);
                  t.kept.push_back(burning);
                  auto offer =
                      std::make_shared<kestrune::BankLibItem>(json::FromJson<kestrune::BankLibItem>(
                          R"({"id": 70, "type": 7, "artName": 2, "discount": 30,
                              "drop": [{"id": 2, "data": {"currency2": 10}}]})"));
                  t.manager->ShowSpecialOfferSaveBurningCardWindow(t.OwnCard(), offer, nullptr,
                                                                   *burning);
              }),
              WaysOf({{"CloseBtn", O::Closes}}, O::Closes));
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    AddCardWindows(rows);
    AddModifierWindows(rows);
    AddArenaWindows(rows);
    AddOfferWindows(rows);
    return rows;
}

TEST_P(CollectionWaysOutTest, RunsTheOpenersCallbackOnceAndLeavesTheScreenUsableOrIsRefused) {
    Check();
}

INSTANTIATE_TEST_SUITE_P(EveryCollectionWindow, CollectionWaysOutTest, ::testing::ValuesIn(Rows()),
                         RowName<CollectionWaysOutTest>);

}  // namespace
}  // namespace uitest
