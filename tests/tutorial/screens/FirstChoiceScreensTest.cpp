/*
 * Plays the two first-choice pages of the tutorial, the card choice of Tutorial1Screen and the
 * modification choice of Tutorial2Screen, against fakes of the tutorial, the HUD and the server
 * requests. The fakes write down what the pages call and keep the callbacks they pass, so a
 * request is answered or refused only when a test invokes the stored callback. Data reaches the
 * pages through player's server data, which a test must fill before it opens the page: Offer for
 * the first, the owned card and tutorial.character for the second. Tests then click by canvas
 * path, run time forward and compare the recorded calls and analytics events in order.
 */
#include "ui/windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/ModifierLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/CharHistoryResponse.h"
#include "support/CardRecord.h"
#include "support/GameClientParts.h"
#include "tutorial/screens/IFirstChoiceHud.h"
#include "tutorial/screens/IFirstChoiceRequests.h"
#include "tutorial/screens/IFirstChoiceTutorial.h"
#include "tutorial/screens/Tutorial1Screen.h"
#include "tutorial/screens/Tutorial2Screen.h"
#include "tutorial/screens/TutorialCharacterItem.h"
#include "tutorial/screens/TutorialModifierItem.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::CharHistoryResponse;
using kestrune::ResponseGeneration;
using kestrune::ui::SlideDirection;
using kestrune::ui::Tutorial1Screen;
using kestrune::ui::Tutorial2Screen;
using Character = kestrune::CharactersData::Character;

// 2026-12-29 10:00:00 UTC on the device; the server clock follows it.
constexpr std::int64_t kNow = 1798538400;

// The tests lean on these records: cards 1 to 3 are tutorial cards and 4 is not, modifiers 7 and 8
// exist while 99 does not, only "fr" is listed for card texts, and the modification lasts 30. The
// locale values are easily recognised marks such as "t1.title", so a label on screen shows which
// entry filled it.
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "age"},
               "screen": {"tutorial1": {"title": "t1.title", "selectBtn": "t1.select"},
                          "tutorial2": {"title": "t2.title", "selectBtn": "t2.select"}}},
    "char": [{"id": 1, "type": "Tutorial"}, {"id": 2, "type": "Tutorial"},
             {"id": 3, "type": "Tutorial"}, {"id": 4, "type": "Basic"}],
    "modifier": [{"id": 7, "title": "Fang", "description": "Sharp"},
                 {"id": 8, "title": "Horn", "description": "Pointed"}],
    "control": {"client": {"charInfoAvailable": ["fr"], "tutorialModificationDuration": 30}}})";

// Puts calls of different kinds into one list, so tests can check their order as well as their
// content. The hand tool is a real one, which lets tests read the hand's animation.
class FakeTutorial final : public kestrune::IFirstChoiceTutorial {
public:
    kestrune::TutorialHandTool* HandTool() override { return hand.get(); }
    void SetCharacter(const std::string& id) override { calls.push_back("character " + id); }
    // Returns the id a test has put into the character member. SetCharacter only records its call
    // and does not change that value, so step 2 tests must set the member themselves.
    std::string GetCharacter() const override { return character; }
    void SetGeneration(const ResponseGeneration& generation) override {
        calls.push_back("generation " + generation.id);
    }
    void SetCompleteStamp(std::int32_t stamp) override {
        // Recorded relative to kNow to keep expectations short: a stamp of kNow + 30 becomes
        // "stamp 30".
        calls.push_back("stamp " + std::to_string(stamp - kNow));
    }
    void CompleteStep(std::int32_t step, bool force) override {
        calls.push_back("complete " + std::to_string(step) + (force ? " forced" : ""));
    }

    std::unique_ptr<kestrune::TutorialHandTool> hand;
    std::string character;
    std::vector<std::string> calls;
};

class FakeHud final : public kestrune::IFirstChoiceHud {
public:
    void ShowSettings() override { calls.push_back("show"); }
    void LockSettingsPanel() override { calls.push_back("lock"); }
    void UnlockSettingsPanel() override { calls.push_back("unlock"); }
    bool IsLoadingHidden() const override { return loadingHidden; }
    // The parameter has the same name as the member, so this-> is needed to store it. Only the
    // latest callback is kept.
    void OnLoadingHidden(std::function<void()> onHidden) override {
        this->onHidden = std::move(onHidden);
    }
    void HideLoading() {
        loadingHidden = true;
        // Calls a copy, so a callback that registers another one through OnLoadingHidden does not
        // destroy the function that is still running. The flag is set before the call, so code
        // that asks from inside it already sees the loading screen as hidden.
        if (auto pending = onHidden) pending();
    }

