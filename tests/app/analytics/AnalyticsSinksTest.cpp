/*
 * Checks how analytics calls fan out to several sinks and how the attribution SDK's callbacks and
 * start-up reach the game. The composite test lets its fake sinks write into one shared list, so
 * the order across sinks can be compared as plain text. The listener tests put a listener
 * component on a scene object, deliver conversion text through the SDK and keep the latest value
 * published. The SDK is reached through static functions, so its state is reset before and after
 * each of these tests.
 */
#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AttributionAnalytics.h"
#include "app/analytics/AttributionListener.h"
#include "core/config/Secrets.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/engine/core/GameObject.h"
#include "player/SettingsController.h"
#include "support/EngineFixture.h"
#include "support/GameClientParts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// Holds only a reference to the call list, so the list must outlive the sink. Configure writes its
// entry before it throws, which is why a failing sink still appears in the list.
class RecordingSink : public IAnalytics {
public:
    RecordingSink(std::string name, std::vector<std::string>& calls, bool fails = false)
        : _name(std::move(name)), _calls(calls), _fails(fails) {}
    void Configure() override {
        _calls.push_back(_name + ".Configure");
        if (_fails) throw std::runtime_error("sink failed");
    }
    void LogEvent(const std::string& event, const json::Value& context) override {
        _calls.push_back(_name + "." + event + context.dump());
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
    bool _fails;
};

TEST(AnalyticsCompositeTest, VisitsEachSinkOnceInOrderAndAFailureEndsTheRound) {
    std::vector<std::string> calls;
    auto a = std::make_shared<RecordingSink>("a", calls, true);
    auto b = std::make_shared<RecordingSink>("b", calls);
    AnalyticsComposite composite({b, a, b});
    // Together with the constructor's list this makes four entries for two distinct sinks. The
    // expected order is b, then a: a repeated sink keeps its first place and is not called again.
    composite.Add({a});
    composite.LogEvent("E", json::Value{{"k", 1}});
    EXPECT_EQ(calls, (std::vector<std::string>{R"(b.E{"k":1})", R"(a.E{"k":1})"}));
    calls.clear();
    // The exception of a reaches the caller of the composite, by which time b, being first, has
    // already been configured.
    EXPECT_THROW(composite.Configure(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Configure", "a.Configure"}));
}

class AttributionListenerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        attribution::AttributionSdk::Reset();
        // The object bears the name that InitSdk receives as its third argument; the SDK state
        // reports such a name as listenerObject.
        object = engine::GameObject::Create("AttributionListener");
        object->AddComponent<AttributionListener>();
        attribution::AttributionSdk::InitSdk("key", "app", "AttributionListener");
        subscription = AttributionListener::ConversionDataReceived().Subscribe(
            [this](const AttributionConversionData& data) { received = data; });
    }
    void TearDown() override {
        // The handler captures this fixture, while the event is reached through a static function,
        // so the subscription has to go before the fixture does.
        subscription = {};
        object.reset();
        attribution::AttributionSdk::Reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<engine::GameObject> object;
    vornhald::Subscription subscription;
    std::optional<AttributionConversionData> received;
};

TEST_F(AttributionListenerTest, ConversionDataNamesAttributionByCampaign) {
    struct Case {
        const char* text;
        const char* adset;
        const char* campaign;
        const char* attribution;
    };
    // The campaign alone decides: the third case has an adset but a null campaign, which reads as
    // empty and yields "organic".
    const Case cases[] = {
        {R"({"campaign":"spring"})", "", "spring", "paid"},
        {R"({"adset":"a1","campaign":"c"})", "a1", "c", "paid"},
        {R"({"adset":"a1","campaign":null})", "a1", "", "organic"},
        {R"({"af_status":"Organic"})", "", "", "organic"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a case without a delivery cannot pass on the value of the
        // one before.
        received.reset();
        ASSERT_TRUE(attribution::AttributionSdk::DeliverConversionData(c.text));
        ASSERT_TRUE(received.has_value()) << c.text;
        EXPECT_EQ(received->Adset(), c.adset) << c.text;
        EXPECT_EQ(received->Campaign(), c.campaign) << c.text;
        EXPECT_EQ(received->Attribution(), c.attribution) << c.text;
    }
}

TEST_F(AttributionListenerTest, EmptyTextIsIgnoredAndAFailureReportsEmptyValues) {
    attribution::AttributionSdk::DeliverConversionData("");
    EXPECT_FALSE(received.has_value());
    attribution::AttributionSdk::DeliverConversionDataFail("timeout");
    ASSERT_TRUE(received.has_value());
    // A failure does publish a value, but its attribution is empty, unlike the "organic" of
    // delivered data without a campaign.
    EXPECT_EQ(received->Attribution(), "");
    EXPECT_EQ(received->Campaign(), "");
}

TEST_F(AttributionListenerTest, ConfigureStartsTheSdkForThePlayerWithTheKeyOfTheSecretsFile) {
    const auto secrets = persistentPath() / "secrets.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(secrets) << R"({"attributionDevKey":"k3y"})";
    vornhald::config::Secrets::Load(secrets);
    auto storage = testsupport::MakeTestGameStorage();
    auto settings = std::make_shared<SettingsController>(storage);
    settings->SetMobileId("p-7");
    AttributionAnalytics analytics(nullptr, settings);
    analytics.Configure();
    const auto& state = attribution::AttributionSdk::state();
    EXPECT_TRUE(state.initialized);
    EXPECT_TRUE(state.started);
    EXPECT_EQ(state.devKey, "k3y");
    EXPECT_EQ(state.customerUserId, "p-7");
    EXPECT_EQ(state.listenerObject, "AttributionListener") << "the listener already in the scene";
    for (const auto& line : state.log) EXPECT_EQ(line.find("k3y"), std::string::npos);
    // Secrets are loaded through a static function and would outlast the test. The checks above
    // are EXPECTs, which do not leave the test when they fail, so this line is still reached.
    vornhald::config::Secrets::Unload();
}

}  // namespace
}  // namespace kestrune
