/*
 * Drives the mutation progress window through its countdown, reveal and result states, checking
 * what it shows and which calls it makes on a recording game object. A test puts the card into a
 * state with StartModification or FinishModification, builds the window with Open, then advances
 * frames by hand and taps nodes by their path. Purchases stay unanswered until the test runs the
 * callback held by the game object, so the time between a tap and its answer can be checked too.
 * Two local fakes cover the tutorial interfaces and record what the window asks of them.
 */
#include "MutationFixture.h"

#include "content/drops/Price.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "server/responses/ResponseEvent.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/collection/CharacterMutationProgressWindow.h"
#include "ui/collection/IMutationShowMeHowTutorial.h"
#include "ui/collection/IMutationTutorialStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::CharacterMutationProgressWindow;
using State = CharacterMutationProgressWindow::EState;

// Logs the window's requests to the step as words, in order, so a test can check both that a call
// came and what it came after. Tests write `done` directly to play the server's answer.
class FakeTutorialStep final : public kestrune::ui::IMutationTutorialStep {
public:
    void NeedTutorialSelectModificationRequest(bool needApplyUp) override {
        calls.push_back(needApplyUp ? "request not needed" : "request sent");
        // When a result is already waiting there is nothing to request, so the step counts as done
        // at once. Otherwise `done` stays false until the test sets it.
        if (needApplyUp) done = true;
    }
    bool IsSelectModificationRequestDone() const override { return done; }
    std::int32_t GetRemainingTime() const override { return remaining; }
    void SetCompleteStampFull() override {
        calls.push_back("stamp full");
        // From here on GetRemainingTime reports 0, so the window sees a countdown that has run
        // out.
        remaining = 0;
    }
    void ShowTutorHand(engine::RectTransform*) override { calls.push_back("hand"); }
    void HideTutorHand() override { calls.push_back("no hand"); }
    std::string GenerationImage() const override { return ""; }

    bool done = false;
    std::int32_t remaining = 60;
    std::vector<std::string> calls;
};

// Plays either a tutorial whose step is still running (`playing` not 0) or one whose step has
// ended (`lastFinished` set), and lists the triggers the window activates.
class FakeShowMeHow final : public kestrune::ui::IMutationShowMeHowTutorial {
public:
    bool IsPlaying() const override { return playing != 0; }
    std::int32_t PlayingStepTrigger() const override { return playing; }
    std::int32_t LastFinishedStepTrigger() const override { return lastFinished; }
    void ActivateTrigger(std::int32_t trigger) override { activated.push_back(trigger); }
    // Step ids and trigger ids differ on purpose: step 11 is trigger 22. A window that compared
    // the raw step id with a trigger id would miss the match.
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override { return stepId * 2; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return completed; }

    std::int32_t playing = 0;
    std::int32_t lastFinished = 0;
    std::vector<std::int32_t> activated;
    vornhald::Event<std::int32_t> completed;
};

