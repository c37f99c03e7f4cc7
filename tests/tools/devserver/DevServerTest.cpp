/*
 * Tests the development server from outside, as a process of its own: sessions, game methods, bad
 * requests, switched-on faults, the request log, static files and what survives a restart. The
 * fixture gives each test one server and one client. Tests that act as a player begin with
 * client.Register(), and those that need command-line flags from the start make their own
 * DevServerProcess. A server keeps its state throughout a test, so currency sums and numbers of
 * log entries depend on every call made before them.
 */
#include "DevServerClient.h"

#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace kestrune::devserver::testing {
namespace {

using testsupport::DevServerProcess;

std::int64_t Currency1(const json::Value& user) {
    return user.at("currency").at("currency1").get<std::int64_t>();
}

class DevServerTest : public ::testing::Test {
protected:
    // Must stay before the client, which is built from the server and keeps a reference to it.
    DevServerProcess server;
    DevServerClient client{server};
};

TEST_F(DevServerTest, StartsANewPlayer) {
    const json::Value init = client.Register();
    EXPECT_EQ(init["game"]["apiUrl"], server.host());
    EXPECT_EQ(init["game"]["staticUrl"], "https://" + server.host() + "/static");
    EXPECT_FALSE(client.platformId.empty());
    EXPECT_EQ(client.platformId.find('.'), std::string::npos);
    // Three versions were asked for, the first of them twice, and each request gets its entry in
    // the same order.
    ASSERT_EQ(init["libraryList"].size(), 3u);
    EXPECT_EQ(init["libraryList"][2]["version"], "sample-1.1");
    EXPECT_EQ(init["libraryList"][2]["url"], "library/sample-1.1.json");
    ASSERT_EQ(init["rewards"].size(), 1u);

    // Takes the single reward offered to a new player.
    const auto taken = client.Call("takeRewards", {{"ids", "[1]"}});
    ASSERT_EQ(taken.ErrorCode(), 0) << taken.body;
    EXPECT_EQ(taken.Response()["validRewards"], json::Value::array({1}));
    EXPECT_EQ(taken.Response()["drop"][0]["currency1"], 50);
    // Taken once only: the second time nothing is valid and nothing dropped.
    const auto again = client.Call("takeRewards", {{"ids", "[1]"}});
    ASSERT_EQ(again.ErrorCode(), 0) << again.body;
    EXPECT_TRUE(again.Response()["validRewards"].empty());
    EXPECT_TRUE(again.Response()["drop"].empty());

    // The "pid" argument names the player by platform id; it is not the process id in client.pid.
    const auto my = client.Call("user.my", {{"pid", client.platformId}});
    ASSERT_EQ(my.ErrorCode(), 0) << my.body;
    // 10 at the start plus 50 for the reward. Had the second call paid again, this would be 110.
    EXPECT_EQ(Currency1(my.Response()["user"]), 60);
    EXPECT_EQ(my.Response()["user"]["sessionId"], 1);
    EXPECT_EQ(my.Response()["user"]["cards"][0]["libId"], 101);
    ASSERT_EQ(my.Response()["events"].size(), 1u);
    EXPECT_EQ(my.Response()["events"][0]["status"], 1);

    const auto system = my.envelope["system"];
    EXPECT_EQ(system["host"], server.host());
    EXPECT_EQ(std::to_string(system["pid"].get<std::int64_t>()), client.pid);
    EXPECT_GE(system["time"].get<std::int64_t>(), DevServerProcess::kStartTime);
    // The server's time is in milliseconds and starts at kStartTime. The 600'000 leave the test
    // ten minutes to get here.
    EXPECT_LT(system["time"].get<std::int64_t>(), DevServerProcess::kStartTime + 600'000);
}

// There is one valid session per player: authorize raises the number from 1 to 2, and requests
// with the old number get code 6.
TEST_F(DevServerTest, AuthorizeOpensANewSessionAndEndsTheOld) {
    client.Register();
    const auto authorized = client.Call("authorize");
    ASSERT_EQ(authorized.ErrorCode(), 0) << authorized.body;
    const json::Value& user = authorized.Response()["user"];
    EXPECT_EQ(user["sessionId"], 2);
    EXPECT_EQ(user["version"]["core"], "devserver-1");
    EXPECT_EQ(user["geoIp"]["country"], "US");
    EXPECT_EQ(user["type"], "User");

    const std::string pid = client.platformId;
    // The client still sends sid 1 here.
    EXPECT_EQ(client.Call("user.my", {{"pid", pid}}).ErrorCode(), 6);
    client.sid = "2";
    EXPECT_EQ(client.Call("user.my", {{"pid", pid}}).ErrorCode(), 0);
    // The numeric user id names the player just as the platform id does; any other name is an
    // unknown player, code 1.
    EXPECT_EQ(client.Call("user.my", {{"pid", std::to_string(client.userId)}}).ErrorCode(), 0);
    EXPECT_EQ(client.Call("user.my", {{"pid", "someone-else"}}).ErrorCode(), 1);
}

TEST_F(DevServerTest, KeepsAnUploadedLocalRecord) {
    client.Register();
    const auto empty = client.Call("sync.getData");
    ASSERT_EQ(empty.ErrorCode(), 0) << empty.body;
    // Before the first upload the stamp is 0 and the record is absent, not empty.
    EXPECT_EQ(empty.Response()["game"]["lastSyncStamp"], 0);
    EXPECT_FALSE(empty.Response()["game"].contains("syncData"));

    // The note has a space, an ampersand and a letter outside ASCII, which must survive both the
    // form encoding and JSON.
    const auto set = client.Call("sync.setData", {},
                                 {{"game", R"({"syncData":{"SessionId":1,"Note":"a b & ü"}})"}});
    ASSERT_EQ(set.ErrorCode(), 0) << set.body;
    const auto got = client.Call("sync.getData");
    ASSERT_EQ(got.ErrorCode(), 0) << got.body;
    EXPECT_GE(got.Response()["game"]["lastSyncStamp"].get<std::int64_t>(),
              DevServerProcess::kStartTime);
    EXPECT_EQ(got.Response()["game"]["syncData"]["Note"], "a b & ü");
}

// One row per method: arguments, form, and a check of the answer.
struct MethodCase {
    // The check also gets the client, so that a row can make further calls to see the effect of
    // its method.
    const char* method;
    DevServerClient::Pairs args;
    DevServerClient::Pairs form;
    std::function<void(const json::Value& envelope, DevServerClient& client)> check;
};

// The rows share one player and run in order: user.sync must see the welcome event before
// events.complete closes it, and user.timehack comes last because it moves the clock for
// everything after it.
TEST_F(DevServerTest, AnswersTheGameMethods) {
    client.Register();
    const std::string welcome = std::to_string(client.userId) + "-welcome";
    const std::vector<MethodCase> cases = {
        {"ping",
         {},
         {},
         [](const json::Value& e, DevServerClient&) { EXPECT_TRUE(e["response"].empty()); }},
        {"log",
         {{"index", "errors"}, {"type", "error"}},
         {{"doc", R"({"message":"boom"})"}},
         [](const json::Value& e, DevServerClient&) { EXPECT_TRUE(e.contains("response")); }},
        {"stat.send",
         {{"safe", "true"}, {"test", "false"}},
         {{"message", R"({"event":"level up","name":"Grüße, Welt"})"}},
         [](const json::Value& e, DevServerClient&) { EXPECT_TRUE(e.contains("response")); }},
        {"user.sync",
         {{"stamp", "1800000000"}},
         {},
         [&](const json::Value& e, DevServerClient&) {
             // An ASSERT in a check leaves that lambda only; the rows after it still run.
             ASSERT_EQ(e["response"]["events"].size(), 1u);
             EXPECT_EQ(e["response"]["events"][0]["id"], welcome);
         }},
        {"events.complete",
         {},
         {{"eventsIds", "[\"" + welcome + "\"]"}},
         [&](const json::Value& e, DevServerClient& c) {
             ASSERT_EQ(e["response"]["events"].size(), 1u);
             EXPECT_EQ(e["response"]["events"][0]["status"], 2);
             EXPECT_EQ(e["response"]["drop"], json::Value::array());
             // The welcome event brings no drop, so the 600 coins of a new player are unchanged.
             EXPECT_EQ(e["response"]["user"]["currency"]["currency2"], 600);
             const auto my = c.Call("user.my", {{"pid", c.platformId}});
             // A completed event is no longer listed with the player.
             EXPECT_TRUE(my.Response()["events"].empty());
         }},
        {"news.complete",
         {{"newsIds", "[1,2]"}},
         {},
         [](const json::Value& e, DevServerClient&) {
             ASSERT_EQ(e["response"]["user"]["news"].size(), 2u);
             EXPECT_EQ(e["response"]["user"]["news"][1]["viewCount"], 1);
         }},
        {"ab.startV3",
         {{"fitAb", "[]"}, {"version", "sample-1.0"}},
         {},
         [](const json::Value& e, DevServerClient&) { EXPECT_EQ(e["response"]["abId"], 0); }},
        {"user.timehack",
         {{"time", "3600"}},
         {},
         [](const json::Value& e, DevServerClient&) {
             // The argument is in seconds and the server's time in milliseconds: 3600 becomes
             // 3'600'000.
             EXPECT_GE(e["system"]["time"].get<std::int64_t>(),
                       DevServerProcess::kStartTime + 3'600'000);
             EXPECT_TRUE(e["response"].contains("user"));
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.method);
        const auto answer = client.Call(row.method, row.args, row.form);
        // Ends the whole test, unlike the assertions within a check.
        ASSERT_EQ(answer.status, 200);
        ASSERT_EQ(answer.ErrorCode(), 0) << answer.body;
        row.check(answer.envelope, client);
    }
}

// The player's record lives on, while the process id changes. The client first meets the redirect,
// then signs in again with its platform id.
TEST_F(DevServerTest, KeepsThePlayerAcrossARestart) {
    client.Register();
    ASSERT_EQ(
        client.Call("sync.setData", {}, {{"game", R"({"syncData":{"Kept":true}})"}}).ErrorCode(),
        0);
    const std::string oldPid = client.pid;
    server.Restart();

    // The old process id is sent on to the new one.
    const auto moved = client.Call("ping");
    // A redirect is not an error, so ErrorCode() would be 0 here and say nothing.
    ASSERT_TRUE(moved.envelope.contains("redirect")) << moved.body;
    EXPECT_EQ(moved.envelope["redirect"]["host"], server.host());
    EXPECT_NE(moved.envelope["redirect"]["pid"], oldPid);

    // Without a process id the request is answered directly instead of being redirected.
    client.pid.clear();
    // Uses viewer_id and no "register", which brings back the known player. Register would create
    // a new one.
    const auto init = client.Call("initV3", {{"viewer_id", client.platformId},
                                             {"language", "en"},
                                             {"initLibrary", ""},
                                             {"libraryList", R"(["","",""])"},
                                             {"deviceName", "d"}});
    ASSERT_EQ(init.ErrorCode(), 0) << init.body;
    EXPECT_EQ(init.Response()["game"]["userId"], client.userId);
    // An empty version is answered with the server's default library.
    EXPECT_EQ(init.Response()["libraryList"][0]["version"], "sample-1.0");
    // Taken over by hand, as Call does not update the client's fields.
    client.pid = init.Response()["game"]["pid"];
    const auto got = client.Call("sync.getData");
    EXPECT_EQ(got.Response()["game"]["syncData"]["Kept"], true) << got.body;
}

TEST_F(DevServerTest, ForgetsThePlayersOnReset) {
    client.Register();
    ASSERT_EQ(client.Call("sync.setData", {}, {{"game", R"({"syncData":{}})"}}).ErrorCode(), 0);
    server.Restart({"--reset"});
    // The old process id would lead to a redirect and hide the error looked for.
    client.pid.clear();
    EXPECT_EQ(client.Call("sync.getData").ErrorCode(), 1);
    // The log starts anew as well: its one entry is the request just made.
    EXPECT_TRUE(server.LogEntries().size() == 1);
}

// Two servers with the same seed hand out the same ids, provided they get the same requests in the
// same order.
TEST(DevServerSeedTest, MakesTheSameRunFromTheSameSeed) {
    DevServerProcess::Options options;
    options.extraArgs = {"--seed", "42"};
    DevServerProcess first(options);
    DevServerProcess second(options);
    DevServerClient a(first);
    DevServerClient b(second);
    a.Register();
    b.Register();
    EXPECT_EQ(a.platformId, b.platformId);
    EXPECT_EQ(a.userId, b.userId);
}

// Sends requests that are each wrong in one point and expects the matching code, then checks that
// the server still works and has logged all of them.
TEST_F(DevServerTest, RefusesBadInputAndKeepsServing) {
    client.Register();
    // A correctly signed target, from which several rows are made by damaging one part.
    const std::string good = client.Target("user.sync", {{"stamp", "1"}});
    // Copies of the registered client, each with a single field changed, so that nothing else can
    // cause the refusal.
    DevServerClient wrongKey = client;
    wrongKey.serverKey = "not-the-secret";
    DevServerClient noSession = client;
    noSession.sid.clear();
    DevServerClient staleSession = client;
    staleSession.sid = "99";
    DevServerClient stranger = client;
    stranger.platformId = "nobody";

    struct BadCase {
        const char* name;
        std::string target;
        std::string body;
        std::string contentType;
        int status;
        int code;
    };
    const std::string form = "application/x-www-form-urlencoded";
    // Code 1 is an unknown player, 2 a bad signature, 3 an unknown method, 4 input that cannot be
    // read and 6 a wrong session. They arrive with HTTP status 200; only the foreign project path
    // gives a 404, without an error code. In the row with the changed argument, 7 is the length of
    // "stamp=1", so the text around it and the signature stay as they were.
    const std::vector<BadCase> cases = {
        {"unsigned", good.substr(0, good.find("&sig=")) + "&sig=", "", form, 200, 2},
        {"no signature at all", good.substr(0, good.find("&sig=")), "", form, 200, 2},
        {"wrong signature", wrongKey.Target("user.sync", {{"stamp", "1"}}), "", form, 200, 2},
        {"argument changed after signing",
         good.substr(0, good.find("stamp=1")) + "stamp=2" + good.substr(good.find("stamp=1") + 7),
         "", form, 200, 2},
        {"unknown method", client.Target("user.fly"), "", form, 200, 3},
        {"no session", noSession.Target("user.sync"), "", form, 200, 6},
        {"stale session", staleSession.Target("user.sync"), "", form, 200, 6},
        {"unknown player", stranger.Target("user.sync"), "", form, 200, 1},
        {"broken escape", good + "&x=%zz", "", form, 200, 4},
        {"no authvars", "/ravelmoor-ot/ping?format%3D%7B%7D&sig=x", "", form, 200, 4},
        {"authvars no JSON", "/ravelmoor-ot/ping?format%3D%7B%7D&authvars%3D%7Bx&sig=x", "", form,
         200, 4},
        {"no method path", "/ravelmoor/ping?format%3D%7B%7D", "", form, 200, 4},
        {"body no form", client.Target("stat.send", {}, {{"message", "m"}}), "message=m",
         "text/plain", 200, 4},
        {"list argument no list", client.Target("takeRewards", {{"ids", "[1,"}}), "", form, 200, 4},
        {"missing argument", client.Target("user.my"), "", form, 200, 4},
        {"local record no JSON", client.Target("sync.setData", {}, {{"game", "{"}}), "game=%7B",
         form, 200, 4},
        {"other project", "/elsewhere-ot/ping?format%3D%7B%7D&authvars%3D%7B%7D", "", form, 404, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto answer = client.Send(row.target, row.body, row.contentType);
        EXPECT_EQ(answer.status, row.status) << answer.body;
        EXPECT_EQ(answer.ErrorCode(), row.code) << answer.body;
        // The 404 row has no error object to look into.
        if (row.code != 0) {
            EXPECT_EQ(answer.envelope["error"]["type"], "server");
        }
    }
    EXPECT_EQ(client.Call("ping").ErrorCode(), 0);
    EXPECT_TRUE(server.IsRunning());
    // Each was logged (a body over the limit: BodyLimitTest).
    EXPECT_EQ(server.LogEntries().size(), 1 + cases.size() + 1);
}

TEST_F(DevServerTest, TakesARemoteLogRecordOfSeveralMebibytes) {
    // A remote error record carries the client's application and request logs, answers
    // included: tens of KiB early in a session, several MiB in a long one.
    client.Register();
    // 8 << 20 is 8,388,608 characters, 8 MiB, in one string.
    const std::string doc = R"({"syslog":")" + std::string(8 << 20, 'x') + R"("})";
    const auto answer =
        client.Call("log", {{"index", "errors"}, {"type", "error"}}, {{"doc", doc}});
    EXPECT_EQ(answer.status, 200);
    // Shows the start of the answer only, to keep a failure message short.
    EXPECT_EQ(answer.ErrorCode(), 0) << answer.body.substr(0, 200);
}

// Goes through the kinds of fault one by one on user.my, then shows that a faulted call leaves the
// player as it was.
TEST_F(DevServerTest, AnswersWithTheFaultsSwitchedOn) {
    client.Register();
    struct FaultCase {
        const char* fault;
        std::function<void(const DevServerClient::Answer&)> check;
    };
    // A "cut" answer may break off before or after the client has a status, so either sign counts.
    // "types" keeps the answer's shape but turns numbers into strings, and "delay" answers late
    // but correctly.
    const std::vector<FaultCase> cases = {
        {"http:503", [](const auto& a) { EXPECT_EQ(a.status, 503); }},
        {"cut", [](const auto& a) { EXPECT_TRUE(a.status == -1 || a.envelope.is_null()); }},
        {"malformed",
         [](const auto& a) {
             EXPECT_EQ(a.status, 200);
             EXPECT_TRUE(a.envelope.is_null()) << a.body;
         }},
        {"code:6", [](const auto& a) { EXPECT_EQ(a.ErrorCode(), 6); }},
        {"code:4", [](const auto& a) { EXPECT_EQ(a.ErrorCode(), 4); }},
        {"types",
         [](const auto& a) {
             ASSERT_TRUE(a.envelope.is_object()) << a.body;
             EXPECT_TRUE(a.envelope["system"]["time"].is_string());
             EXPECT_TRUE(a.envelope["response"]["user"]["currency"]["currency1"].is_string());
         }},
        {"delay:20",
         [](const auto& a) {
             EXPECT_EQ(a.ErrorCode(), 0);
             EXPECT_TRUE(a.envelope["response"].contains("user"));
         }},
    };
    const std::string pid = client.platformId;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fault);
        // Each call replaces the faults set before, so one row's fault does not reach the next; an
        // empty list switches them all off.
        server.SetFaults({{"user.my", row.fault}});
        row.check(client.Call("user.my", {{"pid", pid}}));
        // Other methods are not touched.
        EXPECT_EQ(client.Call("ping").ErrorCode(), 0);
    }
    server.SetFaults({});
    EXPECT_EQ(client.Call("user.my", {{"pid", pid}}).ErrorCode(), 0);

    // A faulted request changes nothing.
    server.SetFaults({{"takeRewards", "http:500"}});
    EXPECT_EQ(client.Call("takeRewards", {{"ids", "[1]"}}).status, 500);
    // Static files are faulted under the name "static", as they have no method.
    server.SetFaults({{"static", "http:502"}});
    EXPECT_EQ(client.Send("/static/files/sample.txt").status, 502);
    server.SetFaults({});
    // The reward is still there to be taken, so the call answered with 500 did not use it up.
    EXPECT_EQ(client.Call("takeRewards", {{"ids", "[1]"}}).Response()["validRewards"],
              json::Value::array({1}));
}

TEST_F(DevServerTest, ACountedFaultAnswersThatManyTimes) {
    client.Register();
    // "*2" limits the fault to two answers. The user.my call between them must not count, so the
    // second ping still fails and the third succeeds.
    server.SetFaults({{"ping", "code:17*2"}});
    EXPECT_EQ(client.Call("ping").ErrorCode(), 17);
    EXPECT_EQ(client.Call("user.my", {{"pid", client.platformId}}).ErrorCode(), 0)
        << "another method spends none of them";
    EXPECT_EQ(client.Call("ping").ErrorCode(), 17);
    EXPECT_EQ(client.Call("ping").ErrorCode(), 0);
    EXPECT_EQ(client.Call("ping").ErrorCode(), 0);
    const auto entries = server.LogEntries();
    ASSERT_FALSE(entries.empty());
    // The last ping is logged as an ordinary request once the fault is spent.
    EXPECT_EQ(entries.back()["outcome"], "ok");
}

TEST(DevServerFaultFlagTest, AppliesAFaultOfTheCommandLineToEveryMethod) {
    DevServerProcess::Options options;
    options.extraArgs = {"--fault", "*=code:4"};
    DevServerProcess server(options);
    DevServerClient client(server);
    // The client is not registered, because initV3 would get the fault as well and Register would
    // throw.
    EXPECT_EQ(client.Call("ping").ErrorCode(), 4);
    // A delay of 0 lets ping through, so the fault set at run time takes the place of the one from
    // the command line.
    server.SetFaults({{"ping", "delay:0"}});
    EXPECT_EQ(client.Call("ping").ErrorCode(), 0);
}

TEST_F(DevServerTest, LogsEachRequestWithoutSessionOrSignature) {
    client.Register();
    client.Call("sync.setData", {}, {{"game", R"({"syncData":{"SessionId":77}})"}});
    server.SetFaults({{"ping", "http:500"}});
    client.Call("ping");
    const auto entries = server.LogEntries();
    // Register, the upload and the ping: a faulted request is logged like any other, with the
    // fault as its outcome.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["method"], "initV3");
    EXPECT_EQ(entries[0]["outcome"], "ok");
    EXPECT_EQ(entries[1]["method"], "sync.setData");
    EXPECT_EQ(entries[2]["outcome"], "fault http:500");
    for (const auto& entry : entries) {
        const std::string line = json::Dump(entry);
        EXPECT_EQ(line.find("\"sig\""), std::string::npos) << line;
        // "SessionId" stands inside the uploaded record, so this shows that the record's content
        // stays out of the log.
        EXPECT_EQ(line.find("SessionId"), std::string::npos) << line;
        // Builds the signature of a ping again and looks for its value, in case it were logged
        // under another name. 5 is the length of "&sig=".
        EXPECT_EQ(line.find(client.Target("ping").substr(client.Target("ping").find("&sig=") + 5)),
                  std::string::npos);
        for (const auto& arg : entry["args"]) {
            // The argument itself remains visible; its value is replaced.
            if (arg[0] == "sid") {
                EXPECT_EQ(arg[1], "[redacted]");
            }
        }
        EXPECT_TRUE(entry.contains("time"));
    }
}

TEST_F(DevServerTest, ServesTheLibrariesAndStaticFilesOnly) {
    // The doubled slash is accepted and leads to the same file. No player is needed for static
    // files.
    const auto main = client.Send("/static//library/sample-1.0.json");
    ASSERT_EQ(main.status, 200);
    EXPECT_EQ(main.envelope["version"], "sample-1.0");
    EXPECT_TRUE(main.envelope.contains("char"));
    EXPECT_EQ(client.Send("/static/library/sample-1.1.json").envelope["version"], "sample-1.1");
    const auto file = client.Send("/static/files/sample.txt");
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, "A static file of the development server.\n");
    EXPECT_EQ(client.Send("/static/files/none.txt").status, 404);
    // "%2e" is a dot and "%2f" a slash, so both paths climb out of the static directory. Send
    // leaves targets unencoded, so the escapes reach the server as written. The answer is 403,
    // unlike the 404 for a file that does not exist.
    EXPECT_EQ(client.Send("/static/files/%2e%2e/%2e%2e/fixtures.json").status, 403);
    EXPECT_EQ(client.Send("/static/files/..%2f..%2ffixtures.json").status, 403);
}

TEST_F(DevServerTest, KeepsItsFilesOwnerOnly) {
    // Makes the server store a player and log a request before the files are examined.
    client.Register();
    for (const char* name : {"tls/ca.key", "tls/server.key", "players.db", "requests.log"}) {
        SCOPED_TRACE(name);
        const auto permissions = std::filesystem::status(server.state() / name).permissions();
        // Masks out the owner's bits: any permission left for the group or for others fails the
        // check.
        EXPECT_EQ(
            permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
    }
    // The CA outlives a restart: a client's --ca stays good.
    std::ifstream before(server.caFile());
    // Read in full before the restart, as the file could be replaced by it.
    const std::string ca((std::istreambuf_iterator<char>(before)), {});
    server.Restart();
    std::ifstream after(server.caFile());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), ca);
}

}  // namespace
}  // namespace kestrune::devserver::testing