    // Starts as hidden, so the hints of a page are not held back unless a test sets this to false
    // before opening it.
    bool loadingHidden = true;
    std::function<void()> onHidden;
    std::vector<std::string> calls;
};

// Answers only when the test says so.
class FakeRequests final : public kestrune::IFirstChoiceRequests {
public:
    // Each call appends one entry to all three lists, so the same index belongs to the same
    // request: selectFailures[0] refuses the first choice and selectAnswers[1] accepts the second.
    void SelectCharacter(const std::string& id, std::function<void()> onDone,
                         std::function<void()> onFailed) override {
        selected.push_back(id);
        selectAnswers.push_back(std::move(onDone));
        selectFailures.push_back(std::move(onFailed));
    }
    // There is no failure callback here and the answer carries no data. A test that plays a
    // successful refresh changes player's data through Offer first and then invokes the stored
    // callback.
    void RefreshUser(std::function<void()> onDone) override {
        userAnswers.push_back(std::move(onDone));
    }
    void GetModificationsInfo(const std::vector<std::string>& generations,
                              std::function<void(const CharHistoryResponse&)> onDone,
                              std::function<void()> onFailed) override {
        // Holds the ids of the latest request only, while the callbacks below pile up over all
        // requests.
        historyOf = generations;
        historyAnswers.push_back(std::move(onDone));
        historyFailures.push_back(std::move(onFailed));
    }

    std::vector<std::string> selected;
    std::vector<std::function<void()>> selectAnswers;
    std::vector<std::function<void()>> selectFailures;
    std::vector<std::function<void()>> userAnswers;
    std::vector<std::string> historyOf;
    std::vector<std::function<void(const CharHistoryResponse&)>> historyAnswers;
    std::vector<std::function<void()>> historyFailures;
};

// Derives everything from the id and the library id. Card("c1", 1) is "Name c1", aged 21,
// currently looks like "c1-g0" and has the generations "c1-g0", "c1-g1" and "c1-g2".
Character Card(const std::string& id, std::int32_t libId) {
    return testsupport::CardRecord(id)
        .LibId(libId)
        .Name("Name " + id)
        .Age(20 + libId)
        .Look(id + "-g0", "pictures/" + id)
        .Generations({id + "-g0", id + "-g1", id + "-g2"})
        .Card();
}

ResponseGeneration Generation(const std::string& id, std::vector<std::int32_t> mods) {
    ResponseGeneration generation;
    generation.id = id;
    // Fixed, because "c1" is the only card the step 2 tests put into the player's data.
    generation.cardId = "c1";
    generation.image = "pictures/" + id;
    generation.modifiers = std::move(mods);
    return generation;
}

