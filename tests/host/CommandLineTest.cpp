/*
 * Checks how ReadCommandLine turns arguments into either a Launch or an exit status, and what it
 * prints on the way. The fixture lays out a temporary folder of real files, because paths given to
 * flags are checked against the disk. Read puts a good --data flag in front, passes two temporary
 * streams to the call and gathers the result and both texts in a Reading. Most tests walk a table:
 * accepted flags with a check of the options they give, bad arguments with a piece of the message
 * they cause, and scripts that can't be played.
 */
#include "host/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kestrune::host::Launch;
using kestrune::host::Options;
using kestrune::host::Pacing;
using kestrune::host::ReadCommandLine;

// What a call of ReadCommandLine printed and returned.
struct Reading {
    std::variant<Launch, int> result;
    std::string out;
    std::string err;

    // -1 stands for a Launch. A test that expects an exit then fails with a plain mismatch when
    // the arguments were accepted, where std::get alone would throw.
    int status() const { return std::holds_alternative<int>(result) ? std::get<int>(result) : -1; }
};

// Takes over the stream: it is closed here, which also deletes a file made by std::tmpfile, so the
// caller must not touch it again.
std::string Drain(std::FILE* file) {
    // Writing left the position at the end of the file. Without going back to the start the first
    // read would find nothing, and C streams need a reposition between writing and reading anyway.
    std::rewind(file);
    std::string text;
    char buffer[512];
    // A read of 0 ends the loop. A text of 700 bytes comes as 512, then 188, then 0; appending by
    // count keeps the short block exact, as the buffer has no terminator.
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

// A folder with the files the flags name: data/, secrets.json, ca.pem, a good and a bad script.
class CommandLineTest : public ::testing::Test {
public:
    // Public because the checks in the flag table get the fixture as a plain CommandLineTest, and
    // a test's own derived class can't reach protected members through a reference to its base.
    std::string In(const std::string& name) const { return (folder / name).string(); }

protected:
    void SetUp() override {
        // Named after the running test, so that tests of this fixture run side by side in separate
        // processes don't delete each other's files.
        folder = fs::temp_directory_path() /
                 ("kestrune-host-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed never got to TearDown; its leftovers go before the folder is
        // filled again.
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        // Each stream is a temporary that closes at the end of its statement, so the contents are
        // on disk before a test reads them.
        std::ofstream(folder / "secrets.json") << "{}";
        std::ofstream(folder / "ca.pem") << "-";
        std::ofstream(folder / "good.play") << "wait 1\nclick Canvas/Ok 5\n";
        std::ofstream(folder / "bad.play") << "wait 1\nclik Canvas/Ok\n";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Reads `args` after a --data flag that names the test's data folder.
    Reading Read(std::vector<std::string> args) const {
        // In front rather than at the end: the last value of a repeated flag counts, so a test can
        // still name another data folder in `args` and have that one judged.
        args.insert(args.begin(), {"--data", In("data")});
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // The call runs while the Reading is being built, so both texts start empty and are filled
        // only once everything has been printed.
        Reading reading{ReadCommandLine(args, out, err), "", ""};
        reading.out = Drain(out);
        reading.err = Drain(err);
        return reading;
    }

    fs::path folder;
};

TEST_F(CommandLineTest, EachFlagReachesItsOption) {
    // `args` is what follows the --data flag. An argument that begins with '@' names a file in the
    // test's folder, and `expect` gets the fixture as well so that it can build the same path to
    // compare with.
    struct Case {
        std::vector<std::string> args;
        std::function<void(const Options&, const CommandLineTest&)> expect;
    };
    const std::vector<Case> cases = {
        {{},
         [](const Options& o, const CommandLineTest&) {
             // With no flags beyond --data the client runs by the wall clock; --fast further down
             // is what switches to fixed frames.
             EXPECT_EQ(o.pacing, Pacing::Wall);
             EXPECT_FALSE(o.dumpUi);
             EXPECT_FALSE(o.frames || o.seconds || o.play || o.seed || o.server || o.ca);
             // Unlike the optional settings above, this folder has a default when no flag names
             // it.
             EXPECT_FALSE(o.persistent.empty());
         }},
        {{"--persistent", "/tmp/p"},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.persistent, "/tmp/p"); }},
        {{"--secrets", "@secrets.json"},
         [](const Options& o, const CommandLineTest& t) {
             EXPECT_EQ(o.secrets, fs::path(t.In("secrets.json")));
         }},
        {{"--server", "127.0.0.1:8443"},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.server, "127.0.0.1:8443"); }},
        {{"--server", "game-1.example.org:1"},
         [](const Options& o, const CommandLineTest&) {
             EXPECT_EQ(o.server, "game-1.example.org:1");
         }},
        {{"--ca", "@ca.pem"},
         [](const Options& o, const CommandLineTest& t) {
             EXPECT_EQ(o.ca, fs::path(t.In("ca.pem")));
         }},
        {{"--frames", "12"},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.frames, 12); }},
        {{"--seconds", "1.5"},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.seconds, 1.5); }},
        {{"--play", "@good.play"},
         [](const Options& o, const CommandLineTest& t) {
             EXPECT_EQ(o.play, fs::path(t.In("good.play")));
         }},
        {{"--fast"},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.pacing, Pacing::Fixed); }},
        {{"--dump-ui"}, [](const Options& o, const CommandLineTest&) { EXPECT_TRUE(o.dumpUi); }},
        {{"--screenshot-at-exit", "@shot.png"},
         [](const Options& o, const CommandLineTest& t) {
             // No such file was made in SetUp: the picture is yet to be written, so only its
             // folder has to exist.
             EXPECT_EQ(o.screenshotAtExit, fs::path(t.In("shot.png")));
         }},
        {{"--seed", "4294967295"},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.seed, 4294967295u); }},
        {{"--payment-view", "paid"},
         [](const Options& o, const CommandLineTest&) {
             EXPECT_EQ(o.paymentView, ostrelle::PaymentView::Outcome::Paid);
         }},
        {{"--payment-view", "pending"},
         [](const Options& o, const CommandLineTest&) {
             EXPECT_EQ(o.paymentView, ostrelle::PaymentView::Outcome::LeftPending);
         }},
        {{"--share-target", "com.example.chat"},
         [](const Options& o, const CommandLineTest&) {
             EXPECT_EQ(o.shareTarget, "com.example.chat");
         }},
        // An empty text is a pick too: the player cancels the sheet.
        {{"--share-target", ""},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.shareTarget, ""); }},
        {{"--game-version", "0.2.1"},
         [](const Options& o, const CommandLineTest&) {
             // Ends only this check, not the whole test, but keeps the lines below from reading
             // through an empty optional.
             ASSERT_TRUE(o.gameVersion);
             // The split is at the last dot: "0.2.1" gives the name "0.2" and the code 1.
             EXPECT_EQ(o.gameVersion->versionName, "0.2");
             EXPECT_EQ(o.gameVersion->versionCode, 1);
             EXPECT_EQ(o.gameVersion->packageName, "com.vornhald.kestrune");
         }},
        // A flag given twice: the last value counts.
        {{"--frames", "3", "--frames", "4"},
         [](const Options& o, const CommandLineTest&) { EXPECT_EQ(o.frames, 4); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args;
        // "@ca.pem" becomes the path of ca.pem in the test's folder. An empty argument doesn't
        // start with '@' and goes through as it is, which the empty share target relies on.
        for (const std::string& arg : c.args)
            args.push_back(arg.starts_with('@') ? In(arg.substr(1)) : arg);
        const Reading reading = Read(args);
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + reading.err);
        // Has to come before std::get, which throws if the variant holds an exit status.
        ASSERT_TRUE(std::holds_alternative<Launch>(reading.result));
        const Launch& launch = std::get<Launch>(reading.result);
        EXPECT_EQ(launch.options.data, fs::path(In("data")));
        // A script is there exactly when --play was given, so the other rows also prove that none
        // appears unasked.
        EXPECT_EQ(launch.script.has_value(), launch.options.play.has_value());
        c.expect(launch.options, *this);
    }
}

