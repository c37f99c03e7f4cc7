/*
 * Checks requests that depend on surrounding state: the player's account data, the loaded bank and
 * control libraries, and the installed error routing. The first two tests set that state and
 * inspect the arguments of a constructed request. The last one sends requests through the client
 * of ServerClientTest and looks at which error codes reach the routing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/library/BankLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/ControlLibrary.h"
#include "core/logging/Debug.h"
#include "server/core/AuthData.h"
#include "server/core/ServerClientTest.h"
#include "server/requests/BattleGetActiveRequest.h"
#include "server/requests/BillingCallbackRequest.h"
#include "server/requests/BillingCompleteRequest.h"
#include "server/requests/GameRequestRouting.h"
#include "server/requests/InitConnectionRequest.h"
#include "server/requests/StatRequest.h"
#include "server/requests/UserMyRequest.h"

namespace kestrune {
namespace {

// Billing and statistics requests mark themselves as tests in a development build.
const std::string kDebugBuild = vornhald::debugging::Debug::isDebugBuild() ? "true" : "false";

using Argument = std::pair<std::string, std::string>;

class RequestSendTest : public vornhald::server::testing::ServerClientTest {
protected:
    void TearDown() override {
        // The routing callback captures the fixture, so the table is cleared before the base
        // fixture and its client are torn down.
        GameRequestRouting::Reset();
        ServerClientTest::TearDown();
    }

    std::vector<std::string> routed;
};

TEST_F(RequestSendTest, InitNamesAPlayerWithAPlatformId) {
    // The request reads the account data in its constructor, so both values must be set first.
    controller->AuthData().platformId = "p-9";
    controller->AuthData().locale = "de";
    const InitConnectionRequest request("1.3", {});
    // With a platform id, "viewer_id" takes the first place, where a new player would send
    // "register".
    EXPECT_EQ(request.Args().at(0), (Argument{"viewer_id", "p-9"}));
    EXPECT_EQ(request.Args().at(1), (Argument{"language", "de"}));
    EXPECT_FALSE(request.HasArgument("register"));
}

TEST_F(RequestSendTest, LibraryValuesReachTheArguments) {
    // Loading a library is enough for requests to find it, as neither one is passed to them. Both
    // must stay in scope while the requests are built.
    BankLibrary bank;
    ControlLibrary control;
    auto document = testing::ParseContentDocument(R"({
        "bank": [{"id": 4, "identificator": "gems.small"}],
        "control": {"client": {"minTimeUntilBattleEnd": 45}}})");
    bank.Load(document);
    control.Load(document);

    EXPECT_EQ(BattleGetActiveRequest(3).Args().at(1), (Argument{"minTime", "45"}));
    // Index 3 is "skuid", filled by looking up bank id 4 in the library.
    EXPECT_EQ(BillingCompleteRequest(4, "p", "t").Args().at(3), (Argument{"skuid", "gems.small"}));

    // The lookup runs the other way here: the product name "gems.small" is matched to its bank
    // item, which gives bankId "4".
    const BillingCallbackRequest callback("gems.small", "token", "pkg", true, "p");
    EXPECT_EQ(callback.Args(), (vornhald::server::RequestBase::Arguments{{"sku", "gems.small"},
                                                                         {"test", kDebugBuild},
                                                                         {"packageName", "pkg"},
                                                                         {"bankId", "4"},
                                                                         {"subscription", "true"},
                                                                         {"platformId", "p"}}));
    // The purchase token is kept out of the arguments and goes into the form body alone.
    EXPECT_EQ(callback.WwwArgs(),
              (vornhald::server::RequestBase::Arguments{{"purchaseToken", "token"}}));
}

TEST_F(RequestSendTest, ServerErrorsReachTheRoutingButNotFromStatistics) {
    const auto routing = GameRequestRouting::Install(
        [this](const std::string& code) { routed.push_back(code); }, [] { return 5; });
    // The code is a JSON number, but the routing receives it as the string "6".
    const std::string sessionError = R"({"error":{"code":6,"message":"session"}})";
    Answers("user.my", sessionError);
    Answers("stat.send", sessionError);

    const auto user = Await(UserMyRequest::Send("p-9"));
    const auto stat = Await(StatRequest::Send("[]", false));

    EXPECT_FALSE(user.isSuccess);
    EXPECT_FALSE(stat.isSuccess);
    // Both sends fail with the same error, yet one code arrives: statistics failures are reported
    // to the caller and not to the routing.
    EXPECT_EQ(routed, std::vector<std::string>{"6"});
}

}  // namespace
}  // namespace kestrune
