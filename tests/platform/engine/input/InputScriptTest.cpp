/*
 * Checks the parser that turns a text with one action per line into a list of actions, and the
 * loading of such a text from a file. Tables pair input lines with the fields or the error message
 * they must give. The wording of the messages is compared in full, so changing it in the parser
 * means changing it here. Parse and Load report bad lines through the same ParseError.
 */
#include "platform/engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <utility>

#include <filesystem>
#include <string>

namespace {

using engine::InputScript;
using engine::KeyCode;
using Kind = InputScript::Kind;

TEST(InputScriptTest, ReadsEachActionWithItsArgumentsAndDefaults) {
    struct Case {
        const char* line;
        Kind kind;
        const char* path;
        // When a line gives no limit, the actions that look for a path get 10 seconds. The other
        // actions expect 0 here, as they do in the remaining fields they do not use.
        double limit;
        // The length of a wait or of a drag; a drag without one takes 0.25 seconds.
        double seconds;
        KeyCode key;
        float dx, dy;
        const char* file;
    };
    // Words are split at blanks and tabs, and any number of them may stand between or around
    // words. Quotes keep blanks together and are dropped from the result; they may enclose a whole
    // path or just a part, so Canvas/"Sign in"/Ok and "Canvas/Sign in/Ok" style spellings both
    // give a path with the blank inside. The values of 1e38 still fit into a float and must be
    // accepted.
    const Case cases[] = {
        {"wait-active Canvas/Login", Kind::WaitActive, "Canvas/Login", 10, 0, KeyCode::None, 0, 0,
         ""},
        {"wait-active Canvas/Login 2.5", Kind::WaitActive, "Canvas/Login", 2.5, 0, KeyCode::None, 0,
         0, ""},
        {"wait 0.5", Kind::Wait, "", 0, 0.5, KeyCode::None, 0, 0, ""},
        {"wait 0", Kind::Wait, "", 0, 0, KeyCode::None, 0, 0, ""},
        {"click Canvas/Login/Ok", Kind::Click, "Canvas/Login/Ok", 10, 0, KeyCode::None, 0, 0, ""},
        {"  click\t\"Canvas/Sign in/Ok\"  3 ", Kind::Click, "Canvas/Sign in/Ok", 3, 0,
         KeyCode::None, 0, 0, ""},
        {"click Canvas/\"Sign in\"/Ok", Kind::Click, "Canvas/Sign in/Ok", 10, 0, KeyCode::None, 0,
         0, ""},
        {"key Escape", Kind::Key, "", 0, 0, KeyCode::Escape, 0, 0, ""},
        {"key Alpha7", Kind::Key, "", 0, 0, KeyCode::Alpha7, 0, 0, ""},
        {"key Z", Kind::Key, "", 0, 0, KeyCode::Z, 0, 0, ""},
        {"key F12", Kind::Key, "", 0, 0, KeyCode::F12, 0, 0, ""},
        {"drag Canvas/List 0 -300", Kind::Drag, "Canvas/List", 10, 0.25, KeyCode::None, 0, -300,
         ""},
        {"drag Canvas/List 12.5 40 1", Kind::Drag, "Canvas/List", 10, 1, KeyCode::None, 12.5f, 40,
         ""},
        {"drag Canvas/List -1e38 1e38", Kind::Drag, "Canvas/List", 10, 0.25, KeyCode::None, -1e38f,
         1e38f, ""},
        {"screenshot shots/login.png", Kind::Screenshot, "", 0, 0, KeyCode::None, 0, 0,
         "shots/login.png"},
        {"screenshot \"my shots/a.png\"", Kind::Screenshot, "", 0, 0, KeyCode::None, 0, 0,
         "my shots/a.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const InputScript script = InputScript::Parse(c.line);
        // Ends the test when the count is wrong, as front() on an empty list is undefined.
        ASSERT_EQ(script.actions().size(), 1u);
        const InputScript::Action& action = script.actions().front();
        EXPECT_EQ(action.kind, c.kind);
        // Lines are counted from 1, also when the text has no line break at all.
        EXPECT_EQ(action.line, 1);
        EXPECT_EQ(action.path, c.path);
        EXPECT_DOUBLE_EQ(action.limit, c.limit);
        EXPECT_DOUBLE_EQ(action.seconds, c.seconds);
        EXPECT_EQ(action.key, c.key);
        EXPECT_FLOAT_EQ(action.delta.x, c.dx);
        EXPECT_FLOAT_EQ(action.delta.y, c.dy);
        EXPECT_EQ(action.file, c.file);
    }
}

TEST(InputScriptTest, TypeKeepsItsTextWithItsBlanks) {
    // A number stays the text it was written as, and the blank inside the quotes survives.
    for (const auto& [line, text] :
         {std::pair{"type 42", "42"}, {"type \"Lake King\"", "Lake King"}}) {
        SCOPED_TRACE(line);
        const InputScript script = InputScript::Parse(line);
        ASSERT_EQ(script.actions().size(), 1u);
        EXPECT_EQ(script.actions().front().kind, Kind::Type);
        EXPECT_EQ(script.actions().front().text, text);
    }
}

TEST(InputScriptTest, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    const InputScript script =
        InputScript::Parse("# the login\n\n   \nwait 1\r\n  # indented comment\nkey Return\n");
    ASSERT_EQ(script.actions().size(), 2u);
    EXPECT_EQ(script.actions()[0].line, 4);
    EXPECT_EQ(script.actions()[0].kind, Kind::Wait);
    EXPECT_EQ(script.actions()[1].line, 6);
    EXPECT_EQ(script.actions()[1].kind, Kind::Key);
    // A text without actions is a valid script, not an error.
    EXPECT_TRUE(InputScript::Parse("").actions().empty());
}

TEST(InputScriptTest, BadLinesNameTheirLineAndTheProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Numbers must fill the whole word, so 1s is refused, and so are negative and infinite times.
    // An unquoted blank splits a path: Canvas/Sign in/Ok reads as the path Canvas/Sign with the
    // limit in/Ok. Key names are case-sensitive, and None is refused although KeyCode has it. 1e39
    // is a number but exceeds the largest float, about 3.4e38, hence the added "(too large)",
    // which inf does not get.
    const Case cases[] = {
        {"wait 1\nwait 1\nclik Canvas/Ok", "line 3: unknown action 'clik'"},
        {"wait", "line 1: wait needs a number of seconds"},
        {"wait soon", "line 1: wait needs a number of seconds, got 'soon'"},
        {"wait -1", "line 1: wait needs a number of seconds, got '-1'"},
        {"wait 1s", "line 1: wait needs a number of seconds, got '1s'"},
        {"wait inf", "line 1: wait needs a number of seconds, got 'inf'"},
        {"wait 1 2", "line 1: unexpected '2' (wait takes SECONDS)"},
        {"wait-active", "line 1: wait-active needs a path"},
        {"click \"\"", "line 1: click needs a path"},
        {"click Canvas/Ok later", "line 1: click needs a time limit in seconds, got 'later'"},
        {"click Canvas/Ok 1 2", "line 1: unexpected '2' (click takes PATH [LIMIT])"},
        {"click Canvas/Sign in/Ok", "line 1: click needs a time limit in seconds, got 'in/Ok'"},
        {"click \"Canvas/Sign in/Ok", "line 1: a quote is not closed"},
        {"key", "line 1: key needs a key name"},
        {"key escape", "line 1: unknown key 'escape'"},
        {"key None", "line 1: unknown key 'None'"},
        {"key A B", "line 1: unexpected 'B' (key takes KEY)"},
        {"drag Canvas/List", "line 1: drag needs DX and DY in pixels"},
        {"drag Canvas/List 10", "line 1: drag needs DX and DY in pixels"},
        {"drag Canvas/List 10 up", "line 1: drag needs DX and DY in pixels, got 'up'"},
        {"drag Canvas/List 0 10 -1", "line 1: drag needs a duration in seconds, got '-1'"},
        {"drag Canvas/List 1e39 0",
         "line 1: drag needs DX and DY in pixels, got '1e39' (too large)"},
        {"drag Canvas/List 0 -1e39",
         "line 1: drag needs DX and DY in pixels, got '-1e39' (too large)"},
        {"drag Canvas/List 0 inf", "line 1: drag needs DX and DY in pixels, got 'inf'"},
        {"type", "line 1: type needs a text"},
        {"type \"\"", "line 1: type needs a text"},
        {"type 1 2", "line 1: unexpected '2' (type takes TEXT)"},
        {"screenshot", "line 1: screenshot needs a file name"},
        {"screenshot \"\"", "line 1: screenshot needs a file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputScript::Parse(c.text);
            // Reached only when Parse accepts the bad text; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const InputScript::ParseError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(InputScriptTest, LoadsAFileAndRefusesOneThatCannotBeRead) {
    // The macro has to be a string literal given at compile time, so the test does not depend on
    // the folder it is run from.
    const std::filesystem::path folder = std::filesystem::path(KESTRUNE_TEST_DATA_DIR) / "play";
    EXPECT_EQ(InputScript::Load(folder / "wait.play").actions().size(), 3u);
    EXPECT_THROW(InputScript::Load(folder / "missing.play"), std::runtime_error);
    // A folder exists and may even open as a file on some systems, so it must be refused
    // explicitly and not read as an empty script.
    EXPECT_THROW(InputScript::Load(folder), std::runtime_error);
    try {
        InputScript::Load(folder / "bad.play");
        ADD_FAILURE() << "loaded";
    } catch (const InputScript::ParseError& error) {
        // The message is the one Parse gives for the same mistake; Load adds no file name to it.
        EXPECT_EQ(std::string(error.what()), "line 3: unknown action 'clik'");
    }
}

}  // namespace
