/*
 * Opens the two rating windows on a real controller and player, then checks what a choice leaves
 * behind: the saved record, the opened links, the logged events and the completion callback. A
 * case first calls Offer, which loads one JSON record and makes a new controller choose it, then
 * Open, which creates the window on that controller, then Tap, which clicks and lets time run. The
 * player's record, the completion counter, the event sink and the list of opened links are shared
 * by the cases of one test. Loops therefore clear them, or measure from a starting point, before
 * each case.
 */
#include "ui/windows/RateUs3Window.h"
#include "ui/windows/RateUs4Window.h"

#include "ui/ShippedUi.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/RateUsWindowLibrary.h"
#include "platform/android/RecordingBridge.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/json/FieldSerializer.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "server/game/SyncController.h"
#include "support/FakeAndroidSystem.h"
#include "support/GameClientParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::BaseRateUsWindow;
using kestrune::ui::RateUs3Window;
using kestrune::ui::RateUs4Window;

// Lets a record through whatever its targeting, so only its trigger and the player's own record
// can keep a case from being offered.
class NoTargeting : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return true;
    }
};

// Keeps only the rating window's events, each as "status:step" in the order logged. A tap on the
// third star reads "0:0" for the opening, "2:3" for the rating and "1:3" for the closing.
class RecordingSink : public kestrune::IAnalytics {
public:
    void Configure() override {}
    void LogEvent(const std::string& name, const json::Value& context) override {
        if (name == "RateUsWindowEvent") {
            events.push_back(std::to_string(context.at("status").get<int>()) + ":" +
                             std::to_string(context.at("step").get<int>()));
        }
    }
    std::vector<std::string> events;
};

// The showsLimit of 2 is the bound that the native rating test reaches by putting two entries into
// NativeShows.
constexpr const char* kSettings =
    R"({"control":{"client":{"rateUs":{"revoteSupported":true,"interval":86400,
                                       "sessionInterval":2,"showsLimit":2}}}})";

// Covers only the four labels of RateUs4; the feedback test reads them back from the window.
constexpr const char* kLocale = R"({"locale":{"windows":{"rateUs":{
    "title4":"Like it?","description4":"Tell us","rateBtn4":"Like","feedbackBtn4":"Feedback"}}}})";

// One record, with the rating actions and the good-rating bound of the case.
std::string Window(const std::string& good, const std::string& bad, int minValue) {
    // The pieces are joined as raw text, so an action must be a plain word that needs no JSON
    // escaping. Window("store", "none", 4) gives a good action of store, a bad action of none and
    // a bound of 4. The two links differ so that a case can tell which side of the bound was
    // taken.
    return R"({"rateWindow":[{"id":1,"windowType":"stars","order":3,
        "showTrigger":[{"triggerType":"cardModification"}],
        "drops":[{"id":1,"data":{"cards":[{"id":10,"image":"","age":0}]}}],
        "goodRatingAction":")" +
           good + R"(","badRatingAction":")" + bad + R"(","goodRatingMinValue":)" +
           std::to_string(minValue) +
           R"(,"positiveLink":"https://store.example/good","negativeLink":"https://store.example/bad"}]})";
}

