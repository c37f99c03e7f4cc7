/*
 * Checks that FromJson fills a struct from JSON text, and that a failure is both logged and thrown
 * on to the caller. The fixture listens to the engine log and collects the error texts, which the
 * tests compare with the expected message.
 */
#include "core/utils/JsonUtility.h"

#include "platform/engine/core/Log.h"
#include "platform/json/Fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornhald::utils {
namespace {

struct Envelope {
    // A default other than zero shows whether an absent field was kept or reset.
    int code = 7;
    std::string message = "initial";
};
JSON_FIELDS(Envelope, code, message)

class JsonUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the expected errors out of the normal log output; the listener still receives
        // them.
        engine::Log::SetDefaultSinkEnabled(false);
        listener_ = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        // The listener captures this, so it has to be removed before the fixture is destroyed.
        engine::Log::RemoveListener(listener_);
        engine::Log::SetDefaultSinkEnabled(true);
    }

    std::vector<std::string> errors;

private:
    engine::Log::Handle listener_ = 0;
};

TEST_F(JsonUtilityTest, ParsesFieldsByNameAndKeepsAbsentOnes) {
    const auto envelope = JsonUtility::FromJson<Envelope>(R"({"message":"ok","extra":1})");
    EXPECT_EQ(envelope.code, 7);
    EXPECT_EQ(envelope.message, "ok");
    EXPECT_TRUE(errors.empty());
}

TEST_F(JsonUtilityTest, FailureIsLoggedWithTypeAndTextThenPassedOn) {
    struct Case {
        const char* text;
        bool malformed;
    };
    // The first text breaks off and cannot be parsed; the second is valid JSON with a string where
    // code needs a number. The two raise different exception types.
    const Case cases[] = {{R"({"code":)", true}, {R"({"code":"seven"})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        errors.clear();
        try {
            JsonUtility::FromJson<Envelope>(c.text);
            ADD_FAILURE() << "no error";
        } catch (const json::ParseError&) {
            EXPECT_TRUE(c.malformed);
        } catch (const json::TypeError&) {
            EXPECT_FALSE(c.malformed);
        }
        // Comparing the whole list also proves that a failure is logged exactly once.
        EXPECT_EQ(errors,
                  std::vector<std::string>{std::string("Error parsing JSON: type:[Envelope] "
                                                       "source JSON:[") +
                                           c.text + "]"});
    }
}

}  // namespace
}  // namespace vornhald::utils