// Holds the window under test. Open does not close an earlier window; it only points `window` at
// the newest one, and the helpers below read that one.
class ProgressWindowTest : public MutationTest {
protected:
    // Opened and, when `settle`, past its show animation.
    CharacterMutationProgressWindow* Open(FakeTutorialStep* step = nullptr,
                                          FakeShowMeHow* showMeHow = nullptr, bool settle = true) {
        window = CreateComponent<CharacterMutationProgressWindow>(
            CharacterMutationProgressWindow::TemplateName);
        window->Init(nullptr, nullptr, nullptr, nullptr);
        window->Preload(uiFactory, characters.get(), game, windows, nullptr, Card());
        // The tutorial hooks go in between Preload and Load, so the window already has them when
        // it loads and shows.
        if (step != nullptr)
            window->PreloadTutorial(step, {7, 8},
                                    [this](const std::string& id) { applied.push_back(id); });
        if (showMeHow != nullptr) window->PreloadTutorialShowMeHow(showMeHow);
        window->Load();
        window->Show(nullptr);
        if (settle) {
            RunFor(0.4);
        } else {
            // Two frames leave the slide-in unfinished, for tests that look at the window while it
            // still moves.
            RunFrames(2);
        }
        return window;
    }
    // Runs until the evolve animation waits, taps it and lets it finish.
    void PlayEvolve() {
        // The limit of 600 frames turns a reveal that never reaches its waiting point into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 600 && !ActiveAt(window, "AnimationContent/TapArea"); ++i) {
            RunFrames(1);
        }
        // A failed ASSERT returns from this helper only; the calling test runs on, so callers
        // check the state themselves afterwards.
        ASSERT_TRUE(ActiveAt(window, "AnimationContent/TapArea"));
        Tap(window, "AnimationContent/TapArea");
        RunFor(0.7);
    }
    float Bar() const {
        return At(window, "Progress/Progressbar")->GetComponent<engine::Slider>()->value();
    }
    // The height of the window's root, which grows while the get-now content is shown and shrinks
    // back afterwards.
    float Height() const {
        return window->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().y;
    }
    // An event aimed at card `target` whose one card carries `pending` as its pending generation.
    // The window accepts it only if both match its own card, here c-1 with g-2.
    kestrune::ResponseEvent InstantReady(const std::string& target, const std::string& pending) {
        kestrune::ResponseEvent e;
        e.type = 15;
        e.targetId = target;
        kestrune::ResponseChar card;
        card.pendingGeneration.id = pending;
        e.cards = std::vector<kestrune::ResponseChar>{card};
        return e;
    }

    CharacterMutationProgressWindow* window = nullptr;
    std::vector<std::string> applied;
};

TEST_F(ProgressWindowTest, CountdownDropsTheHoursAndShowsTheElapsedShare) {
    // 3930 seconds remain. The text drops the whole hour and shows the other 330 seconds as 05:30,
    // while the bar is worked out from all 3930.
    StartModification(3600 + 5 * 60 + 30);
    Open();
    EXPECT_EQ(window->State(), State::Progress);
    EXPECT_EQ(TextAt(window, "Title"), "Mutation");
    EXPECT_EQ(TextAt(window, "Left/Age"), "Age 21");
    EXPECT_EQ(TextAt(window, "Progress/Progressbar/Text"), "05:30");
    EXPECT_NEAR(Bar(), static_cast<float>(kDuration - 3930) / kDuration, 1e-4f);
    EXPECT_TRUE(ActiveAt(window, "Right/Unknown"));
    EXPECT_FALSE(ActiveAt(window, "Wait"));
    // One slot per modifier of the pending generation.
    EXPECT_EQ(At(window, "Slots")->transform()->childCount(), 3);

    // Past the stamp: 00:00, a full bar and the waiting content, until the result comes.
    Card().StateCompleteStamp = kNow - 20;
    // The stamp was written straight to the card without an event, so a frame has to pass before
    // the window shows the change.
    RunFrames(1);
    EXPECT_EQ(TextAt(window, "Progress/Progressbar/Text"), "00:00");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(ActiveAt(window, "Wait"));
    EXPECT_TRUE(ActiveAt(window, "Right/Spinner"));
    EXPECT_FALSE(ActiveAt(window, "Right/Unknown/Question"));

    FinishModification();
    // The result is picked up on the next frame. The close button is gone during the reveal, so
    // the player cannot leave halfway through it.
    RunFrames(1);
    EXPECT_EQ(window->State(), State::Animation);
    EXPECT_FALSE(ActiveAt(window, "Wait"));
    EXPECT_FALSE(ActiveAt(window, "CloseBtn"));
}

