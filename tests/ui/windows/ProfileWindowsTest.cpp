/*
 * Tests the profile window and the windows reached from it: language choice, confirmation, and the
 * terms and privacy texts. The fixture replaces the base manager with one that has a settings
 * controller, and it records Android calls, analytics events and logged errors for the tests to
 * read. Taps on real buttons drive most steps, each followed by a wait for loading and animation.
 * A language change runs through three windows: the profile opens the list, a tap there opens the
 * confirmation, and confirming closes the windows before the locale is stored, the event logged
 * and the quit requested.
 */
#include "GeneralWindowsScene.h"

#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/android/RecordingBridge.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Slider.h"
#include "platform/haptics/Haptics.h"
#include "platform/json/FieldSerializer.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "support/FakeAndroidSystem.h"
#include "support/GameClientParts.h"
#include "ui/buttons/LanguageStateBtn.h"
#include "ui/buttons/ToggleSlideButton.h"
#include "ui/windows/LanguageBtn.h"
#include "ui/windows/LanguageWindow.h"
#include "ui/windows/ProfileWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

// The key "en" is listed twice on purpose: four entries have to give three buttons, and the first
// name, "English", has to win.
constexpr const char* kControl = R"({"control":{"client":{
    "languages":[{"key":"en","value":"English"},{"key":"de","value":"Deutsch"},
                 {"key":"en","value":"English again"},{"key":"fr","value":"Francais"}],
    "supportUrl":"https://support.example/","discordUrl":"https://discord.example/k"}}})";

// Level 2 is the last one. At level 1 the bar measures against its 600, so 150 experience fills a
// quarter.
constexpr const char* kLevels = R"({"userLevel":[{"id":1,"xp":0},{"id":2,"xp":600}]})";

// Each text is its own key.
json::Value LocaleTexts() {
    json::Value profile = json::Value::object();
    for (const char* key : {"title", "settingsTitle", "languageTitle", "supportTitle", "musicTitle",
                            "soundTitle", "parallaxTitle", "vibrationTitle", "supportBtn",
                            "discordBtn"}) {
        profile[key] = std::string("windows.profile.") + key;
    }
    json::Value document = json::Value::object();
    // A reference into the document, used only until the sibling groups "shared" and "screen" are
    // added below.
    json::Value& windows = document["locale"]["windows"];
    windows["profile"] = std::move(profile);
    windows["language"]["title"] = "windows.language.title";
    windows["languageConfirm"]["title"] = "windows.languageConfirm.title";
    windows["languageConfirm"]["description"] = "windows.languageConfirm.description";
    for (const char* key : {"termOfUseBtn", "privacyPolicyBtn", "termOfUseText", "privacyPolicyText",
                            "okBtn"}) {
        // The profile's two legal buttons and the titles of the window they open show the same
        // keys.
        windows["privacyPolicy"][key] = std::string("windows.privacyPolicy.") + key;
    }
    document["locale"]["shared"]["buttons"]["ok"] = "shared.buttons.ok";
    document["locale"]["shared"]["buttons"]["cancel"] = "shared.buttons.cancel";
    // Shown in place of the experience figures when there is no next level.
    document["locale"]["screen"]["collection"]["item"]["maxLevel"] =
        "screen.collection.item.maxLevel";
    return document;
}

