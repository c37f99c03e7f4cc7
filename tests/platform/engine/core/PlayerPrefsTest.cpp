/*
 * Checks that PlayerPrefs keeps typed values in memory, writes them to a JSON file in the
 * persistent folder on Save, and gets them back on Reload. Most tests follow that path of set,
 * save, reload and read, while others write the file by hand or break off a save to see what a
 * restart would find. The fixture points Paths at a fresh directory before any value is touched,
 * because the place of the file comes from there. It also collects logged warnings, which is how a
 * test tells a file that was accepted from one that was rejected.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Paths;
using engine::PlayerPrefs;
using SaveStep = engine::PlayerPrefs::SaveStep;

// Binary mode keeps the bytes as they are, so results can be compared exactly. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes can be read back as soon as the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // Set creates the save folder, which tests that write the file by hand need to exist.
        Paths::Set({root_ / "data", root_ / "save", {}, {}});
        file_ = root_ / "save/PlayerPrefs.json";
        // Some tests provoke warnings on purpose; they go to the listener and stay out of the
        // normal log output.
        Log::SetDefaultSinkEnabled(false);
        listener_ = Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Warning) warnings_.push_back(text);
            });
    }
    void TearDown() override {
        // The hook and the listener belong to global state and may refer to a test's locals or to
        // this fixture, so both must go before the fixture does, even when a test stopped halfway.
        PlayerPrefs::SetSaveHook(nullptr);
        Log::RemoveListener(listener_);
        Log::SetDefaultSinkEnabled(true);
        Paths::Reset();
        fs::remove_all(root_);
    }

    fs::path root_;
    fs::path file_;
    Log::Handle listener_ = 0;
    std::vector<std::string> warnings_;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveSaveAndReload) {
    const std::int32_t ints[] = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    // JSON has no number for infinity or NaN, so the last three need a form of their own in the
    // file. The smallest denormal and the largest float show whether digits are lost in the text.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -123.456f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    }
    PlayerPrefs::SetString("text", "hello");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 1);

    PlayerPrefs::Reload();

    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved")) << "Reload must read the file, not memory";
    // The default 7 is in neither list, so a key that got lost cannot pass for a stored value.
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 7), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float read = PlayerPrefs::GetFloat("float" + std::to_string(i), 7.0f);
        // NaN is unequal even to itself, so it gets its own test, which does not ask for the same
        // bit pattern.
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            // Comparing bits tells -0.0 from 0.0, which the ordinary comparison treats as equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
                << floats[i] << " came back as " << read;
        }
    }
    EXPECT_EQ(PlayerPrefs::GetString("text", "x"), "hello");
    // An empty value still counts as present.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
}

TEST_F(PlayerPrefsTest, ReadingAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetString("s", "12");
    PlayerPrefs::SetInt("i", 12);
    PlayerPrefs::SetFloat("f", 12.0f);
    // The second pass shows that the type is saved with the value: 12.0f must come back as a
    // float, not as the integer 12, and the text 12 must stay text.
    for (const bool reloaded : {false, true}) {
        SCOPED_TRACE(reloaded ? "after reload" : "in memory");
        if (reloaded) {
            PlayerPrefs::Save();
            PlayerPrefs::Reload();
        }
        EXPECT_EQ(PlayerPrefs::GetInt("s", -5), -5);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -5.0f), -5.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -5.0f), -5.0f);
        EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("f", -5), -5);
        EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
        EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    }
    // Setting another type replaces the value and its type.
    PlayerPrefs::SetInt("s", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("s"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("s", "gone"), "gone");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllLastAcrossSave) {
    PlayerPrefs::SetString("a", "1");
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetFloat("c", 3.0f);
    PlayerPrefs::Save();

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist does nothing and raises no error.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, OddKeysAndValuesRoundTrip) {
    // The NUL entry passes its length of 10 (3 + 1 + 6), because without it the string would end
    // at the NUL. The entry that looks like a stored record must come back as plain text and not
    // be parsed.
    const std::string odd[] = {
        "",
        "with \"quotes\" and \\backslashes\\",
        "line\nbreak\r\ttab",
        std::string("nul\0inside", 10),
        "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x83\x8f",
        "{\"t\":\"i\",\"v\":1}",
        std::string(100000, 'x'),
    };
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        // Each text serves once as a key and once as the value of the key before it. With seven
        // entries, index 6 takes the empty string at index 0 as its value.
        PlayerPrefs::SetString(odd[i], odd[(i + 1) % std::size(odd)]);
    }
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PlayerPrefs::GetString(odd[i], "missing"), odd[(i + 1) % std::size(odd)]);
    }
}

TEST_F(PlayerPrefsTest, RefusesTextThatIsNotUtf8) {
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8.
    const std::string bad = "\xff\xfe";
    EXPECT_THROW(PlayerPrefs::SetString(bad, "v"), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::SetString("k", bad), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::SetInt(bad, 1), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::SetFloat(bad, 1.0f), std::invalid_argument);
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    // Nothing was kept that could make later saves fail.
    EXPECT_NO_THROW(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, ReadsTheFileLazilyAfterPathsAreSet) {
    WriteFile(file_, R"({"name": {"t": "s", "v": "Ann"}, "level": {"t": "i", "v": 7},)"
                     R"( "volume": {"t": "f", "v": 0.5}, "odd": {"t": "f", "v": "-inf"}})");
    // SetUp has already set the paths and the file was written after that, so these values are
    // found only if reading waits for the first access.
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("odd"), -std::numeric_limits<float>::infinity());

    // Another persistent folder is another set of values.
    Paths::Set({root_ / "data", root_ / "other", {}, {}});
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, AccessBeforePathsAreSetFails) {
    // SetUp has set the paths, so they are cleared again to get the state before start-up.
    Paths::Reset();
    EXPECT_THROW(PlayerPrefs::GetInt("x"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::Save(), std::logic_error);
}

// A save stopped after any step leaves either the old or the new file, never a mix; the values
// stay in memory and the next save works.
TEST_F(PlayerPrefsTest, AnInterruptedSaveLeavesTheOldOrTheNewFile) {
    struct Case {
        SaveStep stopAfter;
        bool newContentOnDisk;
    };
    // The old file stays in force until the finished temp file replaces it, so only a stop after
    // Replaced shows the new content.
    const Case cases[] = {
        {SaveStep::TempWritten, false},
        {SaveStep::TempSynced, false},
        {SaveStep::Replaced, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stopAfter));
        // Clears the value left by the previous round, whose last save stored "retry".
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("v", "old");
        PlayerPrefs::SetInt("only in old", 1);
        PlayerPrefs::Save();

        PlayerPrefs::SetString("v", "new");
        PlayerPrefs::DeleteKey("only in old");
        // The hook is called after a step is done, and throwing from it breaks off the save at
        // that point as a crash would.
        PlayerPrefs::SetSaveHook([&](SaveStep step) {
            if (step == c.stopAfter) throw std::runtime_error("crash");
        });
        EXPECT_THROW(PlayerPrefs::Save(), std::runtime_error);
        PlayerPrefs::SetSaveHook(nullptr);
        EXPECT_EQ(PlayerPrefs::GetString("v"), "new");

        PlayerPrefs::Reload();  // what a restart would find
        EXPECT_EQ(PlayerPrefs::GetString("v"), c.newContentOnDisk ? "new" : "old");
        // The deleted key tells a true old or new file from a mix: it is there exactly when v
        // still reads "old".
        EXPECT_EQ(PlayerPrefs::HasKey("only in old"), !c.newContentOnDisk);

        PlayerPrefs::SetString("v", "retry");
        PlayerPrefs::Save();
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetString("v"), "retry");
    }
    // No reload met a damaged file, which would have logged a warning.
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PlayerPrefsTest, AFailingWriteIsReportedAndKeepsTheValues) {
    PlayerPrefs::SetInt("score", 5);
    fs::remove_all(root_ / "save");  // nowhere to write the temp file

    EXPECT_THROW(PlayerPrefs::Save(), std::system_error);
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 5);

    fs::create_directories(root_ / "save");
    // Nothing was set since the failed save, so this one writes the value only if the failure left
    // it marked as unsaved.
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 5);
}

TEST_F(PlayerPrefsTest, ALeftoverTempFileIsIgnoredAndReplaced) {
    PlayerPrefs::SetInt("score", 10);
    PlayerPrefs::Save();
    const fs::path temp = file_.string() + ".tmp";
    // The temp file says 9 and the real one 10, so the value read next shows which of them was
    // used.
    WriteFile(temp, R"({"score": {"t": "i", "v": 9)");  // cut off mid-write

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 10);
    PlayerPrefs::SetInt("score", 11);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 11);
    // The save reuses the temp name and then moves that file into place, so nothing is left under
    // it.
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PlayerPrefsTest, ACorruptFileStartsEmptyAndIsKeptAsideOnSave) {
    // Besides broken JSON, these are valid JSON of the wrong shape, type or range. 2147483648 is
    // one more than a 32-bit int holds, and 18446744073709551615 would turn into -1 if it were
    // squeezed into a signed type before the range check. The last one is well formed except for a
    // byte that is not UTF-8.
    const std::string cases[] = {
        "",
        "not json",
        R"({"a": {"t": "s", "v": "cut)",
        R"(["a", "b"])",
        R"({"a": "plain"})",
        R"({"a": {"t": "x", "v": 1}})",
        R"({"a": {"t": "s", "v": 1}})",
        R"({"a": {"t": "i", "v": 1.5}})",
        R"({"a": {"t": "i", "v": 2147483648}})",
        R"({"a": {"t": "i", "v": 18446744073709551615}})",
        R"({"a": {"t": "f", "v": "big"}})",
        "{\"a\": {\"t\": \"s\", \"v\": \"\xff\"}}",
    };
    const fs::path aside = file_.string() + ".corrupt";
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes);
        // A copy kept in the previous round must not be taken for this round's.
        fs::remove(aside);
        WriteFile(file_, bytes);
        warnings_.clear();

        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(file_.string()), std::string::npos) << warnings_[0];
        EXPECT_EQ(ReadFile(file_), bytes) << "untouched until the next save";

        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Save();
        EXPECT_EQ(ReadFile(aside), bytes);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        // Still the one warning from the first read: the file written by Save loads without
        // complaint.
        EXPECT_EQ(warnings_.size(), 1u);

        // Once replaced, a later save leaves the kept copy alone.
        PlayerPrefs::SetInt("fresh", 2);
        // The file being replaced is now a good one, so it must not be moved over the corrupt
        // copy, which may be all that is left of the user's data.
        PlayerPrefs::Save();
        EXPECT_EQ(ReadFile(aside), bytes);
    }
}

}  // namespace
