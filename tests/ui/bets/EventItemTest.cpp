/*
 * Binds server events to one row of the events list and checks what the row then shows, opens and
 * logs. Each test builds an event, passes it through Bind, and reads the row's texts, sprites,
 * active parts and reward items. Taps end in a window recorder and in an analytics sink that both
 * write short strings. Several tests bind the same row twice, since a reused row must keep nothing
 * of its former event. The last group follows the show animation over time, including a row left
 * unplayed and one created under a hidden parent.
 */
#include "EventsFakes.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "server/game/EEventType.h"
#include "ui/bets/EventItem.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/rewards/UiDrop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::EEventType;
using kestrune::ResponseEvent;
using kestrune::ui::EventItem;

// MakeEvent takes the event type as a plain number, so the enum values are converted here.
constexpr auto T(EEventType type) { return static_cast<std::int32_t>(type); }

// Stands at the end of the real analytics service and writes each event as one line.
class RecordingSink : public kestrune::IAnalytics {
public:
    explicit RecordingSink(std::vector<std::string>& lines) : lines_(lines) {}
    void Configure() override {}
    void LogEvent(const std::string& name, const json::Value& context) override {
        // The line is name:status:place. A field missing from the context leaves its part empty,
        // so the colons stay in position.
        lines_.push_back(name + ":" + context.value("status", std::string()) + ":" +
                         context.value("place", std::string()));
    }

private:
    // A reference to the fixture's list, which must outlive the sink. The fixture declares that
    // list before the service, so the service is destroyed first.
    std::vector<std::string>& lines_;
};

class EventItemTest : public EventsViewsTest {
protected:
    void SetUp() override {
        EventsViewsTest::SetUp();
        object = Create("EventItem");
        row = object->GetComponent<EventItem>();
        // The service and the composite are the real ones with the recorder as their single sink,
        // so a tap goes through the normal logging path.
        analytics = std::make_shared<kestrune::AnalyticsService>(
            std::make_shared<kestrune::AnalyticsComposite>(
                std::vector<std::shared_ptr<kestrune::IAnalytics>>{
                    std::make_shared<RecordingSink>(analyticsLines)}));
    }

    // Can be called again on the same row, which is how the tests imitate reuse. The two frames
    // let work that waits for a frame finish before anything is read.
    void Bind(const ResponseEvent& e) {
        row->Init(&windows, nullptr, uiFactory, e, analytics.get(), nullptr, nullptr);
        RunFrames(2);
    }
    // Paths are relative to Content and must exist, as the result of Find is used without a check.
    engine::GameObject* Part(const std::string& path) const {
        return object->transform()->Find("Content/" + path)->gameObject();
    }
    bool Active(const std::string& path) const { return Part(path)->activeSelf(); }
    std::string Text(const std::string& path) const {
        return Part(path)->GetComponent<engine::Text>()->text();
    }
    std::string Sprite(const std::string& path) const {
        const auto& sprite = Part(path)->GetComponent<engine::Image>()->sprite();
        // A part without a sprite gives an empty name.
        return sprite ? sprite->name() : std::string();
    }
    // The active card and level parts, in template order.
    std::vector<std::string> Blocks() const {
        std::vector<std::string> shown;
        for (const char* path :
             {"LeftChar", "LeftChar/Frame", "LeftChar/FrameSilver", "RightChar", "RightChar/Frame",
              "RightChar/FrameSilver", "LeftLevelUp", "LeftLevelUp/Frame", "RightLevelUp",
              "RightLevelUp/FrameSilver", "RightLevelUp/BackBlue", "RightLevelUp/BackPurple",
              "ArenaIcon", "ArenaBg"}) {
            // Tests each part's own flag, so a frame that is switched on is listed even under an
            // inactive card. An empty result therefore means that each listed part is switched off
            // itself.
            if (Active(path)) shown.push_back(path);
        }
        return shown;
    }

    engine::GameObject* object = nullptr;
    EventItem* row = nullptr;
    RecordingWindows windows;
    std::vector<std::string> analyticsLines;
    std::shared_ptr<kestrune::AnalyticsService> analytics;
};

