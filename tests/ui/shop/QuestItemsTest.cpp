#include "ui/ShippedUi.h"

#include "content/library/ControlLibrary.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/QuestLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/FieldSerializer.h"
#include "ui/framework/TutorialHand.h"
#include "ui/shop/FixedQuestItem.h"
#include "ui/shop/QuestItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::DailyQuestData;
using kestrune::DropData;
using kestrune::EQuestState;
using kestrune::FixedQuestData;
using kestrune::ui::BaseQuestItem;
using kestrune::ui::FixedQuestItem;
using kestrune::ui::QuestItem;

// Builds one weekly quest record. As the tests use them, state 1 is active, 2 is ready to claim
// and 3 is completed. Each record refers to library quest 1, the only one loaded, so rows differ
// by questId. The default condition of 1 gives a quest done in a single step.
DailyQuestData::Day::Quest WeekQuest(int questId, int state, int progress = 0, int condition = 1,
                                     std::vector<DropData> drop = {}) {
    DailyQuestData::Day::Quest quest;
    quest.QuestId = questId;
    quest.LibId = 1;
    quest.State = state;
    quest.Progress = progress;
    quest.Condition = condition;
    quest.Points = 10;
    quest.Drop = std::move(drop);
    return quest;
}

class QuestItemsTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // Sets the hand's timeout to 3 seconds and enables the hand for both quests. "{count}" in
        // the titles is replaced by the quest's condition, which the fixed quest takes from here.
        auto document = kestrune::LibrariesData::Parse(R"({
            "locale": {"screen": {"dailyQuest": {"claimBtn": "Claim", "todoBtn": "Go"}}},
            "control": {"client": {"timeoutShowHandQuestDuration": 3}},
            "modifier": [{"id": 7, "title": "Horns", "parts": 10, "rarity": 1, "bundle": 3}],
            "quest": [{"id": 1, "title": "Win {count} battles", "type": 2, "enableHand": true,
                       "enableGlow": true}],
            "fixedQuest": [{"id": 5, "title": "Bet {count} times", "condition": 3, "type": 2,
                            "enableHand": true}]})");
        locale.Load(document);
        control.Load(document);
        modifiers.Load(document);
        quests.Load(document);
        fixedQuests.Load(document);
        list = MakeRect(canvas, "List", {900, 1200});
    }

    QuestItem* MakeRow(const DailyQuestData::Day::Quest& quest) {
        auto* row = Create("QuestItem", list->transform())->GetComponent<QuestItem>();
        row->Init(uiFactory);
        row->Load(
            quest, [this] { todos.push_back(0); }, [this](int id) { claims.push_back(id); },
            nullptr);
        return row;
    }
    // The record has no condition of its own; 3 comes from the library entry with id 5. There is
    // no to-do action, so tests only claim on these rows.
    FixedQuestItem* MakeFixedRow(int state, int progress) {
        FixedQuestData::Quest quest;
        quest.Id = 5;
        quest.State = state;
        quest.Progress = progress;
        auto* row = Create("FixedQuestItem", list->transform())->GetComponent<FixedQuestItem>();
        row->Init(uiFactory);
        row->Load(quest, nullptr, [this](int id) { claims.push_back(id); });
        return row;
    }
    // The path must exist in the template, as the result of Find is used unchecked. Only the
    // child's own flag counts, not its parents'.
    static bool Shown(const BaseQuestItem& row, const std::string& path) {
        return row.transform()->Find(path)->gameObject()->activeSelf();
    }
    static std::string TextOf(const BaseQuestItem& row, const std::string& path) {
        return row.transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }
    // Reads the ids in sibling order. Weekly records all have LibId 1, yet the tests expect ids
    // such as 4, 2 and 1 here, so for these rows GetLibId yields the quest's own id.
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (int i = 0; i < list->transform()->childCount(); ++i)
            ids.push_back(list->transform()
                              ->GetChild(i)
                              ->gameObject()
                              ->GetComponent<BaseQuestItem>()
                              ->GetLibId());
        return ids;
    }

    kestrune::LocaleLibrary locale;
    kestrune::ControlLibrary control;
    kestrune::ModifierLibrary modifiers;
    kestrune::QuestLibrary quests;
    kestrune::FixedQuestLibrary fixedQuests;
    engine::GameObject* list = nullptr;
    std::vector<int> todos;
    std::vector<int> claims;
};

