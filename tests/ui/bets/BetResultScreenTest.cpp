/*
 * Tests the bet result screen by itself, then its highlight animation, and last the complete
 * window opened through the manager. Load preloads a battle id with its drops and makes the screen
 * ask the fake game for the battle; Answer delivers it, which fills the cards, the bet shares and
 * the rewards and starts the winner's highlight. Clear ends a showing, and the loops call it
 * before the next Load because they reuse one screen. Card information is requested through an
 * interface that RecordingWindows implements by writing down the calls.
 */
#include "BetsWindowsScene.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CacheFileName.h"
#include "content/cache/FileCacheConfiguration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "server/responses/ResponseBet.h"
#include "platform/json/FieldSerializer.h"
#include "server/responses/ResponseDrop.h"
#include "ui/bets/BetResultAnimation.h"
#include "ui/bets/BetResultScreen.h"
#include "ui/bets/IBetResultWindows.h"
#include "support/KtxFixture.h"
#include "ui/rewards/BetResultWindow.h"
#include "ui/rewards/UiDrop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ResponseBattle;
using kestrune::ResponseBet;
using kestrune::ResponseChar;
using kestrune::ResponseDrop;
using kestrune::ui::BetResultAnimation;
using kestrune::ui::BetResultScreen;

// Opens nothing: it stores each call as "id:openFrom" in call order, so one comparison covers the
// card, the origin and the order of the taps.
class RecordingWindows : public kestrune::ui::IBetResultWindows {
public:
    void ShowCharacterInfo(const ResponseChar& character, const std::string& openFrom) override {
        opened.push_back(character.id + ":" + openFrom);
    }
    std::vector<std::string> opened;
};

ResponseBet Bet(const std::string& cardId, std::int32_t count) {
    ResponseBet bet;
    bet.cardId = cardId;
    bet.count = count;
    return bet;
}

// The id equals the one Load preloads. The first card is expected on the left and the second on
// the right, and by default the left one wins.
ResponseBattle Battle(std::vector<ResponseBet> bets, const std::string& winner = "l") {
    ResponseBattle battle;
    battle.id = "b-7";
    ResponseChar left;
    left.id = "l";
    left.age = 4;
    left.currentGeneration.image = "cards/l.ktx2";
    ResponseChar right;
    right.id = "r";
    right.age = 9;
    right.currentGeneration.image = "cards/r.ktx2";
    battle.cards = std::vector<ResponseChar>{left, right};
    battle.bets = std::move(bets);
    battle.winner = winner;
    return battle;
}

class BetResultScreenTest : public BetsWindowsTest {
protected:
    void SetUp() override {
        BetsWindowsTest::SetUp();
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        root = Create(BetResultScreen::TemplateName);
        root->SetActive(true);
        screen = root->GetComponent<BetResultScreen>();
        // The qualified name picks the base class's Init, which supplies the UI factory. The call
        // after it is the screen's own Init, which supplies the game and the window opener.
        screen->kestrune::ui::Screen::Init(nullptr, nullptr, nullptr, uiFactory);
        screen->Init(nullptr, game, &windows);
        animation = root->GetComponent<BetResultAnimation>();
    }
    // Sends the request but no answer; a test has to call game->Answer before cards or shares
    // appear.
    void Load(const std::vector<ResponseDrop>& drops = {}) {
        screen->Preload("b-7", drops);
        screen->Load();
    }
    std::string At(const std::string& below) const { return TextOf(root, below); }
    bool Active(const std::string& below) const { return ActiveAt(root, below); }
    engine::Transform* Find(const std::string& below) const { return root->transform()->Find(below); }

    engine::GameObject* root = nullptr;
    BetResultScreen* screen = nullptr;
    BetResultAnimation* animation = nullptr;
    RecordingWindows windows;
};