class ProfileWindowsTest : public GeneralWindowsTest {
protected:
    // The libraries, the player and the settings are all ready before the manager is built and any
    // window can open. The base set-up runs first because the template source, the content and the
    // analytics service used here come from it.
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        // Installed for the whole process, so TearDown has to take it out again.
        android::Bridge::Install(bridge);
        locale.Load(kestrune::LibrariesData::Parse(json::Dump(LocaleTexts())));
        control.Load(kestrune::LibrariesData::Parse(kControl));
        levels.Load(kestrune::LibrariesData::Parse(kLevels));
        SetPlayer(1, 150);
        settings =
            std::make_shared<kestrune::SettingsController>(testsupport::MakeTestGameStorage());
        // The language list locks the button of this locale, so the tests start with "en" locked.
        settings->SetLocale("en");
        // Takes the place of the base fixture's manager, which was given no settings controller.
        manager = std::make_shared<kestrune::ui::WindowsManager>();
        manager->Init(std::make_shared<ShippedWindowTemplates>(uiFactory), content, player,
                      settings, analytics, nullptr, nullptr);
        // The listener captures this fixture, so it has to be removed before the fixture is
        // destroyed. It keeps errors only and ignores other log types.
        errorsHandle = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }

    // Undoes the process-wide changes, namely the log listener, the haptics state and the
    // installed bridge, so that they do not reach the next test. The base teardown follows, as it
    // releases the manager and the player.
    void TearDown() override {
        engine::Log::RemoveListener(errorsHandle);
        haptics::Haptics::Reset();
        android::Bridge::Install(nullptr);
        GeneralWindowsTest::TearDown();
    }

    // Loads a fresh record into the existing controller, which the manager already holds, so the
    // manager need not be rebuilt. The tests call it before they open the profile.
    void SetPlayer(int level, int xp) {
        auto data = std::make_shared<kestrune::ServerData>();
        data->Level = level;
        data->Xp = xp;
        player->Load(data);
    }

    void OpenProfile() {
        manager->ShowProfile(nullptr);
        Settle();
        // A failed assertion here ends only this helper, not the test that called it.
        ASSERT_NE(Shown("Profile"), nullptr);
    }

    // Goes through the profile's own button, so the profile stays open beneath the language
    // window.
    void OpenLanguage() {
        OpenProfile();
        ASSERT_TRUE(Click(Path("Profile", "LanguageBtn")));
        Settle();
        ASSERT_NE(Shown("Language"), nullptr);
    }

    std::string Profile(const std::string& below) { return TextAt(Path("Profile", below)); }
    // The filled share of the bar, from 0 to 1.
    float Bar() {
        return testsupport::FindByPath(Path("Profile", "XpProgressbar"))
            ->GetComponent<engine::Slider>()
            ->value();
    }
    // Null when the language window is not shown; TapLanguage uses the result unchecked, so that
    // window has to be open.
    kestrune::ui::LanguageWindow* Language() {
        return ShownWindow<kestrune::ui::LanguageWindow>("Language");
    }
    // Taps the language button of that key; false when it was locked.
    bool TapLanguage(const std::string& key) {
        const auto& buttons = Language()->Buttons();
        const auto found = buttons.find(key);
        // An unknown key gives false as well, without any tap.
        if (found == buttons.end()) return false;
        // Read before the tap so that the result tells the state the tap met. A locked button is
        // still tapped, which lets a test see that nothing follows.
        const bool locked = found->second->Button()->IsLocked();
        ClickAt(testsupport::ScreenCenterOf(*found->second->gameObject()));
        Settle();
        return !locked;
    }

    // "name:status[:place]" of the profile events logged so far.
    std::vector<std::string> ProfileEvents() const {
        std::vector<std::string> out;
        for (const auto& [name, context] : events) {
            // A match on the start of the name takes in the open and close events as well as the
            // switch and language ones.
            if (name.rfind("ProfileWindow", 0) != 0) continue;
            std::string line = name + ":" + context["status"].get<std::string>();
            // The place is optional, so opening gives "ProfileWindowEvent:open" while a switch
            // gives "ProfileWindowSwitchModeEvent:off:music".
            if (context.contains("place")) line += ":" + context["place"].get<std::string>();
            out.push_back(line);
        }
        return out;
    }

    static bool Quitting() { return engine::Application::Current()->isQuitting(); }

    // Declared before the fake Android system, which is built on it; members are constructed in
    // the order of their declaration.
    std::shared_ptr<android::RecordingBridge> bridge = std::make_shared<android::RecordingBridge>();
    testsupport::FakeAndroidSystem android{*bridge};
    kestrune::ControlLibrary control;
    kestrune::UserLevelLibrary levels;
    std::shared_ptr<kestrune::SettingsController> settings;
    std::vector<std::string> errors;
    engine::Log::Handle errorsHandle{};
};

