/*
 * Drives the chest reward window from its optional chest through the reveals, one per tap, to the
 * summary and the close. Open sets the window up in the order it needs and connects two counters:
 * done for the completion callback and closed for the OnClose event. Taps are raised directly on
 * the buttons and the hider, and RunFrames lets the animations between them play. The last part
 * adds a fake tutorial to check which tutorial steps the window starts, and after which completed
 * step.
 */
#include "ui/ShippedUi.h"

#include "content/drops/DropData.h"
#include "content/drops/Drops.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/FieldSerializer.h"
#include "ui/framework/Hider.h"
#include "ui/rewards/ChestRewardWindow.h"
#include "ui/rewards/IChestRewardTutorial.h"
#include "ui/rewards/UiDropAnimation.h"
#include "ui/rewards/UiDropBaseAnim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::DropData;
using kestrune::EDropType;
using kestrune::ui::ChestBoxType;
using kestrune::ui::ChestRewardWindow;

// Frames of the large view's show (0.306 s) and hide (0.17 s), with one to spare.
constexpr int kRevealFrames = 19;
// At 0.017 s a frame, 18 frames are 0.306 s and 10 are 0.17 s, so 19 and 11 end just after the
// animation. These have to change together with the durations of the view.
constexpr int kDismissFrames = 11;

// An empty list gives an empty Drops object, not a null pointer; the test without rewards depends
// on that.
std::shared_ptr<kestrune::Drops> MakeDrops(const std::vector<std::string>& records) {
    auto drops = std::make_shared<kestrune::Drops>();
    for (const std::string& record : records) drops->AddToDrops(json::FromJson<DropData>(record));
    return drops;
}

const char* kCoins = R"({"id": 2, "data": {"currency2": 50}})";
const char* kDiamonds = R"({"id": 1, "data": {"currency1": 7}})";
const char* kEnergy = R"({"id": 3, "data": {"energy": 5}})";
const char* kCard =
    R"({"id": 6, "data": {"cards": [{"id": 2, "image": "cards/2.png", "age": 3}]}})";

