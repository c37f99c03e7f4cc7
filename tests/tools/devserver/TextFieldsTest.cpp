/*
 * Sends the server identities, a language and analytics texts as raw bytes, and checks which it
 * takes and what it stores. The fixture starts a server and registers a client; Init builds the
 * arguments of a first call, and Count reads the server's own database to see whether a row was
 * added. Bad bytes must give an error that names the field and leave both tables as they were.
 * Good ones must come back unchanged and lead to the same player again.
 */
#include "Database.h"
#include "DevServerClient.h"

#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kestrune::devserver::testing {
namespace {

using testsupport::DevServerProcess;

// The error code of a request whose fields cannot be read; the log shows it as "error 4".
constexpr int kUnreadable = 4;

// Identities and texts arrive as bytes: only well-formed UTF-8 is taken, so that two different
// identities never print the same and no stored text reads as something else.
class TextFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { client.Register(); }

    // Rows of a table of the player store.
    std::int64_t Count(const char* table) const {
        // Opens the server's database file beside the running server, anew for each count, so that
        // rows written since the last call are seen. A table name cannot be bound as a parameter
        // and is joined into the query, so pass literals only.
        Database db(server.state() / "players.db");
        auto query = db.Prepare(std::string("SELECT COUNT(*) FROM ") + table);
        // The query has to be stepped before its column can be read; COUNT gives one row even for
        // an empty table.
        query.Step();
        return query.Int(0);
    }

    // Declared before the client, which is built from it.
    DevServerProcess server;
    DevServerClient client{server};
};

// The arguments of "initV3" with `identity` (a "viewer_id", or "register") and `language`.
DevServerClient::Pairs Init(std::pair<std::string, std::string> identity,
                            std::string language = "en") {
    return {std::move(identity),
            {"language", std::move(language)},
            {"initLibrary", "sample-1.0"},
            {"libraryList", R"(["sample-1.0"])"},
            {"deviceName", "test device"}};
}

TEST_F(TextFieldsTest, RefusesBytesThatAreNoUtf8AndKeepsNothing) {
    struct Case {
        const char* name;
        const char* method;
        DevServerClient::Pairs args;
        DevServerClient::Pairs form;
        // What the error message names.
        const char* names;
    };
    std::vector<Case> cases;
    // The overlong forms spell "/" (0x2F) in two and three bytes where one is enough. ED A0 80
    // would be U+D800, the first surrogate, and F4 90 80 80 would be U+110000, one past the last
    // character.
    const std::vector<std::pair<const char*, const char*>> identities = {
        {"a byte that starts nothing", "player\xff"},
        {"a stray continuation byte", "\x80"},
        {"a character cut short", "player\xc3"},
        {"a two-byte overlong slash", "a\xc0\xaf"},
        {"a three-byte overlong slash", "a\xe0\x80\xaf"},
        {"a surrogate", "a\xed\xa0\x80"},
        {"a character past U+10FFFF", "a\xf4\x90\x80\x80"},
    };
    for (const auto& [name, bytes] : identities)
        cases.push_back({name, "initV3", Init({"viewer_id", bytes}), {}, "viewer_id"});
    // The identity is sound here, so the language is the only thing to refuse: E9 opens a
    // three-byte character and the text ends there.
    cases.push_back({"the language of a new player",
                     "initV3",
                     Init({"register", "true"}, "e\xe9"),
                     {},
                     "language"});
    cases.push_back(
        {"an analytics message", "stat.send", {}, {{"message", "level \xfe up"}}, "message"});
    // The first field is well formed; the bad byte is in the name of the second, which the method
    // has no use for. Names are checked as well as values.
    cases.push_back(
        {"a form field's name", "stat.send", {}, {{"message", "m"}, {"note\xff", "x"}}, "a name"});
    // Counted once before the loop: no row may add anything, so the numbers hold for all of them.
    const std::int64_t players = Count("players");
    const std::int64_t stats = Count("stats");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto answer = client.Call(row.method, row.args, row.form);
        ASSERT_EQ(answer.ErrorCode(), kUnreadable) << answer.body;
        const std::string message = answer.envelope["error"]["message"].get<std::string>();
        EXPECT_NE(message.find(row.names), std::string::npos) << message;
        EXPECT_NE(message.find("UTF-8"), std::string::npos) << message;
        EXPECT_EQ(Count("players"), players);
        EXPECT_EQ(Count("stats"), stats);
        // Calls go out one at a time, so the last entry is that of the call just answered.
        const auto entries = server.LogEntries();
        EXPECT_EQ(entries.back()["outcome"], "error 4");
    }
}

// The identity holds U+D7FF, the last character before the surrogates, and U+10FFFF, the last of
// all: the nearest good neighbours of two cases refused above.
TEST_F(TextFieldsTest, TakesEveryWellFormedCharacter) {
    // Two, three and four bytes, and the edges of the ranges the checks cut.
    const std::string identity =
        "sp\xc3\xa4ler-\xe2\x82\xac-\xf0\x9f\x83\x8f-\xed\x9f\xbf-\xf4\x8f\xbf\xbf";
    const std::int64_t players = Count("players");
    const auto made = client.Call("initV3", Init({"viewer_id", identity}));
    ASSERT_EQ(made.ErrorCode(), 0) << made.body;
    // Byte for byte what was sent, neither normalised nor escaped.
    EXPECT_EQ(made.Response()["game"]["authvars"]["platformId"], identity);
    EXPECT_EQ(Count("players"), players + 1);
    // The same bytes find the same player again.
    const auto found = client.Call("initV3", Init({"viewer_id", identity}));
    ASSERT_EQ(found.ErrorCode(), 0) << found.body;
    EXPECT_EQ(found.Response()["game"]["userId"], made.Response()["game"]["userId"]);
    EXPECT_EQ(Count("players"), players + 1);

    const std::int64_t stats = Count("stats");
    // The message is split in two literals because a hex escape takes in all hex digits that
    // follow: "\x9f" and "e" together would be read as one escape.
    const auto sent = client.Call("stat.send", {},
                                  {{"message",
                                    "Gr\xc3\xbc\xc3\x9f"
                                    "e \xf0\x9f\x8e\xb2"}});
    EXPECT_EQ(sent.ErrorCode(), 0) << sent.body;
    EXPECT_EQ(Count("stats"), stats + 1);
}

}  // namespace
}  // namespace kestrune::devserver::testing
