/*
 * Checks the order in which an event calls its listeners and what happens when a listener changes
 * the list or throws while Invoke is running. Listeners capture the event and a local record by
 * reference, so each test can change the list from within and then compare the calls made.
 */
#include "platform/engine/core/UIEvent.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::UIEvent;
using testing::ElementsAre;

TEST(UIEventTest, ListenersRunInAddingOrder) {
    UIEvent<int> event;
    std::vector<std::string> calls;
    event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a1", "b1"));
}

TEST(UIEventTest, RemovalDuringAnInvokeSkipsTheRemovedListener) {
    UIEvent<> event;
    std::vector<std::string> calls;
    // Declared ahead because the first listener needs the handle of one added after it. It is
    // captured by reference and gets its value before Invoke.
    UIEvent<>::Handle second = 0;
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&] { calls.push_back("added"); });
    });
    second = event.AddListener([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first"));
    calls.clear();
    // The first listener now removes a handle that is already gone, which must do no harm. It also
    // adds another "added", but a listener added during an invoke waits for the next one, so only
    // the earlier one runs.
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST(UIEventTest, RemoveAllDuringAnInvokeStopsTheRest) {
    UIEvent<> event;
    int calls = 0;
    event.AddListener([&] {
        ++calls;
        event.RemoveAllListeners();
    });
    event.AddListener([&] { ++calls; });
    event.Invoke();
    // The second listener was still to come in the same Invoke and must not run once the list is
    // emptied.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.GetListenerCount(), 0);
}

TEST(UIEventTest, AThrowingListenerReachesTheCaller) {
    UIEvent<> event;
    event.AddListener([] { throw std::runtime_error("boom"); });
    // The exception is neither swallowed nor logged in place of being passed on, so whoever
    // invokes an event must be ready for it.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
}

}  // namespace