TEST_F(BetResultScreenTest, TheSharesOfTheBetsAreCountedInSinglePrecision) {
    struct Case {
        std::int32_t left;
        std::int32_t right;
        const char* leftText;
        const char* rightText;
    };
    // The left share is cut, not rounded, and the right one is what remains to 100: 2 of 3 is
    // 66.67, so 66% and 34%. In single precision 0.53 times 100 is about 52.999996, which is cut
    // to 52%, and 59 of 100 becomes 58% in the same way. Exact or rounded arithmetic would fail
    // these cases.
    for (const Case& c : {Case{1, 2, "33%", "67%"}, Case{2, 1, "66%", "34%"},
                          Case{53, 47, "52%", "48%"}, Case{59, 41, "58%", "42%"},
                          Case{0, 0, "0%", "100%"}}) {
        SCOPED_TRACE(std::to_string(c.left) + " and " + std::to_string(c.right));
        Load();
        // A bet on a card outside the battle must not enter the total. If it did, the first case
        // would be 1 of 53 and show 1% instead of 33%.
        std::vector<ResponseBet> bets{Bet("other", 50)};
        // A zero means no bet on that card at all, so the last case leaves just the foreign bet
        // and a total of zero.
        if (c.left > 0) bets.push_back(Bet("l", c.left));
        if (c.right > 0) bets.push_back(Bet("r", c.right));
        game->Answer(Battle(bets));
        EXPECT_EQ(game->infoRequests.back(), "b-7");
        EXPECT_EQ(At("Battle/Bets/LeftPercent"), c.leftText);
        EXPECT_EQ(At("Battle/Bets/RightPercent"), c.rightText);
        const float value = Find("Battle/Bets/Progressbar")->gameObject()->GetComponent<engine::Slider>()->value();
        // With a total of zero, a plain division 0/0 would give NaN, and the progress bar must not
        // receive that.
        EXPECT_FALSE(std::isnan(value));
        screen->Clear();
    }
}

TEST_F(BetResultScreenTest, TheAnswerFillsTheCardsAndTheRewardsWithoutCards) {
    // The second drop carries cards and is therefore left out, so two drops give one reward item.
    Load({json::FromJson<ResponseDrop>(R"({"id": 2, "currency2": 30})"),
          json::FromJson<ResponseDrop>(R"({"id": 6, "cards": [{"id": "n", "libId": 3}]})")});
    game->Answer(Battle({Bet("l", 1)}));
    EXPECT_EQ(screen->LeftCharacter().id, "l");
    EXPECT_EQ(screen->RightCharacter().id, "r");
    EXPECT_EQ(At("LeftItem/Age"), "shared.age 4");
    EXPECT_EQ(At("RightItem/Age"), "shared.age 9");
    ASSERT_EQ(screen->DropItems().size(), 1u);

    screen->Clear();
    EXPECT_TRUE(screen->DropItems().empty());
    // DropItems is empty at once, but the child count of the node is read after one frame, which
    // gives the removal of the objects time to take effect.
    RunFrames(1);
    EXPECT_EQ(Find("Battle/Drops")->childCount(), 0);
}

TEST_F(BetResultScreenTest, AnAnswerForAnEarlierShowingOrNoneChangesNothing) {
    Load();
    screen->Clear();
    // The request was sent before Clear and its answer comes late. The screen has to drop it, or a
    // cleared screen would fill up with an old battle.
    game->Answer(Battle({Bet("l", 1)}));
    EXPECT_TRUE(screen->LeftCharacter().id.empty());
    EXPECT_EQ(At("Battle/Bets/LeftPercent"), "");
}

TEST_F(BetResultScreenTest, TheLookButtonsOpenTheCardInformation) {
    Load();
    game->Answer(Battle({}));
    screen->Show(kestrune::ui::SlideDirection::None);
    Find("LeftItem/LookBtn")->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    Find("RightItem/LookBtn")->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"l:bet_result", "r:bet_result"}));
}

TEST_F(BetResultScreenTest, TheWinnerIsHighlightedOnItsSideAndNeitherWhenItIsNoCard) {
    struct Case {
        const char* winner;
        bool left;
        bool right;
    };
    // The id "x" belongs to neither card, so no side may light up.
    for (const Case& c : {Case{"l", true, false}, Case{"r", false, true}, Case{"x", false, false}}) {
        SCOPED_TRACE(c.winner);
        Load();
        game->Answer(Battle({}, c.winner));
        // Long enough for the highlight to run to its end; the test of the animation below finds
        // it settled after 0.74 s.
        RunFor(0.8);
        EXPECT_EQ(Active("LeftItem/FrameWin"), c.left);
        EXPECT_EQ(Active("RightItem/FrameWin"), c.right);
        EXPECT_EQ(Active("LeftItem/GoldGlow"), c.left);
        EXPECT_EQ(Active("RightItem/GoldGlow"), c.right);
        // Clear has to take the highlight off, otherwise the previous winner's frame would remain
        // in the next round.
        screen->Clear();
        EXPECT_FALSE(Active("LeftItem/FrameWin"));
        EXPECT_FALSE(Active("RightItem/FrameWin"));
    }
}

