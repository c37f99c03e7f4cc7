#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Cbor.h"
#include "platform/json/FieldSerializer.h"
#include "platform/json/NestingLimitedBuilder.h"

namespace general {

struct Reward {
    int id = 0;
    std::vector<int> counts;
};
JSON_FIELDS(Reward, id, counts)

}  // namespace general

namespace {

TEST(JsonValue, KeepsKeysInDocumentAndInsertionOrder) {
    const auto parsed =
        json::Parse(R"( { "zeta" : 1, "alpha" : [ 2, 3 ], "mid" : {"b":1,"a":2} } )");
    EXPECT_EQ(json::Dump(parsed), R"({"zeta":1,"alpha":[2,3],"mid":{"b":1,"a":2}})");

    json::Value built;
    built["table"] = "sessions";
    built["data"]["type"] = "start";
    built["data"]["table"] = "sessions";
    built["data"]["type"] = "return";  // set again: keeps its place
    EXPECT_EQ(json::Dump(built),
              R"({"table":"sessions","data":{"type":"return","table":"sessions"}})");
}

TEST(JsonValue, ParseRaisesParseErrorForMalformedText) {
    const char* cases[] = {"", "{", "[1,]", R"({"a" 1})", "tru", "1 2", "\"\\x\"", "1e999"};
    for (const char* text : cases) {
        EXPECT_THROW(json::Parse(text), json::ParseError) << text;
    }
}

TEST(JsonValue, NestingDeeperThanTheLimitRaisesParseErrorInTextAndCbor) {
    // Arrays of one element inside each other, as text and as CBOR bytes (0x81: an array of one
    // item; 0x00: the number 0 at the bottom).
    const auto text = [](std::size_t depth) {
        return std::string(depth, '[') + "0" + std::string(depth, ']');
    };
    const auto cbor = [](std::size_t depth) {
        std::vector<std::uint8_t> bytes(depth, 0x81);
        bytes.push_back(0x00);
        return bytes;
    };
    struct Case {
        std::size_t depth;
        bool reads;
    };
    const Case cases[] = {
        {1, true},
        {json::kMaxNestingDepth, true},
        {json::kMaxNestingDepth + 1, false},
        {3000, false},
        {200000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        if (c.reads) {
            const auto fromText = json::Parse(text(c.depth));
            EXPECT_EQ(json::Dump(fromText), text(c.depth));
            EXPECT_EQ(json::FromCbor(cbor(c.depth)), fromText);
            continue;
        }
        EXPECT_THROW(json::Parse(text(c.depth)), json::ParseError);
        EXPECT_THROW(json::FromCbor(cbor(c.depth)), json::ParseError);
    }
    // Objects count as levels too, and closing a level makes room again.
    const std::string wide =
        "[" + text(json::kMaxNestingDepth - 1) + "," + text(json::kMaxNestingDepth - 1) + "]";
    EXPECT_NO_THROW(json::Parse(wide));
    std::string objects;
    for (std::size_t i = 0; i <= json::kMaxNestingDepth; ++i) objects += R"({"a":)";
    objects += "0" + std::string(json::kMaxNestingDepth + 1, '}');
    EXPECT_THROW(json::Parse(objects), json::ParseError);
}

TEST(JsonValue, DumpReplacesIllFormedUtf8InsteadOfFailing) {
    const json::Value value = std::string("ok\xff");
    EXPECT_EQ(json::Dump(value), "\"ok\xef\xbf\xbd\"");
}

TEST(JsonValue, RecordsEmbedInGeneralDocuments) {
    const general::Reward reward{4, {1, 2}};
    json::Value document;
    document["table"] = "meta";
    document["reward"] = reward;
    document["rewards"] = std::vector<general::Reward>{reward, {}};
    EXPECT_EQ(json::Dump(document), R"({"table":"meta","reward":{"id":4,"counts":[1,2]},)"
                                    R"("rewards":[{"id":4,"counts":[1,2]},{"id":0,"counts":[]}]})");

    const auto back = document["rewards"].get<std::vector<general::Reward>>();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].id, 4);
    EXPECT_EQ(back[0].counts, (std::vector<int>{1, 2}));

    const auto wrong = json::Parse(R"({"id":"four"})");
    try {
        (void)wrong.get<general::Reward>();
        ADD_FAILURE() << "no error";
    } catch (const json::TypeError& error) {
        EXPECT_STREQ(error.what(), "Reward.id: expected integer, got string");
    }
}

TEST(JsonValue, FloatWriterWritesEveryFloatingPointNumberAndNothingElse) {
    const auto document =
        json::Parse(R"({"small":1e-05,"list":[0.5,{"deep":-2.25}],"count":3,"text":"1.5"})");
    const auto writer = [](double value) { return "<" + std::to_string(value) + ">"; };
    EXPECT_EQ(json::Dump(document, writer),
              R"({"small":<0.000010>,"list":[<0.500000>,{"deep":<-2.250000>}],"count":3,)"
              R"("text":"1.5"})");
    EXPECT_EQ(json::Dump(document, json::FloatWriter{}), json::Dump(document));
}

}  // namespace