TEST_F(ProfileWindowsTest, TheProfileShowsThePlayerTheVersionsAndItsTexts) {
    OpenProfile();
    for (const char* key : {"Title", "SettingsTitle", "LanguageTitle", "SupportTitle",
                            "MusicTitle", "SoundTitle", "ParallaxTitle", "VibrationTitle"}) {
        std::string field = key;
        // Turns an object name into its text key by lowering the first letter: "MusicTitle"
        // becomes "musicTitle". It works for a capital ASCII letter only, which each name in the
        // list has.
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        EXPECT_EQ(Profile(key), "windows.profile." + field);
    }
    EXPECT_EQ(Profile("SupportBtn"), "windows.profile.supportBtn");
    EXPECT_EQ(Profile("DiscordBtn"), "windows.profile.discordBtn");
    EXPECT_EQ(Profile("PrivacyPolicyBtn"), "windows.privacyPolicy.privacyPolicyBtn");
    EXPECT_EQ(Profile("TermsOfUseBtn"), "windows.privacyPolicy.termOfUseBtn");
    EXPECT_EQ(Profile("LanguageBtn"), "English");
    EXPECT_EQ(Profile("Level"), "1");
    EXPECT_EQ(Profile("Xp"), "150/600 exp");
    // 150 of the 600 needed for level 2.
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    EXPECT_EQ(Profile("UserId"), "ID: " + std::to_string(settings->Id()));
    // Only the start is compared, since the version itself depends on the build.
    EXPECT_EQ(Profile("BuildVersion").rfind("Build Version: ", 0), 0u);
    EXPECT_EQ(Profile("ServerVersion"), "Server Version: -") << "no server answer yet";
    EXPECT_EQ(ProfileEvents(), std::vector<std::string>{"ProfileWindowEvent:open"});
}

