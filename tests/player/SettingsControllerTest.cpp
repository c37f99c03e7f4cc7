/*
 * Drives a SettingsController over prefs-backed storage and judges its setters by two effects: how
 * often OnChanged fires and what JSON lies under the PlayerSettings key. The fixture subscribes
 * before a test calls Load, so the expected counts also cover Load, which must raise nothing. Each
 * fixture test loads a settings record first, as the setters compare new values with it. The
 * language mapping is static and is checked without the fixture.
 */
#include "player/SettingsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/PlayerPrefs.h"
#include "platform/json/FieldSerializer.h"
#include "player/storage/GamePrefsStorage.h"
#include "player/storage/GameStorageController.h"
#include "support/EngineFixture.h"

namespace kestrune {
namespace {

class SettingsControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        storage = std::make_shared<GameStorageController>(std::make_shared<GamePrefsStorage>(
            "0123456789abcdef0123456789abcdef", std::vector<std::uint8_t>(8, 1)));
        settings = std::make_unique<SettingsController>(storage);
        subscription = settings->OnChanged().Subscribe([this] { ++changes; });
    }

    std::string Stored() const { return engine::PlayerPrefs::GetString("PlayerSettings"); }

    std::shared_ptr<GameStorageController> storage;
    std::unique_ptr<SettingsController> settings;
    // Members are destroyed in reverse order, so the subscription goes before the controller it
    // listens to.
    vornhald::Subscription subscription;
    int changes = 0;
};

TEST_F(SettingsControllerTest, AChangeRaisesAndSavesASameValueDoesNot) {
    settings->Load(json::FromJson<SettingsData>(R"({"Locale":"de","isMusicEnabled":true})"));

    settings->SetIsMusicEnabled(true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Stored(), "");

    settings->SetIsMusicEnabled(false);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed 32-bit id would
    // not come back intact from the JSON.
    settings->SetId(4000000000u);
    EXPECT_EQ(changes, 2);
    const auto saved = json::FromJson<SettingsData>(Stored());
    EXPECT_FALSE(saved.isMusicEnabled);
    EXPECT_EQ(saved.Id, 4000000000u);
    EXPECT_EQ(saved.Locale, "de");
}

TEST_F(SettingsControllerTest, EmptyMobileIdIsIgnored) {
    settings->Load({});
    settings->SetMobileId("p-1");
    settings->SetMobileId("");
    EXPECT_EQ(settings->MobileId(), "p-1");
    EXPECT_EQ(changes, 1);
}

TEST_F(SettingsControllerTest, PlayerIdPrefersTheSocialId) {
    settings->Load({});
    settings->SetMobileId("p-1");
    EXPECT_EQ(settings->PlayerId(), "p-1");
    settings->SetSocialId("s-9");
    EXPECT_EQ(settings->PlayerId(), "s-9");
}

TEST_F(SettingsControllerTest, EmptyLocaleTakesTheSystemLanguageWithoutSaving) {
    settings->Load({});
    EXPECT_EQ(settings->Locale(), SettingsController::GetSystemLanguage());
    EXPECT_EQ(Stored(), "");
    // Unlike the music flag and the ids, the country neither raises the event nor writes the
    // record.
    settings->SetCountry("DE");
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(changes, 0);
}

TEST(SettingsLanguage, SystemLanguagesMapToGameCodes) {
    struct Case {
        const char* language;
        const char* code;
    };
    // Greek and Unknown have no code of their own and fall back to "en".
    for (const Case& c :
         {Case{"Ukrainian", "ru"}, Case{"Belarusian", "ru"}, Case{"Russian", "ru"},
          Case{"ChineseTraditional", "ch"}, Case{"Japanese", "jp"}, Case{"Korean", "kr"},
          Case{"German", "de"}, Case{"Greek", "en"}, Case{"Unknown", "en"}}) {
        EXPECT_EQ(SettingsController::LanguageCode(c.language), c.code) << c.language;
    }
}

}  // namespace
}  // namespace kestrune