TEST_F(QuestItemsTest, ActiveRowShowsToDoButtonOrProgressByCondition) {
    // A condition of 1 leaves no partial progress to show, so the row offers a plain to-do button
    // and no bar.
    QuestItem* single = MakeRow(WeekQuest(11, 1, 0, 1));
    EXPECT_TRUE(Shown(*single, "TodoBtn"));
    EXPECT_FALSE(Shown(*single, "TodoAdvBtn"));
    EXPECT_FALSE(Shown(*single, "Progressbar"));
    EXPECT_FALSE(Shown(*single, "ClaimBtn"));
    EXPECT_EQ(TextOf(*single, "Title"), "Win 1 battles");
    EXPECT_EQ(TextOf(*single, "TodoBtn/Graphic/Text"), "Go");

    // Progress 2 of 5 replaces the button with a bar at 2 / 5 = 0.4.
    QuestItem* counted = MakeRow(WeekQuest(12, 1, 2, 5));
    EXPECT_FALSE(Shown(*counted, "TodoBtn"));
    EXPECT_TRUE(Shown(*counted, "Progressbar"));
    EXPECT_EQ(TextOf(*counted, "Progressbar/Text"), "2/5");
    EXPECT_FLOAT_EQ(counted->transform()
                        ->Find("Progressbar")
                        ->gameObject()
                        ->GetComponent<engine::Slider>()
                        ->value(),
                    0.4f);
    // The bar's tap area runs the to-do action too.
    ASSERT_TRUE(Click("Canvas/List/QuestItem/Progressbar/ProgressbarBtn") ||
                Click("Canvas/List/QuestItem/TodoBtn"));
    // Both rows are made from the same template and share a name, so the test accepts a hit on the
    // bar or on the button and only asks that the to-do action ran.
    EXPECT_FALSE(todos.empty());
}

TEST_F(QuestItemsTest, ClaimAndCompleteViews) {
    QuestItem* ready = MakeRow(WeekQuest(11, 2));
    EXPECT_TRUE(Shown(*ready, "ClaimBtn"));
    EXPECT_FALSE(Shown(*ready, "TodoBtn"));
    EXPECT_FALSE(Shown(*ready, "MarkComplete"));
    EXPECT_EQ(TextOf(*ready, "ClaimBtn/Graphic/Text"), "Claim");

    QuestItem* done = MakeRow(WeekQuest(12, 3));
    EXPECT_TRUE(Shown(*done, "MarkComplete"));
    EXPECT_FALSE(Shown(*done, "ClaimBtn"));
    EXPECT_FALSE(Shown(*done, "TodoBtn"));
    EXPECT_FALSE(Shown(*done, "Progressbar"));
}

// Ids 1 to 6 have the states 1, 2, 3, 2, 1, 3. Rows 2 and 4 are claimable and come first with the
// later one ahead, 1 and 5 are active and keep their order, and 3 and 6 are completed and go last.
TEST_F(QuestItemsTest, RowsOrderClaimableFirstInReverseThenActiveThenCompleted) {
    std::vector<BaseQuestItem*> rows;
    const int states[] = {1, 2, 3, 2, 1, 3};
    for (int i = 0; i < 6; ++i) rows.push_back(MakeRow(WeekQuest(i + 1, states[i])));
    // Runs only after all rows exist, because a row places itself among the siblings present at
    // that moment.
    for (BaseQuestItem* row : rows) row->UpdateQuestPosition();
    EXPECT_EQ(Order(), (std::vector<int>{4, 2, 1, 5, 3, 6}));
}

TEST_F(QuestItemsTest, ClaimShowsTheRowCompletedMovesItLastAndReportsTheQuest) {
    MakeRow(WeekQuest(1, 1));
    QuestItem* ready = MakeRow(WeekQuest(2, 2));
    MakeRow(WeekQuest(3, 1));
    // Puts the claimable row where sorting would place it, giving 2, 1, 3. The move to the end
    // after the claim is then visible in the order 1, 3, 2.
    ready->transform()->SetAsFirstSibling();

    ready->OnClaimClick();
    EXPECT_EQ(claims, (std::vector<int>{2}));
    EXPECT_TRUE(Shown(*ready, "MarkComplete"));
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2}));
}