TEST_F(BetResultScreenTest, TheHighlightSwellsAndSettlesTiltedWithAWhiteFrame) {
    animation->AdjustResolution(true);
    // The animation is called directly, without a battle, so only its own timing and end values
    // are tested.
    animation->ShowRightAnimWinner();
    engine::Transform* item = Find("RightItem");
    RunFor(0.14);
    // Caught near the peak of the swelling, at about 1.2 times the size. The wide tolerance allows
    // for the scale still moving at this moment.
    EXPECT_NEAR(item->localScale().x, 1.2f, 0.05f);
    EXPECT_TRUE(Active("RightItem/GoldGlow"));
    EXPECT_TRUE(Active("LeftItem/FrameDef"));
    EXPECT_FALSE(Active("RightItem/FrameDef"));
    RunFor(0.6);
    EXPECT_NEAR(item->localScale().x, 1.0f, 1e-4f);
    const float z = item->localEulerAngles().z;
    // Angles can be read back in the range 0 to 360, so a tilt of -4 degrees may appear as 356;
    // 356 - 360 gives -4 again.
    EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, -4.0f, 0.01f);
    const engine::Color color = Find("RightItem/FrameWin")->gameObject()->GetComponent<engine::Image>()->color();
    EXPECT_NEAR(color.g, 1.0f, 1e-4f);
    // Unlike the card, the gold frame keeps its larger scale at the end; it returns to 1 through
    // the reset below.
    EXPECT_NEAR(Find("RightItem/GoldFrame")->localScale().x, 1.2f, 1e-4f);

    animation->ResetAllDataAnimWinner();
    EXPECT_FALSE(Active("RightItem/FrameWin"));
    EXPECT_TRUE(Active("RightItem/FrameDef"));
    EXPECT_FALSE(Active("RightItem/GoldGlow"));
    EXPECT_NEAR(Find("RightItem/GoldFrame")->localScale().x, 1.0f, 1e-4f);
}

TEST_F(BetsWindowsTest, TheBetResultWindowPlaysTheHighlightOfItsTemplateOnTheWinnersSide) {
    using kestrune::caching::CacheContainer;
    // The pictures are put into the cache folder beforehand, so the window can find them without a
    // download. The event names .png images, while the files stored are the .ktx2 picture and its
    // _depth companion for each card.
    const std::string folder = kestrune::caching::GetContainerFolder(CacheContainer::Opponents);
    std::filesystem::create_directories(folder);
    for (const char* key : {"pictures/a.ktx2", "pictures/a_depth.ktx2", "pictures/b.ktx2",
                            "pictures/b_depth.ktx2"}) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the window reads it. Binary mode keeps the bytes unchanged.
        std::ofstream(folder + "/" + kestrune::caching::CacheFileName::Of(key), std::ios::binary)
            << testsupport::MakeKtx(2, 2, "rd");
    }
    kestrune::ResponseEvent e;
    e.id = "event-7";
    e.userId = 1;
    e.type = 3;
    e.targetId = "battle-3";
    ResponseChar winner;
    winner.id = "a";
    // The same user as in the event, which marks this card as the player's own.
    winner.userId = 1;
    winner.currentGeneration.image = "pictures/a.png";
    ResponseChar loser;
    loser.id = "b";
    loser.userId = 2;
    loser.currentGeneration.image = "pictures/b.png";
    // The loser comes first on purpose of the check: the winner can stand on the left only because
    // its user matches the event, not because of its place in the list.
    e.cards = std::vector<ResponseChar>{loser, winner};
    e.winner = "a";
    manager->ShowBetResult(e, "bet_result");
    RunFrames(1);
    Settle();
    RunFor(0.8);
    engine::GameObject* window = GeneralWindowsTest::Shown(kestrune::ui::BetResultWindow::TemplateName);
    ASSERT_NE(window, nullptr);
    // The player's own card won: it stands on the left.
    EXPECT_TRUE(ActiveAt(window, "LeftItem/FrameWin"));
    EXPECT_TRUE(ActiveAt(window, "LeftItem/GoldGlow"));
    EXPECT_FALSE(ActiveAt(window, "RightItem/FrameWin"));
    // No winner title on either card: on the loser's it would tell a wrong result.
    for (const char* side : {"LeftItem", "RightItem"}) {
        SCOPED_TRACE(side);
        const std::string title = std::string(side) + "/Winner/";
        EXPECT_FALSE(ActiveAt(window, title + "GlowText"));
        EXPECT_FALSE(ActiveAt(window, title + "Point"));
        // The title's text is hidden by an alpha of 0 and not by deactivating its object, so its
        // colour is checked instead of its active flag.
        engine::Transform* text = window->transform()->Find(title + "Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->gameObject()->GetComponent<engine::Text>()->color().a, 0.0f);
    }
    Back();
    Settle();
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

}  // namespace
}  // namespace uitest
