/*
 * Checks the cloud base class, which keeps one waiting handler per key, and the editor cloud,
 * which only logs and answers loads at once. A handler is registered under its key and leaves when
 * NotifySuccess or NotifyFail calls it or RemoveHandler drops it. OpenCloud makes those steps
 * public, so the tests can hold a handler back and answer it later. Results are collected in
 * heard, and log lines are read with TakeLines.
 */
#include "core/storage/BaseCloud.h"
#include "core/storage/EditorCloud.h"

#include "core/storage/StorageTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornhald::storage {
namespace {

using tests::Line;
using Type = engine::LogType;

// An editor cloud whose waiting handlers the test can set up and answer, as a real store does.
class OpenCloud : public EditorCloud {
public:
    using BaseCloud::AddHandler;
    using BaseCloud::NotifyFail;
    using BaseCloud::NotifySuccess;
    using BaseCloud::RemoveHandler;
};

class CloudTest : public tests::StorageTest {
protected:
    // The name tells which handler was called, so one list shows both the order and the results of
    // several handlers.
    BaseCloud::Handler Recording(const std::string& name) {
        return [this, name](ReadResult result) { heard.push_back({name, std::move(result)}); };
    }

    struct Heard {
        std::string handler;
        ReadResult result;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    OpenCloud cloud;
};

TEST_F(CloudTest, EditorCloudOnlyLogsAndAnswersEveryLoadAtOnce) {
    cloud.Save("slot1", "{\"gold\":1}");
    cloud.Load("slot1", Recording("load"));
    EXPECT_EQ(heard, (std::vector<Heard>{{"load", ReadResult::Success("")}}));
    // A load without a handler is logged like any other and raises no complaint about a missing
    // handler.
    cloud.Load("slot1", nullptr);
    cloud.Remove("slot1");

    EXPECT_EQ(TakeLines(),
              (std::vector<Line>{
                  {Type::Log, "Fake save to cloud by uniqueName=slot1, editor mode"},
                  {Type::Log, "Fake loading from cloud by uniqueName=slot1, editor mode"},
                  {Type::Log, "Fake loading from cloud by uniqueName=slot1, editor mode"},
                  {Type::Log, "Fake remove from cloud by uniqueName=slot1, editor mode"},
              }))
        << "nothing waits after a load, with or without a handler";
}

TEST_F(CloudTest, ALoadForAKeyThatWaitsFailsAndTheWaitingOneSucceeds) {
    // Registered by hand, so the key is already taken when Load tries to add its own handler.
    cloud.AddHandler("slot1", Recording("waiting"));
    // The newcomer is refused first and does not replace the waiting handler. The editor cloud
    // then still answers the key, and that answer reaches the handler that was waiting.
    cloud.Load("slot1", Recording("second"));
    EXPECT_EQ(
        heard,
        (std::vector<Heard>{
            {"second", ReadResult::Fail("BaseCloud -> AddHandler: key slot1 already exists!")},
            {"waiting", ReadResult::Success("")},
        }));
}

TEST_F(CloudTest, EachHandlerIsCalledAtMostOnce) {
    cloud.AddHandler("a", Recording("a"));
    cloud.AddHandler("b", Recording("b"));
    cloud.AddHandler("c", Recording("c"));
    cloud.NotifySuccess("a", "value");
    cloud.NotifyFail("b", "offline");
    cloud.RemoveHandler("c");
    EXPECT_EQ(heard, (std::vector<Heard>{{"a", ReadResult::Success("value")},
                                         {"b", ReadResult::Fail("offline")}}));
    // Answering or removing a handler that exists logs nothing.
    EXPECT_TRUE(TakeLines().empty());

    // None of the three keys has a handler any more, so these six calls log one error each and
    // heard stays at two entries.
    for (const char* key : {"a", "b", "c"}) {
        cloud.NotifySuccess(key, "again");
        cloud.NotifyFail(key, "again");
    }
    EXPECT_EQ(heard.size(), 2u);
    const std::vector<Line> expected = {
        {Type::Error, "BaseCloud -> NotifySuccess: handler not found for key: a"},
        {Type::Error, "BaseCloud -> NotifyFail: handler not found for key: a"},
        {Type::Error, "BaseCloud -> NotifySuccess: handler not found for key: b"},
        {Type::Error, "BaseCloud -> NotifyFail: handler not found for key: b"},
        {Type::Error, "BaseCloud -> NotifySuccess: handler not found for key: c"},
        {Type::Error, "BaseCloud -> NotifyFail: handler not found for key: c"},
    };
    EXPECT_EQ(TakeLines(), expected);
}

TEST_F(CloudTest, AHandlerMayWaitAgainForItsOwnKey) {
    // The handler registers a new one for its own key while it is being called. This works only if
    // the old entry is removed before the call; otherwise the key would still count as taken.
    cloud.AddHandler("slot1", [this](ReadResult result) {
        heard.push_back({"first", result});
        cloud.AddHandler("slot1", Recording("next"));
    });
    // "1" goes to the first handler, which puts the next one in place, and "2" goes to that one.
    cloud.NotifySuccess("slot1", "1");
    cloud.NotifySuccess("slot1", "2");
    EXPECT_EQ(heard, (std::vector<Heard>{{"first", ReadResult::Success("1")},
                                         {"next", ReadResult::Success("2")}}));
}

}  // namespace
}  // namespace vornhald::storage
