/*
 * Tests the window in which owned modifiers are put into a card's slots and installed for coins.
 * The fixture gives the manager a recorder for follow-up windows and a settable tutorial, stores
 * one card, and opens the real window on it. Taps on cells and slots change just the window's own
 * counts and used list; the modify button is what takes modifiers and money from the player. Card,
 * modifiers and coins are set before Open, and a window is hidden and settled before the same test
 * opens another.
 */
#include "CollectionScene.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/collection/IModificationTutorial.h"
#include "ui/collection/IModificationWindows.h"
#include "ui/collection/InventoryItem.h"
#include "ui/collection/ModificationWindow.h"
#include "ui/collection/SlotItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::InventoryItem;
using kestrune::ui::ModificationWindow;
using kestrune::ui::SlotItem;

// Notes each request as text instead of opening a window. The tutorial variant gets a different
// text, so it cannot pass for the plain progress window.
class RecordingWindows : public kestrune::ui::IModificationWindows {
public:
    void ShowNotEnoughCoins(kestrune::ui::ScreensManager*, std::function<void()> onShopClick) override {
        shown.push_back("coins");
        shop = std::move(onShopClick);
    }
    void ShowCharacterMutationProgress(kestrune::ui::ScreensManager*,
                                       kestrune::CharactersController*,
                                       const kestrune::CharactersData::Character& c) override {
        shown.push_back("progress " + c.Id);
    }
    void ShowCharacterMutationProgressTutorialShowMeHow(
        kestrune::ui::ScreensManager*, kestrune::CharactersController*,
        const kestrune::CharactersData::Character& c) override {
        shown.push_back("progress show-me-how " + c.Id);
    }
    std::vector<std::string> shown;
    std::function<void()> shop;
};

// A tutorial without a script: tests write the playing and last finished triggers straight into
// the fields, zero meaning that none is playing, and raise step completions by hand.
class FakeTutorial : public kestrune::ui::IModificationTutorial {
public:
    bool IsPlaying() const override { return playing != 0; }
    std::int32_t PlayingStepTrigger() const override { return playing; }
    std::int32_t LastFinishedStepTrigger() const override { return lastFinished; }
    void ActivateTrigger(std::int32_t trigger) override { activated.push_back(trigger); }
    // A fixed rule, so that a step id leads to a known trigger: step 1 to 7, step 3 to 21.
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override { return stepId * 7; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return completed; }

    std::int32_t playing = 0;
    std::int32_t lastFinished = 0;
    std::vector<std::int32_t> activated;
    vornhald::Event<std::int32_t> completed;
};

class ModificationWindowTest : public CollectionWindowsTest {
protected:
    void SetUp() override {
        CollectionWindowsTest::SetUp();
        manager->Services().modificationTutorial = &tutorial;
        manager->Services().modificationWindows = &windows;
        SetCard(4, {7, 8, 9});
    }
    void TearDown() override {
        // The services were given the addresses of this fixture's members, so they are cleared
        // before the base tears down the rest.
        manager->Services().modificationTutorial = nullptr;
        manager->Services().modificationWindows = nullptr;
        CollectionWindowsTest::TearDown();
    }
    // Replaces the whole character list, so a second call in a test swaps the card and does not
    // add another. The id has to match the one Open asks for.
    void SetCard(int level, std::vector<std::int32_t> mods) {
        kestrune::CharactersData::Character card;
        card.Id = "c1";
        card.LibId = 1;
        card.Level = level;
        card.Age = 20;
        card.State = kestrune::ECharState::Collection;
        card.CurrentGeneration = kestrune::CharactersData::Character::Generation{};
        card.CurrentGeneration->Image = "gen.png";
        card.CurrentGeneration->Mods = std::move(mods);
        player->ServerData().Characters.Characters = {card};
    }
    ModificationWindow* Open() {
        manager->ShowModification("c1", characters.get(), modifiers.get(), nullptr);
        Settle();
        return ShownWindow<ModificationWindow>("Modification");
    }
    std::vector<SlotItem::EState> States(ModificationWindow* window) const {
        std::vector<SlotItem::EState> states;
        for (const auto& slot : window->Slots()) states.push_back(slot->State());
        return states;
    }
    // Null when the window has no cell for the id. TapCell uses the result unchecked, so it needs
    // an id that is listed.
    InventoryItem* Cell(ModificationWindow* window, int id) const {
        for (const auto& item : window->InventoryList()) {
            if (item->ModifierId() == id) return item.get();
        }
        return nullptr;
    }
    void TapCell(ModificationWindow* window, int id) {
        Cell(window, id)->GetBtn()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    }
    void TapSlot(ModificationWindow* window, std::size_t index) {
        window->Slots()[index]->transform()->Find("Button")->gameObject()
            ->GetComponent<engine::Button>()->onClick().Invoke();
    }
    // The button's state is read from its picture, by sprite name; a missing sprite gives an empty
    // name, so the comparison fails without a null being followed.
    std::string ModifyLook() const {
        const auto& sprite =
            Object("Modification", "ModifyBtn/Graphic")->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }
    bool Active(const std::string& path) const { return Object("Modification", path)->activeSelf(); }

