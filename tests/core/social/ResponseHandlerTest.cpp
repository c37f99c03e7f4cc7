/*
 * Checks how a response handler splits an answer into code and content and which flags it sets.
 * One handler can parse several answers, and one that cannot be split leaves the earlier code and
 * content in place, so Valid and IsEmpty tell whether they belong to the latest answer.
 */
#include "core/social/restapi/ResponseHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace vornhald::social::restapi {
namespace {

class TestHandler : public ResponseHandler {
public:
    TestHandler() : ResponseHandler("key") {}
    std::string SuccessCode() const override { return "200"; }
    std::string ErrorCode() const override { return "500"; }
    std::string NullCode() const override { return "204"; }
    std::string CancelCode() const override { return "499"; }
};

TEST(ResponseHandlerTest, SplitsCodeAndContentAtTheFirstHash) {
    struct Case {
        std::string answer;
        std::string code;
        std::string content;
    };
    // Either side of the hash may be empty, and later hashes belong to the content: "200#a#b"
    // gives "200" and "a#b".
    for (const Case& c :
         {Case{"200#{\"id\":1}", "200", "{\"id\":1}"}, Case{"500#", "500", ""},
          Case{"#only content", "", "only content"}, Case{"200#a#b", "200", "a#b"}}) {
        SCOPED_TRACE(c.answer);
        TestHandler handler;
        // A handler that has parsed nothing yet counts as empty.
        EXPECT_TRUE(handler.IsEmpty());
        handler.Parse(c.answer);
        EXPECT_TRUE(handler.Valid());
        EXPECT_FALSE(handler.IsEmpty());
        EXPECT_EQ(handler.Code(), c.code);
        EXPECT_EQ(handler.Content(), c.content);
    }
}

TEST(ResponseHandlerTest, AnEmptyAnswerMarksTheHandlerEmptyAndKeepsCodeAndContent) {
    TestHandler handler;
    handler.Parse("200#first");
    handler.Parse("");
    EXPECT_TRUE(handler.IsEmpty());
    // An empty answer is not malformed, so Valid still holds while Code shows the 200 of the
    // answer before.
    EXPECT_TRUE(handler.Valid());
    EXPECT_EQ(handler.Code(), "200");
    EXPECT_EQ(handler.Content(), "first");
}

TEST(ResponseHandlerTest, AnAnswerWithoutAHashIsNotValidAndKeepsCodeAndContent) {
    TestHandler handler;
    handler.Parse("200#first");
    handler.Parse("garbled");
    // Text without a hash gives the opposite flags from an empty answer: not valid, but not empty
    // either.
    EXPECT_FALSE(handler.Valid());
    EXPECT_FALSE(handler.IsEmpty());
    EXPECT_EQ(handler.Code(), "200");
    EXPECT_EQ(handler.Content(), "first");
}

}  // namespace
}  // namespace vornhald::social::restapi
