/*
 * Checks storage on top of PlayerPrefs: plain and encrypted saves, loads by callback and by task,
 * and removal. An entry's name is the key with the user id appended, and secure values pass
 * through the crypter given to the storage. Loads report a ReadResult before they return, which
 * the fixture's helpers rely on. A failed write does not throw and shows only in the log, so many
 * tests check the log lines as well as the results.
 */
#include "core/storage/PlayerPrefsStorage.h"

#include "core/logging/Debug.h"
#include "core/storage/Aes.h"
#include "core/storage/ISerializableData.h"
#include "core/storage/StorageTest.h"
#include "platform/engine/core/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace vornhald::storage {
namespace {

using tests::Line;
using Type = engine::LogType;

// The stored text follows this prefix, or "null" when the key does not exist.
constexpr const char* kCantDecrypt = "PlayerPrefsStorage -> LoadSecure: can't decrypt: ";

class PlayerData : public ISerializableData {
public:
    std::string Serialize() const override { return "{\"gold\":7}"; }
};

class PlayerPrefsStorageTest : public tests::StorageTest {
protected:
    void TearDown() override {
        // The hook is set on PlayerPrefs itself and would outlast the test. It is cleared first,
        // so the base class does not run into a hook that throws.
        engine::PlayerPrefs::SetSaveHook({});
        StorageTest::TearDown();
    }

    // The callback writes to a local variable, so it has to run before Load returns. The optional
    // tells a callback that never ran from one that reported a failure, and the Fail at the end
    // gives the caller something to compare.
    ReadResult Load(const std::string& key, const std::string& userId = {}) {
        std::optional<ReadResult> result;
        storage.Load(
            key, [&](ReadResult r) { result = std::move(r); }, userId);
        EXPECT_TRUE(result.has_value()) << "reported before Load returned";
        return result.value_or(ReadResult::Fail("not reported"));
    }
    ReadResult LoadSecure(const std::string& key, const std::string& userId = {}) {
        std::optional<ReadResult> result;
        storage.LoadSecure(
            key, [&](ReadResult r) { result = std::move(r); }, userId);
        EXPECT_TRUE(result.has_value()) << "reported before LoadSecure returned";
        return result.value_or(ReadResult::Fail("not reported"));
    }
    // Both forms of each read give the same result; the tasks are complete when returned.
    void ExpectReads(const std::string& key, const ReadResult& plain, const ReadResult& secure) {
        // The key is read four times in all, twice plain and twice secure, which matters to tests
        // that count log lines.
        EXPECT_EQ(Load(key), plain);
        EXPECT_EQ(LoadSecure(key), secure);
        auto plainTask = storage.LoadAsync(key);
        auto secureTask = storage.LoadSecureAsync(key);
        // The assertion leaves the helper at once, so GetResult is not called on a task that is
        // still running.
        ASSERT_TRUE(plainTask.IsCompleted() && secureTask.IsCompleted());
        EXPECT_EQ(plainTask.GetResult(), plain);
        EXPECT_EQ(secureTask.GetResult(), secure);
    }
    static std::string MissingKeyLine(const std::string& storedKey) {
        return "Key with id " + storedKey + " not found";
    }
    // The level of the missing-key line depends on the build, so the expected level is taken from
    // the same flag.
    static Type MissingKeyType() {
        return debugging::Debug::isDebugBuild() ? Type::Warning : Type::Log;
    }