// Uses real player, settings, library and controller objects, and puts test doubles only at the
// edges: clock, Android bridge, analytics sink and targeting.
class RateUsWindowsTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // The time source belongs to the test, so rules that compare stamps or intervals do not
        // depend on the day of the run.
        clock = std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{1773144000}});
        engine::SystemClock::SetSource(clock);
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);
        // Must be in place before a window opens a link or asks for a review, since the fake
        // Android system answers through this bridge.
        android::Bridge::Install(bridge);
        sync = std::make_shared<kestrune::SyncController>();
        player = std::make_shared<kestrune::PlayerController>(testsupport::MakeTestGameStorage(),
                                                               sync);
        // Empty server and local data give a player who has not rated yet, so Record().Rating
        // starts at 0.
        player->Load(std::make_shared<kestrune::ServerData>());
        player->LoadLocalData(std::make_shared<kestrune::LocalData>());
        settings = std::make_shared<kestrune::SettingsController>(
            testsupport::MakeTestGameStorage());
        analytics = std::make_shared<kestrune::AnalyticsService>(
            std::make_shared<kestrune::AnalyticsComposite>(
                std::vector<std::shared_ptr<kestrune::IAnalytics>>{sink}));
        Load(control, kSettings);
        Load(locale, kLocale);
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        rateUs = std::make_shared<kestrune::RateUsController>(player, characters,
                                                              std::make_shared<NoTargeting>());
    }

    // Objects built on the player go first, then the player is disposed. The bridge and the
    // PlayerPrefs outlive a test, so they are cleared here; otherwise a saved rating could reach
    // the next test.
    void TearDown() override {
        rateUs.reset();
        characters.reset();
        player->Dispose();
        player.reset();
        android::Bridge::Install(nullptr);
        engine::PlayerPrefs::DeleteAll();
        ShippedUiTest::TearDown();
    }

    // Parses the text and keeps the document in documents until the fixture ends. That vector is
    // declared before the libraries and so is destroyed after them, which keeps any reference a
    // library holds into its document valid.
    template <class TLibrary>
    void Load(TLibrary& library, const std::string& text) {
        documents.push_back(std::make_shared<kestrune::LibrariesData>(
            json::FromJson<kestrune::LibrariesData>(text)));
        library.Load(documents.back());
    }

    // The record of the case, chosen by a fresh controller (a rated player is not asked
    // again at once).
    void Offer(const std::string& good, const std::string& bad, int minValue,
               bool freshRecord = true) {
        Load(windows, Window(good, bad, minValue));
        // Wipes the rating that an earlier case left. Passing false keeps a record the test has
        // prepared itself, such as one whose native shows are used up.
        if (freshRecord) Record() = {};
        rateUs = std::make_shared<kestrune::RateUsController>(player, characters,
                                                              std::make_shared<NoTargeting>());
        // The trigger has to equal the triggerType written by Window, or no record is chosen and
        // the check below fails.
        rateUs->OpenRateUsWindow("cardModification");
        ASSERT_NE(rateUs->SuitableItem(), nullptr);
    }

    // The order matters: Init hands over the services, the first Load the controller and the
    // completion, the second Load prepares the content, and only then is the window shown. Offer
    // has to run earlier if the window is to have a record.
    template <class T>
    T* Open(const std::string& name) {
        T* window = CreateComponent<T>(name);
        window->Init(nullptr, analytics, player, settings);
        window->Load(rateUs, [this] { ++completions; });
        window->Load();
        window->Show(nullptr);
        RunFor(0.3);
        return window;
    }

    // Returns whether the click reached something, and lets time run in either case. The 0.6 s
    // outlast the longest star fill, five stars at 0.08 s or 0.4 s, and leave 0.2 s for the window
    // to close.
    bool Tap(const std::string& path) {
        const bool clicked = Click(path);
        RunFor(0.6);
        return clicked;
    }

    // Refers to the player's live data: what a window saves is seen here at once, and assigning an
    // empty value wipes it.
    kestrune::RateUsData& Record() { return player->LocalData().RateUs; }

    std::shared_ptr<engine::FixedSystemClock> clock;
    std::shared_ptr<android::RecordingBridge> bridge = std::make_shared<android::RecordingBridge>();
    // Built from *bridge, so it has to be declared after it; members are initialised in the order
    // of declaration.
    testsupport::FakeAndroidSystem android{*bridge};
    std::shared_ptr<kestrune::SyncController> sync;
    std::shared_ptr<kestrune::PlayerController> player;
    std::shared_ptr<kestrune::SettingsController> settings;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::shared_ptr<kestrune::AnalyticsService> analytics;
    std::vector<std::shared_ptr<kestrune::LibrariesData>> documents;
    kestrune::ControlLibrary control;
    kestrune::LocaleLibrary locale;
    kestrune::RateUsWindowLibrary windows;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::RateUsController> rateUs;
    // Counts calls of the completion given by Open, which does not reset it.
    int completions = 0;
};

TEST_F(RateUsWindowsTest, StarsOpenTheLinkOfTheRatingAndCloseWithTheCompletionBelowFive) {
    struct Case {
        const char* good;
        const char* bad;
        int minValue;
        int star;
        std::vector<std::string> urls;
        int completions;
    };
    // The bound itself counts as good: 4 stars with a bound of 4 open the good link, with a bound
    // of 5 the bad one. Five stars close the window without the completion, and a bad action of
    // none still saves the rating and completes.
    const Case cases[] = {
        {"store", "store", 4, 3, {"https://store.example/bad"}, 1},
        {"store", "store", 4, 4, {"https://store.example/good"}, 1},
        {"store", "store", 5, 4, {"https://store.example/bad"}, 1},
        {"store", "store", 4, 5, {"https://store.example/good"}, 0},
        {"store", "none", 4, 2, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        completions = 0;
        sink->events.clear();
        // The fake system's list grows over all cases, so only the entries from this index on
        // belong to the current one.
        const std::size_t urlsBefore = android.OpenedUrls().size();
        Offer(c.good, c.bad, c.minValue);
        auto* window = Open<RateUs3Window>("RateUs3");
        ASSERT_TRUE(Tap("Canvas/RateUs3/Panel/Stars/Star" + std::to_string(c.star)));
        // A second star after the rating does nothing.
        Tap("Canvas/RateUs3/Panel/Stars/Star1");
        const std::vector<std::string> all = android.OpenedUrls();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(urlsBefore), all.end()),
                  c.urls);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(Record().Rating, c.star);
        EXPECT_EQ(window->GetCurrentRate(), c.star);
        const std::string step = std::to_string(c.star);
        // A second star that was accepted would show up here as a further event, and in the checks
        // above as a rating of 1.
        EXPECT_EQ(sink->events, (std::vector<std::string>{"0:0", "2:" + step, "1:" + step}));
        EXPECT_FALSE(window->gameObject()->activeSelf());
        // Removes the closed window and gives the engine a frame to do it, so that the same path
        // finds the next case's window.
        engine::Object::Destroy(window->gameObject());
        RunFrames(1);
    }
}