TEST_F(CommandLineTest, TheScriptIsReadBeforeTheFirstFrame) {
    const Reading reading = Read({"--play", In("good.play")});
    ASSERT_TRUE(std::holds_alternative<Launch>(reading.result)) << reading.err;
    const auto& script = std::get<Launch>(reading.result).script;
    ASSERT_TRUE(script);
    // One action for each of the two lines of good.play.
    EXPECT_EQ(script->actions().size(), 2u);
}

TEST_F(CommandLineTest, HelpPrintsTheFlagsAndEndsAtOnce) {
    for (const char* flag : {"--help", "-h"}) {
        const Reading reading = Read({flag});
        // The good --data flag before it doesn't matter: help still ends the call, and its text
        // goes to the output stream with nothing on the error stream.
        EXPECT_EQ(reading.status(), kestrune::host::kExitDone) << flag;
        EXPECT_EQ(reading.out, kestrune::host::Usage()) << flag;
        EXPECT_EQ(reading.err, "") << flag;
    }
    for (const char* flag : {"--data DIR", "--fast", "--seed N", "--share-target PACKAGE",
                             "--game-version VERSION", "--screenshot-at-exit FILE"}) {
        EXPECT_NE(std::string(kestrune::host::Usage()).find(flag), std::string::npos) << flag;
    }
}

