#include "server/core/Response.h"

#include "platform/json/FieldSerializer.h"
#include "server/core/RequestError.h"
#include "server/core/RequestResult.h"

#include <gtest/gtest.h>

#include <string>

namespace vornhald::server {
namespace {

struct Answer {
    int value = 0;
};
JSON_FIELDS(Answer, value)

using Envelope = Response::ResponseData<Answer>;

TEST(ResponseTest, BlocksArePresentWhenAFieldDiffersFromItsDefault) {
    struct Case {
        const char* json;
        bool error;
        bool redirect;
        bool system;
    };
    const Case cases[] = {
        {R"({})", false, false, false},
        {R"({"error":null,"redirect":null,"system":null})", false, false, false},
        {R"({"error":{"code":0},"redirect":{},"system":{"pid":0,"time":0}})", false, false, false},
        {R"({"error":{"code":0,"message":null,"stack":null}})", false, false, false},
        // An empty text or list is a value.
        {R"({"error":{"code":0,"message":""}})", true, false, false},
        {R"({"error":{"stack":[]}})", true, false, false},
        {R"({"error":{"code":6}})", true, false, false},
        {R"({"redirect":{"pid":""}})", false, true, false},
        {R"({"redirect":{"project":"x"}})", false, true, false},
        {R"({"system":{"generation":0.5}})", false, false, true},
        {R"({"system":{"origin":""}})", false, false, true},
        {R"({"system":{"time":1700000000000}})", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto envelope = json::FromJson<Envelope>(c.json);
        EXPECT_EQ(envelope.error.IsPresent(), c.error);
        EXPECT_EQ(envelope.redirect.IsPresent(), c.redirect);
        EXPECT_EQ(envelope.system.IsPresent(), c.system);
    }
}

TEST(ResponseTest, EnvelopeReadsEveryBlockAndIgnoresUnknownKeys) {
    const auto envelope = json::FromJson<Envelope>(
        R"({"error":{"code":4,"type":"t","message":"m","meta":"x","stack":["a","b"]},)"
        R"("redirect":{"project":"p","host":"h","pid":"9"},"response":{"value":7,"other":1},)"
        R"("system":{"host":"s","pid":3,"time":18446744073709551615,"generation":1.5,)"
        R"("origin":"o"},"extra":true})");
    EXPECT_EQ(envelope.error.code, 4);
    EXPECT_EQ(envelope.error.stack, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(envelope.redirect.pid, "9");
    EXPECT_EQ(envelope.response.value, 7);
    EXPECT_EQ(envelope.system.time, 18446744073709551615ull);
    EXPECT_EQ(envelope.system.pid, 3);
    EXPECT_FLOAT_EQ(envelope.system.generation, 1.5f);
}

TEST(ResponseTest, ResultsCarryEitherTheAnswerOrTheErrorWithADefaultSystemBlock) {
    auto envelope = json::FromJson<Envelope>(R"({"response":{"value":7},"system":{"pid":3}})");
    const auto success = RequestResult<Answer>::FromResponse(envelope);
    EXPECT_TRUE(success.isSuccess);
    EXPECT_EQ(success.data->value, 7);
    EXPECT_FALSE(success.error);
    EXPECT_EQ(success.system.pid, 3);

    const auto failure = RequestResult<Answer>::FromError(
        RequestError::FromData(false, "6", "server", "Server error", "m", ""));
    EXPECT_FALSE(failure.isSuccess);
    EXPECT_FALSE(failure.data);
    EXPECT_EQ(failure.error->Code(), "6");
    EXPECT_FALSE(failure.system.IsPresent());
    EXPECT_FALSE(failure.system.host || failure.system.origin);
}

TEST(RequestErrorTest, TextFormListsEveryFieldThenTheStack) {
    const auto error = RequestError::FromData(true, "ParseError", "client", "Parse response error",
                                              "bad", "at x\n");
    EXPECT_EQ(error.ToString(),
              "RequestError:\nIsInternal=True\nCode=ParseError\nType=client\n"
              "Title=Parse response error\nMessage=bad\nContext=\nStack: at x\n");
    EXPECT_EQ(RequestError::FromData(false, "1", "server", "", "", "").ToString(),
              "RequestError:\nIsInternal=False\nCode=1\nType=server\nTitle=\nMessage=\n"
              "Context=\nStack: ");
}

}  // namespace
}  // namespace vornhald::server
