/*
 * Checks that a MessageList built from a queue or a dictionary of records writes them as one
 * "messageList" array in the container's own order. Form makes records that differ in their
 * message, and MessagesOf reads those messages back from the JSON.
 */
#include "core/logging/MessageList.h"

#include "core/logging/LogForm.h"
#include "platform/json/Value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using vornhald::debugging::logger::LogForm;
using List = vornhald::debugging::logger::MessageList<LogForm>;

LogForm Form(const std::string& message) {
    LogForm form;
    form.errorMessage = message;
    return form;
}

// Reads "errorMessage", the flat record's key, not the "message" key that LogForm's nested
// document uses.
std::vector<std::string> MessagesOf(const List& list) {
    std::vector<std::string> messages;
    const json::Value document = json::Parse(list.ToJson());
    for (const json::Value& record : document["messageList"]) {
        messages.push_back(record["errorMessage"].get<std::string>());
    }
    return messages;
}

TEST(MessageListTest, AQueueGivesItsItemsOldestFirst) {
    const std::deque<LogForm> queue = {Form("first"), Form("second"), Form("third")};
    EXPECT_THAT(MessagesOf(List(queue)), testing::ElementsAre("first", "second", "third"));
    // An empty queue still writes the key with an empty array, not null or an empty object.
    EXPECT_EQ(List(std::deque<LogForm>{}).ToJson(), R"({"messageList":[]})");
}

TEST(MessageListTest, ADictionaryGivesItsValuesInItsOwnOrder) {
    // Inserted as b, a but sorted by key in the map, so "from a" comes first.
    const std::map<std::string, LogForm> sorted = {{"b", Form("from b")}, {"a", Form("from a")}};
    EXPECT_THAT(MessagesOf(List(sorted)), testing::ElementsAre("from a", "from b"));

    const std::unordered_map<std::string, LogForm> hashed = {{"x", Form("x")}, {"y", Form("y")}};
    // An unordered_map promises no particular order, so the expectation is taken by walking the
    // same map instead of being written out.
    std::vector<std::string> inOrder;
    for (const auto& [key, form] : hashed) inOrder.push_back(form.errorMessage);
    EXPECT_EQ(MessagesOf(List(hashed)), inOrder);

    const json::Value document = json::Parse(List(sorted).ToJson());
    EXPECT_EQ(document["messageList"][0]["errorMessage"], "from a");
    EXPECT_TRUE(document["messageList"][0].contains("stackTrace")) << "every field of the record";
    EXPECT_FALSE(document["messageList"][0].contains("a")) << "keys are not written";
}

}  // namespace