TEST_F(RateUsWindowsTest, TheStarsFillOneEveryEightyMilliseconds) {
    Offer("store", "store", 4);
    auto* window = Open<RateUs3Window>("RateUs3");
    // The index counts from zero, so 2 is the third star. The call is direct because Tap would run
    // 0.6 s and pass the moment being checked.
    window->OnStarClick(2);
    // Three stars: 0.24 s before the rating.
    RunFor(0.2);
    EXPECT_EQ(Record().Rating, 0);
    // The total is now 0.3 s, just past the 0.24 s.
    RunFor(0.1);
    EXPECT_EQ(Record().Rating, 3);
}

TEST_F(RateUsWindowsTest, ANativeGoodRatingIsRecordedOnlyWhenTheReviewWasAsked) {
    Offer("native", "store", 4);
    Open<RateUs4Window>("RateUs4");
    // The like button rates 5, which reaches the bound of 4 and takes the native action: one entry
    // in NativeShows, no link and one completion.
    ASSERT_TRUE(Tap("Canvas/RateUs4/Panel/RateBtn"));
    EXPECT_EQ(Record().Rating, 5);
    ASSERT_TRUE(Record().NativeShows.has_value());
    EXPECT_EQ(Record().NativeShows->size(), 1u);
    EXPECT_TRUE(android.OpenedUrls().empty());
    EXPECT_EQ(completions, 1);

    // The shows limit of 2 reached: the store link instead, recorded as not native.
    std::vector<std::int32_t> shows = *Record().NativeShows;
    // Repeating the first entry brings the list to two, the showsLimit.
    shows.push_back(shows.front());
    // Drops the rating of 5, after which the controller would not ask again at once, but puts the
    // used-up shows back.
    Record() = {};
    Record().NativeShows = shows;
    Offer("native", "store", 4, false);
    Open<RateUs4Window>("RateUs4");
    ASSERT_TRUE(Tap("Canvas/RateUs4/Panel/RateBtn"));
    // Still two entries: opening the store link adds none.
    EXPECT_EQ(Record().NativeShows->size(), 2u);
    EXPECT_EQ(android.OpenedUrls(), (std::vector<std::string>{"https://store.example/good"}));
}

