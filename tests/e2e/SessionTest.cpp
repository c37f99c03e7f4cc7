/*
 * Gives each test its own folder and development server, runs the client process on a text script,
 * and reads the outcome from the UI dump, the server's player database and its request log. SetUp
 * creates the folder, then the server, then the secrets file, since each step uses the one before.
 * A test may then restart the server on changed fixtures, and after that RunClient writes the
 * script and starts the client. The static readers at the end work on the dump text alone and need
 * no server.
 */
#include "SessionTest.h"

#include "DevServerClient.h"
#include "PlayerStore.h"
#include "support/DevServerData.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <utility>

#include <unistd.h>

namespace kestrune::e2e {

namespace fs = std::filesystem;
using testsupport::DevServerProcess;

namespace {

// The text ends in a newline, so further commands can be appended directly. Joined and the scripts
// built from it rely on that.
constexpr char ConsentScript[] = R"(
wait-active App/Canvas/PrivacyPolicy 60
# past the window's show animation
wait 1
click App/Canvas/PrivacyPolicy/ConfirmBtn
# the age gate: an age, then confirm
wait-active App/Canvas/Welcome 30
wait 1
drag App/Canvas/Welcome/Slider/HandleArea/Handle 800 0
click App/Canvas/Welcome/ConfirmBtn 30
)";

// Two scripts as one, made at compile time so that other files' constants may start from it.
template <std::size_t A, std::size_t B>
constexpr std::array<char, A + B - 1> Joined(const char (&first)[A], const char (&second)[B]) {
    std::array<char, A + B - 1> joined{};
    // A counts the terminating null, and stopping one short drops it; otherwise the text would end
    // after the first script. "ab" (A = 3) and "c" (B = 2) give four chars: a, b, c and the null.
    for (std::size_t i = 0; i + 1 < A; ++i) joined[i] = first[i];
    // Here the null is copied too, so that data() can be used as a C string.
    for (std::size_t i = 0; i < B; ++i) joined[A - 1 + i] = second[i];
    return joined;
}

constexpr auto FirstRunScript =
    Joined(ConsentScript, "wait-active App/Canvas/GameParent/Game/Collections 30\n");

}  // namespace

const char* const SessionTest::Consent = ConsentScript;
// Points into the array above, which has static storage, so the pointer stays valid for the whole
// run.
const char* const SessionTest::FirstRun = FirstRunScript.data();
const char* const SessionTest::FirstMutation =
    R"(wait-active App/Canvas/GameParent/Game/Tutorial1 30
wait 4
click App/Canvas/GameParent/Game/Tutorial1/SelectBtn
wait-active App/Canvas/GameParent/Game/Tutorial2 30
wait 4
click App/Canvas/GameParent/Game/Tutorial2/SelectBtn
wait-active App/Canvas/CharacterMutationProgress 30
wait 2
click App/Canvas/CharacterMutationProgress/Progress/SpeedupBtn
wait-active App/Canvas/CharacterMutationProgress/AnimationContent/TapArea 30
wait 1
click App/Canvas/CharacterMutationProgress/AnimationContent/TapArea
wait-active App/Canvas/CharacterMutationProgress/Complete/OkBtn 20
wait 1
click App/Canvas/CharacterMutationProgress/Complete/OkBtn
)";

namespace {

// The shipped game library's tutorial: the scripted steps 1 to 3 and every library step.
json::Value CompletedTutorial() {
    json::Value steps = json::Value::array({1, 2, 3});
    for (const int first : {101, 201, 211, 221, 231}) {
        // The ranges are 101-110, 201-205, 211-214, 221-222 and 231-235. With the three scripted
        // steps that makes 29 entries.
        const int last = first == 101 ? 110 : first == 211 ? 214 : first == 221 ? 222 : first + 4;
        for (int step = first; step <= last; ++step) steps.push_back(step);
    }
    return {{"Version", 1}, {"CompletedSteps", steps}, {"SevenStepsCompleted", true}};
}

}  // namespace

void SessionTest::WithFinishedTutorial(json::Value& fixtures) {
    // Replaces the whole local record; anything the fixtures held there before is dropped.
    fixtures["newPlayerLocalData"] = {{"Tutorial", CompletedTutorial()}};
}

void SessionTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterized tests contain slashes. "Sections/ShopBuyTest" becomes
    // "Sections_ShopBuyTest", which keeps the test's folder a single level.
    std::replace(name.begin(), name.end(), '/', '_');
    folder =
        fs::temp_directory_path() / ("kestrune-e2e-" + std::to_string(::getpid()) + "-" + name);
    // A failed test leaves its folder behind and process ids are reused, so an old folder of the
    // same name may exist.
    fs::remove_all(folder);
    fs::create_directories(folder);
    DevServerProcess::Options options;
    options.extraArgs = {"--data", testsupport::DevServerData::Copy(folder / "devserver-start-data",
                                                                    WithFinishedTutorial)
                                       .string()};
    server = std::make_unique<DevServerProcess>(std::move(options));
    // The client's secrets: the server's signing secret, the storage's key and salt, the
    // attribution key and the platform user's token.
    secrets = folder / "secrets.json";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // client reads it. The signing secret comes from the server object, which must exist by now.
    std::ofstream(secrets) << json::Dump(
        json::Value{{"serverKey", server->serverKey()},
                    {"prefsPassword", "00112233445566778899aabbccddeeff"},
                    {"prefsSalt", "0011223344556677"},
                    {"attributionDevKey", "e2e-attribution-key"},
                    {"ostrelleUserToken", "e2e-user-token-" + std::to_string(::getpid())}});
}