TEST_F(EventItemTest, TheBattleIsWonWhenTheWinningCardIsTheEventsUsersAndTheirCardIsLeft) {
    struct Case {
        std::int32_t userId;
        std::string title;
        std::string icon;
        std::string leftAge;
    };
    // The winning card is 21 years old and belongs to user 7, so that user sees the won title and
    // the star. User 9 sees the lost title, with the card aged 33 on the left. The frames are the
    // same in both cases.
    for (const Case& c : {Case{7, "title 4", "reward_star", "Age 21"},
                          Case{9, "title 5", "slot_icon_78x78", "Age 33"}}) {
        ResponseEvent e = MakeEvent("battle", T(EEventType::BattleDone), 5);
        e.userId = c.userId;
        Bind(e);
        EXPECT_EQ(Text("Title"), c.title);
        EXPECT_EQ(Sprite("Icon"), c.icon);
        EXPECT_EQ(Text("LeftChar/Age"), c.leftAge);
        EXPECT_EQ(Sprite("IconBack"), "modifier_common_back");
        EXPECT_EQ(Blocks(),
                  (std::vector<std::string>{"LeftChar", "LeftChar/FrameSilver", "RightChar",
                                            "RightChar/Frame", "ArenaIcon", "ArenaBg"}));
    }
}

TEST_F(EventItemTest, ABetWithoutItsWinnerIsLoggedAndStillShowsRewardsAndOpensTheResult) {
    // "nobody" matches neither of the event's two cards, so the row cannot tell winner from loser.
    ResponseEvent e = MakeEvent("bet", T(EEventType::BetWinner), 5, "nobody",
                                R"(, "drop": [{"id": 1, "currency1": 5}])");
    Bind(e);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "В ивенте не найден победитель. winner = nobody. Нужно проверять на "
                            "сервере. EventId=bet, cards.count=2"}));
    // No card or arena part is shown, yet the reward and the tap remain. A battle that fails its
    // check loses these as well.
    EXPECT_TRUE(Blocks().empty());
    EXPECT_EQ(row->DropItems().size(), 1u);
    ASSERT_TRUE(Click("Canvas/EventItem/Content/Btn"));
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"BetResult:bet:bet_result"}));
}

TEST_F(EventItemTest, ABattleFailingItsCheckStaysBlankWithoutTapOrRewards) {
    ResponseEvent e = MakeEvent("battle", T(EEventType::BattleDone), 5, "",
                                R"(, "drop": [{"id": 1, "currency1": 5}])");
    // Together with the empty winner this breaks two rules at once. Both errors are expected, so
    // the first failure does not end the checking.
    e.userId = 0;
    Bind(e);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"EventItem :: userId is 0",
                                        "В ивенте поле winner пустое. Нужно проверять на сервере. "
                                        "EventId=battle"}));
    EXPECT_TRUE(row->DropItems().empty());
    // The click still lands on the button, but the row opens no window and logs no event.
    ASSERT_TRUE(Click("Canvas/EventItem/Content/Btn"));
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(analyticsLines.empty());
}

TEST_F(EventItemTest, PlayerLevelUpTextsShowTheLevelBeforeAndTheLevelReached) {
    struct Case {
        std::int32_t level;
        std::string left;
        std::string right;
    };
    // The left text is the level minus one: 12 gives "Level 11" and "Level 12". Level 1 still
    // gives "Level 0", while level 0 writes no left text instead of showing -1.
    for (const Case& c : {Case{1, "Level 0", "Level 1"}, Case{0, "", "Level 0"},
                          Case{12, "Level 11", "Level 12"}}) {
        // A fresh row: level 0 leaves the left text as the template has it.
        object = Create("EventItem");
        // The row pointer must be fetched again, because Bind works on row while Part works on
        // object; both have to mean the new view.
        row = object->GetComponent<EventItem>();
        ResponseEvent e = MakeEvent("lv", T(EEventType::UserLevelUp), 5);
        e.level = c.level;
        Bind(e);
        EXPECT_EQ(Text("LeftLevelUp/Text"), c.left);
        EXPECT_EQ(Text("RightLevelUp/Text"), c.right);
        EXPECT_EQ(Text("Title"), "title 7");
        EXPECT_EQ(Sprite("IconBack"), "profile_level_badge");
        engine::Object::Destroy(object);
    }
}

