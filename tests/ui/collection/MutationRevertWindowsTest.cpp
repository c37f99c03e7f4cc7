/*
 * Opens the rollback, cancel and info windows and checks what they show, charge and call back.
 * Each Open helper creates the window, then runs Init, Preload and Settle in that order, so the
 * card must be in its final state before the helper is called. The windows' own callbacks write to
 * log, while payments and follow-up windows land in the two fakes. Closing takes time, so tests
 * run another 0.4 seconds before they check that a window is gone.
 */
#include "MutationFixture.h"

#include "content/drops/Price.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "server/responses/ResponseChar.h"
#include "ui/collection/CharacterMutationCancelWindow.h"
#include "ui/collection/CharacterMutationInfoWindow.h"
#include "ui/collection/CharacterRollbackConfirmWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::CharacterMutationCancelWindow;
using kestrune::ui::CharacterMutationInfoWindow;
using kestrune::ui::CharacterRollbackConfirmWindow;

class RevertWindowsTest : public MutationTest {
protected:
    CharacterRollbackConfirmWindow* OpenRollback() {
        auto* window = CreateComponent<CharacterRollbackConfirmWindow>(
            CharacterRollbackConfirmWindow::TemplateName);
        window->Init(nullptr, nullptr, nullptr, nullptr);
        // Apply and close write different words, so the log tells which way the window ended and
        // in what order.
        window->Preload(
            uiFactory, characters.get(), Card(), [this] { log.push_back("apply"); }, game, windows,
            nullptr, [this] { log.push_back("close"); });
        Settle(window);
        return window;
    }
    // Takes a pointer so that a test can pass null. This window gets no close callback, so leaving
    // it without confirming adds nothing to log.
    CharacterMutationCancelWindow* OpenCancel(const kestrune::CharactersData::Character* card) {
        auto* window = CreateComponent<CharacterMutationCancelWindow>(
            CharacterMutationCancelWindow::TemplateName);
        window->Init(nullptr, nullptr, nullptr, nullptr);
        window->Preload(
            characters.get(), card, [this] { log.push_back("apply"); }, windows);
        Settle(window);
        return window;
    }
    // Works from two responses built here instead of the seeded card, so no FinishModification is
    // needed. The ages 3 and 4 tell the left side from the right, and modifiers 7 and 9 make two
    // slots.
    CharacterMutationInfoWindow* OpenInfo(kestrune::ui::Window::Action onClose) {
        kestrune::ResponseChar from;
        from.age = 3;
        from.currentGeneration.image = kOldPicture;
        kestrune::ResponseChar to;
        to.age = 4;
        to.currentGeneration.image = kNewPicture;
        to.currentGeneration.modifiers = std::vector<std::int32_t>{7, 9};
        auto* window =
            CreateComponent<CharacterMutationInfoWindow>(CharacterMutationInfoWindow::TemplateName);
        window->Init(nullptr, nullptr, nullptr, nullptr);
        window->Preload(uiFactory, from, to, std::move(onClose), windows);
        Settle(window);
        return window;
    }
    void Settle(kestrune::ui::Window* window) {
        window->Load();
        window->Show(nullptr);
        RunFor(0.4);
    }
    int Slots(engine::Component* window, const std::string& path, bool lost) const {
        int count = 0;
        engine::Transform* content = At(window, path)->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::Transform* child = content->GetChild(i);
            // Hidden children are not slots on display and must not be counted.
            if (!child->gameObject()->activeSelf()) continue;
            if (lost) {
                // EXPECT lets the count go on, so one unmarked slot does not hide a wrong total.
                EXPECT_TRUE(child->Find("Lose")->gameObject()->activeSelf());
            }
            ++count;
        }
        return count;
    }

    std::vector<std::string> log;
};