    RecordingWindows windows;
    FakeTutorial tutorial;
};

TEST_F(ModificationWindowTest, CurrentModifiersFillOneOrTwoRows) {
    struct Case {
        std::vector<std::int32_t> mods;
        int first, second;
        bool small;
    };
    // Each case gives the modifiers, the icons expected in the first and second row, and whether
    // they are small. An odd number puts the extra icon in the first row: 3 split as 2 and 1, 5 as
    // 3 and 2. Three icons are 80 wide; four or five shrink to 60.
    for (const Case& c : std::vector<Case>{{{}, 0, 0, false},
                                           {{7, 8, 9}, 2, 1, false},
                                           {{7, 8, 9, 7}, 2, 2, true},
                                           {{7, 8, 9, 7, 8}, 3, 2, true}}) {
        SCOPED_TRACE(c.mods.size());
        SetCard(4, c.mods);
        ModificationWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Object("Modification", "Card/FirstLine")->transform()->childCount(), c.first);
        EXPECT_EQ(Object("Modification", "Card/SecondLine")->transform()->childCount(), c.second);
        EXPECT_EQ(Active("Card/SecondLine"), c.mods.size() >= 3);
        ASSERT_EQ(window->CurrentMods().size(), c.mods.size());
        for (const auto& icon : window->CurrentMods()) {
            const float width = icon->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x;
            EXPECT_EQ(width, c.small ? 60.0f : 80.0f);
        }
        window->Hide(nullptr);
        Settle();
    }
}

TEST_F(ModificationWindowTest, SlotsOpenByTheCardsLevel) {
    struct Case {
        int level;
        std::vector<SlotItem::EState> states;
    };
    using S = SlotItem::EState;
    // Slots open at levels 1, 3 and 6. Level 4 passes the first two, level 1 just the first, and
    // level 6 shows that reaching the number exactly is enough.
    for (const Case& c : std::vector<Case>{{4, {S::Empty, S::Empty, S::Lock}},
                                           {1, {S::Empty, S::Lock, S::Lock}},
                                           {6, {S::Empty, S::Empty, S::Empty}}}) {
        SCOPED_TRACE(c.level);
        SetCard(c.level, {});
        ModificationWindow* window = Open();
        EXPECT_EQ(States(window), c.states);
        std::vector<std::string> levels;
        for (const auto& slot : window->Slots()) {
            levels.push_back(slot->transform()->Find("Lock/LvlOpened")->gameObject()
                                 ->GetComponent<engine::Text>()->text());
        }
        EXPECT_EQ(levels, (std::vector<std::string>{"Lvl 1", "Lvl 3", "Lvl 6"}));
        window->Hide(nullptr);
        Settle();
    }
}

TEST_F(ModificationWindowTest, ARarityRowThatDoesNotMatchTheSettingIsLogged) {
    LoadSettings(R"({"slotsMaxCount": 4})");
    ModificationWindow* window = Open();
    // The setting asks for four slots, but the window still has three and the mismatch goes to the
    // log.
    EXPECT_EQ(window->Slots().size(), 3u);
    const auto lines = logged();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.find("slotLevel.Length = 2 in charRarity, slotsMaxCount = 4") !=
               std::string::npos;
    }));
}

