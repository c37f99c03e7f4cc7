/*
 * Takes the window that shows a destroy and its reward through request, fly-in, destroy animation,
 * summary and close. Make builds the window, SetDestroyItem sends the request, and Start loads and
 * shows it; the fake game keeps the callbacks, so a test picks the moment at which the server
 * answers or fails. The closed counter is raised by the window's close callback and compared with
 * 1 to catch a close that is missing or reported twice. Error lines are collected through a log
 * listener for the answers that carry nothing usable.
 */
#include "../windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "content/library/ModifierLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/haptics/Haptics.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersData.h"
#include "server/responses/CharDestroyResponse.h"
#include "server/responses/ModifierDestroyResponse.h"
#include "ui/rewards/DestroyRewardWindow.h"
#include "ui/rewards/IRewardGameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::CharDestroyResponse;
using kestrune::ModifierDestroyResponse;
using kestrune::ui::DestroyRewardWindow;
using kestrune::ui::ItemDestroyType;

// The destroy requests as they leave, answered when a test says so.
class FakeRewardGame : public kestrune::ui::IRewardGameController {
public:
    // The request is recorded and both callbacks are stored without being run, so the window stays
    // unanswered until a test calls them. The newest request replaces the failure callback,
    // whichever of the two kinds sent it.
    void StartCharacterDestroy(const std::string& characterId,
                               std::function<void(const CharDestroyResponse&)> onDone,
                               std::function<void()> onFailed) override {
        destroyedCards.push_back(characterId);
        cardAnswer = std::move(onDone);
        failure = std::move(onFailed);
    }
    void ModifierDestroy(std::int32_t modifierId, std::int32_t destroyCount,
                         std::function<void(const ModifierDestroyResponse&)> callback,
                         std::function<void()> onFailed) override {
        destroyedModifiers.push_back({modifierId, destroyCount});
        modifierAnswer = std::move(callback);
        failure = std::move(onFailed);
    }
    void ShowFakeDrop(kestrune::EDropPlace place) override { fakeDrops.push_back(place); }
    // The callback runs at once, so nothing waits on this prompt. An empty callback is skipped,
    // since calling an empty std::function throws.
    void TryShowRateUsWindow(std::int32_t screenType, std::function<void()> onDone) override {
        rateUs.push_back(screenType);
        if (onDone) onDone();
    }

    std::vector<std::string> destroyedCards;
    std::vector<std::pair<std::int32_t, std::int32_t>> destroyedModifiers;
    std::function<void(const CharDestroyResponse&)> cardAnswer;
    std::function<void(const ModifierDestroyResponse&)> modifierAnswer;
    std::function<void()> failure;
    std::vector<kestrune::EDropPlace> fakeDrops;
    std::vector<std::int32_t> rateUs;
};

// The card's own deletion event with 30 coins and 12 experience.
constexpr const char* kCardAnswer = R"({"events": [
    {"id": "e1", "status": 1, "type": 6, "targetId": "other", "drop": [{"id": 2, "currency2": 99}]},
    {"id": "e2", "status": 2, "type": 6, "targetId": "c-1", "drop": [{"id": 2, "currency2": 98}]},
    {"id": "e3", "status": 1, "type": 6, "targetId": "c-1", "drop": [
        {"id": 2, "currency2": 30}, {"id": 5, "userXp": 12}]}]})";

// Frames of 0.017 s that cover `seconds`.
int Frames(double seconds) { return static_cast<int>(seconds / 0.017) + 1; }

class DestroyRewardWindowTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        auto document = kestrune::LibrariesData::Parse(R"({
            "locale": {"windows": {"chest": {"skip": "windows.chest.skip"}}},
            "modifier": [{"id": 7, "title": "Horns", "parts": 10, "rarity": 3, "bundle": 3}]})");
        locale.Load(document);
        modifiers.Load(document);
        card.Id = "c-1";
        kestrune::CharactersData::Character::Generation look;
        look.Id = "g";
        look.Image = "cards/1.png";
        card.CurrentGeneration = look;
        haptics::Haptics::Reset();
        // The listener captures this fixture, so TearDown has to remove it before the fixture goes
        // away. Lines of other levels than Error are dropped.
        logListener = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        engine::Log::RemoveListener(logListener);
        GeneralWindowsTest::TearDown();
    }
    // An error line that ends with the message (after the facade's time stamp).
    bool Logged(const std::string& message) const {
        // The length check comes first: with a line shorter than the message the unsigned
        // subtraction would wrap to a huge position, and compare would throw std::out_of_range.
        for (const std::string& line : errors) {
            if (line.size() >= message.size() &&
                line.compare(line.size() - message.size(), message.size(), message) == 0)
                return true;
        }
        return false;
    }

    // The window as its opener makes it, shown and through its show animation.
    DestroyRewardWindow* OpenForCard(ItemDestroyType type = ItemDestroyType::Character) {
        window = Make();
        window->SetDestroyItem(card, type);
        return Start();
    }
    DestroyRewardWindow* OpenForModifier(std::int32_t count) {
        window = Make();
        window->SetDestroyItem(7, count);
        return Start();
    }
    DestroyRewardWindow* Make() {
        root = Create(DestroyRewardWindow::TemplateName, content->parent.get());
        root->SetName(DestroyRewardWindow::TemplateName);
        auto* made = root->GetComponent<DestroyRewardWindow>();
        // Init and Preload both run before SetDestroyItem, which already needs the game to send
        // its request.
        made->Init(manager.get(), analytics, player, nullptr);
        made->Preload(uiFactory, game, [this] { ++closed; });
        return made;
    }
    DestroyRewardWindow* Start() {
        window->Load();
        window->Show(nullptr);
        return window;
    }
    void AnswerCard(const std::string& answer) {
        game->cardAnswer(json::FromJson<CharDestroyResponse>(answer));
    }
    void AnswerModifier(const std::string& answer) {
        game->modifierAnswer(json::FromJson<ModifierDestroyResponse>(answer));
    }
    std::string At(const std::string& below) const { return Path("DestroyReward", below); }
    // A path that is not found reads as inactive, and an object counts as active only if its
    // parents are active too.
    bool Active(const std::string& below) const {
        engine::Transform* found = root->transform()->Find(below);
        return found != nullptr && found->gameObject()->activeInHierarchy();
    }
    int Items(const std::string& row) const {
        return root->transform()->Find("AllRewardsContent/" + row)->childCount();
    }
    bool Gone() const { return Shown("DestroyReward") == nullptr; }
    // Counts from the reset in SetUp on, so a test interested in one moment has to compare with an
    // earlier count, as the skip test does.
    int LightPulses() const {
        int count = 0;
        for (auto type : haptics::Haptics::Played())
            count += type == haptics::HapticTypes::LightImpact;
        return count;
    }

    std::shared_ptr<FakeRewardGame> game = std::make_shared<FakeRewardGame>();
    kestrune::ModifierLibrary modifiers;
    kestrune::CharactersData::Character card;
    engine::GameObject* root = nullptr;
    DestroyRewardWindow* window = nullptr;
    int closed = 0;
    std::vector<std::string> errors;
    engine::Log::Handle logListener = 0;
};

TEST_F(DestroyRewardWindowTest, TheCardRequestLeavesBeforeLoadAndTheAnswerDuringTheFlyInIsShown) {
    window = Make();
    window->SetDestroyItem(card, ItemDestroyType::Character);
    // The request is out before Load and Show have run, so a quick answer can meet a window that
    // is still animating.
    EXPECT_EQ(game->destroyedCards, std::vector<std::string>{"c-1"});
    Start();
    EXPECT_TRUE(Active("DestroyContent"));
    EXPECT_EQ(root->transform()->Find("DestroyContent")->childCount(), 1);
    EXPECT_FALSE(Active("SkipBtn"));
    EXPECT_FALSE(Active("AllRewardsContent"));

    RunFrames(10);
    // Three events come back: e1 is for another card, e2 has status 2, and e3 alone has status 1,
    // type 6 and target c-1. Taking e1 or e2 would give coins alone and one item in the row, where
    // e3 gives two.
    AnswerCard(kCardAnswer);
    EXPECT_TRUE(Active("SkipBtn"));
    EXPECT_EQ(TextAt(At("SkipBtn/Graphic/Text")), "windows.chest.skip");

    // The fly-in (0.765 s) runs to its end, the destroy (3.139 s) follows without a wait.
    RunFrames(Frames(0.765) - 10 + Frames(3.139));
    // The 10 frames already run are taken off the fly-in, and Frames(3.139) adds 184 + 1 = 185
    // frames for the destroy. A longer pause between the two would leave DestroyContent visible
    // here.
    EXPECT_FALSE(Active("DestroyContent"));
    EXPECT_TRUE(Active("AllRewardsContent"));
    EXPECT_FALSE(Active("SkipBtn"));
    // The card's own new deletion event only: coins and experience, one item each.
    EXPECT_EQ(Items("Currency"), 2);
    EXPECT_EQ(Items("Modifiers"), 0);
    EXPECT_EQ(closed, 0);

    root->transform()
        ->Find("AllRewardsContent/ContentHider")
        ->gameObject()
        ->GetComponent<kestrune::ui::Hider>()
        ->OnHiderClick.Raise();
    RunFrames(Frames(0.17) - 2);
    EXPECT_EQ(closed, 0);  // the small items are still hiding
    RunFrames(3);
    EXPECT_EQ(closed, 1);
    // The close is reported before the window has left the scene; the second check makes sure its
    // removal does not report it again.
    RunFor(0.5);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(closed, 1);
}