TEST_F(EventItemTest, RewardsLeaveCardsOutAndSumModifierPartsPerRarity) {
    Bind(MakeEvent("bet", T(EEventType::BetWinner), 5, "a", R"(, "drop": [
        {"id": 1, "currency1": 5},
        {"id": 6, "cards": [{"id": "new-card"}]},
        {"id": 4, "modifiers": [{"id": 11, "count": 0, "parts": 2},
                                {"id": 12, "count": 0, "parts": 3}]}])"));
    // Three drops give two items: the card is left out, and the two modifiers share one item.
    ASSERT_EQ(row->DropItems().size(), 2u);
    const auto count = [&](std::size_t i) {
        return row->DropItems()[i]
            ->gameObject()
            ->transform()
            ->Find("Count")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(count(0), "5");
    // The parts of both modifiers are added, 2 + 3 = 5. The 5 in the line above is the currency
    // amount, so the equal numbers have different sources.
    EXPECT_EQ(count(1), "5");
    EXPECT_FLOAT_EQ(row->DropItems()[0]->transform()->localScale().x, EventItem::DropScale);

    // Binding an event with an empty drop list must also remove the two items of the previous
    // event.
    Bind(MakeEvent("bet2", T(EEventType::BetWinner), 5, "a", R"(, "drop": [])"));
    EXPECT_TRUE(row->DropItems().empty());
}

TEST_F(EventItemTest, ARowReusedFromAModificationForABetShowsOnlyTheBetsParts) {
    Bind(MakeEvent("mod", T(EEventType::ModificationDone), 5));
    // A modification mirrors the icon's back with an x scale of -1. The next event has to set it
    // to 1 again, as the scale stays on the reused object.
    EXPECT_FLOAT_EQ(Part("IconBack")->transform()->localScale().x, -1.0f);
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"LeftChar", "LeftChar/Frame", "RightChar",
                                                  "RightChar/FrameSilver"}));

    // For a bet the silver frame moves from the right card to the left and the arena parts appear,
    // so frames left on from the modification would show up in this list.
    Bind(MakeEvent("bet", T(EEventType::BetWinner), 5));
    EXPECT_FLOAT_EQ(Part("IconBack")->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"LeftChar", "LeftChar/FrameSilver", "RightChar",
                                                  "RightChar/Frame", "ArenaIcon", "ArenaBg"}));
    EXPECT_EQ(Text("LeftChar/Age"), "Age 21");
    EXPECT_EQ(Text("RightChar/Age"), "Age 33");
}

TEST_F(EventItemTest, AnArenaOfZeroIsLoggedAndDrawnAsThePowerArena) {
    ResponseEvent e = MakeEvent("bet", T(EEventType::BetLoser), 5);
    // Zero is logged as an error, but the row is still filled in: it gets its back, its title and
    // its cards.
    e.arenaId = 0;
    Bind(e);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"arenaId = 0 is not supported"}));
    EXPECT_EQ(Sprite("IconBack"), "modifier_common_back");
    EXPECT_EQ(Text("Title"), "title 3");
    // The lost bet shows the losing card left.
    EXPECT_EQ(Text("LeftChar/Age"), "Age 33");
}

TEST_F(EventItemTest, EachKindOpensItsWindowAndLogsTheTap) {
    struct Case {
        EEventType type;
        std::string opened;
        std::string place;
    };
    // A modification opens with the cards as a>b and a manual switch as b>a. A burned card has no
    // window, so its expected entry is empty, though the tap is logged all the same.
    const std::vector<Case> cases = {
        {EEventType::ModificationDone, "MutationInfo:a>b", "ModificationDone"},
        {EEventType::BattleDone, "BetResult:e:battle_result", "BattleDone"},
        {EEventType::CardManualSwitch, "RevertInfo:b>a", "CardManualSwitch"},
        {EEventType::BetWinner, "BetResult:e:bet_result", "BetWinner"},
        {EEventType::BetLoser, "BetResult:e:bet_result", "BetLoser"},
        {EEventType::UserLevelUp, "UserLevelUpInfo:e", "UserLevelUp"},
        {EEventType::CharLevelUp, "CharacterLevelUpInfo:a", "CharLevelUp"},
        {EEventType::CardBurned, "", "CardBurned"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Both recorders outlive a pass and are cleared, so the comparisons below see one tap
        // each.
        windows.opened.clear();
        analyticsLines.clear();
        Bind(MakeEvent("e", T(c.type), 5));
        // Marked as new after binding and before the click, which gives the status
        // message_open_new in the logged line.
        row->SetNew();
        ASSERT_TRUE(Click("Canvas/EventItem/Content/Btn"));
        EXPECT_EQ(windows.opened, c.opened.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.opened});
        EXPECT_EQ(
            analyticsLines,
            (std::vector<std::string>{"EventsMessageActionEvent:message_open_new:" + c.place}));
        // Opening the event does not clear the mark; the row itself still counts as new.
        EXPECT_TRUE(row->IsNew());
    }
    // Checked after the loop, so the whole run over the eight kinds is expected to give this one
    // error.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Event with type 5 not implemented."}));
}