// Each test opens one page through OpenStep1 or OpenStep2, which build a fresh page and a screens
// manager holding just that page. To open it again within a test, the manager is reset first and
// the old page destroyed after it, since the manager was built with a pointer to the page.
class FirstChoiceScreensTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        clock = std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}});
        // Set before the pages and controllers are built, so that whatever reads the time from
        // then on starts from kNow.
        engine::SystemClock::SetSource(clock);
        const auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        cards.Load(document);
        modifiers.Load(document);
        control.Load(document);
        // Keeps the invented picture paths of Card and Generation from being asked for on an
        // outside host.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        tutorial.hand = std::make_unique<kestrune::TutorialHandTool>(
            canvas->GetComponent<engine::Canvas>(), nullptr, canvas->transform(), *uiFactory);
        hud = std::make_shared<FakeHud>();
        requests = std::make_shared<FakeRequests>();
        // Shares player with the fixture, so what Offer writes into the server data is what this
        // controller reports as the offered cards.
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
    }
    void TearDown() override {
        // The hand tool was built on the canvas and its transform, so it goes before the base
        // class takes the scene down.
        tutorial.hand.reset();
        screens.reset();
        GeneralWindowsTest::TearDown();
    }

    // Replaces the whole offer. The second argument counts seconds from kNow, not from the moment
    // of the call, and a negative value gives an offer that has already expired.
    void Offer(std::vector<Character> offer, std::int32_t expiresIn) {
        player->ServerData().Characters.SelectCharacters = std::move(offer);
        player->ServerData().Characters.SelectedExpiredStamp =
            static_cast<std::int32_t>(kNow) + expiresIn;
    }
    // Without settings the page runs in the default locale, for which the card texts stay empty.
    void OpenStep1(std::shared_ptr<kestrune::SettingsController> settings = nullptr) {
        step1 = Create("Tutorial1")->GetComponent<Tutorial1Screen>();
        kestrune::ui::GameContentScreens pages;
        pages.Tutorial1 = step1;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        // Written with the full class name because the Init that Tutorial1Screen declares hides
        // the one of its base class. The base call supplies the managers and the UI factory; the
        // page's own Init below adds the tutorial parts. Both come before the page is shown.
        step1->kestrune::ui::Screen::Init(screens.get(), manager, nullptr, uiFactory);
        step1->Init(&tutorial, hud, characters, analytics, player, std::move(settings), requests);
        screens->SwitchToTutorial1(SlideDirection::Left);
        RunFrames(3);
    }
    void OpenStep2() {
        step2 = Create("Tutorial2")->GetComponent<Tutorial2Screen>();
        kestrune::ui::GameContentScreens pages;
        pages.Tutorial2 = step2;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        // Without a UI factory the icons are left out (they need the game's bundle records).
        step2->kestrune::ui::Screen::Init(screens.get(), manager, nullptr, nullptr);
        step2->Init(&tutorial, hud, characters, analytics, player, nullptr, requests);
        screens->SwitchToTutorial2(SlideDirection::Left);
        // The slide-in is over.
        RunFor(0.6);
    }
    // Lists the row in the order shown, which need not be the order passed to Offer.
    std::vector<std::int32_t> Step1LibIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& item : step1->Items()) ids.push_back(item->Data().LibId);
        return ids;
    }
    std::vector<std::string> Step2Ids() const {
        std::vector<std::string> ids;
        for (const auto& item : step2->Items()) ids.push_back(item->Data().id);
        return ids;
    }
    float ArrowAlpha(const std::string& page, const std::string& arrow) const {
        return testsupport::FindByPath("Canvas/" + page + "/" + arrow + "/Graphic")
            ->GetComponent<engine::Image>()
            ->color()
            .a;
    }
    // Gives "none" while there is no hand, so tests can compare names without a null check.
    std::string HandAnimation() const {
        kestrune::TutorialHand* hand = tutorial.hand->Hand();
        return hand != nullptr ? hand->CurrentAnimationName() : "none";
    }
    // "type:counter" of every sub-tutorial event, "start:step" of every tutorial event.
    std::vector<std::string> TutorialEvents() const {
        std::vector<std::string> logged;
        // Events with other names are skipped, so the lists that tests compare hold tutorial
        // progress alone, in the order it was logged.
        for (const auto& [name, context] : events) {
            if (name == "SubTutorialEvent") {
                logged.push_back(context["type"].get<std::string>() + ":" +
                                 std::to_string(context["counter"].get<std::int32_t>()));
            } else if (name == "TutorialEvent") {
                logged.push_back(context["status"].get<std::string>() + ":" +
                                 std::to_string(context["step"].get<std::int32_t>()));
            }
        }
        return logged;
    }
    bool Selectable(const std::string& page) {
        return testsupport::FindByPath("Canvas/" + page + "/SelectBtn")
            ->GetComponent<engine::Button>()
            ->interactable();
    }

    std::shared_ptr<engine::FixedSystemClock> clock;
    kestrune::CharacterLibrary cards;
    kestrune::ModifierLibrary modifiers;
    kestrune::ControlLibrary control;
    FakeTutorial tutorial;
    std::shared_ptr<FakeHud> hud;
    std::shared_ptr<FakeRequests> requests;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    // Points at a component owned by its page object. After a test destroys that object the
    // pointer is stale until OpenStep1 sets it again, and the same goes for step2.
    Tutorial1Screen* step1 = nullptr;
    Tutorial2Screen* step2 = nullptr;
};