class ChestRewardWindowTest : public ShippedUiTest {
protected:
    // The order counts: Preload hands over the drops and the completion before Load and Show use
    // them, and OnClose is subscribed before Show so that no close is missed. With the default box
    // None there is no chest and the first reveal starts right away. Both handlers capture the
    // fixture, and the counters are not reset here, so call this once per test.
    ChestRewardWindow* Open(std::shared_ptr<kestrune::Drops> drops,
                            ChestBoxType box = ChestBoxType::None,
                            kestrune::ui::IChestRewardTutorial* tutorial = nullptr) {
        root = Create(ChestRewardWindow::TemplateName);
        window = root->GetComponent<ChestRewardWindow>();
        window->Init(nullptr, nullptr, nullptr, nullptr);
        window->Preload(
            uiFactory, tutorial, nullptr, std::move(drops), [this] { ++done; }, box, false);
        closes = window->OnClose.Subscribe([this] { ++closed; });
        window->Load();
        window->Show(nullptr);
        return window;
    }
    // Gives null for a path that does not exist. Active, SmallItems and the tap helpers
    // dereference the result without a check, so they need paths that the window has.
    engine::GameObject* At(const std::string& path) const {
        engine::Transform* found = root->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Looks at the whole chain of parents: a child that is itself switched on counts as inactive
    // while its panel is hidden.
    bool Active(const std::string& path) const { return At(path)->activeInHierarchy(); }
    // The large views under the reveal area.
    std::vector<kestrune::ui::UiDropBaseAnim*> LargeViews() const {
        // Children of the reveal area without a UiDropBaseAnim component are passed over, so the
        // size of the result is the number of rewards on show, not the number of children.
        std::vector<kestrune::ui::UiDropBaseAnim*> views;
        engine::Transform* place = At("RewardContent/RewardContentPlace")->transform();
        for (int i = 0; i < place->childCount(); ++i) {
            auto* view =
                place->GetChild(i)->gameObject()->GetComponent<kestrune::ui::UiDropBaseAnim>();
            if (view != nullptr) {
                views.push_back(view);
            }
        }
        return views;
    }
    int SmallItems(const std::string& row) const {
        return static_cast<int>(At("AllRewardsContent/" + row)->transform()->childCount());
    }
    // Invokes the click event itself, without pointer input. That lets a test send a tap at a
    // moment when the window should ignore it.
    void TapReward() { window->RewardTapBtn()->onClick().Invoke(); }
    void TapSummary() {
        At("AllRewardsContent/ContentHider")
            ->GetComponent<kestrune::ui::Hider>()
            ->OnHiderClick.Raise();
    }
    void Skip() { At("SkipBtn")->GetComponent<engine::Button>()->onClick().Invoke(); }
    // One full reveal: wait until the view has grown, tap, then wait until it has gone. It takes
    // 30 frames and leaves the next reward, if there is one, at its start.
    void RevealAndTap() {
        RunFrames(kRevealFrames);
        TapReward();
        RunFrames(kDismissFrames);
    }
    std::string Sound() const { return SoundOf("ChestRewardWindow"); }

    engine::GameObject* root = nullptr;
    ChestRewardWindow* window = nullptr;
    // Counts runs of the completion callback given to Preload. It is separate from closed because
    // the two happen at different times: the summary tap raises OnClose at once, the completion
    // follows some frames later.
    int done = 0;
    int closed = 0;
    vornhald::Subscription closes;
};

// The drops go in as coins, card, energy, diamonds and must appear as CURRENCY1, CURRENCY2,
// ENERGY, CARDS.
TEST_F(ChestRewardWindowTest, RevealsOnePerTapInOrderThenTheSummaryClosesOnce) {
    // Given in another order: coins, card, energy, diamonds.
    Open(MakeDrops({kCoins, kCard, kEnergy, kDiamonds}));
    EXPECT_FALSE(Active("ChestContent"));
    EXPECT_TRUE(Active("RewardContent"));

    const std::vector<EDropType> expected = {EDropType::CURRENCY1, EDropType::CURRENCY2,
                                             EDropType::ENERGY, EDropType::CARDS};
    // The card has an empty text here, which makes the loop skip the count check for it.
    const std::vector<std::string> counts = {"7", "50", "5", ""};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<kestrune::ui::UiDropBaseAnim*> views = LargeViews();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->EDropType(), expected[i]);
        if (!counts[i].empty()) {
            EXPECT_EQ(views[0]
                          ->transform()
                          ->Find("Count")
                          ->gameObject()
                          ->GetComponent<engine::Text>()
                          ->text(),
                      counts[i]);
        }
        // A tap while the view still grows is ignored.
        TapReward();
        RunFrames(3);
        EXPECT_EQ(LargeViews().size(), 1u);
        if (i < 2) {
            EXPECT_EQ(Sound(), "chest_open_02");
        } else if (i == 2) {
            EXPECT_EQ(Sound(), "chest_open_03");  // the last of three non-card rewards
        }
        // Three frames of the growing have already run after the early tap, so the rest completes
        // kRevealFrames. The tap button becoming active marks the end of the growing.
        RunFrames(kRevealFrames - 3);
        EXPECT_TRUE(Active("RewardContent/RewardTapBtn"));
        TapReward();
        EXPECT_FALSE(Active("RewardContent/RewardTapBtn"));
        RunFrames(kDismissFrames);
    }
    EXPECT_FALSE(Active("RewardContent"));
    EXPECT_TRUE(Active("AllRewardsContent"));
    EXPECT_FALSE(Active("SkipBtn"));
    EXPECT_EQ(Sound(), "chest_open_final");
    // Energy shares the row with the two currencies, which makes three items there and one in the
    // card row.
    EXPECT_EQ(SmallItems("Currency"), 3);
    EXPECT_EQ(SmallItems("Cards"), 1);
    EXPECT_EQ(SmallItems("Modifiers"), 0);
    EXPECT_EQ(done, 0);

    TapSummary();
    // No frame has run since the tap: closed rises immediately, while done needs the close
    // animation to finish.
    EXPECT_EQ(closed, 1);
    RunFrames(40);
    EXPECT_EQ(done, 1);
    // A second tap on the closed summary must raise neither counter again.
    TapSummary();
    RunFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(closed, 1);
}

// The special sound for the last reward needs at least three that are not cards. Energy is the
// last here, but as the second of two it keeps the common sound.
TEST_F(ChestRewardWindowTest, OneOrTwoNonCardRewardsPlayOnlyTheCommonRevealSound) {
    Open(MakeDrops({kCoins, kEnergy}));
    RunFrames(1);
    EXPECT_EQ(Sound(), "chest_open_02");
    RevealAndTap();
    EXPECT_EQ(Sound(), "chest_open_02");  // the last one, but of two
}