TEST_F(ProgressWindowTest, GetNowAppearsOnlyForThisCardInTheLastMinutes) {
    StartModification(20 * 60);
    Open();
    // Taken before the button appears, as the base for the later checks that the window grows by
    // 100 and returns to its old size.
    const float height = Height();
    int shown = 0;
    auto subscription = window->OnShowGetNowBtnEvent.Subscribe([&] { ++shown; });
    struct Case {
        const char* name;
        std::string target;
        std::string pending;
        std::int32_t remaining;
    };
    // Each row spoils one condition and keeps the other two valid, so a failure points to the
    // check that is missing.
    const std::vector<Case> ignored = {
        {"another card", "c-2", "g-2", 5 * 60},
        {"too early", "c-1", "g-2", 11 * 60},
        {"another generation", "c-1", "g-9", 5 * 60},
    };
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.name);
        Card().StateCompleteStamp = kNow + c.remaining;
        game->events.Raise(InstantReady(c.target, c.pending));
        EXPECT_EQ(shown, 0);
        EXPECT_FALSE(ActiveAt(window, "Progress/GetNowBtn"));
    }
    // Ten minutes exactly is accepted while eleven was refused above, so the limit includes ten.
    Card().StateCompleteStamp = kNow + 10 * 60;
    game->events.Raise(InstantReady("c-1", "g-2"));
    RunFrames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ActiveAt(window, "Progress/GetNowBtn"));
    EXPECT_TRUE(ActiveAt(window, "Progress/GetNowDescription"));
    // The get-now button takes the place of the speed-up button; the two are not offered together.
    EXPECT_FALSE(ActiveAt(window, "Progress/SpeedupBtn"));
    EXPECT_FLOAT_EQ(Height(), height + 100.0f);
    // Unsubscribed: a second event changes nothing.
    game->events.Raise(InstantReady("c-1", "g-2"));
    EXPECT_EQ(shown, 1);

    Tap(window, "Progress/GetNowBtn");
    // The last number tells the two purchases apart: 2 for get-now, 1 for the ordinary speed-up.
    ASSERT_EQ(game->calls, std::vector<std::string>{"speedup c-1 2"});
    ASSERT_EQ(game->paid.size(), 1u);
    EXPECT_EQ(game->paid[0].GetCurrency1Count(), 5);
    // Runs the stored success callback. Only this answer removes the get-now content and gives the
    // window its old height back.
    game->pendingDone();
    EXPECT_FALSE(ActiveAt(window, "Progress/GetNowDescription"));
    EXPECT_FLOAT_EQ(Height(), height);
    // Its tap handler is gone with the answer.
    Tap(window, "Progress/GetNowBtn");
    EXPECT_EQ(game->calls.size(), 1u);
}

// While a speed-up or get-now purchase waits for its answer its button is locked: more taps pay
// nothing and send nothing. A failed purchase gives the price back and unlocks the button.
TEST_F(ProgressWindowTest, SpeedUpAndGetNowSendOncePerPurchaseAndAFailureUnlocks) {
    for (const bool getNow : {false, true}) {
        SCOPED_TRACE(getNow ? "get now" : "speed up");
        // The fixture lives through both rounds, so the records of the first must go before the
        // second counts its own.
        game->calls.clear();
        game->paid.clear();
        game->refunded.clear();
        StartModification(getNow ? 20 * 60 : 3000);
        Open();
        const std::string button = getNow ? "Progress/GetNowBtn" : "Progress/SpeedupBtn";
        const std::string sent = getNow ? "speedup c-1 2" : "speedup c-1 1";
        if (getNow) {
            // The countdown starts at 20 minutes, too early for the offer, and is moved to the
            // ten-minute limit just before the event that brings the button.
            Card().StateCompleteStamp = kNow + 10 * 60;
            game->events.Raise(InstantReady("c-1", "g-2"));
            RunFrames(1);
            ASSERT_TRUE(ActiveAt(window, button));
        }
        Tap(window, button);
        Tap(window, button);
        Tap(window, button);
        EXPECT_EQ(game->calls, std::vector<std::string>{sent});
        EXPECT_EQ(game->paid.size(), 1u);

        ASSERT_TRUE(game->pendingFailed);
        game->pendingFailed();
        EXPECT_EQ(game->refunded.size(), 1u) << "the refused price comes back";
        Tap(window, button);
        // The record keeps the refused attempt, so two sends and two payments stand against one
        // refund.
        EXPECT_EQ(game->calls, (std::vector<std::string>{sent, sent})) << "tappable again";
        EXPECT_EQ(game->paid.size(), 2u);
        // Answers the second purchase, so that no purchase is left waiting when the next round
        // begins.
        game->pendingDone();
    }
}