TEST_F(FirstChoiceScreensTest, Step1ShowsOnlyTheTutorialCardsWithTheFirstCentred) {
    Offer({Card("a", 1), Card("basic", 4), Card("b", 2), Card("c", 3)}, 600);
    OpenStep1();
    std::vector<std::int32_t> ids = Step1LibIds();
    // Compared as a set because the order of the row is not fixed; what counts is that the basic
    // card 4 is left out and the other three are there.
    EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()), (std::set<std::int32_t>{1, 2, 3}));
    // The offer itself keeps the order shown.
    std::vector<std::int32_t> offered;
    for (const Character& card : characters->GetSelectedItems()) {
        // The basic card remains in the offer although the page does not show it, so it is skipped
        // before the two orders are compared.
        if (card.LibId != 4) offered.push_back(card.LibId);
    }
    EXPECT_EQ(offered, ids);
    EXPECT_EQ(step1->SelectedItem(), step1->Items()[0].get());
    EXPECT_EQ(TextAt("Canvas/Tutorial1/Title"), "t1.title");
    EXPECT_EQ(TextAt("Canvas/Tutorial1/SelectBtn"), "t1.select");
    EXPECT_EQ(TextAt("Canvas/Tutorial1/Name"), "") << "the default locale has no card texts";
    EXPECT_EQ(hud->calls, std::vector<std::string>{"show"});
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"start:1"});
    EXPECT_TRUE(requests->userAnswers.empty()) << "the offer has not expired";
}

TEST_F(FirstChoiceScreensTest, Step1ArrowsFadeByTheCentredCardsPlace) {
    Offer({Card("a", 1)}, 600);
    OpenStep1();
    RunFor(0.3);
    EXPECT_EQ(ArrowAlpha("Tutorial1", "LeftArrow"), 0.0f);
    EXPECT_EQ(ArrowAlpha("Tutorial1", "RightArrow"), 0.0f) << "one card: both faded";
    // The manager goes before the page it was given, and only then is the old page destroyed and a
    // second one opened with three cards.
    screens.reset();

    Offer({Card("a", 1), Card("b", 2), Card("c", 3)}, 600);
    engine::Object::Destroy(step1->gameObject());
    OpenStep1();
    RunFor(0.3);
    EXPECT_EQ(ArrowAlpha("Tutorial1", "LeftArrow"), 0.0f);
    EXPECT_EQ(ArrowAlpha("Tutorial1", "RightArrow"), 1.0f);
    // Two steps from the first of three cards reach the last. The half second after each click
    // lets the row come to rest before the next one.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Click("Canvas/Tutorial1/RightArrow"));
        RunFor(0.5);
    }
    EXPECT_EQ(step1->SelectedItem(), step1->Items()[2].get());
    EXPECT_EQ(ArrowAlpha("Tutorial1", "LeftArrow"), 1.0f);
    EXPECT_EQ(ArrowAlpha("Tutorial1", "RightArrow"), 0.0f);
}

TEST_F(FirstChoiceScreensTest, Step1SwipeHintWaitsForTheLoadingScreenThenTapsOnSelect) {
    // Set before the page opens, so it finds the loading screen still up and has to wait for the
    // callback.
    hud->loadingHidden = false;
    Offer({Card("a", 1), Card("b", 2)}, 600);
    OpenStep1();
    // Long enough for the hint to appear if the page ignored the loading screen: once that is
    // gone, 0.3 seconds are enough.
    RunFor(1.0);
    EXPECT_EQ(HandAnimation(), "none");
    hud->HideLoading();
    RunFor(0.3);
    ASSERT_NE(HandAnimation(), "none");
    EXPECT_NE(HandAnimation(), "Hand_tap") << "the swipe first";
    RunFor(15.0);
    EXPECT_EQ(HandAnimation(), "Hand_tap") << "after its three loops, the tap on Select";
}