TEST_F(RateUsWindowsTest, FeedbackRatesOneAndTheLikeWindowShowsItsTexts) {
    Offer("native", "store", 4);
    auto* window = Open<RateUs4Window>("RateUs4");
    EXPECT_EQ(TextAt("Canvas/RateUs4/Panel/Title"), "Like it?");
    EXPECT_EQ(TextAt("Canvas/RateUs4/Panel/Description"), "Tell us");
    EXPECT_EQ(TextAt("Canvas/RateUs4/Panel/RateBtn/Graphic/Text"), "Like");
    EXPECT_EQ(TextAt("Canvas/RateUs4/Panel/FeedbackBtn/Graphic/Text"), "Feedback");
    // Feedback rates 1, below the bound of 4, so the bad action opens the negative link although
    // the good action is native.
    ASSERT_TRUE(Tap("Canvas/RateUs4/Panel/FeedbackBtn"));
    EXPECT_EQ(window->GetCurrentRate(), 1);
    EXPECT_EQ(Record().Rating, 1);
    EXPECT_EQ(android.OpenedUrls(), (std::vector<std::string>{"https://store.example/bad"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(RateUsWindowsTest, ClosingWithoutRatingCancelsAndCompletesOnce) {
    for (const char* name : {"RateUs3", "RateUs4"}) {
        SCOPED_TRACE(name);
        completions = 0;
        sink->events.clear();
        Offer("store", "store", 4);
        // The two Open calls return unrelated pointer types; casting one to the base gives the
        // conditional expression a common type.
        BaseRateUsWindow* window = name == std::string("RateUs3")
                                       ? static_cast<BaseRateUsWindow*>(Open<RateUs3Window>(name))
                                       : Open<RateUs4Window>(name);
        // Read after the opening. The clock is fixed, so closing may write the same stamp again,
        // and the check below accepts an equal value.
        const std::int32_t shownBefore = Record().LastShowStamp;
        ASSERT_TRUE(Tap(std::string("Canvas/") + name + "/Panel/CloseBtn"));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Record().Rating, 0);
        EXPECT_GE(Record().LastShowStamp, shownBefore);
        EXPECT_EQ(sink->events, (std::vector<std::string>{"0:0", "1:0"}));
        EXPECT_FALSE(window->gameObject()->activeSelf());
        engine::Object::Destroy(window->gameObject());
        RunFrames(1);
    }
}

// Every way out of either window ends it once: the completion and the hidden action run at most
// once each, an unrated way out records a cancel, and the chosen record is spent as it opens.
TEST_F(RateUsWindowsTest, EveryWayOutEndsTheWindowOnce) {
    enum class Way { CloseButton, BackKey, DimLayer, Swipe, TopRating, LowRating };
    struct Case {
        const char* name;
        Way way;
        int rating;
        int completions;
    };
    // The windows differ at the top rating: five stars in RateUs3 skip the completion, while the
    // like in RateUs4, also a 5, runs it. The lowest button of RateUs4 rates 1, and the star
    // tapped in RateUs3 rates 2.
    const Case cases[] = {
        {"RateUs3", Way::CloseButton, 0, 1}, {"RateUs3", Way::BackKey, 0, 1},
        {"RateUs3", Way::DimLayer, 0, 1},    {"RateUs3", Way::Swipe, 0, 1},
        {"RateUs3", Way::TopRating, 5, 0},   {"RateUs3", Way::LowRating, 2, 1},
        {"RateUs4", Way::CloseButton, 0, 1}, {"RateUs4", Way::BackKey, 0, 1},
        {"RateUs4", Way::DimLayer, 0, 1},    {"RateUs4", Way::TopRating, 5, 1},
        {"RateUs4", Way::LowRating, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.way)));
        completions = 0;
        int hidden = 0;
        Offer("store", "store", 4);
        const bool stars = c.name == std::string("RateUs3");
        BaseRateUsWindow* window = stars
                                       ? static_cast<BaseRateUsWindow*>(Open<RateUs3Window>(c.name))
                                       : Open<RateUs4Window>(c.name);
        window->SetOnHidden([&hidden] { ++hidden; });
        EXPECT_EQ(rateUs->SuitableItem(), nullptr) << "the window tells the controller it opened";
        EXPECT_EQ(rateUs->WindowToOpen(), "");
        const std::string panel = std::string("Canvas/") + c.name + "/Panel/";
        switch (c.way) {
            case Way::CloseButton: ASSERT_TRUE(Tap(panel + "CloseBtn")); break;
            case Way::BackKey: window->GoBack(); break;
            // The dim layer's tap hides the top window as the manager does.
            case Way::DimLayer: window->Hide(nullptr); break;
            case Way::Swipe: window->OnSwipe(kestrune::ui::Swipe::Down); break;
            case Way::TopRating:
                ASSERT_TRUE(Tap(stars ? panel + "Stars/Star5" : panel + "RateBtn"));
                break;
            case Way::LowRating:
                ASSERT_TRUE(Tap(stars ? panel + "Stars/Star2" : panel + "FeedbackBtn"));
                break;
        }
        // GoBack, Hide and OnSwipe let no time pass themselves, unlike Tap, so the closing is run
        // here.
        RunFor(0.6);
        // A second way out of a window on its way out changes nothing.
        window->GoBack();
        RunFor(0.6);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(Record().Rating, c.rating);
        // Offer emptied the record, so a positive stamp was written for this window.
        EXPECT_GT(Record().LastShowStamp, 0);
        EXPECT_FALSE(window->gameObject()->activeSelf());
        engine::Object::Destroy(window->gameObject());
        RunFrames(1);
    }
}

TEST_F(RateUsWindowsTest, WithoutARecordTheStarsDoNothingAndALikeCloses) {
    // Offer is not called, so the controller has no record to give the window.
    Open<RateUs3Window>("RateUs3");
    Tap("Canvas/RateUs3/Panel/Stars/Star5");
    EXPECT_EQ(Record().Rating, 0);
    EXPECT_TRUE(testsupport::FindByPath("Canvas/RateUs3")->activeSelf());

    Open<RateUs4Window>("RateUs4");
    ASSERT_TRUE(Tap("Canvas/RateUs4/Panel/RateBtn"));
    // The star window is still open at this point; the single completion comes from the like
    // window, which closes without saving a rating.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Record().Rating, 0);
    EXPECT_FALSE(testsupport::FindByPath("Canvas/RateUs4")->activeSelf());
}

}  // namespace
}  // namespace uitest
