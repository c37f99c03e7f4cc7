/*
 * Checks the windows that ask the player for consent or age: the privacy window, the terms text it
 * opens and the welcome window with its age slider. The tests open a window through the manager,
 * click or move the slider, let the scene settle and then look at what is shown, the close
 * callback, the stored age and the logged events. Privacy and welcome must hold the player until
 * the confirm button is accepted, while the terms window can be left freely.
 */
#include "GeneralWindowsScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Slider.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/Swipe.h"
#include "ui/windows/PrivacyPolicyWindow.h"
#include "ui/windows/TermOfUseWindow.h"
#include "ui/windows/WelcomeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::Swipe;

// Adds helpers for the ways out that must fail, the age slider and the age events.
class ConsentWindowsTest : public GeneralWindowsTest {
protected:
    // Every way out but the confirm button: none may close a consent window.
    void TryEveryOtherWayOut(const std::string& window) {
        Back();
        TapDimLayer();
        manager->CurrentWindow()->OnSwipe(Swipe::Down);
        Settle();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(Shown(window), nullptr);
        // Compares the component itself, so another window lying on top would also fail the check.
        EXPECT_EQ(manager->CurrentWindow(), Shown(window)->GetComponent<kestrune::ui::Window>());
    }

    // Looks the slider up on each call, so it belongs to the welcome window open at that moment.
    // This matters where a loop opens several in turn; a kept reference would point into a closed
    // one.
    engine::Slider& AgeSlider() {
        return *testsupport::FindByPath(Path("Welcome", "Slider"))->GetComponent<engine::Slider>();
    }

    // Returns the logged ages in order and checks the fixed fields of each event on the way.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    std::vector<double> AgeCounters() const {
        std::vector<double> counters;
        for (const auto& [name, context] : events) {
            if (name != "StartAgeEvent") continue;
            EXPECT_EQ(context["type"], "start_window");
            EXPECT_EQ(context["status"], "age");
            counters.push_back(context["counter"].get<double>());
        }
        return counters;
    }
};

// The callback belongs to the end of the close: it has not run right after the tap on confirm,
// only once the window has gone.
TEST_F(ConsentWindowsTest, ThePrivacyWindowShowsItsTextsAndReleasesOnlyThroughConfirm) {
    int closed = 0;
    manager->ShowPrivacyPolicyWindow([&] { ++closed; });
    Settle();
    ASSERT_NE(Shown("PrivacyPolicy"), nullptr);
    EXPECT_EQ(TextAt(Path("PrivacyPolicy", "Title")), "windows.privacyPolicy.title");
    EXPECT_EQ(TextAt(Path("PrivacyPolicy", "Privacy")), "windows.privacyPolicy.description");
    EXPECT_EQ(TextAt(Path("PrivacyPolicy", "TermOfUseBtn")), "windows.privacyPolicy.termOfUseBtn");
    EXPECT_EQ(TextAt(Path("PrivacyPolicy", "PrivacyPolicyBtn")),
              "windows.privacyPolicy.privacyPolicyBtn");
    EXPECT_EQ(TextAt(Path("PrivacyPolicy", "ConfirmBtn")), "windows.privacyPolicy.confirmBtn");
    EXPECT_TRUE(testsupport::FindByPath(Path("PrivacyPolicy", "Light"))->activeSelf());

    TryEveryOtherWayOut("PrivacyPolicy");
    EXPECT_EQ(closed, 0);

    EXPECT_TRUE(Click(Path("PrivacyPolicy", "ConfirmBtn")));
    EXPECT_EQ(closed, 0);
    Settle();
    EXPECT_EQ(Shown("PrivacyPolicy"), nullptr);
    EXPECT_EQ(closed, 1);
}

// Both buttons open the same window with a different title and text. Closing it makes the privacy
// window current again, and the callback count stays at 0, so reading a text does not count as
// confirming.
TEST_F(ConsentWindowsTest, EitherTextOpensAboveThePrivacyWindowWhichStillWaitsForItsConfirm) {
    struct Case {
        const char* button;
        const char* title;
        const char* text;
    };
    int closed = 0;
    manager->ShowPrivacyPolicyWindow([&] { ++closed; });
    Settle();
    for (const Case& c : {Case{"TermOfUseBtn", "windows.privacyPolicy.termOfUseBtn",
                               "windows.privacyPolicy.termOfUseText"},
                          Case{"PrivacyPolicyBtn", "windows.privacyPolicy.privacyPolicyBtn",
                               "windows.privacyPolicy.privacyPolicyText"}}) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(Click(Path("PrivacyPolicy", c.button)));
        Settle();
        ASSERT_NE(Shown("TermOfUse"), nullptr);
        EXPECT_EQ(manager->CurrentWindow(),
                  ShownWindow<kestrune::ui::TermOfUseWindow>("TermOfUse"));
        EXPECT_EQ(TextAt(Path("TermOfUse", "Title")), c.title);
        EXPECT_EQ(TextAt(Path("TermOfUse", "TextContent")), c.text);
        EXPECT_EQ(TextAt(Path("TermOfUse", "ConfirmBtn")), "windows.privacyPolicy.okBtn");

        EXPECT_TRUE(Click(Path("TermOfUse", "ConfirmBtn")));
        Settle();
        EXPECT_EQ(Shown("TermOfUse"), nullptr);
        EXPECT_EQ(manager->CurrentWindow(),
                  ShownWindow<kestrune::ui::PrivacyPolicyWindow>("PrivacyPolicy"));
    }
    EXPECT_EQ(closed, 0);
}

