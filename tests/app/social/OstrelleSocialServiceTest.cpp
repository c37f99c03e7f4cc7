/*
 * Tests fetching the player's profile from the platform and storing its id in the settings, with a
 * loopback HTTPS server answering the profile request. Fetching and storing are separate steps:
 * FetchUserProfile gives a task with an optional profile, and SetupUserProfile writes the id. A
 * bad status gives an empty result, while an unreadable body faults the task. The stub service is
 * checked for the same two steps without a server.
 */
#include "app/social/OstrelleSocialService.h"

#include "app/social/StubSocialService.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/publishing/OstrelleSdk.h"
#include "player/SettingsController.h"
#include "support/GameClientParts.h"
#include "support/HttpsTestServer.h"
#include "support/NetworkTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrune {
namespace {

using testsupport::Reply;

class OstrelleSocialServiceTest : public testsupport::NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        engine::WebRequest::SetDefaultCaBundle(platform.caFile());
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        // The SDK is given the loopback address before the service is initialised, so that no
        // request can go to another address.
        ostrelle::OstrelleSdk::Configure({platform.Url("/ostrelle/v1"), "token", 5});
        settings = std::make_shared<SettingsController>(testsupport::MakeTestGameStorage());
        service = std::make_shared<OstrelleSocialService>(nullptr, nullptr, settings);
        service->Initialize();
    }
    void TearDown() override {
        hub.reset();
        NetworkTest::TearDown();
    }

    // Returns the finished task and not its result, so a test can also look at a fault. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    tasks::Task<std::optional<UserProfile>> Fetch() {
        auto task = service->FetchUserProfile();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task;
    }

    testsupport::HttpsTestServer platform;
    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<SettingsController> settings;
    std::shared_ptr<OstrelleSocialService> service;
};

TEST_F(OstrelleSocialServiceTest, OnlyStatusesFrom200To299GiveAProfile) {
    // These are the values on both sides of each limit: 200 and 299 give a profile, 199 and 300 do
    // not. All four send the same readable body, so the status alone decides, and of the two
    // listed users the first is taken.
    for (const int status : {199, 200, 299, 300}) {
        SCOPED_TRACE(status);
        platform.Handle("/ostrelle/v1/me", Reply(status, R"([{"id":"ot-7"},{"id":"ot-8"}])"));
        auto task = Fetch();
        const auto profile = task.GetResult();
        if (status == 200 || status == 299) {
            ASSERT_TRUE(profile.has_value());
            EXPECT_EQ(profile->Id, "ot-7");
        } else {
            EXPECT_FALSE(profile.has_value());
        }
    }
    bool loggedFailure = false;
    for (const auto& line : logged())
        loggedFailure |= line.text.find("FetchUserProfile failure status code: 300") !=
                         std::string::npos;
    EXPECT_TRUE(loggedFailure);
}

TEST_F(OstrelleSocialServiceTest, UnreadableProfileFaultsTheTask) {
    platform.Handle("/ostrelle/v1/me", Reply(200, R"({"id":"not a list"})"));
    auto task = Fetch();
    // The fetch itself does not throw. The error is kept in the task and comes out when the result
    // is read.
    EXPECT_THROW(task.GetResult(), std::exception);
}

TEST_F(OstrelleSocialServiceTest, ProfileBecomesTheSocialIdAndIsSavedOnce) {
    int changes = 0;
    auto subscription = settings->OnChanged().Subscribe([&] { ++changes; });
    service->SetupUserProfile(UserProfile{"ot-7"});
    // Setting the same id again must not raise another change, hence the count of 1 below.
    service->SetupUserProfile(UserProfile{"ot-7"});
    EXPECT_EQ(settings->SocialId(), "ot-7");
    EXPECT_EQ(settings->PlayerId(), "ot-7");
    EXPECT_EQ(changes, 1);
    try {
        // An empty profile, as a refused fetch returns it, is rejected with an exception, so
        // callers must check the result before passing it on.
        service->SetupUserProfile(std::nullopt);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "SetupUserProfile-Ostrelle not fetched");
    }
}

TEST_F(OstrelleSocialServiceTest, StubMakesUpAProfileAndStoresNothing) {
    StubSocialService stub;
    stub.Initialize();
    auto task = stub.FetchUserProfile();
    // The stub's task is complete on return, with no frames run.
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.GetResult().has_value());
    EXPECT_TRUE(task.GetResult()->Id.starts_with("Stub-"));
    stub.SetupUserProfile(task.GetResult());
    EXPECT_TRUE(settings->SocialId().empty());
    EXPECT_EQ((UserProfile{"a"}).ToString(), "UserProfile { Id = a }");
}

}  // namespace
}  // namespace kestrune
