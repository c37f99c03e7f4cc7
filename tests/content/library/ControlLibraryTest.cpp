/*
 * Checks the client settings that ControlLibrary exposes: how they are read, which values stand in
 * for omitted keys, and which derived times they give. Most cases go through LoadClient, which
 * wraps a client object in a whole document and loads it. The remaining cases follow the pointer
 * returned by Client() through loading, reloading, clearing and a failed load.
 */
#include "content/library/ControlLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "content/library/ContentTestDocument.h"
#include "platform/json/Value.h"

namespace kestrune::testing {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class ControlLibraryTest : public ::testing::Test {
protected:
    // Returns a reference into the document just loaded, which the test itself does not keep, so
    // the reference should not be used after the next load or clear. The check is EXPECT_NE
    // because the ASSERT macros return void and cannot be used in a function that returns a value.
    ControlClient& LoadClient(const std::string& client) {
        library_.Load(ParseContentDocument(R"({"control":{"client":)" + client + "}}"));
        EXPECT_NE(library_.Client(), nullptr);
        return *library_.Client();
    }

    ControlLibrary library_;
};

TEST_F(ControlLibraryTest, ReadsEverySettingUnderItsKey) {
    const std::string text = ReadContentFixture("control_client.json");
    const auto& client = LoadClient(text);

    // Comparing parsed values ignores formatting. A key that was not read would be missing or hold
    // its initial value in the written text, and so show up as a difference.
    EXPECT_EQ(json::Parse(json::ToJson(client)), json::Parse(text));
}

TEST_F(ControlLibraryTest, OmittedKeysKeepTheirInitialValues) {
    const auto& client = LoadClient("{}");
    struct Case {
        const char* key;
        std::int32_t value;
        std::int32_t expected;
    };
    // These are the stored fields. The getters may replace them: requestTimeout is 0 here, yet
    // GetRequestTimeout() gives 10.
    const Case cases[] = {
        {"autoSyncTime", client.autoSyncTime, 10},
        {"kibanaSyncTime", client.kibanaSyncTime, 40},
        {"maxEventsCount", client.maxEventsCount, 100},
        {"tutorialBetsCountRequest", client.tutorialBetsCountRequest, 10},
        {"notificationShowTime", client.notificationShowTime, 5},
        {"slotsMaxCount", client.slotsMaxCount, 0},
        {"requestTimeout", client.requestTimeout, 0},
        {"destroyModifierMaxCount", client.destroyModifierMaxCount, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.key;
    EXPECT_FALSE(client.showWelcomeWindow || client.regenerationEnable || client.showAllFightBtn);
    EXPECT_FALSE(client.dungeon || client.rateUs || client.parallax || client.notification);
    EXPECT_FALSE(client.enableAds.has_value());
    EXPECT_TRUE(client.betPrice.empty());
    EXPECT_TRUE(client.staticUrl.empty());
}

TEST_F(ControlLibraryTest, DungeonGroupKeepsItsInitialValuesForOmittedKeys) {
    // A group that is present fills its omitted keys with initial values, while a group left out
    // altogether stays unset.
    const auto& partial = LoadClient(R"({"dungeon":{"modsFactor":3}})");
    ASSERT_TRUE(partial.dungeon.has_value());
    EXPECT_EQ(partial.dungeon->charRecoveryDuration, 120);
    EXPECT_EQ(partial.dungeon->modsFactor, 3);
    EXPECT_EQ(partial.dungeon->cardHpMultiplier, 100);
}

TEST_F(ControlLibraryTest, DerivedTimesAndPauses) {
    struct Case {
        const char* client;
        std::int32_t requestTimeout;
        std::int32_t syncPeriod;
    };
    // A timeout of zero or less becomes 10. The sync period is 10 when its key is omitted, since
    // that is the field's initial value, but 60 when the document gives 0 or -1.
    const Case cases[] = {
        {"{}", 10, 10},
        {R"({"requestTimeout":0,"autoSyncTime":0})", 10, 60},
        {R"({"requestTimeout":-3,"autoSyncTime":-1})", 10, 60},
        {R"({"requestTimeout":1,"autoSyncTime":1})", 1, 1},
        {R"({"requestTimeout":30,"autoSyncTime":25})", 30, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        const auto& client = LoadClient(c.client);
        EXPECT_EQ(client.GetRequestTimeout(), c.requestTimeout);
        EXPECT_EQ(client.GetAutoSyncPeriod(), c.syncPeriod);
    }

    struct PauseCase {
        float minValue;
        float maxValue;
        float expectedMin;
        float expectedMax;
    };
    // Each bound is replaced on its own when it is zero: {0, 2} gives 0.2 for the minimum and
    // keeps 2 for the maximum.
    const PauseCase pauses[] = {{0, 0, 0.2f, 1.2f}, {0.5f, 3, 0.5f, 3}, {0, 2, 0.2f, 2}};
    for (const auto& p : pauses) {
        ControlClient::BetFakeLikesDelayTime delay{p.minValue, p.maxValue};
        EXPECT_FLOAT_EQ(delay.GetMinValue(), p.expectedMin);
        EXPECT_FLOAT_EQ(delay.GetMaxValue(), p.expectedMax);
    }
}

TEST_F(ControlLibraryTest, ClientFollowsTheLibrary) {
    EXPECT_EQ(library_.Client(), nullptr);
    // The fixture's library is reachable through Instance() from its construction on, before
    // anything is loaded.
    EXPECT_EQ(ControlLibrary::Instance(), &library_);

    LoadClient(R"({"slotsMaxCount":3})");
    auto document = ParseContentDocument(R"({"control":{"client":{"slotsMaxCount":5}}})");
    library_.Load(document);
    // The pointer leads into the loaded document itself, not to a copy of the settings.
    EXPECT_EQ(library_.Client(), &*document->control->client);
    EXPECT_EQ(library_.Client()->slotsMaxCount, 5);

    library_.Clear();
    EXPECT_EQ(library_.Client(), nullptr);
}

TEST_F(ControlLibraryTest, RecordWithoutClientGivesNoSettings) {
    // A control record without a client still loads, so Data() is set while Client() is null. A
    // document without any control member fails instead.
    library_.Load(ParseContentDocument(R"({"control":{}})"));
    EXPECT_NE(library_.Data(), nullptr);
    EXPECT_EQ(library_.Client(), nullptr);
}

TEST_F(ControlLibraryTest, AbsentControlMemberFailsTheLoad) {
    // Settings are loaded first so that the null at the end shows that a failed load also drops
    // the earlier ones.
    LoadClient("{}");
    EXPECT_THAT([&] { library_.Load(ParseContentDocument("{}")); },
                ThrowsMessage<std::runtime_error>(StrEq("invalid data type!")));
    EXPECT_EQ(library_.Client(), nullptr);
}

TEST_F(ControlLibraryTest, DoesNotValidate) {
    // The same document makes Load throw, yet the validity check accepts it.
    EXPECT_TRUE(library_.TestDataValidity(*ParseContentDocument("{}")));
}

}  // namespace
}  // namespace kestrune::testing