void SessionTest::TearDown() {
    // The server goes first because its data lies inside the folder. After a failure the folder
    // stays, with the scripts and whatever the client run left there.
    server.reset();
    if (!HasFailure()) fs::remove_all(folder);
}

fs::path SessionTest::Script(const std::string& name, const std::string& text) const {
    const fs::path file = folder / (name + ".play");
    std::ofstream(file) << text;
    return file;
}

std::vector<std::string> SessionTest::ClientArgs(const std::string& name,
                                                 const std::string& script) const {
    // Every run in a test shares the "persistent" folder, so a second client starts with what the
    // first one stored. The script file is written as part of building this list.
    return {"--data",       KESTRUNE_STAGED_DATA_DIR,
            "--persistent", (folder / "persistent").string(),
            "--secrets",    secrets.string(),
            "--server",     server->host(),
            "--ca",         server->caFile().string(),
            "--seed",       "7",
            "--dump-ui",    "--fast",
            "--play",       Script(name, script).string()};
}

ClientProcess::Result SessionTest::RunClient(const std::string& name, const std::string& script,
                                             std::vector<std::string> extra, double limitSeconds) {
    std::vector<std::string> args = ClientArgs(name, script);
    args.insert(args.end(), extra.begin(), extra.end());
    auto result = ClientProcess::Run(args, folder / name, limitSeconds);
    // This failure does not stop the test; the result is still returned, so callers assert on the
    // status themselves.
    if (result.status == -1) ADD_FAILURE() << name << ": the client hung\n" << result.err;
    return result;
}

void SessionTest::UseServerFixtures(const std::function<void(json::Value&)>& change) {
    const fs::path data =
        testsupport::DevServerData::Copy(folder / "devserver-data", [&](json::Value& fixtures) {
            // Runs before `change`, so that a test can still override or remove the finished
            // tutorial.
            WithFinishedTutorial(fixtures);
            change(fixtures);
        });
    server->Restart({"--data", data.string(), "--reset"});
}

void SessionTest::UseServerFixturesWithNothingWaiting() {
    UseServerFixtures([](json::Value& fixtures) {
        fixtures["rewards"] = json::Value::array();
        fixtures["events"] = json::Value::array();
    });
}

std::jthread SessionTest::When(std::string method, std::function<void()> action, std::size_t seen) {
    // Bounded like a client run: a request that never comes leaves the thread at the latest then.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Destroying a jthread requests stop and joins it. The caller must therefore keep the returned
    // object while the client runs, and let it go before TearDown resets the server that the
    // thread uses.
    return std::jthread([this, method = std::move(method), action = std::move(action), deadline,
                         seen](std::stop_token stop) {
        if (server->WaitForRequest(method, stop, deadline, seen)) action();
    });
}

bool SessionTest::CallAsPlayer(const std::string& method,
                               std::vector<std::pair<std::string, std::string>> args) const {
    devserver::PlayerStore store(server->state() / "players.db");
    // Tests start from an empty player list, so the client's player is expected under id 1. Before
    // the client has signed in there is none, and the call returns false.
    const auto player = store.FindByUserId(1);
    if (!player) return false;
    devserver::testing::DevServerClient cheat(*server);
    cheat.platformId = player->platformId;
    cheat.sid = std::to_string(player->session);
    const auto init = cheat.Call("initV3", {{"viewer_id", player->platformId},
                                            {"language", "en"},
                                            {"libraryList", R"(["sample-1.0"])"}});
    if (init.ErrorCode() != 0) return false;
    // The pid is known only from the answer to initV3, so that call has to precede the requested
    // method.
    cheat.pid = init.Response()["game"]["pid"].get<std::string>();
    return cheat.Call(method, std::move(args)).ErrorCode() == 0;
}

json::Value SessionTest::StoredPlayer() const {
    devserver::PlayerStore store(server->state() / "players.db");
    const auto player = store.FindByUserId(1);
    return player ? player->record : json::Value();
}

std::vector<json::Value> SessionTest::Requests(const std::string& method) const {
    std::vector<json::Value> found;
    for (auto& entry : server->LogEntries()) {
        if (entry.value("method", std::string()) == method) found.push_back(std::move(entry));
    }
    return found;
}

std::string SessionTest::LineOf(const std::string& dump, const std::string& path) {
    // The closing " [" makes the path match in full: "Shop" does not find "Shop/Scroll".
    const std::string start = "App/Canvas/" + path + " [";
    std::size_t at = dump.find(start);
    // A line of its own, not the tail of a longer path.
    while (at != std::string::npos && at > 0 && dump[at - 1] != '\n') at = dump.find(start, at + 1);
    if (at == std::string::npos) return {};
    // On a last line without a newline the length becomes huge, and substr cuts it at the end of
    // the dump.
    return dump.substr(at, dump.find('\n', at) - at);
}

bool SessionTest::Shows(const std::string& dump, const std::string& path) {
    // The bracket is left open to match both "[active]" and "[active, interactable]". An object
    // missing from the dump also gives false.
    return LineOf(dump, path).find(" [active") != std::string::npos;
}

std::string SessionTest::TextOf(const std::string& dump, const std::string& path) {
    const std::string line = LineOf(dump, path);
    const std::size_t open = line.find("] \"");
    if (open == std::string::npos || line.back() != '"') return {};
    // Skips the three characters `] "` and drops the closing quote. For `P [active] "250"`, open
    // is 9 and the size 16, so three characters from 12 give 250.
    return line.substr(open + 3, line.size() - open - 4);
}

std::string SessionTest::Counter(const std::string& dump, const std::string& panel) {
    // A missing counter gives an empty string, which never equals a number's text, so comparisons
    // with the record fail.
    return TextOf(dump, "GameParent/Game/" + panel + "/Button/Graphic/Count");
}

}  // namespace kestrune::e2e