TEST_F(ProfileWindowsTest, AtTheLastLevelTheBarIsFullWithTheMaximumLevelText) {
    // No level follows 2, so there is no target to measure the 900 against.
    SetPlayer(2, 900);
    OpenProfile();
    EXPECT_EQ(Profile("Level"), "2");
    EXPECT_EQ(Profile("Xp"), "screen.collection.item.maxLevel");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

TEST_F(ProfileWindowsTest, ANextLevelWithoutExperienceShowsAFullBar) {
    // Replaces the levels from the set-up before the window opens. With a target of 0 the share
    // 150/0 has no meaning, and a full bar is expected instead.
    levels.Load(kestrune::LibrariesData::Parse(R"({"userLevel":[{"id":1,"xp":0},{"id":2,"xp":0}]})"));
    OpenProfile();
    EXPECT_EQ(Profile("Xp"), "150/0 exp");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

TEST_F(ProfileWindowsTest, EachSwitchShowsItsSettingAndATapFlipsAndLogsIt) {
    // Pointers to the getter and the setter let one loop drive all four switches.
    struct Case {
        const char* toggle;
        const char* place;
        bool (kestrune::SettingsController::*get)() const;
        void (kestrune::SettingsController::*set)(bool);
    };
    const Case cases[] = {
        {"MusicToggle", "music", &kestrune::SettingsController::IsMusicEnabled,
         &kestrune::SettingsController::SetIsMusicEnabled},
        {"SoundToggle", "sound", &kestrune::SettingsController::IsSoundsEnabled,
         &kestrune::SettingsController::SetIsSoundsEnabled},
        {"ParallaxToggle", "parallax", &kestrune::SettingsController::IsParallaxEnabled,
         &kestrune::SettingsController::SetIsParallaxEnabled},
        {"VibrationToggle", "vibration", &kestrune::SettingsController::IsVibrationsEnabled,
         &kestrune::SettingsController::SetIsVibrationsEnabled},
    };
    for (const Case& c : cases) {
        // Starting from both states shows that a tap flips the setting instead of forcing one
        // value.
        for (const bool initially : {true, false}) {
            SCOPED_TRACE(std::string(c.toggle) + (initially ? " on" : " off"));
            ((*settings).*c.set)(initially);
            OpenProfile();
            auto* toggle = testsupport::FindByPath(Path("Profile", c.toggle))
                               ->GetComponent<kestrune::ui::ToggleSlideButton>();
            EXPECT_EQ(toggle->IsToggled(), initially);
            // Drops the event logged on opening, so that the comparison below sees the tap's event
            // alone.
            events.clear();

            ASSERT_TRUE(Click(Path("Profile", c.toggle)));
            Settle();
            EXPECT_EQ(((*settings).*c.get)(), !initially);
            EXPECT_EQ(toggle->IsToggled(), !initially);
            // The status is the state after the tap: a music switch that began on logs "off".
            EXPECT_EQ(ProfileEvents(),
                      std::vector<std::string>{std::string("ProfileWindowSwitchModeEvent:") +
                                               (initially ? "off" : "on") + ":" + c.place});
            // Vibration has a second effect: the process-wide haptics flag has to follow the
            // setting.
            if (std::string(c.toggle) == "VibrationToggle") {
                EXPECT_EQ(haptics::Haptics::HapticsEnabled(), !initially);
            }
            // Each round needs a newly opened window, since the starting state is set before the
            // window opens.
            ASSERT_TRUE(Click(Path("Profile", "CloseBtn")));
            Settle();
        }
    }
}

TEST_F(ProfileWindowsTest, EveryWayOutLogsTheCloseEvent) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"close button", [this] { Click(Path("Profile", "CloseBtn")); }},
        {"back key", [this] { Back(); }},
        {"dim layer", [this] { TapDimLayer(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        OpenProfile();
        // Removes the open event, so that the check below also fails if a way out logs its close
        // twice.
        events.clear();
        leave();
        Settle();
        EXPECT_EQ(Shown("Profile"), nullptr);
        EXPECT_EQ(ProfileEvents(), std::vector<std::string>{"ProfileWindowEvent:close"});
    }
}

TEST_F(ProfileWindowsTest, SupportAndCommunityOpenTheirPagesAndPrivacyAndTermsTheirTexts) {
    OpenProfile();
    ASSERT_TRUE(Click(Path("Profile", "SupportBtn")));
    ASSERT_TRUE(Click(Path("Profile", "DiscordBtn")));
    Settle();
    // The addresses come from the control library, and their order is the order of the taps.
    EXPECT_EQ(android.OpenedUrls(),
              (std::vector<std::string>{"https://support.example/", "https://discord.example/k"}));

    // Both buttons open the same window, "TermOfUse", so its title is what tells the two cases
    // apart.
    for (const auto& [button, title] :
         {std::pair{"PrivacyPolicyBtn", "windows.privacyPolicy.privacyPolicyBtn"},
          std::pair{"TermsOfUseBtn", "windows.privacyPolicy.termOfUseBtn"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Click(Path("Profile", button)));
        Settle();
        ASSERT_NE(Shown("TermOfUse"), nullptr);
        EXPECT_EQ(TextAt(Path("TermOfUse", "Title")), title);
        ASSERT_TRUE(Click(Path("TermOfUse", "ConfirmBtn")));
        Settle();
        EXPECT_EQ(Shown("TermOfUse"), nullptr);
        // Confirming closes the upper window only, so the next round finds the profile still there
        // for its button.
        EXPECT_NE(Shown("Profile"), nullptr);
    }
}

TEST_F(ProfileWindowsTest, TheLanguageWindowListsEachLanguageOnceAndLocksTheCurrentOne) {
    OpenLanguage();
    EXPECT_EQ(TextAt(Path("Language", "Title")), "windows.language.title");
    EXPECT_EQ(TextAt(Path("Language", "BuildVersion")).rfind("Build Version: ", 0), 0u);
    const auto& buttons = Language()->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // The grid must hold nothing besides the buttons, neither a child for the repeated "en" nor a
    // leftover.
    EXPECT_EQ(testsupport::FindByPath(Path("Language", "Grid"))->transform()->childCount(), 3);
    for (const auto& [key, name] : {std::pair{"en", "English"}, std::pair{"de", "Deutsch"},
                                    std::pair{"fr", "Francais"}}) {
        EXPECT_EQ(testsupport::ReadText(*buttons.at(key)->gameObject()), name) << "first entry wins";
    }
    EXPECT_TRUE(buttons.at("en")->Button()->IsLocked());
    EXPECT_FALSE(buttons.at("de")->Button()->IsLocked());

    // The tap on the current language is made all the same, and it must not bring up a
    // confirmation.
    EXPECT_FALSE(TapLanguage("en"));
    EXPECT_EQ(Shown("Confirm"), nullptr);
    EXPECT_EQ(manager->CurrentWindow(), Language());
}

TEST_F(ProfileWindowsTest, CancellingTheConfirmationChangesNothing) {
    OpenLanguage();
    ASSERT_TRUE(TapLanguage("de"));
    ASSERT_NE(Shown("Confirm"), nullptr);
    EXPECT_EQ(TextAt(Path("Confirm", "Title")), "windows.languageConfirm.title");
    EXPECT_EQ(TextAt(Path("Confirm", "Description")), "windows.languageConfirm.description");
    // From here on any profile event would come from cancelling, and none is expected.
    events.clear();
    ASSERT_TRUE(Click(Path("Confirm", "CancelBtn")));
    Settle();
    EXPECT_EQ(Shown("Confirm"), nullptr);
    EXPECT_NE(Shown("Language"), nullptr);
    EXPECT_NE(Shown("Profile"), nullptr);
    EXPECT_EQ(settings->Locale(), "en");
    EXPECT_TRUE(ProfileEvents().empty());

    // Leaving the list after a cancelled choice must not apply the choice late, so the locale is
    // checked once more.
    ASSERT_TRUE(Click(Path("Language", "CloseBtn")));
    Settle();
    EXPECT_EQ(Shown("Language"), nullptr);
    EXPECT_NE(Shown("Profile"), nullptr);
    EXPECT_EQ(settings->Locale(), "en");
    EXPECT_FALSE(Quitting());
}

TEST_F(ProfileWindowsTest, AConfirmedLanguageIsStoredAndLoggedAfterBothWindowsCloseThenTheGameQuits) {
    OpenLanguage();
    ASSERT_TRUE(TapLanguage("fr"));
    events.clear();
    ASSERT_TRUE(Click(Path("Confirm", "OkBtn")));
    // Long enough for the confirmed close to be under way but too short for both windows to be
    // gone, so a locale stored on the tap itself would be caught here.
    RunFor(0.2);
    EXPECT_EQ(settings->Locale(), "en") << "not before the windows are gone";
    // Two waits, because the language window and the profile both have to finish closing before
    // the locale is stored.
    Settle();
    Settle();
    EXPECT_EQ(Shown("Language"), nullptr);
    EXPECT_EQ(Shown("Profile"), nullptr);
    EXPECT_EQ(settings->Locale(), "fr");
    // The order matters: the profile's close is logged first, then the change, with the new key as
    // status and "language" as place.
    EXPECT_EQ(ProfileEvents(),
              (std::vector<std::string>{"ProfileWindowEvent:close",
                                        "ProfileWindowSwitchLanguageEvent:fr:language"}));
    // The quit is read from a flag on the application, so the test itself runs on to its end.
    EXPECT_TRUE(Quitting());
}

TEST_F(ProfileWindowsTest, ALocaleTheListDoesNotHoldIsLoggedAndShownAsItsKey) {
    // Set before opening, as the button's text and the locks follow the locale. The control
    // library has no entry for "pt".
    settings->SetLocale("pt");
    OpenLanguage();
    EXPECT_EQ(Profile("LanguageBtn"), "pt");
    // No button matches the current locale, so every language stays open to choice.
    for (const auto& [key, button] : Language()->Buttons()) {
        EXPECT_FALSE(button->Button()->IsLocked()) << key;
    }
    RunFor(0.1);
    // Exactly one error, although both windows have been opened and more frames have run.
    ASSERT_EQ(errors.size(), 1u);
    const std::string message = "Settings 'client.language' with key 'pt' not find.";
    // Compares the end of the logged text only, so a prefix before the message does not matter.
    // The min keeps the start in range for a shorter text: with 10 characters logged, the
    // subtraction gives 0 and does not wrap around.
    EXPECT_EQ(errors[0].substr(errors[0].size() - std::min(errors[0].size(), message.size())),
              message);
}

}  // namespace
}  // namespace uitest