    // Declared before storage, whose initialiser uses it. The tests also call it directly to work
    // out the expected stored text.
    std::shared_ptr<Aes> aes = std::make_shared<Aes>(
        Aes::AesConfig("3f2a9c41d07b6e85a1c4f09e2b7d3a60", {1, 2, 3, 4, 5, 6, 7, 8}, 4));
    PlayerPrefsStorage storage{aes};
};

TEST_F(PlayerPrefsStorageTest, StoresUnderTheKeyFollowedDirectlyByTheUserId) {
    storage.Save("PlayerSettings", "{\"sound\":true}");
    storage.Save("PlayerSettings", "{\"sound\":false}", "42");
    storage.SaveSecure("PlayerData", "{\"gold\":120}", "42");

    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerSettings"), "{\"sound\":true}");
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerSettings42"), "{\"sound\":false}");
    // This comparison is possible because equal settings and equal text give equal cipher text.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerData42"), aes->Encrypt("{\"gold\":120}"));
    // With a user id, nothing is written under the bare key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerData"));

    EXPECT_EQ(Load("PlayerSettings"), ReadResult::Success("{\"sound\":true}"));
    EXPECT_EQ(Load("PlayerSettings", "42"), ReadResult::Success("{\"sound\":false}"));
    EXPECT_EQ(LoadSecure("PlayerData", "42"), ReadResult::Success("{\"gold\":120}"));
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(PlayerPrefsStorageTest, EverySaveAndRemoveReachesTheDisk) {
    storage.Save("PrivacyPilicy", "{\"accepted\":true}");
    storage.SaveSecure("PlayerData", PlayerData());
    // Reload makes the loads below depend on what was written out, not on values still held in
    // memory.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(Load("PrivacyPilicy"), ReadResult::Success("{\"accepted\":true}"));
    EXPECT_EQ(LoadSecure("PlayerData"), ReadResult::Success("{\"gold\":7}"));

    storage.Remove("PrivacyPilicy");
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(Load("PrivacyPilicy"), ReadResult::Success(""));
}

TEST_F(PlayerPrefsStorageTest, SerializableDataIsStoredAsItsText) {
    storage.Save("PlayerSettings", PlayerData(), "1");
    storage.SaveSecure("PlayerData", PlayerData(), "1");
    EXPECT_EQ(Load("PlayerSettings", "1"), ReadResult::Success("{\"gold\":7}"));
    EXPECT_EQ(LoadSecure("PlayerData", "1"), ReadResult::Success("{\"gold\":7}"));
}

TEST_F(PlayerPrefsStorageTest, AMissingKeyIsNoPlainFailureButNoSecureValue) {
    // A plain load of a missing key succeeds without a value, while a secure load has no text to
    // decrypt and fails.
    ExpectReads("notification_id", ReadResult::Success(std::nullopt),
                ReadResult::Fail(std::string(kCantDecrypt) + "null"));
    const Line missing{MissingKeyType(), MissingKeyLine("notification_id")};
    // One line for each of the four reads in ExpectReads; the failed decryption adds none of its
    // own.
    EXPECT_EQ(TakeLines(), (std::vector<Line>(4, missing)));
}

TEST_F(PlayerPrefsStorageTest, ARemovedKeyStaysPresentWithTheEmptyValue) {
    storage.SaveSecure("PlayerData", "{\"gold\":120}", "42");
    storage.Remove("PlayerData", "42");

    // Remove overwrites the entry instead of deleting it, so later reads find the key and log no
    // missing-key line.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("PlayerData42"));
    EXPECT_EQ(TakeLines(),
              (std::vector<Line>{{Type::Log, "Clean PlayerPrefs with id : PlayerData42"}}));
    // The joined name is passed as the whole key here and reaches the same entry as "PlayerData"
    // with user "42".
    ExpectReads("PlayerData42", ReadResult::Success(""), ReadResult::Fail(kCantDecrypt));
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(PlayerPrefsStorageTest, AStoredValueThatDoesNotDecryptIsReportedAndKept) {
    const std::string otherPassword =
        Aes(Aes::AesConfig("ffffffffffffffffffffffffffffffff", {1, 2, 3, 4, 5, 6, 7, 8}, 4))
            .Encrypt("{\"gold\":120}");
    // The first text is not Base64 at all; the second is real cipher text made with another
    // password. Both must end in the same kind of failure.
    for (const std::string& stored : {std::string("edited on the device"), otherPassword}) {
        SCOPED_TRACE(stored);
        // A plain Save puts the text as it is into the entry that the secure load reads.
        storage.Save("PlayerData", stored);
        ExpectReads("PlayerData", ReadResult::Success(stored),
                    ReadResult::Fail(kCantDecrypt + stored));
        // The failed reads leave the entry as it was, and the result carries its text.
        EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerData"), stored);
    }
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(PlayerPrefsStorageTest, WithoutACrypterSecureValuesAreNeitherStoredNorRead) {
    PlayerPrefsStorage plain;
    plain.SaveSecure("PlayerData", "{\"gold\":120}");
    plain.SaveSecure("PlayerData", PlayerData());
    // Without a crypter the value is not stored in plain form instead; nothing is written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerData"));

    std::optional<ReadResult> result;
    plain.LoadSecure("PlayerData", [&](ReadResult r) { result = std::move(r); });
    const auto expected = ReadResult::Fail("Can't load secure, ICrypter is null");
    EXPECT_EQ(result, expected);
    // The task form gives the failure as its result instead of throwing it.
    EXPECT_EQ(plain.LoadSecureAsync("PlayerData").GetResult(), expected);

    const Line noSave{Type::Error, "Can't save secure, ICrypter is null"};
    const Line noLoad{Type::Error, "Can't load secure, ICrypter is null"};
    EXPECT_EQ(TakeLines(), (std::vector<Line>{noSave, noSave, noLoad, noLoad}));
}

TEST_F(PlayerPrefsStorageTest, AFailingDiskIsLoggedNotRaised) {
    // Throws in place of a full disk, from whichever save step calls the hook first.
    engine::PlayerPrefs::SetSaveHook([](engine::PlayerPrefs::SaveStep) {
        throw std::runtime_error("PlayerPrefs: cannot write: No space left on device");
    });
    const Line failure{Type::Error, "PlayerPrefs: cannot write: No space left on device"};

    EXPECT_NO_THROW(storage.Save("PlayerSettings", "{}", "42"));
    EXPECT_EQ(TakeLines(),
              (std::vector<Line>{
                  failure, {Type::Warning, "PlayerPrefs with key : PlayerSettingscan't saved"}}));

    // Remove logs its line before the write is tried, so the error comes second here; Save logs
    // the error first and a warning after it.
    EXPECT_NO_THROW(storage.Remove("PlayerSettings", "42"));
    EXPECT_EQ(
        TakeLines(),
        (std::vector<Line>{{Type::Log, "Clean PlayerPrefs with id : PlayerSettings42"}, failure}));
}

TEST_F(PlayerPrefsStorageTest, ALoadWithoutCallbackStillReads) {
    // With no callback to look at, the missing-key line is what shows that the read took place.
    // The secure load logs the same single line, as its failure would go only to the callback.
    storage.Load("localLibraryUrl", nullptr);
    storage.LoadSecure("localLibraryUrl", nullptr);
    const Line missing{MissingKeyType(), MissingKeyLine("localLibraryUrl")};
    EXPECT_EQ(TakeLines(), (std::vector<Line>{missing, missing}));
}

}  // namespace
}  // namespace vornhald::storage