TEST_F(EventItemTest, TheShowAnimationGrowsTheRowThenFadesAndScalesTheRewardsIn) {
    // A fixed step of 0.01 s makes the time checks below fall at known points of the animation.
    SetStep(0.01f);
    Bind(MakeEvent("bet", T(EEventType::BetWinner), 5, "a",
                   R"(, "drop": [{"id": 1, "currency1": 5}])"));
    auto* content =
        object->transform()->Find("Content")->gameObject()->GetComponent<engine::RectTransform>();
    bool done = false;
    row->ShowAnimation(0.0f, 0.2f, [&] { done = true; });
    // The call itself puts the row into its starting state, hidden and collapsed; it becomes
    // active on the next frame.
    EXPECT_FALSE(object->activeSelf());
    // The height is relative to the row: 0 means full height, and a value below -100 means the
    // content is folded away.
    EXPECT_LT(content->sizeDelta().y, -100.0f);
    RunFrames(1);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(row->TutorialBtn()->IsLocked());
    RunFor(0.25);
    // Grown to the row's height.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 0.0f);
    // About 0.26 s in, the row has its full height but the rewards are still at scale 0, so the
    // two phases follow one another.
    EXPECT_FLOAT_EQ(Part("Drops")->transform()->localScale().x, 0.0f);
    RunFor(0.2);
    EXPECT_GT(Part("Drops")->transform()->localScale().x, 0.0f);
    // At about 0.46 s the rewards are growing and the callback has not run. By about 0.61 s it
    // has, and the button is unlocked.
    EXPECT_FALSE(done);
    RunFor(0.15);
    EXPECT_TRUE(done);
    EXPECT_FALSE(row->TutorialBtn()->IsLocked());
    EXPECT_FLOAT_EQ(Part("Drops")->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Part("Title")->GetComponent<engine::Text>()->color().a, 1.0f);
}

// A view left at the start of a show animation (an unseen row whose animation never ran, or
// was cut) and filled again with another event shows that event whole.
TEST_F(EventItemTest, ARowReusedAfterAnUnplayedShowAnimationShowsWhole) {
    Bind(MakeEvent("bet", T(EEventType::BetWinner), 5, "a",
                   R"(, "drop": [{"id": 1, "currency1": 5}])"));
    // Puts the row into the starting state without playing anything, so it stays inactive with its
    // parts prepared for the fade.
    row->ResetDataShowAnimation();
    ASSERT_FALSE(object->activeSelf());
    Bind(MakeEvent("battle", T(EEventType::BattleDone), 6, "a",
                   R"(, "drop": [{"id": 1, "currency1": 5}])"));
    auto* content =
        object->transform()->Find("Content")->gameObject()->GetComponent<engine::RectTransform>();
    // Bind alone has to undo that state: the active flag, the height, the reward scale and the
    // alpha of texts, icon and cards. Any of them left over would show a partly invisible row.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(Part("Drops")->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Part("Title")->GetComponent<engine::Text>()->color().a, 1.0f);
    EXPECT_FLOAT_EQ(Part("Icon")->GetComponent<engine::Image>()->color().a, 1.0f);
    for (const char* block : {"LeftChar", "RightChar"}) {
        EXPECT_FLOAT_EQ(Part(block)->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f) << block;
    }
}

// A view made while its list is hidden (a tab filled before it slides in) has never woken; its
// show animation still shows it and locks its button, without a fault.
TEST_F(EventItemTest, ARowMadeInAHiddenListShowsAndLocksItsButton) {
    auto hidden = engine::GameObject::Create("HiddenList");
    hidden->transform()->SetParent(object->transform()->parent(), false);
    // The parent must be inactive before the copy is made; under an active one the view would wake
    // at once and the case would not be tested.
    hidden->SetActive(false);
    const auto view = engine::Instantiate(*object, hidden->transform());
    auto* fresh = view->GetComponent<EventItem>();
    fresh->Init(&windows, nullptr, uiFactory, MakeEvent("bet", T(EEventType::BetWinner), 5),
                analytics.get(), nullptr, nullptr);
    // Reset while the list is still hidden, then the list is shown, then the animation starts.
    // This is the order for a tab that is filled before it slides in.
    fresh->ResetDataShowAnimation();
    hidden->SetActive(true);
    // The completion callback is optional: with null the animation still runs to its end and
    // unlocks the button.
    fresh->ShowAnimation(0.0f, 0.2f, nullptr);
    RunFrames(2);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_TRUE(fresh->TutorialBtn()->IsLocked());
    // Looks through the logged lines for exceptions, since a fault inside a frame may be logged
    // without failing the test by itself.
    for (const auto& line : logged()) EXPECT_NE(line.type, engine::LogType::Exception) << line.text;
    RunFor(1.0);
    EXPECT_FALSE(fresh->TutorialBtn()->IsLocked());
}

TEST_F(EventItemTest, ARowWithoutAnEventHasNoId) {
    // Before the first Bind the id is an empty optional rather than an empty string, and the event
    // type reads 0.
    EXPECT_FALSE(row->Id().has_value());
    EXPECT_EQ(row->EventType(), 0);
    Bind(MakeEvent("bet", T(EEventType::BetWinner), 5));
    EXPECT_EQ(row->Id(), std::optional<std::string>("bet"));
}

}  // namespace
}  // namespace uitest