TEST_F(ModificationWindowTest, PlacingAndRemovingKeepTheCountsAndTheUsedList) {
    SetModifiers({{7, 2, 0, false}, {9, 1, 0, false}, {8, 0, 2, false}});
    int added = 0;
    ModificationWindow* window = Open();
    auto sub = window->OnUsedModsAdd.Subscribe([&added] { ++added; });
    ASSERT_EQ(window->InventoryList().size(), 2u);
    // 8 is owned in parts only. The inventory tab lists such a modifier, but here there is no
    // whole one to place.
    EXPECT_EQ(Cell(window, 8), nullptr);

    // Each tap moves one copy from the cell to an open slot, so the 2 copies of 7 fill both open
    // slots and leave 0 in the cell.
    TapCell(window, 7);
    TapCell(window, 7);
    EXPECT_EQ(window->UsedMods(), (std::vector<std::int32_t>{7, 7}));
    EXPECT_EQ(Cell(window, 7)->TempCount(), 0);
    EXPECT_EQ(added, 2);
    // Nothing left of it; then no empty slot either (the third is locked).
    TapCell(window, 7);
    TapCell(window, 9);
    EXPECT_EQ(window->UsedMods(), (std::vector<std::int32_t>{7, 7}));
    EXPECT_EQ(Cell(window, 9)->TempCount(), 1);

    // Tapping a filled slot empties it and hands the copy back to its cell, so the count of 7 goes
    // from 0 to 1.
    TapSlot(window, 0);
    EXPECT_EQ(window->Slots()[0]->State(), SlotItem::EState::Empty);
    EXPECT_EQ(window->UsedMods(), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(Cell(window, 7)->TempCount(), 1);
    TapCell(window, 9);
    // 9 lands in the freed slot 0, ahead of the remaining 7. The used list goes by the order of
    // placing instead: 7 stays in front and 9 is added at the end.
    EXPECT_EQ(window->Slots()[0]->ModifierId(), 9);
    EXPECT_EQ(window->UsedMods(), (std::vector<std::int32_t>{7, 9}));

    // Closing stores nothing.
    window->Hide(nullptr);
    Settle();
    EXPECT_EQ(modifiers->GetModifier(7)->Count, 2);
    EXPECT_EQ(modifiers->GetModifier(9)->Count, 1);
}

TEST_F(ModificationWindowTest, ThePriceFollowsThePlacedModifiersAndTheMoney) {
    SetModifiers({{7, 2, 0, false}});
    SetCoins(200);
    ModificationWindow* window = Open();
    EXPECT_FALSE(Active("Price/UiPrice"));
    EXPECT_FALSE(Active("Price/Time"));
    EXPECT_EQ(ModifyLook(), "btn_disabled");
    EXPECT_FALSE(Active("ModifyLight"));
    // Still tappable: the hint bubble, and again to hide it.
    Press("Modification", "ModifyBtn");
    EXPECT_TRUE(Active("MutagenBubble"));
    Press("Modification", "ModifyBtn");
    RunFor(1.0);
    EXPECT_FALSE(Active("MutagenBubble"));

    TapCell(window, 7);
    EXPECT_TRUE(Active("Price/UiPrice"));
    EXPECT_EQ(TextAt("Modification", "Price/UiPrice/Count"), "100");
    EXPECT_EQ(ModifyLook(), "btn_normal");
    EXPECT_TRUE(Active("ModifyLight"));
    // 100 + 150 is more than there is.
    TapCell(window, 7);
    EXPECT_EQ(TextAt("Modification", "Price/UiPrice/Count"), "250");
    EXPECT_EQ(ModifyLook(), "btn_disabled");
    // The argument is a number of modifiers, not a price: two cost 250 with 200 held, one costs
    // 100.
    EXPECT_FALSE(window->IsPaymentModificationCount(2));
    EXPECT_TRUE(window->IsPaymentModificationCount(1));

    // The button looks disabled but still answers. Short of coins, it asks for the coins window
    // and leaves modifiers and money alone.
    Press("Modification", "ModifyBtn");
    EXPECT_EQ(windows.shown, std::vector<std::string>{"coins"});
    EXPECT_EQ(modifiers->GetModifier(7)->Count, 2);
    EXPECT_EQ(money->GetCount("currency2"), 200);
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(windows.shop);
    windows.shop();
    Settle();
    EXPECT_EQ(Shown("Modification"), nullptr);
}

TEST_F(ModificationWindowTest, ModifyTakesTheModifiersPaysAndOpensTheProgress) {
    SetModifiers({{7, 2, 0, false}, {9, 1, 0, false}});
    SetCoins(300);
    ModificationWindow* window = Open();
    TapCell(window, 9);
    TapCell(window, 7);
    Press("Modification", "ModifyBtn");
    // The price goes by how many are placed, not which: 100 + 150 leaves 50 of 300. The last copy
    // of 9 is used, so its entry is gone and GetModifier gives null.
    EXPECT_EQ(modifiers->GetModifier(7)->Count, 1);
    EXPECT_EQ(modifiers->GetModifier(9), nullptr);
    EXPECT_EQ(money->GetCount("currency2"), 50);
    EXPECT_EQ(windows.shown, std::vector<std::string>{"progress c1"});
    // One event for each installed modifier, not one for the press.
    EXPECT_EQ(EventsOfType("mod_install"), 2);
    Settle();
    EXPECT_EQ(Shown("Modification"), nullptr);
}

TEST_F(ModificationWindowTest, TheShowMeHowStepMovesOnToSelectingModifiers) {
    // First case: the step was finished before the window opened, so opening alone activates the
    // next trigger.
    tutorial.lastFinished = ModificationWindow::TriggerSendToModify;
    ModificationWindow* window = Open();
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{22});
    window->Hide(nullptr);
    Settle();

    tutorial.activated.clear();
    tutorial.lastFinished = 0;
    // Second case: the step is still playing, so the window waits for its completion. Step 1
    // belongs to another trigger and is ignored; step 3 moves on, and its repeat must not activate
    // 22 a second time.
    tutorial.playing = ModificationWindow::TriggerSendToModify;
    Open();
    EXPECT_TRUE(tutorial.activated.empty());
    tutorial.completed.Raise(1);  // a step of trigger 7
    EXPECT_TRUE(tutorial.activated.empty());
    tutorial.completed.Raise(3);  // trigger 21
    tutorial.completed.Raise(3);
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{22});
}

