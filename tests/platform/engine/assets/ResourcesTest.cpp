/*
 * Tests how a resource path is turned into a file and read as raw text. The fixture gives each
 * test a fresh temporary root, points the engine's paths at it and collects logged warnings. Files
 * made by Write hold their own relative path, so the loaded text tells which candidate was chosen.
 * LoadText and Exists are checked side by side and must agree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Paths.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Paths;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "resources-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and root_ can
        // take the name only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "data/Resources");
        Paths::Set({root_ / "data", root_ / "save", {}, {}});
        Log::SetDefaultSinkEnabled(false);
        listener_ = Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                // Other log types are dropped, so the counts in the tests are counts of warnings
                // alone.
                if (type == engine::LogType::Warning) warnings_.push_back(text);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is.
        Log::RemoveListener(listener_);
        Log::SetDefaultSinkEnabled(true);
        Paths::Reset();
        fs::remove_all(root_);
    }

    // Writes a file below the data folder whose content is its own relative path.
    void Write(const std::string& relative) {
        // For "Resources/Sub/Deep.txt" this also creates the folder "Sub", and the file then
        // contains "Resources/Sub/Deep.txt".
        const fs::path file = root_ / "data" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << relative;
    }

    fs::path root_;
    Log::Handle listener_ = 0;
    std::vector<std::string> warnings_;
};

TEST_F(ResourcesTest, FindsTheExactNameFirstThenJsonTxtBytes) {
    struct Case {
        const char* path;
        std::vector<std::string> files;
        std::optional<std::string> found;
    };
    // Files are listed out of priority order on purpose in some cases: with .bytes, .txt and .json
    // present, "Config" must still give the .json file. "Sub/../Config" is accepted because it
    // stays inside the folder once resolved.
    const Case cases[] = {
        {"Config",
         {"Resources/Config", "Resources/Config.json", "Resources/Config.txt"},
         "Resources/Config"},
        {"Config",
         {"Resources/Config.bytes", "Resources/Config.txt", "Resources/Config.json"},
         "Resources/Config.json"},
        {"Config", {"Resources/Config.bytes", "Resources/Config.txt"}, "Resources/Config.txt"},
        {"Config", {"Resources/Config.bytes"}, "Resources/Config.bytes"},
        {"Config.json", {"Resources/Config.json"}, "Resources/Config.json"},
        {"Config", {"Resources/Config.xml"}, std::nullopt},
        {"Sub/Deep", {"Resources/Sub/Deep.txt"}, "Resources/Sub/Deep.txt"},
        // A folder with the bare name is not a resource; the file beside it is.
        {"Folder", {"Resources/Folder/inner.txt", "Resources/Folder.txt"}, "Resources/Folder.txt"},
        {"Folder", {"Resources/Folder/inner.txt"}, std::nullopt},
        {"Sub/../Config", {"Resources/Config.txt"}, "Resources/Config.txt"},
        {"", {"Resources/.json"}, std::nullopt},
        {"Missing", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Files left from the case before would change the result: a leftover "Resources/Config"
        // would win over any extension.
        fs::remove_all(root_ / "data/Resources");
        fs::create_directories(root_ / "data/Resources");
        for (const auto& file : c.files) Write(file);

        EXPECT_EQ(Resources::LoadText(c.path), c.found);
        EXPECT_EQ(Resources::Exists(c.path), c.found.has_value());
    }
    // A resource that is merely missing is reported by the return value, without a warning.
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheResourcesFolder) {
    // Real files outside, so that only the refusal keeps them from being read.
    Write("secret.txt");
    Write("Resources/Config.txt");
    const std::string absolute = (root_ / "data/Resources/Config.txt").string();
    // The last path holds a zero byte after "Config.txt". The explicit length keeps the bytes
    // behind it: 10 + 1 + 4, plus the literal's own terminator, makes 16. Cut at the zero byte it
    // would name a real file, so it has to be refused whole.
    const std::string cases[] = {"../secret",        "../secret.txt",
                                 "Sub/../../secret", "./../secret",
                                 absolute,           std::string("Config.txt\0../x", 16)};
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        warnings_.clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(warnings_.size(), 2u);  // one for each call
    }
}

TEST_F(ResourcesTest, KeepsBytesAsTheyAre) {
    // 18 counts 5 + 2 + 5 + 1 + 4 + 1 bytes. Without the length the string would end at the zero
    // byte.
    const std::string bytes("line1\r\nline2\0tail\xff", 18);
    // Binary mode keeps the line ending from being translated on platforms that do so.
    std::ofstream(root_ / "data/Resources/Blob.bytes", std::ios::binary) << bytes;
    EXPECT_EQ(Resources::LoadText("Blob"), bytes);
}

}  // namespace
