// The bundle packer as the build runs it: a separate program, judged by its exit code and the
// files it leaves.

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/json/Value.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The packer's input: each bundle is a folder below this one, such as "ui".
const fs::path kSources = fs::path(KESTRUNE_TEST_DATA_DIR) / "engine" / "bundles";

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison or parse.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Single quotes keep the shell from splitting or expanding the text, which must hold no single
// quote itself.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Each test starts the real program through the shell and works in the fixture's persistent
// folder, so the source folders are only read.
class BundleToolTest : public testsupport::EngineTest {
protected:
    // Runs the packer with `arguments` (already quoted); returns its exit code and keeps what it
    // wrote to its error stream.
    int Run(const std::string& arguments) {
        const fs::path errors = persistentPath() / "errors.txt";
        // Standard output is dropped. The error file is written afresh by each run, so errors_
        // speaks of the last run only.
        const std::string command = Quoted(KESTRUNE_BUNDLE_TOOL) + " " + arguments +
                                    " >/dev/null 2>" + Quoted(errors.string());
        const int status = std::system(command.c_str());
        errors_ = ReadFile(errors);
        // The value from std::system is a wait status, not the exit code. A program ended by a
        // signal gives -1, which no test here expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Where the packer is told to write; nothing here creates it beforehand.
    fs::path Out() const { return persistentPath() / "out"; }

    std::string errors_;
};

TEST_F(BundleToolTest, PacksANamedFolderWithItsCrcBesideIt) {
    ASSERT_EQ(Run(Quoted(kSources.string()) + " " + Quoted(Out().string()) + " ui"), 0) << errors_;

    const std::string bytes = ReadFile(Out() / "ui.bundle");
    // The program must give the same bytes as packing in-process, so it neither adds to the bundle
    // nor changes it.
    EXPECT_EQ(bytes, engine::AssetBundleWriter::PackFolder(kSources / "ui", "ui"));
    const json::Value info = json::Parse(ReadFile(Out() / "ui.bundle.json"));
    EXPECT_EQ(info.at("name"), "ui");
    // The checksum beside the bundle covers the whole file as written.
    EXPECT_EQ(info.at("crc").get<std::uint32_t>(), engine::AssetBundle::ComputeCrc(bytes));

    auto bundle = engine::AssetBundle::LoadFromFile(Out() / "ui.bundle");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "ui");
}

TEST_F(BundleToolTest, PacksEveryFolderWhenNoNameIsGiven) {
    ASSERT_EQ(Run(Quoted(kSources.string()) + " " + Quoted(Out().string())), 0) << errors_;
    EXPECT_TRUE(fs::is_regular_file(Out() / "ui.bundle"));
}

TEST_F(BundleToolTest, PrefixesTheFileNamesButNotTheBundleName) {
    ASSERT_EQ(Run("--prefix bundles_ " + Quoted(kSources.string()) + " " + Quoted(Out().string()) +
                  " ui"),
              0)
        << errors_;

    // The prefix replaces the plain file name and does not come as a second copy. The name inside
    // the bundle and its description stays "ui", so code that looks a bundle up by name is not
    // affected by the prefix.
    EXPECT_FALSE(fs::exists(Out() / "ui.bundle"));
    const json::Value info = json::Parse(ReadFile(Out() / "bundles_ui.bundle.json"));
    EXPECT_EQ(info.at("name"), "ui");
    auto bundle = engine::AssetBundle::LoadFromFile(Out() / "bundles_ui.bundle");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "ui");
}

TEST_F(BundleToolTest, RefusesBadInvocations) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 2 stands for a call that cannot be carried out as written: too few arguments, no
    // source folder, or a prefix that is more than a plain name. Code 1 is for a well-formed call
    // that names a bundle the sources do not have.
    const std::vector<Case> cases = {
        {"", 2, "usage: kestrune-bundle"},
        {Quoted(kSources.string()), 2, "usage: kestrune-bundle"},
        {Quoted((kSources / "missing").string()) + " " + Quoted(Out().string()), 2, "no folder"},
        {Quoted(kSources.string()) + " " + Quoted(Out().string()) + " missing", 1, "missing"},
        {"--prefix", 2, "usage: kestrune-bundle"},
        {"--prefix x " + Quoted(kSources.string()), 2, "usage: kestrune-bundle"},
        {"--prefix ../ " + Quoted(kSources.string()) + " " + Quoted(Out().string()), 2,
         "no plain name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Expectations, not assertions, so one wrong case does not hide the others.
        EXPECT_EQ(Run(c.arguments), c.exitCode);
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    }
    // The failed pack must not leave a file that a later build step could take for a bundle.
    EXPECT_FALSE(fs::exists(Out() / "missing.bundle"));
}

}  // namespace
