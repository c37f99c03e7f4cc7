// The modifier step of the modify-card scenario in the shipped modification window.

#include "ShowMeHowFakes.h"
#include "ui/collection/CollectionScene.h"
#include "platform/engine/core/GameObject.h"
#include "player/CharactersController.h"
#include "player/GameController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tutorial/steps/SMHModifyCard_SelectModifierForModifyController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/IModificationTutorial.h"
#include "ui/collection/IModificationWindows.h"
#include "ui/collection/InventoryItem.h"
#include "ui/collection/ModificationWindow.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::TutorialObject;
using kestrune::ui::ModificationWindow;
using showmehowtest::FakeShowMeHowTutorial;
using showmehowtest::StepDriver;
using Step = kestrune::SMHModifyCard_SelectModifierForModifyController;

// Records the name of each window the modification window asks for instead of opening it. The two
// progress variants leave different texts, so a test can tell which one was requested.
class OpenedWindows final : public kestrune::ui::IModificationWindows {
public:
    void ShowNotEnoughCoins(kestrune::ui::ScreensManager*, std::function<void()>) override {
        shown.push_back("coins");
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
};

// Reports that no ordinary tutorial is playing, so the window behaves as it does outside one. The
// event is a real member because the interface has to return a reference.
class NoTutorial final : public kestrune::ui::IModificationTutorial {
public:
    bool IsPlaying() const override { return false; }
    std::int32_t PlayingStepTrigger() const override { return 0; }
    std::int32_t LastFinishedStepTrigger() const override { return 0; }
    void ActivateTrigger(std::int32_t) override {}
    std::int32_t GetTriggerIdByStepId(std::int32_t) const override { return 0; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return completed; }
    vornhald::Event<std::int32_t> completed;
};

// Opens the real modification window for a single card and runs the step on it. Tests set
// modifiers and coins before calling Open.
class ShowMeHowModificationTest : public CollectionWindowsTest {
protected:
    void SetUp() override {
        CollectionWindowsTest::SetUp();
        // The services keep plain pointers to members of this fixture, so TearDown sets them back
        // to null before the base fixture takes down the rest.
        manager->Services().modificationTutorial = &tutorial;
        manager->Services().modificationWindows = &opened;
        fake = std::make_unique<FakeShowMeHowTutorial>(canvas, *uiFactory);
        kestrune::CharactersData::Character card;
        card.Id = "c1";
        card.LibId = 1;
        card.Level = 6;
        card.Age = 20;
        card.State = kestrune::ECharState::Collection;
        // The generation has to be given a value before its image can be set through the arrow.
        card.CurrentGeneration = kestrune::CharactersData::Character::Generation{};
        card.CurrentGeneration->Image = "gen.png";
        // Replaces the whole list, so "c1" is the only card and the id that Open asks for.
        player->ServerData().Characters.Characters = {card};
    }
    void TearDown() override {
        // The driver disposes the step, so it goes before the step, and the fake that the step was
        // loaded with goes after both.
        driver.reset();
        step.reset();
        fake.reset();
        manager->Services().modificationTutorial = nullptr;
        manager->Services().modificationWindows = nullptr;
        CollectionWindowsTest::TearDown();
    }
    // The window is shown and given two frames before the step is made, so the step finds it
    // already open through the manager.
    ModificationWindow* Open() {
        manager->ShowModification("c1", characters.get(), modifiers.get(), nullptr);
        RunFrames(2);
        step = std::make_unique<Step>(manager.get());
        driver = std::make_unique<StepDriver>(*step, *fake, TutorialObject::SMHModifyCard_ModifierItem);
        Settle();
        return ShownWindow<ModificationWindow>("Modification");
    }
    // The index is not checked, so it must be below the size of the inventory list.
    void TapCell(ModificationWindow* window, std::size_t index) {
        window->InventoryList()[index]
            ->GetBtn()
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->onClick()
            .Invoke();
    }
    // The inventory cell the hand stands on, -1 for none, -2 for Modify.
    int HandAt(ModificationWindow* window) const {
        for (std::size_t i = 0; i < window->InventoryList().size(); ++i)
            if (fake->HandOn(showmehowtest::RectOf(window->InventoryList()[i].get())))
                return static_cast<int>(i);
        if (fake->HandOn(showmehowtest::RectOf(window->ModifyBtn()))) return -2;
        return -1;
    }
    bool InventoryLocked(ModificationWindow* window) const {
        // An empty inventory counts as locked, since no unlocked cell is found. Checks that expect
        // false have to allow for that.
        for (const auto& item : window->InventoryList())
            if (!item->GetBtn()->IsLocked()) return false;
        return true;
    }