// Each pass opens a new window and leaves it another way; the callback must run once for either.
TEST_F(ConsentWindowsTest, TheTermsWindowAlsoClosesByBackOrTheDimLayerWithItsCallback) {
    for (bool back : {true, false}) {
        int closed = 0;
        manager->ShowTermOfUseWindow([&] { ++closed; }, false);
        Settle();
        ASSERT_NE(Shown("TermOfUse"), nullptr);
        if (back) {
            Back();
        } else {
            TapDimLayer();
        }
        Settle();
        EXPECT_EQ(Shown("TermOfUse"), nullptr);
        EXPECT_EQ(closed, 1);
    }
    // A null callback is accepted too, and confirm still closes the window.
    manager->ShowTermOfUseWindow(nullptr, true);
    Settle();
    EXPECT_TRUE(Click(Path("TermOfUse", "ConfirmBtn")));
    Settle();
    EXPECT_EQ(Shown("TermOfUse"), nullptr);
}

// Only age 0 locks the confirm button. An age of 5 unlocks it although it is too low to pass, and
// going back to 0 locks it again.
TEST_F(ConsentWindowsTest, TheWelcomeWindowStartsAtZeroWithItsConfirmLocked) {
    manager->ShowWelcome(nullptr);
    Settle();
    ASSERT_NE(Shown("Welcome"), nullptr);
    EXPECT_EQ(TextAt(Path("Welcome", "Title")), "windows.welcome.title");
    EXPECT_EQ(TextAt(Path("Welcome", "Subtitle")), "windows.welcome.subtitle");
    EXPECT_EQ(TextAt(Path("Welcome", "Privacy")), "windows.welcome.privacy");
    EXPECT_EQ(TextAt(Path("Welcome", "ConfirmBtn")), "windows.welcome.confirmBtn");
    EXPECT_EQ(TextAt(Path("Welcome", "AgeText")), "0");
    auto* confirm = testsupport::FindByPath(Path("Welcome", "ConfirmBtn"))
                        ->GetComponent<kestrune::ui::TextBtn>();
    EXPECT_TRUE(confirm->IsLocked());
    // The tap lands on a locked button, so no age event may follow.
    EXPECT_TRUE(Click(Path("Welcome", "ConfirmBtn")));
    Settle();
    EXPECT_TRUE(AgeCounters().empty());

    AgeSlider().SetValue(5.0f);
    EXPECT_EQ(TextAt(Path("Welcome", "AgeText")), "5");
    EXPECT_FALSE(confirm->IsLocked());
    AgeSlider().SetValue(0.0f);
    EXPECT_TRUE(confirm->IsLocked());
    TryEveryOtherWayOut("Welcome");
}

// The limit lies between 17 and 18: 17 is logged and refused, 18 is logged and stored. A refused
// age leaves the window open below an alert, so the player can try again.
TEST_F(ConsentWindowsTest, ConfirmingAnAgeLogsItAndStoresOnlyAnAgeAbove17) {
    struct Case {
        float age;
        const char* label;
        bool passes;
    };
    // The slider's top value, shown as "60+" but stored as 60. The assertion below fails if the
    // slider's range no longer matches.
    const float max = 60.0f;
    for (const Case& c : {Case{17.0f, "17", false}, Case{1.0f, "1", false}, Case{18.0f, "18", true},
                          Case{max, "60+", true}}) {
        SCOPED_TRACE(c.label);
        events.clear();
        // Reset on each pass; otherwise an age stored by an earlier case could hide a missing
        // write.
        player->LocalData().Age = 0;
        int closed = 0;
        manager->ShowWelcome([&] { ++closed; });
        Settle();
        ASSERT_FLOAT_EQ(AgeSlider().maxValue(), max);
        AgeSlider().SetValue(c.age);
        EXPECT_EQ(TextAt(Path("Welcome", "AgeText")), c.label);

        EXPECT_TRUE(Click(Path("Welcome", "ConfirmBtn")));
        Settle();
        // The age is logged before it is known to pass or not, so refused ages appear as well.
        EXPECT_EQ(AgeCounters(), (std::vector<double>{c.age}));
        if (c.passes) {
            EXPECT_EQ(player->LocalData().Age, static_cast<int>(c.age));
            EXPECT_EQ(Shown("Welcome"), nullptr);
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(Shown("Alert"), nullptr);
            continue;
        }
        EXPECT_EQ(player->LocalData().Age, 0);
        // The callback waits for an age that passes.
        EXPECT_EQ(closed, 0);
        ASSERT_NE(Shown("Alert"), nullptr);
        EXPECT_NE(Shown("Welcome"), nullptr);
        EXPECT_EQ(TextAt(Path("Alert", "Title")), "windows.welcome.alert.title");
        EXPECT_EQ(TextAt(Path("Alert", "Description")), "windows.welcome.alert.description");
        EXPECT_EQ(TextAt(Path("Alert", "Btn")), "windows.welcome.alert.btn");
        // Neither the welcome window nor its alert logs a pop-up event.
        EXPECT_TRUE(PopUps().empty());

        // The player closes the alert and tries again with an age that passes.
        EXPECT_TRUE(Click(Path("Alert", "Btn")));
        Settle();
        AgeSlider().SetValue(30.0f);
        EXPECT_TRUE(Click(Path("Welcome", "ConfirmBtn")));
        Settle();
        // Both attempts are in the log, for example 17 and then 30, while only 30 is stored.
        EXPECT_EQ(AgeCounters(), (std::vector<double>{c.age, 30.0}));
        EXPECT_EQ(player->LocalData().Age, 30);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Shown("Welcome"), nullptr);
    }
}

}  // namespace
}  // namespace uitest