// With one reward a summary would repeat what was just shown, so the tap on the reveal leads
// straight to the close.
TEST_F(ChestRewardWindowTest, ASingleRewardClosesOnItsTapWithoutSummary) {
    Open(MakeDrops({kCoins}));
    RevealAndTap();
    EXPECT_FALSE(Active("AllRewardsContent"));
    EXPECT_NE(Sound(), "chest_open_final");
    RunFrames(30);
    EXPECT_EQ(done, 1);
    // Its tap closed what the player was shown, as the summary's tap does (the tutorial's
    // reward step ends on it).
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestRewardWindowTest, NoRewardsOpenAnEmptySummaryThatWaitsForATap) {
    Open(MakeDrops({}));
    // 30 frames would be enough for a close, as the single reward test shows, so done still at 0
    // means that the window is waiting.
    RunFrames(30);
    EXPECT_TRUE(Active("AllRewardsContent"));
    EXPECT_EQ(done, 0);
    TapSummary();
    RunFrames(30);
    EXPECT_EQ(done, 1);
}

// The window follows the timing of the chest itself. 39 frames are 0.663 s, just past the fly-in
// of 0.646 s. After the tap, 48 frames (0.816 s) are too early for the first reveal at 0.833 s and
// 50 frames (0.85 s) are late enough. After 70 frames (1.19 s) the chest has ended its animation
// and is hidden.
TEST_F(ChestRewardWindowTest, TheChestFliesInOpensOnATapAndTheFirstRevealStartsAt0833) {
    Open(MakeDrops({kCoins, kEnergy}), ChestBoxType::Gold);
    EXPECT_TRUE(Active("ChestContent"));
    EXPECT_FALSE(Active("ChestContent/ChestTapBtn"));
    EXPECT_TRUE(LargeViews().empty());
    RunFrames(39);  // the fly-in (0.646 s)
    EXPECT_TRUE(Active("ChestContent/ChestTapBtn"));
    EXPECT_TRUE(Active("ChestContent/ChestTitle"));
    RunFrames(60);
    EXPECT_TRUE(LargeViews().empty());  // waits for the tap

    window->ChestTapBtn()->onClick().Invoke();
    EXPECT_FALSE(Active("ChestContent/ChestTapBtn"));
    EXPECT_EQ(SoundOf("ChestBox"), "chest_open_01");
    RunFrames(48);
    EXPECT_TRUE(LargeViews().empty());
    RunFrames(2);
    EXPECT_EQ(LargeViews().size(), 1u);
    EXPECT_TRUE(Active("ChestContent"));  // still bouncing
    RunFrames(20);
    EXPECT_FALSE(Active("ChestContent"));
}

// 10 frames are 0.17 s, long before the fly-in ends. Skip passes over the opening and both
// reveals, yet the summary must still list both rewards.
TEST_F(ChestRewardWindowTest, SkipWhileTheChestFliesInGoesStraightToTheSummary) {
    Open(MakeDrops({kCoins, kEnergy}), ChestBoxType::Brown);
    RunFrames(10);
    Skip();
    EXPECT_FALSE(Active("ChestContent"));
    EXPECT_TRUE(Active("AllRewardsContent"));
    EXPECT_TRUE(LargeViews().empty());
    EXPECT_EQ(SmallItems("Currency"), 2);
    // The remaining time of the fly-in runs out here. It must not bring the chest back or complete
    // the window; done waits for the summary tap.
    RunFrames(60);
    EXPECT_EQ(done, 0);
    TapSummary();
    RunFrames(40);
    EXPECT_EQ(done, 1);
}