// Bad arguments end the client before the first frame with status 2 and the reason (for the
// arguments themselves followed by the help text).
TEST_F(CommandLineTest, BadArgumentsEndWithStatusTwoAndTheReason) {
    // `reason` need only occur somewhere in the error text, so a row can give the full sentence or
    // just the flag it must name.
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Several rows sit just past a limit: seed 4294967296 is one above the largest, and ports 0
    // and 65536 lie on either side of 1 to 65535. "2x" shows that a number followed by other
    // characters isn't cut down to 2, and "1" as a game version has no dot to split a code from.
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames needs a whole number above 0, got '0'"},
        {{"--frames", "2x"}, "--frames needs a whole number above 0, got '2x'"},
        {{"--seconds", "abc"}, "--seconds needs a number above 0, got 'abc'"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--frames", "3", "--seconds", "1"}, "--frames and --seconds can't be used together"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--server", "127.0.0.1"}, "--server needs HOST:PORT, got '127.0.0.1'"},
        {{"--server", "127.0.0.1:0"}, "--server needs HOST:PORT"},
        {{"--server", "127.0.0.1:65536"}, "--server needs HOST:PORT"},
        {{"--server", "a/b:1"}, "--server needs HOST:PORT"},
        {{"--payment-view", "paid-twice"}, "--payment-view needs paid, cancelled, failed"},
        {{"--game-version", "1"}, "--game-version needs NAME.CODE of whole numbers, got '1'"},
        {{"--game-version", "1..2"}, "--game-version needs NAME.CODE"},
        {{"--game-version", "a.1"}, "--game-version needs NAME.CODE"},
        {{"--screenshot-at-exit", ""}, "--screenshot-at-exit needs a file name"},
        {{"--screenshot-at-exit", "/nonexistent/shot.png"},
         "screenshot folder '/nonexistent' does not exist"},
        {{"--data", "/nonexistent/x"}, "data folder '/nonexistent/x' does not exist"},
        {{"--secrets", "/nonexistent/s.json"}, "secrets file '/nonexistent/s.json' does not exist"},
        {{"--ca", "/nonexistent/ca.pem"}, "CA file '/nonexistent/ca.pem' does not exist"},
        {{"--play"}, "--play"},
    };
    for (const Case& c : cases) {
        const Reading reading = Read(c.args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(reading.status(), kestrune::host::kExitUsage);
        EXPECT_TRUE(reading.err.starts_with("kestrune: ")) << reading.err;
        EXPECT_NE(reading.err.find(c.reason), std::string::npos) << reading.err;
        EXPECT_NE(reading.err.find(kestrune::host::Usage()), std::string::npos) << reading.err;
        // The help text belongs to the error here, so nothing may show up on the output stream.
        EXPECT_EQ(reading.out, "");
    }
}

// A script that can't be played is a bad argument too, reported by its line without the help.
TEST_F(CommandLineTest, AScriptThatCannotBePlayedEndsWithStatusTwo) {
    struct Case {
        std::string script;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {In("bad.play"), "bad.play: line 2: unknown action 'clik'"},
        {"/nonexistent/x.play", "play: "},
    };
    for (const Case& c : cases) {
        const Reading reading = Read({"--play", c.script});
        SCOPED_TRACE(c.script);
        EXPECT_EQ(reading.status(), kestrune::host::kExitUsage);
        EXPECT_NE(reading.err.find(c.reason), std::string::npos) << reading.err;
        // The arguments were well formed and the fault is in the script, so the help would only
        // bury the line that matters.
        EXPECT_EQ(reading.err.find("usage:"), std::string::npos) << reading.err;
    }
}

}  // namespace