TEST_F(ProgressWindowTest, SpeedUpPaysOrSendsThePlayerToTheShop) {
    StartModification(3000);
    Open();
    Tap(window, "Progress/SpeedupBtn");
    EXPECT_EQ(game->calls, std::vector<std::string>{"speedup c-1 1"});
    ASSERT_EQ(game->paid.size(), 1u);
    // The first purchase must be answered before the second tap, because the button stays locked
    // until then and the tap would be lost.
    game->pendingDone();

    game->enough = false;
    game->currencyId = "currency1";
    Tap(window, "Progress/SpeedupBtn");
    EXPECT_EQ(windows->opened, std::vector<std::string>{"notEnoughDiamonds"});
    // Still one payment: when the money is short the window opens the shop offer and takes
    // nothing.
    EXPECT_EQ(game->paid.size(), 1u);
    // The shop action closes the window through the close action; nothing was waiting.
    windows->onClose();
    RunFor(0.5);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(game->calls, (std::vector<std::string>{"speedup c-1 1", "rateUs 20"}));
}

TEST_F(ProgressWindowTest, AWaitingResultSlidesInPlaysTheRevealAndOffersTheActions) {
    StartModification(100);
    FinishModification();
    // Left unsettled so that the slide-in can be seen under way. The result is already there, so
    // the window starts in Animation without a countdown.
    Open(nullptr, nullptr, false);
    EXPECT_EQ(window->State(), State::Animation);
    auto* rect = window->gameObject()->GetComponent<engine::RectTransform>();
    // Sliding in from below: 35 above its place at the end of the first step.
    EXPECT_LT(rect->anchoredPosition().y, 0.0f);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(window->IsReadyForInteraction());
    EXPECT_TRUE(ActiveAt(window, "SkipBtn"));
    EXPECT_FALSE(ActiveAt(window, "Progress"));

    Tap(window, "SkipBtn");
    // The result's buttons take taps from the next frame on.
    RunFrames(1);
    EXPECT_EQ(window->State(), State::Complete);
    EXPECT_TRUE(ActiveAt(window, "Complete"));
    EXPECT_TRUE(ActiveAt(window, "Complete/RetryBtn"));
    EXPECT_TRUE(ActiveAt(window, "CloseBtn"));
    // Two retries so far: 100 + 2 × 40 coins.
    EXPECT_EQ(TextAt(window, "Complete/RetryBtn/Graphic/UiPrice/Count"), "180");
    // Skipping the reveal applies nothing. The apply call goes out only when the result is
    // confirmed or the window closes.
    EXPECT_TRUE(game->calls.empty());

    Tap(window, "Complete/OkBtn");
    RunFor(0.5);
    EXPECT_EQ(game->calls, (std::vector<std::string>{"apply c-1", "rateUs 20"}));
}

TEST_F(ProgressWindowTest, ClosingInCompleteByTheDimLayerAppliesWithoutTheCloseAction) {
    FinishModification();
    // Set before Open, since the window is expected to leave out the retry button for this
    // setting.
    control.Client()->regenerationEnable = false;
    Open();
    RunFor(0.4);
    Tap(window, "SkipBtn");
    // The result's buttons take taps from the next frame on.
    RunFrames(1);
    EXPECT_FALSE(ActiveAt(window, "Complete/RetryBtn"));
    EXPECT_TRUE(window->CloseByHider());
    // CloseByHider only answers whether closing is allowed; Hide does the closing. With no action
    // passed, the "rateUs 20" entry that the close button causes is absent, but the result is
    // still applied.
    window->Hide(nullptr);
    RunFor(0.5);
    EXPECT_EQ(game->calls, std::vector<std::string>{"apply c-1"});
}