TEST_F(ModificationWindowTest, ReadyForInteractionFromTheEndOfTheShowUntilTheHide) {
    manager->ShowModification("c1", characters.get(), modifiers.get(), nullptr);
    // After three frames the window exists but its show has not ended. Open would settle first,
    // and the event would have been raised before the test could subscribe.
    RunFrames(3);
    ModificationWindow* window = ShownWindow<ModificationWindow>("Modification");
    ASSERT_NE(window, nullptr);
    int ready = 0;
    auto sub = window->ReadyForInteractionEvent.Subscribe([&ready] { ++ready; });
    EXPECT_FALSE(window->IsReadyForInteraction());
    Settle();
    EXPECT_TRUE(window->IsReadyForInteraction());
    EXPECT_EQ(ready, 1);
    window->Hide(nullptr);
    // Checked without running a frame: readiness ends when hiding begins, not when it is done.
    EXPECT_FALSE(window->IsReadyForInteraction());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(ModificationWindowTest, CheckViewScrollsTheInventoryTowardsACellOutOfView) {
    std::vector<kestrune::ModifiersData::Modifier> owned;
    // Twelve kinds with one copy each make twelve cells. They have to overflow the viewport, which
    // is asserted below, since without an overhang there is nothing to scroll.
    for (int id = 100; id < 112; ++id) owned.push_back({id, 1, 0, false});
    SetModifiers(owned);
    ModificationWindow* window = Open();
    engine::ScrollRect* scroll = window->InventoryScrollRect();
    ASSERT_EQ(window->InventoryList().size(), 12u);
    const float contentHeight = scroll->content()->rect().height;
    const float viewportHeight = scroll->viewport()->rect().height;
    ASSERT_GT(contentHeight, viewportHeight);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // In view already: nothing moves.
    window->CheckViewInventoryItem(*window->InventoryList().front());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Below the viewport by the content's overhang: down by that share of the content.
    window->CheckViewInventoryItem(*window->InventoryList().back());
    // The divisor is the whole content, not its scrollable part, so the view stops short of the
    // bottom. With a content of 600 and a viewport of 400 the overhang is 200, and the position
    // becomes 1 - 200 / 600, about 0.67, where 0 would be the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(),
                1.0f - (contentHeight - viewportHeight) / contentHeight, 0.01f);
    RunFrames(1);
    // And back up towards the first row.
    const float lowered = scroll->verticalNormalizedPosition();
    window->CheckViewInventoryItem(*window->InventoryList().front());
    EXPECT_GT(scroll->verticalNormalizedPosition(), lowered);
}

}  // namespace
}  // namespace uitest