// A destroy the server fails or refuses: nothing more is to come, so the window closes, its
// opener hears the close once, and an alert says why.
TEST_F(DestroyRewardWindowTest, AFailedDestroyClosesTheWindowOnceWithAnAlert) {
    for (const bool ofCard : {true, false}) {
        SCOPED_TRACE(ofCard ? "card" : "modifier");
        closed = 0;
        if (ofCard) {
            OpenForCard();
        } else {
            OpenForModifier(2);
        }
        RunFrames(10);
        ASSERT_TRUE(game->failure);
        // No answer has come, and 10 frames are 0.17 s, so the failure hits the window in the
        // middle of its fly-in.
        game->failure();
        RunFor(1.0);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(Gone());
        ASSERT_NE(Shown("Alert"), nullptr);
        ASSERT_TRUE(Click(Path("Alert", "Btn")));
        Settle();
        EXPECT_EQ(Shown("Alert"), nullptr);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(DestroyRewardWindowTest, AnAnswerAfterTheFlyInStartsTheDestroyAtOnce) {
    OpenForCard(ItemDestroyType::CharacterBurn);
    RunFor(4.0);  // the burning card's fly-in (2.765 s) is over; the tile idles
    EXPECT_TRUE(Active("DestroyContent"));
    AnswerCard(kCardAnswer);
    // Frames(1.5) is 88 + 1 = 89 frames or 1.513 s. That leaves room for the burn alone, so the
    // destroy has to start with the answer and not at some later step.
    RunFrames(Frames(1.5));  // the burn
    EXPECT_FALSE(Active("DestroyContent"));
    EXPECT_TRUE(Active("AllRewardsContent"));
    EXPECT_EQ(Items("Currency"), 2);
}

TEST_F(DestroyRewardWindowTest, AnswersWithoutTheCardsDeletionLeaveItWaitingUntilBack) {
    struct Case {
        const char* name;
        const char* answer;
        const char* error;
    };
    // The last case holds two near misses: the right card with type 5, and type 6 with card c-2.
    // An event has to match in both, so neither starts the destroy. Its null error means that no
    // log line is checked.
    const std::vector<Case> cases = {
        {"no events", R"({})", "response CharacterDestroy : events is null"},
        {"empty events", R"({"events": []})", "response CharacterDestroy : events is empty"},
        {"other events", R"({"events": [{"status": 1, "type": 5, "targetId": "c-1"},
                                         {"status": 1, "type": 6, "targetId": "c-2"}]})",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed = 0;
        OpenForCard();
        RunFor(1.0);
        // Lines from opening the window or from the round before are cleared, so Logged can only
        // find what came after this point.
        errors.clear();
        AnswerCard(c.answer);
        if (c.error != nullptr) {
            EXPECT_TRUE(Logged(c.error));
        }
        // 5 s is longer than fly-in and destroy together (0.765 + 3.139 = 3.904 s), so a destroy
        // started by mistake would have reached the summary.
        RunFor(5.0);
        EXPECT_TRUE(Active("DestroyContent"));
        EXPECT_FALSE(Active("SkipBtn"));
        EXPECT_FALSE(Active("AllRewardsContent"));

        // Back is the way out of the wait: it reports the close within the call, and the removal
        // follows later without a second report.
        window->GoBack();
        EXPECT_EQ(closed, 1);
        RunFor(0.5);
        EXPECT_TRUE(Gone());
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(DestroyRewardWindowTest, TheModifierSummaryShowsCoinsExperienceAndPartsOnly) {
    OpenForModifier(3);
    // The id and the count go out together as one request, {7, 3}, and not as three requests.
    EXPECT_EQ(game->destroyedModifiers,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 3}}));
    AnswerModifier(R"({"drop": [
        {"id": 2, "currency2": 40},
        {"id": 3, "energy": 5},
        {"id": 7, "modifiers": [{"id": 7, "parts": 2}, {"id": 8, "parts": 1}]},
        {"id": 6, "cards": [{"id": "x", "libId": 2, "age": 3}]}]})");
    // The four drops give three items: coins make the one in Currency, modifiers 7 and 8 the two
    // in Modifiers. Energy and the card are left out of the summary. Modifier 8 gets its item
    // although the library parsed in SetUp holds 7 alone.
    RunFor(0.765 + 3.139 + 0.1);
    EXPECT_TRUE(Active("AllRewardsContent"));
    EXPECT_EQ(Items("Currency"), 1);
    EXPECT_EQ(Items("Modifiers"), 2);

    // One delete event is expected for the request as a whole, though its count is 3.
    int deletes = 0;
    for (const auto& [name, context] : events) deletes += name == "ModifierDeleteEvent";
    EXPECT_EQ(deletes, 1);
}