TEST_F(ProgressWindowTest, ClosingDuringTheCountdownAppliesNothing) {
    StartModification(3000);
    Open();
    Tap(window, "CloseBtn");
    RunFor(0.5);
    EXPECT_EQ(game->calls, std::vector<std::string>{"rateUs 20"});
    // The card goes on mutating after the window is gone, and no "apply" was recorded, since there
    // was no result yet.
    EXPECT_EQ(Card().State, kestrune::ECharState::Modification);
}

TEST_F(ProgressWindowTest, RetryRunsTheSameModifiersAgainFromTheCountdown) {
    FinishModification();
    Open();
    RunFor(0.4);
    Tap(window, "SkipBtn");
    // The result's buttons take taps from the next frame on.
    RunFrames(1);
    Tap(window, "Complete/RetryBtn");
    auto* retry = At(window, "Complete/RetryBtn")->GetComponent<kestrune::ui::BaseBtn>();
    // Locked from the tap until the answer, so a second tap cannot pay for another run.
    EXPECT_TRUE(retry->IsLocked());
    ASSERT_EQ(game->calls, std::vector<std::string>{"regenerate c-1"});
    EXPECT_EQ(game->regenerateMods, (std::vector<std::int32_t>{7, 8, 9}));
    ASSERT_EQ(game->paid.size(), 1u);
    // The third retry costs 100 + 2 × 40 = 180, the price shown on the button.
    EXPECT_EQ(game->paid[0].GetCurrency2Count(), 180);

    // The answer: the card runs a new modification.
    StartModification(kDuration);
    // The card must already run its new modification when the answer arrives, because the window
    // then goes back to Progress and reads its countdown from the card.
    game->pendingDone();
    EXPECT_FALSE(Local().NeedApplyUp);
    EXPECT_TRUE(Local().NeedUpdate);
    EXPECT_EQ(window->State(), State::Progress);
    EXPECT_FALSE(ActiveAt(window, "Complete/RetryBtn"));
    RunFrames(1);
    // A full duration also reads 00:00, because whole hours are dropped. The Progress state and
    // not this text shows that the countdown has begun again.
    EXPECT_EQ(TextAt(window, "Progress/Progressbar/Text"), "00:00");
}