TEST_F(FirstChoiceScreensTest, Step1AScrollBringsTheTapAtOnceAndCountsForTheChoice) {
    Offer({Card("a", 1), Card("b", 2), Card("c", 3)}, 600);
    OpenStep1();
    RunFor(0.3);
    // At this point there is either no hand or the swipe, so the tap seen below can only come from
    // the scroll.
    ASSERT_NE(HandAnimation(), "Hand_tap");
    const std::int32_t first = step1->Items()[0]->Data().LibId;
    const std::int32_t second = step1->Items()[1]->Data().LibId;
    ASSERT_TRUE(Click("Canvas/Tutorial1/RightArrow"));
    // Two frames are far shorter than the three loops of the swipe, so the tap must have replaced
    // it and not followed it.
    RunFrames(2);
    EXPECT_EQ(HandAnimation(), "Hand_tap");
    RunFor(0.5);
    ASSERT_TRUE(Click("Canvas/Tutorial1/SelectBtn"));
    // The scroll event carries the library id of the card that was left and the choice event that
    // of the card chosen. With a row starting 2, 3 they read "scroll_characters:2" and
    // "select_character_after_scroll:3".
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{
                                    "start:1", "scroll_characters:" + std::to_string(first),
                                    "select_character_after_scroll:" + std::to_string(second)}));
    // The request takes the card's own id, not the library id used in the events.
    EXPECT_EQ(requests->selected, std::vector<std::string>{step1->Items()[1]->Data().Id});
}

// The step completes 2.5 seconds after the tap or when the server answers, whichever is later: an
// answer at 0.1 still completes at 2.5, and one at 3.2 completes at 3.2.
TEST_F(FirstChoiceScreensTest, Step1CompletesAtTheLaterOfTheDelayAndTheAnswer) {
    struct Case {
        const char* name;
        const char* card;
        double answerAt;
        double completesAt;
    };
    // The cases use different card ids because an accepted card stays with characters. With "a" in
    // both, the second case would find it there before its own answer came.
    for (const Case& c :
         {Case{"early answer", "a", 0.1, 2.5}, Case{"late answer", "b", 3.2, 3.2}}) {
        SCOPED_TRACE(c.name);
        const std::string id = c.card;
        Offer({Card(id, 1)}, 600);
        OpenStep1();
        RunFor(0.3);
        // Drops what opening the page recorded, so the lists below hold only what the tap on
        // Select causes.
        tutorial.calls.clear();
        hud->calls.clear();
        events.clear();
        ASSERT_TRUE(Click("Canvas/Tutorial1/SelectBtn"));
        EXPECT_EQ(tutorial.calls, std::vector<std::string>{"character " + id});
        EXPECT_EQ(hud->calls, std::vector<std::string>{"lock"});
        EXPECT_FALSE(testsupport::FindByPath("Canvas/Tutorial1/Carousel")
                         ->GetComponent<engine::HorizontalScrollSnap>()
                         ->enabled());
        // A choice made without scrolling is logged with 0 instead of a library id.
        EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"select_character_wo_scroll:0"});
        double elapsed = 0.0;
        RunFor(c.answerAt);
        elapsed = c.answerAt;
        EXPECT_EQ(characters->GetCharacter(id), nullptr) << "not before the answer";
        ASSERT_EQ(requests->selectAnswers.size(), 1u);
        requests->selectAnswers[0]();
        // The accepted answer is what adds the card to the player's characters, and it does so at
        // once, before the step completes.
        ASSERT_NE(characters->GetCharacter(id), nullptr);
        if (c.completesAt > c.answerAt) {
            // For the early answer this runs 2.5 - 0.1 - 0.1 = 2.3 seconds, up to 2.4 after the
            // tap, where nothing may have completed. The 0.2 that follow lead to 2.6, just past
            // the delay. The late answer skips this block, because the step must complete inside
            // the answer itself.
            RunFor(c.completesAt - 0.1 - elapsed);
            EXPECT_EQ(tutorial.calls, std::vector<std::string>{"character " + id});
            RunFor(0.2);
        }
        EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"character " + id, "complete 1"}));
        EXPECT_EQ(testsupport::FindByPath("Canvas/Tutorial1/GoodChoice")
                      ->GetComponent<engine::CanvasGroup>()
                      ->alpha(),
                  1.0f);
        // A second tap does nothing.
        Click("Canvas/Tutorial1/SelectBtn");
        EXPECT_EQ(requests->selected.size(), 1u);

        // The requests fake lives through both cases, so it is emptied for the next one to find
        // its answer at index 0 again.
        requests->selected.clear();
        requests->selectAnswers.clear();
        screens.reset();
        engine::Object::Destroy(step1->gameObject());
        RunFrames(1);
    }
}