TEST_F(RevertWindowsTest, RollbackConfirmPaysThenAsksAgainAndClosesOnTheApply) {
    FinishModification();
    auto* window = OpenRollback();
    EXPECT_EQ(TextAt(window, "Title"), "Revert");
    EXPECT_EQ(TextAt(window, "OkBtn/Graphic/UiPrice/Count"), "300");
    // Generation g-2 carries modifiers 7, 8 and 9, and all three are marked as lost.
    EXPECT_EQ(Slots(window, "Slots", true), 3);

    Tap(window, "OkBtn");
    ASSERT_EQ(game->paid.size(), 1u);
    EXPECT_EQ(game->paid[0].GetCurrency2Count(), 300);
    ASSERT_EQ(windows->opened, std::vector<std::string>{"cancel c-1"});
    // Plays the confirmation in the cancel window, whose callback the fake kept. The price is
    // already paid by then, and the caller hears only "apply", not "close".
    windows->onApply();
    RunFor(0.4);
    EXPECT_EQ(log, std::vector<std::string>{"apply"});
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(RevertWindowsTest, AnAdvertPriceChargesNothingAndGoesOnAtOnce) {
    FinishModification();
    // The fake still accepts the price but names another currency, and for this one the window
    // must go on without calling PayPrice.
    game->currencyId = "adv";
    OpenRollback();
    Tap(OpenRollback(), "OkBtn");
    EXPECT_TRUE(game->paid.empty());
    EXPECT_EQ(windows->opened, std::vector<std::string>{"cancel c-1"});
}

TEST_F(RevertWindowsTest, ShortOfCoinsTheShopActionClosesThisWindowThenTheCaller) {
    FinishModification();
    game->enough = false;
    game->currencyId = "currency2";
    auto* window = OpenRollback();
    Tap(window, "OkBtn");
    ASSERT_EQ(windows->opened, std::vector<std::string>{"notEnoughCoins"});
    EXPECT_TRUE(game->paid.empty());
    // The fake stores the shop action in onClose, so this is the click on the shop. The log is
    // still empty right after it, because the caller hears "close" only once this window has gone.
    windows->onClose();
    EXPECT_TRUE(log.empty());
    RunFor(0.4);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(log, std::vector<std::string>{"close"});
}

TEST_F(RevertWindowsTest, RollbackOfACardWithoutModifiersShowsNoSlots) {
    FinishModification();
    // Has to happen before the window opens. FinishModification has set the current generation, so
    // it can be dereferenced here.
    Card().CurrentGeneration->Mods.clear();
    EXPECT_EQ(Slots(OpenRollback(), "Slots", true), 0);
}

TEST_F(RevertWindowsTest, CancelConfirmsOrJustCloses) {
    FinishModification();
    auto* cancelled = OpenCancel(&Card());
    EXPECT_EQ(TextAt(cancelled, "Title"), "Sure?");
    // The library gives this window a title but no description, so the description object has to
    // be hidden.
    EXPECT_FALSE(ActiveAt(cancelled, "Description"));
    EXPECT_EQ(TextAt(cancelled, "Right/Age"), "Age 21");
    Tap(cancelled, "CancelBtn");
    RunFor(0.4);
    EXPECT_FALSE(cancelled->gameObject()->activeSelf());
    EXPECT_TRUE(log.empty());

    // The first window is closed by now, so a fresh one is needed to try the other way out.
    auto* confirmed = OpenCancel(&Card());
    Tap(confirmed, "OkBtn");
    RunFor(0.4);
    EXPECT_EQ(log, std::vector<std::string>{"apply"});
    EXPECT_FALSE(confirmed->gameObject()->activeSelf());
}

TEST_F(RevertWindowsTest, CancelWithoutACardStillOpensAndItsLooksDoNothing) {
    auto* window = OpenCancel(nullptr);
    // Without a card the label stays and the number is left blank, which leaves the trailing
    // space.
    EXPECT_EQ(TextAt(window, "Left/Age"), "Age ");
    Tap(window, "Left/LookBtn");
    EXPECT_TRUE(windows->opened.empty());
    Tap(window, "CloseBtn");
    RunFor(0.4);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(RevertWindowsTest, InfoShowsTheNewModifiersAndCallsBackOnceWhenGone) {
    int closes = 0;
    auto* window = OpenInfo([&] { ++closes; });
    EXPECT_EQ(TextAt(window, "Title"), "Mutated");
    EXPECT_EQ(TextAt(window, "Left/Age"), "Age 3");
    EXPECT_EQ(TextAt(window, "Right/Age"), "Age 4");
    EXPECT_EQ(Slots(window, "Mutagents", false), 2);
    Tap(window, "Right/LookBtn");
    // The right side shows the later response, so its look button asks for the new picture.
    EXPECT_EQ(windows->opened, std::vector<std::string>{std::string("preview ") + kNewPicture});
    Tap(window, "OkBtn");
    RunFor(0.4);
    EXPECT_EQ(closes, 1);

    // Without a callback every way out works.
    for (const char* path : {"CloseBtn", "OkBtn"}) {
        // An empty callback must not be invoked; both buttons still have to close the window.
        auto* plain = OpenInfo(nullptr);
        Tap(plain, path);
        RunFor(0.4);
        EXPECT_FALSE(plain->gameObject()->activeSelf());
    }
}

}  // namespace
}  // namespace uitest
