// A returning player's start-up whose request for the stored local record ("sync.getData")
// fails: the real client process against the real development server process. A failed or
// unreadable answer is no "the server has no record": the disconnection window opens, its
// continue asks again, and the player goes on as the returning player (no age gate), with the
// record the server keeps left as it was.

#include "ClientLog.h"
#include "PlayerStore.h"
#include "SessionTest.h"

#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::e2e {
namespace {

struct SyncFailureCase {
    const char* name;
    const char* fault;
};

class StartUpSyncTest : public SessionTest, public ::testing::WithParamInterface<SyncFailureCase> {
protected:
    // The local record the server keeps for the player, as last uploaded.
    json::Value StoredLocalRecord() const {
        devserver::PlayerStore store(server->state() / "players.db");
        const auto stored = store.SyncData(1);
        if (!stored) return {};
        return json::Parse(stored->second);
    }
};

TEST_P(StartUpSyncTest, AFailedStoredRecordIsAskedAgainAndThePlayerReturns) {
    const SyncFailureCase& c = GetParam();
    UseServerFixturesWithNothingWaiting();
    // The first session gives the age and uploads the record with it.
    ASSERT_EQ(RunClient("first", std::string(FirstRun) + "wait 3\n").status, 0);
    const json::Value before = StoredLocalRecord();
    ASSERT_GT(before.value("Age", 0), 0) << "the first session uploaded the age";
    const std::size_t asked = Count("sync.getData");

    // Only the first answer is faulted: the continue finds the server well.
    server->SetFaults({{"sync.getData", std::string(c.fault) + "*1"}});
    const auto run = RunClient("returning", R"(
wait-active App/Canvas/Disconnection(Clone)/RefreshBtn 60
wait 1
click App/Canvas/Disconnection(Clone)/RefreshBtn
wait-active App/Canvas/GameParent/Game/Collections 60
wait 3
)");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(Count("sync.getData"), asked + 2) << "asked again by the continue";
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
    EXPECT_FALSE(Shows(run.out, "Welcome")) << "taken for a new player:\n" << run.out;
    EXPECT_FALSE(Shows(run.out, "Disconnection(Clone)")) << run.out;
    // The failure is logged as a request error, and nothing else is.
    EXPECT_TRUE(CleanLog(
        run.err, {"received error: RequestError", "request error: ", "Error parsing JSON"}));
    EXPECT_EQ(StoredLocalRecord().value("Age", 0), before.value("Age", 0));

    // And the next launch knows the player too.
    const auto next = RunClient("next", R"(
wait-active App/Canvas/GameParent/Game/Collections 60
wait 2
)");
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_FALSE(Shows(next.out, "Welcome")) << next.out;
    EXPECT_TRUE(CleanLog(next.err));
}

// A late answer (past the client's time-out) is covered by the fault sweep: the fault can only
// be taken back once the late answer is sent, after the continue.
INSTANTIATE_TEST_SUITE_P(Boot, StartUpSyncTest,
                         ::testing::Values(SyncFailureCase{"Cut", "cut"},
                                           SyncFailureCase{"Malformed", "malformed"},
                                           SyncFailureCase{"Refused", "code:5"}),
                         [](const ::testing::TestParamInfo<SyncFailureCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace kestrune::e2e