// A choice the server refused leaves no frozen page: the row, the settings button and select
// take input again, the offer is asked for anew, and a second choice completes the step.
TEST_F(FirstChoiceScreensTest, Step1ARefusedChoiceGivesThePageBackForAnotherOne) {
    Offer({Card("a", 1)}, 600);
    OpenStep1();
    RunFor(0.3);
    tutorial.calls.clear();
    hud->calls.clear();
    ASSERT_TRUE(Click("Canvas/Tutorial1/SelectBtn"));
    ASSERT_EQ(requests->selectFailures.size(), 1u);
    // Taken before the refusal, so the check below counts only the refresh that the refusal
    // causes.
    const auto users = requests->userAnswers.size();
    requests->selectFailures[0]();
    // Longer than the 2.5 second delay of an accepted choice, so a completion still pending from
    // the first tap would show up here.
    RunFor(3.0);
    EXPECT_EQ(tutorial.calls, std::vector<std::string>{"character a"}) << "not completed";
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_TRUE(testsupport::FindByPath("Canvas/Tutorial1/Carousel")
                    ->GetComponent<engine::HorizontalScrollSnap>()
                    ->enabled());
    EXPECT_FALSE(testsupport::FindByPath("Canvas/Tutorial1/GoodChoice")->activeSelf());
    EXPECT_EQ(requests->userAnswers.size(), users + 1) << "the offer is asked for again";

    // Answers the refresh with the offer unchanged, so the same card "a" can be chosen again.
    requests->userAnswers.back()();
    RunFrames(3);
    ASSERT_TRUE(Click("Canvas/Tutorial1/SelectBtn"));
    ASSERT_EQ(requests->selected.size(), 2u);
    // Index 1 is the second choice; the answer of the refused one at index 0 is never invoked.
    requests->selectAnswers[1]();
    RunFor(3.0);
    // The character is recorded at each tap, refused or not, while the completion comes once.
    EXPECT_EQ(tutorial.calls,
              (std::vector<std::string>{"character a", "character a", "complete 1"}));
}

TEST_F(FirstChoiceScreensTest, Step1AnExpiredOfferIsRefreshedAndTheRowRebuilt) {
    Offer({Card("a", 1)}, -10);
    OpenStep1();
    ASSERT_EQ(requests->userAnswers.size(), 1u) << "asked at once";
    // Put in place before the stored callback runs, because the answer brings no data of its own
    // and the page reads the new offer from the player's data. It expires at kNow + 2.
    Offer({Card("b", 2), Card("c", 3)}, 2);
    requests->userAnswers[0]();
    RunFrames(3);
    std::vector<std::int32_t> ids = Step1LibIds();
    EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()), (std::set<std::int32_t>{2, 3}));
    EXPECT_EQ(step1->SelectedItem(), step1->Items()[0].get());

    // Expiring at e, refreshed at e + 1.
    RunFor(2.9);
    EXPECT_EQ(requests->userAnswers.size(), 1u);
    RunFor(0.2);
    ASSERT_EQ(requests->userAnswers.size(), 2u);

    // An answer that leaves the offer expired is asked again after a pause, not at once.
    requests->userAnswers[1]();
    RunFrames(3);
    EXPECT_EQ(requests->userAnswers.size(), 2u);
    RunFor(Tutorial1Screen::RetryDelay + 0.1);
    EXPECT_EQ(requests->userAnswers.size(), 3u);
}

TEST_F(FirstChoiceScreensTest, Step1ShowsTheCardTextsOnlyWhereTheLocaleHasThem) {
    // Of the two languages only "fr" stands in the charInfoAvailable list of kLibrary.
    for (const char* language : {"fr", "de"}) {
        SCOPED_TRACE(language);
        auto settings =
            std::make_shared<kestrune::SettingsController>(testsupport::MakeTestGameStorage());
        settings->SetLocale(language);
        Offer({Card("a", 1)}, 600);
        OpenStep1(settings);
        RunFor(1.0);
        // Mirrors that list by hand, so the two have to be changed together.
        const bool listed = std::string(language) == "fr";
        EXPECT_EQ(TextAt("Canvas/Tutorial1/Name"), listed ? "Name a" : "");
        screens.reset();
        engine::Object::Destroy(step1->gameObject());
        RunFrames(1);
    }
}