// Skip comes before the window's own show animation has ended: the close waits for its end.
TEST_F(ChestRewardWindowTest, SkipDuringARevealRemovesItsViewAndWithOneRewardCloses) {
    Open(MakeDrops({kCoins}));
    // 5 frames are 0.085 s, so the view, which needs 0.306 s, is still growing when Skip comes.
    RunFrames(5);
    Skip();
    EXPECT_TRUE(LargeViews().empty() || !Active("RewardContent"));
    EXPECT_FALSE(Active("AllRewardsContent"));
    RunFrames(40);
    EXPECT_EQ(done, 1);
    // Skipped, the single reward counts as closed as well.
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestRewardWindowTest, BackDuringTheRevealClosesWithTheCompletionOnce) {
    Open(MakeDrops({kCoins, kEnergy, kDiamonds}), ChestBoxType::Silver);
    RunFrames(60);
    window->ChestTapBtn()->onClick().Invoke();
    // 60 frames are 1.02 s after the tap. The first reveal began at 0.833 s and has run for about
    // 0.19 s of its 0.306 s, so GoBack meets it halfway.
    RunFrames(60);
    window->GoBack();
    RunFrames(40);
    EXPECT_EQ(done, 1);
    // The cancelled reveal went on to the summary; its tap does not run the completion again.
    TapSummary();
    RunFrames(40);
    // Going back a second time on the closed window must not run the completion again either.
    window->GoBack();
    RunFrames(40);
    EXPECT_EQ(done, 1);
}

// Destroyed at the same point of the first reveal as in the test above, but without a close. The
// completion stands for a finished window, so it must not run, and the waiting routine has to end
// together with its object.
TEST_F(ChestRewardWindowTest, DestroyingTheWindowMidRevealEndsTheRoutineQuietly) {
    Open(MakeDrops({kCoins, kEnergy}), ChestBoxType::Brown);
    RunFrames(60);
    window->ChestTapBtn()->onClick().Invoke();
    RunFrames(60);
    engine::Object::Destroy(root);
    RunFrames(60);
    EXPECT_EQ(done, 0);
}

// The tutorial as the chest reward window sees it: steps are their trigger times 10, and an
// activated trigger plays its step.
class FakeChestTutorial final : public kestrune::ui::IChestRewardTutorial {
public:
    // Each request is recorded, but a step starts only if none is playing. A request that comes
    // too early therefore shows up in activated while playing keeps its value.
    void ActivateTrigger(std::int32_t trigger) override {
        activated.push_back(trigger);
        if (playing == 0) playing = trigger;
    }
    bool IsPlaying() const override { return playing != 0; }
    std::int32_t PlayingStepTrigger() const override { return playing; }
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override { return stepId / 10; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return completed; }
    // The step is worked out first and playing is cleared before the event is raised, because a
    // listener may activate the next trigger from inside Raise. With playing 14 the event carries
    // 140, which maps back to 14; the window answers with trigger 19, and that can start because
    // playing is already 0.
    void Complete() {
        const std::int32_t step = playing * 10;
        playing = 0;
        completed.Raise(step);
    }

    // Trigger of the step being played, 0 for none. Tests set it directly to begin in the middle
    // of a step.
    std::int32_t playing = 0;
    std::vector<std::int32_t> activated;
    vornhald::Event<std::int32_t> completed;
};

// Opened by the level-up step while that step still hides, the window's reward step follows the
// level-up step's completion; the quests-button step follows the reward step's completion even
// when the window has gone by then.
TEST_F(ChestRewardWindowTest, TheRewardStepFollowsTheLevelUpStepAndTheQuestsStepOutlivesTheWindow) {
    FakeChestTutorial tutorial;
    // The level-up step is already playing when the window opens, so the window has to hold back
    // its own trigger 19 until that step completes.
    tutorial.playing = 14;
    Open(MakeDrops({kCoins}), ChestBoxType::None, &tutorial);
    EXPECT_TRUE(tutorial.activated.empty());
    tutorial.Complete();
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{19});
    EXPECT_EQ(tutorial.playing, 19);

    RevealAndTap();
    RunFrames(30);
    EXPECT_EQ(closed, 1);
    engine::Object::Destroy(root);
    // The frame lets the destruction take effect. From here on the window cannot react itself, so
    // the listener that starts trigger 25 has to live independently of it.
    RunFrames(1);
    root = nullptr;
    window = nullptr;
    // Raises step 190, the completion of the window's reward step, which leads to trigger 25.
    tutorial.Complete();
    EXPECT_EQ(tutorial.activated, (std::vector<std::int32_t>{19, 25}));
    // Once only.
    tutorial.completed.Raise(190);
    EXPECT_EQ(tutorial.activated, (std::vector<std::int32_t>{19, 25}));
}

}  // namespace
}  // namespace uitest