    OpenedWindows opened;
    NoTutorial tutorial;
    std::unique_ptr<FakeShowMeHowTutorial> fake;
    std::unique_ptr<Step> step;
    std::unique_ptr<StepDriver> driver;
};

TEST_F(ShowMeHowModificationTest, TheHandCyclesOverTheInventoryUntilTheSlotsAreFullThenPointsAtModify) {
    // The second number is the count of copies. Five of each, together with plenty of coins, leave
    // full slots as the only reason for the hand to move to Modify.
    SetModifiers({{7, 5, 0, false}, {9, 5, 0, false}});
    SetCoins(100000);
    ModificationWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(step->IsReadyForInteraction());
    EXPECT_TRUE(window->ModifyBtn()->IsLocked());
    // Two inventory cells and the Modify button, which is listed although it is still locked.
    EXPECT_EQ(step->EnumerateNeededGuiObjectsForAction().size(), 3u);
    RunFor(1.0);
    EXPECT_EQ(HandAt(window), 0);
    EXPECT_TRUE(fake->HandTurned());
    RunFor(2.0);
    EXPECT_EQ(HandAt(window), 1);

    const std::size_t slots = window->Slots().size();
    ASSERT_GE(slots, 2u);
    // Fills all slots but one, alternating between the two cells: with four slots the taps go to
    // 0, 1, 0. The hand must not be on Modify yet and the inventory has to stay usable.
    for (std::size_t i = 0; i + 1 < slots; ++i) TapCell(window, i % 2);
    EXPECT_NE(HandAt(window), -2);
    EXPECT_FALSE(InventoryLocked(window));
    // This tap fills the last slot and turns the locks round: Modify opens, while the cells and
    // the scrolling are blocked so that only Modify is left to press.
    TapCell(window, 0);
    EXPECT_EQ(HandAt(window), -2);
    EXPECT_FALSE(window->ModifyBtn()->IsLocked());
    EXPECT_TRUE(InventoryLocked(window));
    EXPECT_FALSE(window->InventoryScrollRect()->enabled());
    // One log entry is written per pick, so there are as many as slots.
    EXPECT_EQ(fake->logs.size(), slots);
    EXPECT_EQ(fake->logs.front(), (std::pair<int, int>{5, 0}));

    window->ModifyBtn()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(driver->actions, 1);
    EXPECT_EQ(fake->logs.back(), (std::pair<int, int>{6, 1}));
    // The click opens the ordinary progress window, not the show-me-how variant.
    EXPECT_EQ(opened.shown, std::vector<std::string>{"progress c1"});

    // The step's end gives the window its buttons and scrolling back.
    driver.reset();
    // The second condition is there because InventoryLocked gives true for an empty list, which
    // would otherwise fail the test for no reason.
    EXPECT_FALSE(InventoryLocked(window) && !window->InventoryList().empty());
    EXPECT_TRUE(window->InventoryScrollRect()->enabled());
}

TEST_F(ShowMeHowModificationTest, CoinsForOneModifierMoveTheHandToModifyAfterTheFirstPick) {
    SetModifiers({{7, 5, 0, false}});
    SetCoins(120);
    ModificationWindow* window = Open();
    // These two checks pin the premise: 120 coins pay for one modification but not for two. Four
    // copies remain after the tap, so money alone ends the picking.
    ASSERT_TRUE(window->IsPaymentModificationCount(1));
    ASSERT_FALSE(window->IsPaymentModificationCount(2));
    TapCell(window, 0);
    EXPECT_EQ(HandAt(window), -2);
    EXPECT_TRUE(InventoryLocked(window));
}

TEST_F(ShowMeHowModificationTest, TheLastCopyOfTheOnlyModifierMovesTheHandToModify) {
    // A single copy and ample coins: after one tap nothing is left to pick, which is the third way
    // for the hand to reach Modify.
    SetModifiers({{7, 1, 0, false}});
    SetCoins(100000);
    ModificationWindow* window = Open();
    TapCell(window, 0);
    EXPECT_EQ(HandAt(window), -2);
}

TEST_F(ShowMeHowModificationTest, DisposalUnlocksModifyAndTheInventory) {
    SetModifiers({{7, 5, 0, false}});
    SetCoins(100000);
    ModificationWindow* window = Open();
    EXPECT_TRUE(window->ModifyBtn()->IsLocked());
    // Destroying the driver calls Dispose on the step without any pick made. The locks have to be
    // gone at once, while the hand is checked only after a frame.
    driver.reset();
    EXPECT_FALSE(window->ModifyBtn()->IsLocked());
    EXPECT_FALSE(InventoryLocked(window));
    RunFrames(1);
    EXPECT_EQ(fake->Hand(), nullptr);
}

}  // namespace
}  // namespace uitest
