/*
 * Sends requests through the client's real controller and send process to a running development
 * server, so signing, redirects, form posts and error codes are checked end to end. SetUp starts
 * the engine parts and points the controller at the server, and Await steps engine frames until a
 * request reports its result. The controller's AuthData is the shared state: tests change its pid
 * or key between requests to provoke a redirect or a refusal.
 */
#include "DevServerClient.h"

#include "server/core/AuthData.h"
#include "server/core/ServerClientTest.h"
#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

namespace kestrune::devserver::testing {
namespace {

using vornhald::server::testing::kTestKey;
using vornhald::server::testing::TestController;
using vornhald::server::testing::TestRequest;

// Gives assertions a text for either outcome, empty when the result carries no error.
template <class T>
std::string Why(const vornhald::server::RequestResult<T>& result) {
    return result.error ? result.error->ToString() : std::string();
}

// The client's own signed request path (controller, send process, envelope) against the
// development server.
class RequestControllerDevServerTest : public testsupport::EngineTest {
protected:
    // The server must hold the key the controller signs with, or even a ping is refused. Static,
    // because it runs in the initializer of the server member, before SetUp.
    static testsupport::DevServerProcess::Options SameKey() {
        testsupport::DevServerProcess::Options options;
        options.serverKey = kTestKey;
        return options;
    }

    void SetUp() override {
        EngineTest::SetUp();
        // This flag belongs to the class and not to one controller, so it is cleared here and
        // again in TearDown to keep tests independent.
        vornhald::server::RequestController::SetIsExistsFatalError(false);
        engine::WebRequest::SetExtraCaFile(server.caFile());
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        vornhald::Juggler::Execute();
        controller = std::make_unique<TestController>(server.host());
    }

    void TearDown() override {
        // The controller goes first, while the hub and the engine it was created under still
        // exist.
        controller.reset();
        vornhald::server::RequestController::SetIsExistsFatalError(false);
        engine::WebRequest::SetExtraCaFile({});
        hub.reset();
        EngineTest::TearDown();
    }

    template <class T>
    vornhald::server::RequestResult<T> Await(
        const std::shared_ptr<vornhald::server::RequestSendProcess<T>>& process) {
        std::optional<vornhald::server::RequestResult<T>> result;
        process->Handle([&result](const auto& r) { result = r; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Frames run on the test's own thread, and the short sleep leaves time for the server to
        // answer. After 20 seconds the wait fails the test instead of hanging it.
        while (!result && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(result.has_value()) << "no result in time";
        return result.value_or(vornhald::server::RequestResult<T>{});
    }

    testsupport::DevServerProcess server{SameKey()};
    std::shared_ptr<engine::GameObject> hub;
    std::unique_ptr<TestController> controller;
};

TEST_F(RequestControllerDevServerTest, PingsAndFollowsARedirectToTheServersProcess) {
    std::vector<vornhald::server::Response::SystemData> systems;
    auto subscription = controller->OnSystemGet.Subscribe(
        [&systems](const vornhald::server::Response::SystemData& system) {
            systems.push_back(system);
        });
    const auto first = Await(TestRequest::Send("ping"));
    ASSERT_TRUE(first.isSuccess) << Why(first);
    EXPECT_EQ(first.system.host, server.host());
    EXPECT_GE(first.system.time,
              static_cast<std::uint64_t>(testsupport::DevServerProcess::kStartTime));

    // A process id of another run of the server: the client is sent on and asks again.
    controller->AuthData().pid = "1";
    const auto moved = Await(TestRequest::Send("ping"));
    ASSERT_TRUE(moved.isSuccess) << Why(moved);
    EXPECT_EQ(controller->AuthData().pid, std::to_string(moved.system.pid));
    // One notice for each of the two awaited pings; the redirect in between adds none.
    EXPECT_EQ(systems.size(), 2u);

    // A form goes as a POST in chunks, as the client sends every form.
    auto log = std::make_shared<TestRequest>("log");
    log->AddArgument("index", "errors");
    // The text holds spaces, an ampersand, an equals sign and a non-ASCII letter, so it comes back
    // unchanged from the server's log only if the form was encoded and decoded correctly.
    log->AddWWWArgument("doc", R"({"message":"a b & c = d ü"})");
    const auto posted = Await(log->PerformSend(nullptr, 10, false));
    EXPECT_TRUE(posted.isSuccess) << Why(posted);
    const auto entries = server.LogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()["form"][0][1], R"({"message":"a b & c = d ü"})");
}

TEST_F(RequestControllerDevServerTest, GetsTheServersErrorCodes) {
    DevServerClient player(server);
    player.Register();
    // The player was registered by the other test client; the controller takes over its identity.
    controller->AuthData().platformId = player.platformId;
    controller->AuthData().pid = player.pid;

    const auto ok = Await(TestRequest::Send("user.my", {{"pid", player.platformId}, {"sid", "1"}}));
    EXPECT_TRUE(ok.isSuccess) << Why(ok);

    const auto stale = Await(TestRequest::Send("user.my", {{"pid", "1"}, {"sid", "7"}}));
    ASSERT_FALSE(stale.isSuccess);
    // The server's numeric code reaches the client as a string, with the type "server" telling it
    // from transport errors.
    EXPECT_EQ(stale.error->Code(), "6");
    EXPECT_EQ(stale.error->Type(), "server");

    controller->AuthData().serverKey = "another secret";
    const auto unsigned_ = Await(TestRequest::Send("ping"));
    ASSERT_FALSE(unsigned_.isSuccess);
    EXPECT_EQ(unsigned_.error->Code(), "2");

    server.SetFaults({{"ping", "http:503"}});
    // The right key is put back before the last ping, so that the injected 503 is what fails and
    // not the signature.
    controller->AuthData().serverKey = kTestKey;
    const auto dead = Await(TestRequest::Send("ping"));
    ASSERT_FALSE(dead.isSuccess);
    EXPECT_EQ(dead.error->Code(), "HttpError");
}

}  // namespace
}  // namespace kestrune::devserver::testing