TEST_F(ProgressWindowTest, RevertGoesThroughTheRollbackWindowsToTheSwitch) {
    FinishModification();
    Open();
    RunFor(0.4);
    Tap(window, "SkipBtn");
    // The result's buttons take taps from the next frame on.
    RunFrames(1);
    Tap(window, "Complete/RevertBtn");
    ASSERT_EQ(windows->opened, std::vector<std::string>{"rollback c-1"});
    // Runs the confirmation of the rollback window. The switch request goes out only now, not on
    // the tap on the revert button.
    windows->onApply();
    ASSERT_EQ(game->calls, std::vector<std::string>{"switch c-1 g-1"});
    // The answer to the switch makes the window apply the result and close by itself, which adds
    // the last two calls.
    game->pendingSwitch(kestrune::CharSwitchModResponse{});
    RunFor(0.5);
    EXPECT_EQ(game->calls, (std::vector<std::string>{"switch c-1 g-1", "apply c-1", "rateUs 20"}));
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(ProgressWindowTest, RevertWithoutAnOldGenerationSendsNothing) {
    FinishModification();
    Local().OldGeneration = {};
    Open();
    RunFor(0.4);
    Tap(window, "SkipBtn");
    // The result's buttons take taps from the next frame on.
    RunFrames(1);
    Tap(window, "Complete/RevertBtn");
    windows->onApply();
    // The rollback was confirmed, yet without an old generation there is no id to switch to, so
    // neither a switch nor an apply is sent.
    EXPECT_TRUE(game->calls.empty());
}

TEST_F(ProgressWindowTest, TutorialSpeedUpFillsTheBarThenWaitsForTheRequest) {
    FakeTutorialStep step;
    Open(&step);
    // Opening without a waiting result sends the request first and then points the hand at the
    // speed-up button.
    EXPECT_EQ(step.calls, (std::vector<std::string>{"request sent", "hand"}));
    EXPECT_TRUE(window->SpeedUpBtn()->gameObject()->activeSelf());
    EXPECT_FALSE(window->CloseByHider());
    EXPECT_FALSE(ActiveAt(window, "Complete/RevertBtn"));

    Tap(window, "Progress/SpeedupBtn");
    // In the tutorial the tap costs nothing and does not reach the game; the window only fills the
    // bar and tells the step.
    EXPECT_TRUE(game->calls.empty());
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(step.calls.back(), "stamp full");
    RunFrames(1);
    // A full bar alone does not start the reveal: the step's request is still open, so the window
    // waits behind a spinner.
    EXPECT_EQ(window->State(), State::Progress);
    EXPECT_TRUE(ActiveAt(window, "Right/Spinner"));

    // The answer sets the result; the reveal starts on the next frame.
    step.done = true;
    Local().NeedApplyUp = true;
    RunFrames(1);
    EXPECT_EQ(window->State(), State::Animation);
    // No skip in the tutorial.
    RunFor(0.5);
    EXPECT_FALSE(ActiveAt(window, "SkipBtn"));
    FinishModification();
    PlayEvolve();
    EXPECT_EQ(window->State(), State::Complete);
    EXPECT_TRUE(window->CloseByHider() == false);
    Tap(window, "Complete/OkBtn");
    RunFor(0.5);
    // The result is applied through the callback given to PreloadTutorial, which is why the id
    // lands in `applied`.
    EXPECT_EQ(applied, std::vector<std::string>{"c-1"});
}

TEST_F(ProgressWindowTest, ARevealWhosePictureCannotBeFetchedStillPlays) {
    FakeTutorialStep step;
    Open(&step);
    Tap(window, "Progress/SpeedupBtn");
    RunFor(0.6);
    FinishModification();
    // The new look's picture is neither cached nor to be had from the host.
    Card().CurrentGeneration->Image = "cards/missing.ktx2";
    step.done = true;
    RunFrames(1);
    ASSERT_EQ(window->State(), State::Animation);
    // This helper needs the tap area to appear within 600 frames, so a reveal that waited for the
    // picture forever would fail here.
    PlayEvolve();
    EXPECT_EQ(window->State(), State::Complete);
}

TEST_F(ProgressWindowTest, ShowMeHowActivatesTheCloseStepAfterTheSelectStep) {
    StartModification(3000);
    FakeShowMeHow finished;
    finished.lastFinished = CharacterMutationProgressWindow::TriggerSelectModifiers;
    Open(nullptr, &finished);
    // The select step had ended before the window opened, so the close step is activated during
    // Open with no event needed.
    EXPECT_EQ(finished.activated, std::vector<std::int32_t>{
                                      CharacterMutationProgressWindow::TriggerCloseProgressWindow});

    FakeShowMeHow playing;
    playing.playing = CharacterMutationProgressWindow::TriggerSelectModifiers;
    Open(nullptr, &playing);
    EXPECT_TRUE(playing.activated.empty());
    // Step 5 maps to trigger 10, which is not the awaited one, so the window must keep listening.
    playing.completed.Raise(5);  // trigger 10
    EXPECT_TRUE(playing.activated.empty());
    playing.completed.Raise(11);  // trigger 22
    // Raised twice to show that the close step is activated once, however often the select step
    // reports its end.
    playing.completed.Raise(11);
    EXPECT_EQ(playing.activated, std::vector<std::int32_t>{
                                     CharacterMutationProgressWindow::TriggerCloseProgressWindow});
}

}  // namespace
}  // namespace uitest