TEST_F(FirstChoiceScreensTest, Step2OffersTheOtherGenerationsOnceTheHistoryArrives) {
    player->ServerData().Characters.Characters = {Card("c1", 1)};
    tutorial.character = "c1";
    OpenStep2();
    // All three generations are asked for, the current one included, although the row later leaves
    // that one out.
    EXPECT_EQ(requests->historyOf, (std::vector<std::string>{"c1-g0", "c1-g1", "c1-g2"}));
    EXPECT_EQ(TextAt("Canvas/Tutorial2/Title"), "t2.title");
    EXPECT_EQ(TextAt("Canvas/Tutorial2/Card/Age"), "age 21");
    EXPECT_FALSE(Selectable("Tutorial2")) << "until an item is centred";
    // Tapped while Select is disabled. The three seconds after it cover both the 2.5 second
    // completion delay and the two second wait for the hint, so neither may have started.
    Click("Canvas/Tutorial2/SelectBtn");
    RunFor(3.0);
    EXPECT_TRUE(tutorial.calls.empty());
    EXPECT_EQ(HandAnimation(), "none") << "no hint without items";

    CharHistoryResponse history;
    // The answer includes "c1-g0", the look the card already has, and the row must drop it and
    // offer only the other two.
    history.modifications = std::vector<ResponseGeneration>{
        Generation("c1-g0", {7}), Generation("c1-g1", {7}), Generation("c1-g2", {8})};
    requests->historyAnswers[0](history);
    RunFrames(2);
    const std::vector<std::string> ids = Step2Ids();
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
              (std::set<std::string>{"c1-g1", "c1-g2"}));
    EXPECT_TRUE(Selectable("Tutorial2"));
    // The order of the row is not fixed, so the expected description follows whichever item came
    // first: modifier 7 reads "Sharp" and 8 reads "Pointed".
    const bool firstIsFang = ids[0] == "c1-g1";
    EXPECT_EQ(TextAt("Canvas/Tutorial2/DescriptionModifier"), firstIsFang ? "Sharp" : "Pointed");
    EXPECT_FALSE(testsupport::FindByPath("Canvas/Tutorial2/Description")->activeSelf());

    // The swipe two seconds after the items, then the tap.
    RunFor(1.8);
    EXPECT_EQ(HandAnimation(), "none");
    RunFor(0.4);
    EXPECT_NE(HandAnimation(), "none");
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"show", "unlock"}));
}

// A history that did not come is asked for again after a pause, and the row fills when it
// comes.
TEST_F(FirstChoiceScreensTest, Step2AFailedHistoryIsAskedForAgain) {
    player->ServerData().Characters.Characters = {Card("c1", 1)};
    tutorial.character = "c1";
    OpenStep2();
    ASSERT_EQ(requests->historyFailures.size(), 1u);
    requests->historyFailures[0]();
    // Stops 0.2 seconds short of the pause, where there must still be one request; the 0.4 below
    // lead to 0.2 past it. Taking the delay from the screen keeps the test valid if its length
    // changes.
    RunFor(Tutorial2Screen::RetryDelay - 0.2);
    EXPECT_EQ(requests->historyAnswers.size(), 1u);
    RunFor(0.4);
    ASSERT_EQ(requests->historyAnswers.size(), 2u);

    CharHistoryResponse history;
    history.modifications =
        std::vector<ResponseGeneration>{Generation("c1-g0", {7}), Generation("c1-g1", {8})};
    // Index 1 answers the repeated request, since the first one was refused.
    requests->historyAnswers[1](history);
    RunFrames(2);
    // With the current look "c1-g0" dropped there is one item left, so the list can be compared
    // directly, whatever the order.
    EXPECT_EQ(Step2Ids(), std::vector<std::string>{"c1-g1"});
    EXPECT_TRUE(Selectable("Tutorial2"));
}