TEST_F(DestroyRewardWindowTest, AModifierAnswerWithoutDropsLogsAndWaits) {
    for (const auto& [answer, error] : std::vector<std::pair<std::string, std::string>>{
             {R"({})", "response ModifierDestroy : Drop is null"},
             {R"({"drop": []})", "response ModifierDestroy : Drop is empty"}}) {
        SCOPED_TRACE(error);
        closed = 0;
        OpenForModifier(1);
        errors.clear();
        AnswerModifier(answer);
        EXPECT_TRUE(Logged(error));
        RunFor(5.0);
        EXPECT_FALSE(Active("SkipBtn"));
        EXPECT_FALSE(Active("AllRewardsContent"));
        window->GoBack();
        RunFor(0.5);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(Gone());
    }
}

TEST_F(DestroyRewardWindowTest, SkipDuringTheDestroyShowsTheSummaryAtOnce) {
    OpenForCard();
    AnswerCard(kCardAnswer);
    // The answer was there from the start, so the destroy follows the fly-in directly: 1.5 - 0.765
    // leaves about 0.735 s played of its 3.139 s.
    RunFor(1.5);  // into the destroy animation
    const int pulses = LightPulses();
    ASSERT_TRUE(Click(At("SkipBtn")));
    EXPECT_EQ(root->transform()->Find("DestroyContent")->childCount(), 1);
    EXPECT_FALSE(Active("DestroyContent"));
    EXPECT_TRUE(Active("AllRewardsContent"));
    EXPECT_FALSE(Active("SkipBtn"));
    EXPECT_EQ(Items("Currency"), 2);
    EXPECT_GT(LightPulses(), pulses);
    EXPECT_EQ(closed, 0);
    // The rest of the destroy animation never comes back.
    RunFor(3.0);
    // 1.5 + 3.0 s lies past 3.904 s, the point at which the skipped animation would have ended by
    // itself.
    EXPECT_FALSE(Active("DestroyContent"));
}

TEST_F(DestroyRewardWindowTest, BackDuringTheShowClosesOnceAndAnAnswerAfterTheCloseChangesNothing) {
    OpenForCard();
    window->GoBack();  // still animating in: the hide waits for the end of the show
    EXPECT_EQ(closed, 1);
    RunFor(0.6);
    EXPECT_TRUE(Gone());
    // The fake still holds the answer callback of a window that is gone, so running it must not
    // depend on the window being there.
    AnswerCard(kCardAnswer);
    RunFor(1.0);
    EXPECT_EQ(closed, 1);
}

TEST_F(DestroyRewardWindowTest, ADestroyTypeOtherThanACardIsRefused) {
    window = Make();
    // The type is checked before the request goes out: the throw leaves destroyedCards empty, so
    // no card is spent on a bad call.
    EXPECT_THROW(window->SetDestroyItem(card, ItemDestroyType::Modifier), std::out_of_range);
    EXPECT_TRUE(game->destroyedCards.empty());
}

TEST_F(DestroyRewardWindowTest, TheOpenersPickTheTileOfWhatIsDestroyed) {
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* tile;
    };
    const std::vector<Case> cases = {
        {"card", [this] { manager->ShowCharacterDestroyReward(card, false, [this] { ++closed; }); },
         "CharacterDestroyItem"},
        {"burning card",
         [this] { manager->ShowCharacterDestroyReward(card, true, [this] { ++closed; }); },
         "CharacterBurnDestroyItem"},
        {"modifier", [this] { manager->ShowModifierDestroyReward(7, 2, [this] { ++closed; }); },
         "ModifierDestroyItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed = 0;
        c.open();
        Settle();
        engine::GameObject* shown = Shown("DestroyReward");
        ASSERT_NE(shown, nullptr);
        engine::Transform* place = shown->transform()->Find("DestroyContent");
        ASSERT_EQ(place->childCount(), 1);
        EXPECT_EQ(place->GetChild(0)->gameObject()->name(), std::string(c.tile) + "(Clone)");
        // The window covers the dim layer: a tap there cannot close it without its callback.
        TapDimLayer();
        Settle();
        ASSERT_NE(Shown("DestroyReward"), nullptr);
        Back();
        EXPECT_EQ(closed, 1);
        Settle();
        EXPECT_EQ(Shown("DestroyReward"), nullptr);
    }
}

}  // namespace
}  // namespace uitest