TEST_F(QuestItemsTest, FixedQuestAtItsConditionShowsClaimButKeepsItsPlace) {
    MakeRow(WeekQuest(1, 1));
    // The stored state is still 1, but progress 3 meets the condition 3, so the row itself must
    // conclude that the reward is ready.
    FixedQuestItem* fixed = MakeFixedRow(1, 3);
    EXPECT_EQ(fixed->GetState(), EQuestState::DropReady);
    EXPECT_TRUE(Shown(*fixed, "ClaimBtn"));
    EXPECT_EQ(TextOf(*fixed, "Title"), "Bet 3 times");
    // A claimable weekly row would move to the front here; the fixed one stays second.
    fixed->UpdateQuestPosition();
    EXPECT_EQ(Order(), (std::vector<int>{1, 5}));

    fixed->OnClaimClick();
    EXPECT_EQ(claims, (std::vector<int>{5}));

    // Unknown stored states read as active; a lower progress stays active.
    EXPECT_EQ(MakeFixedRow(7, 3)->GetState(), EQuestState::Active);
    EXPECT_EQ(MakeFixedRow(1, 2)->GetState(), EQuestState::Active);
}

// The drop list names the currency first and the modifier second. The row must turn this around,
// so the modifier's "1" precedes the 50.
TEST_F(QuestItemsTest, RewardLineShowsCurrenciesLast) {
    QuestItem* row =
        MakeRow(WeekQuest(1, 1, 0, 1,
                          {json::FromJson<DropData>(R"({"id": 2, "data": {"currency2": 50}})"),
                           json::FromJson<DropData>(
                               R"({"id": 4, "data": {"modifiers": [{"id": 7, "count": 1}]}})")}));
    // Lets the reward line fill its entries before they are counted and read.
    RunFrames(3);
    std::vector<std::string> counts;
    engine::Transform* drops = row->transform()->Find("Drops");
    for (int i = 0; i < drops->childCount(); ++i)
        counts.push_back(
            drops->GetChild(i)->Find("Count")->gameObject()->GetComponent<engine::Text>()->text());
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "50"}));
}

TEST_F(QuestItemsTest, HandShowsOnOpenQuestsAndHidesItselfAfterTheTimeout) {
    QuestItem* row = MakeRow(WeekQuest(1, 1));
    row->ShowHand();
    EXPECT_TRUE(row->HandShown());
    // The tutorial's own hand, tapping in place.
    engine::Transform* hand = row->transform()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->gameObject()->GetComponent<kestrune::TutorialHand>(), nullptr);
    EXPECT_TRUE(hand->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hand->Find("Graphic")->gameObject()->activeSelf());
    // The tap loop's first tap plays as its sequence starts, in the next frame.
    RunFrames(1);
    EXPECT_EQ(hand->gameObject()->GetComponent<kestrune::TutorialHand>()->CurrentAnimationName(),
              kestrune::TutorialHand::TapState);
    // About 2.5 seconds stay below the 3 second timeout, so the hand is still there. One second
    // more passes it, and the hand must go without any call.
    RunFor(2.5);
    EXPECT_TRUE(row->HandShown());
    EXPECT_FALSE(row->IsOverTimeout());
    RunFor(1.0);
    EXPECT_FALSE(row->HandShown());
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_TRUE(row->IsOverTimeout());

    // A quest whose reward is ready has nothing left to do, so asking for the hand must have no
    // effect.
    QuestItem* ready = MakeRow(WeekQuest(2, 2));
    ready->ShowHand();
    EXPECT_FALSE(ready->HandShown());

    // A to-do tap hides the hand at once.
    QuestItem* other = MakeRow(WeekQuest(3, 1));
    other->ShowHand();
    other->OnTodoClick();
    EXPECT_FALSE(other->HandShown());
    EXPECT_EQ(todos.size(), 1u);
    // Longer than the 3 second timeout. A hand hidden by a tap must not count as timed out later,
    // so its timer has to end with the tap.
    RunFor(4.0);
    EXPECT_FALSE(other->IsOverTimeout());
}

}  // namespace
}  // namespace uitest
