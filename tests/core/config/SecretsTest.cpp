/*
 * Checks reading secrets from a JSON file, the texts of the errors, and which file the shared
 * instance comes from. Read() gives an independent object, whereas Load(), Unload() and Instance()
 * work on state shared by the process, together with an environment variable. The fixture
 * therefore clears both around each test and gives it a folder of its own.
 */
#include "core/config/Secrets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vornhald::config {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SecretsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("kestrune-secrets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Clears what an earlier test or the caller's environment may have left, since Instance()
        // would otherwise answer from it.
        Secrets::Unload();
        unsetenv(Secrets::ENVIRONMENT_VARIABLE);
    }
    void TearDown() override {
        Secrets::Unload();
        unsetenv(Secrets::ENVIRONMENT_VARIABLE);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        // Binary mode keeps the text byte for byte on platforms that translate line ends.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The message of what `action` throws.
    template <class F>
    static std::string FailureOf(F action) {
        try {
            action();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // Reports the missing exception here; the empty result then also fails the caller's check
        // for a substring.
        ADD_FAILURE() << "nothing was thrown";
        return {};
    }

    std::filesystem::path folder;
};

TEST_F(SecretsTest, ReadsNamedTexts) {
    const auto secrets = Secrets::Read(Write("s.json", R"({"serverKey":"abc","other":""})"));
    EXPECT_EQ(secrets.Get("serverKey"), "abc");
    EXPECT_TRUE(secrets.Has("other"));
    EXPECT_FALSE(secrets.Has("missing"));
}

TEST_F(SecretsTest, ErrorsNameTheFileAndTheKeyButNeverAValue) {
    struct Case {
        const char* text;
        const char* says;
    };
    // One row for each stage that can fail: text cut off before the closing brace, an array where
    // an object belongs, and a secret that is a list instead of a text. Each holds the same marker
    // value, so a message quoting the content would be caught.
    const Case cases[] = {
        {R"({"serverKey":"hunter2" )", "is not valid JSON"},
        {R"(["hunter2"])", "is not a JSON object"},
        {R"({"serverKey":["hunter2"]})", "the secret 'serverKey'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto path = Write("bad.json", c.text);
        const std::string message = FailureOf([&] { Secrets::Read(path); });
        EXPECT_THAT(message, HasSubstr(c.says));
        EXPECT_THAT(message, HasSubstr(path.string()));
        EXPECT_THAT(message, Not(HasSubstr("hunter2")));
    }
    // Here the file is good and the failure comes from Get(), which must not reveal the secrets it
    // does hold.
    const auto secrets = Secrets::Read(Write("s.json", R"({"serverKey":"hunter2"})"));
    const std::string missing = FailureOf([&] { secrets.Get("sdkKey"); });
    EXPECT_THAT(missing, HasSubstr("'sdkKey' is missing"));
    EXPECT_THAT(missing, Not(HasSubstr("hunter2")));
    EXPECT_THAT(FailureOf([&] { Secrets::Read(folder / "none.json"); }),
                HasSubstr("cannot read the secrets file"));
}

TEST_F(SecretsTest, InstanceIsTheLoadedFileElseTheEnvironmentsFile) {
    // With nothing loaded and the variable unset, the message names the variable to set.
    EXPECT_THAT(FailureOf([] { Secrets::Instance(); }), HasSubstr("KESTRUNE_SECRETS"));

    setenv(Secrets::ENVIRONMENT_VARIABLE, Write("env.json", R"({"k":"env"})").c_str(), 1);
    EXPECT_EQ(Secrets::Instance().Get("k"), "env");

    // The variable is still set and its file has already been used, yet an explicit Load()
    // replaces that instance.
    Secrets::Load(Write("given.json", R"({"k":"given"})"));
    EXPECT_EQ(Secrets::Instance().Get("k"), "given");
}

}  // namespace
}  // namespace vornhald::config
