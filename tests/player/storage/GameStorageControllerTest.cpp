/*
 * Checks how records reach PlayerPrefs: settings and the privacy flag as plain text, player data
 * encrypted with a password and salt. These come either from the storage's constructor or, when it
 * is given none, from the loaded secrets. Tests write through the controller, then look at the raw
 * prefs value or read it back through a second controller.
 */
#include "player/storage/GameStorageController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/Secrets.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "player/storage/GamePrefsStorage.h"
#include "support/EngineFixture.h"

namespace kestrune {
namespace {

using vornhald::storage::ReadResult;

// Password and salt equal those in the secrets test, so this fixture's controller can read what
// the other one wrote.
const std::vector<std::uint8_t> kSalt{1, 2, 3, 4, 5, 6, 7, 8};
constexpr const char* kPassword = "0123456789abcdef0123456789abcdef";

class GameStorageControllerTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // Secrets are held statically, so they are unloaded to keep them from reaching the next
        // test.
        vornhald::config::Secrets::Unload();
        EngineTest::TearDown();
    }

    // Takes the result directly, without running frames, so the load must have completed by the
    // time it returns.
    static ReadResult Await(tasks::Task<ReadResult> task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    void WriteSecrets(const std::string& json) {
        const auto file = persistentPath() / "secrets.json";
        // The stream is a temporary: it is closed at the end of this statement, before Load reads
        // the file.
        std::ofstream(file) << json;
        vornhald::config::Secrets::Load(file);
    }

    GameStorageController controller{std::make_shared<GamePrefsStorage>(kPassword, kSalt)};
};

TEST_F(GameStorageControllerTest, PlainValuesUnderTheirBareKeys) {
    // A key never written is a success without a value, not a failure.
    EXPECT_EQ(Await(controller.LoadSettingsAsync()), ReadResult::Success(std::nullopt));

    controller.SaveSettings(R"({"Locale":"de"})");
    controller.SavePrivacyPolicyView("true");

    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerSettings"), R"({"Locale":"de"})");
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrivacyPilicy"), "true");
    EXPECT_EQ(Await(controller.LoadPrivacyPolicyAsync()).Data, "true");

    // The key's spelling is part of the stored format: a value under "PrivacyPolicy" is not found.
    engine::PlayerPrefs::DeleteKey("PrivacyPilicy");
    engine::PlayerPrefs::SetString("PrivacyPolicy", "true");
    EXPECT_FALSE(Await(controller.LoadPrivacyPolicyAsync()).Data.has_value());
}

TEST_F(GameStorageControllerTest, PlayerDataIsEncrypted) {
    controller.SavePlayerData(R"({"Level":3})");

    const std::string stored = engine::PlayerPrefs::GetString("PlayerData");
    EXPECT_EQ(stored.find("Level"), std::string::npos);
    EXPECT_EQ(Await(controller.LoadPlayerDataAsync()).Data, R"({"Level":3})");

    GameStorageController other{
        std::make_shared<GamePrefsStorage>("ffffffffffffffffffffffffffffffff", kSalt)};
    // A wrong password gives a failed result rather than an exception.
    EXPECT_FALSE(Await(other.LoadPlayerDataAsync()).IsSuccess);
}

TEST_F(GameStorageControllerTest, EncryptionSettingsComeFromTheSecrets) {
    WriteSecrets(R"({"prefsPassword":"0123456789abcdef0123456789abcdef",
                     "prefsSalt":"0102030405060708"})");
    GameStorageController fromSecrets;
    fromSecrets.SavePlayerData("{}");
    EXPECT_EQ(Await(controller.LoadPlayerDataAsync()).Data, "{}");
}

TEST_F(GameStorageControllerTest, MalformedSecretsAreRefusedByName) {
    struct Case {
        const char* secrets;
        const char* named;
    };
    // The password is missing, then unusable, and last the salt has two bytes instead of eight.
    // The error must name the setting concerned.
    for (const Case& c :
         {Case{R"({"prefsSalt":"0102030405060708"})", "prefsPassword"},
          Case{R"({"prefsPassword":"xyz","prefsSalt":"0102030405060708"})", "prefsPassword"},
          Case{R"({"prefsPassword":"0123456789abcdef0123456789abcdef",
                                   "prefsSalt":"0102"})",
               "prefsSalt"}}) {
        WriteSecrets(c.secrets);
        try {
            GamePrefsStorage storage;
            ADD_FAILURE() << c.secrets;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace kestrune