TEST_F(FirstChoiceScreensTest, Step2StoresTheChoiceAndItsFinishStamp) {
    struct Case {
        const char* name;
        bool scroll;
    };
    for (const Case& c : {Case{"without scroll", false}, Case{"after a scroll", true}}) {
        SCOPED_TRACE(c.name);
        player->ServerData().Characters.Characters = {Card("c1", 1)};
        tutorial.character = "c1";
        tutorial.calls.clear();
        // Left in place, the answers of the first pass would sit at index 0 and the history would
        // go to the page already destroyed.
        requests->historyAnswers.clear();
        OpenStep2();
        CharHistoryResponse history;
        history.modifications =
            std::vector<ResponseGeneration>{Generation("c1-g1", {7}), Generation("c1-g2", {8})};
        requests->historyAnswers[0](history);
        RunFrames(3);
        // Read from the row because the order of the items can differ from that of the history.
        const std::string first = step2->Items()[0]->Data().id;
        const std::string second = step2->Items()[1]->Data().id;
        // Repeats the modifiers given in the history above, so it has to change along with them.
        const auto modOf = [](const std::string& id) { return id == "c1-g1" ? 7 : 8; };
        events.clear();
        if (c.scroll) {
            ASSERT_TRUE(Click("Canvas/Tutorial2/RightArrow"));
            RunFor(0.5);
        }
        hud->calls.clear();
        ASSERT_TRUE(Click("Canvas/Tutorial2/SelectBtn"));
        const std::string chosen = c.scroll ? second : first;
        // The generation is stored at the tap, while the stamp and the completion come only after
        // the delay.
        EXPECT_EQ(tutorial.calls, std::vector<std::string>{"generation " + chosen});
        EXPECT_EQ(hud->calls, std::vector<std::string>{"lock"});
        const std::vector<std::string> expected =
            c.scroll ? std::vector<std::string>{"scroll_mod:" + std::to_string(modOf(first)),
                                                "select_mod_after_scroll:" +
                                                    std::to_string(modOf(second))}
                     : std::vector<std::string>{"select_mod_wo_scroll:0"};
        EXPECT_EQ(TutorialEvents(), expected);
        // The two waits end at 2.4 and 2.6 seconds, on either side of the same 2.5 second delay
        // that step 1 has.
        RunFor(2.4);
        EXPECT_EQ(tutorial.calls.size(), 1u);
        RunFor(0.2);
        // The stamp is exactly kNow + 30, where 30 is the tutorialModificationDuration of
        // kLibrary, and it is set before the step completes.
        EXPECT_EQ(tutorial.calls,
                  (std::vector<std::string>{"generation " + chosen, "stamp 30", "complete 2"}));
        screens.reset();
        engine::Object::Destroy(step2->gameObject());
        RunFrames(1);
    }
}

TEST_F(FirstChoiceScreensTest, Step2ItemsWithoutAKnownModifierKeepTheTemplateAndWarn) {
    player->ServerData().Characters.Characters = {Card("c1", 1)};
    tutorial.character = "c1";
    OpenStep2();
    CharHistoryResponse history;
    // Two different gaps: "c1-g1" has no modifier at all, and "c1-g2" names 99, which the library
    // lacks. Each has its own warning below.
    history.modifications =
        std::vector<ResponseGeneration>{Generation("c1-g1", {}), Generation("c1-g2", {99})};
    requests->historyAnswers[0](history);
    RunFrames(2);
    ASSERT_EQ(step2->Items().size(), 2u);
    // Both items stay in the row without a library record, so code that reads LibItem() has to
    // expect null.
    for (const auto& item : step2->Items()) EXPECT_EQ(item->LibItem(), nullptr);
    std::vector<std::string> warnings;
    for (const auto& line : logged()) {
        if (line.type == engine::LogType::Warning) warnings.push_back(line.text);
    }
    // The logged text is matched as a whole, so it must be spelled here exactly as it is logged.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "data.modifers is null or empty"),
              warnings.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Modifier with id = 99 does not exist"),
              warnings.end());
    EXPECT_EQ(TextAt("Canvas/Tutorial2/DescriptionModifier"), "");
    // A missing modifier costs the item its description but does not block the choice, so the
    // player can still finish the step.
    EXPECT_TRUE(Selectable("Tutorial2"));
}

}  // namespace
}  // namespace uitest
