#include "platform/tasks/CancellationTokenSource.h"

#include "platform/tasks/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using tasks::CancellationToken;
using tasks::CancellationTokenSource;

TEST(CancellationTest, DefaultTokenNeverCancels) {
    CancellationToken token;
    bool ran = false;
    auto registration = token.Register([&] { ran = true; });
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    EXPECT_FALSE(ran);
}

TEST(CancellationTest, CancelRunsRegisteredCallbacksOnceInOrder) {
    CancellationTokenSource source;
    const auto token = source.Token();
    std::vector<int> calls;
    auto first = token.Register([&] { calls.push_back(1); });
    auto second = token.Register([&] { calls.push_back(2); });
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), tasks::OperationCanceledException);
}

TEST(CancellationTest, DisposedRegistrationDoesNotRun) {
    CancellationTokenSource source;
    std::vector<int> calls;
    auto disposed = source.Token().Register([&] { calls.push_back(1); });
    {
        auto dropped = source.Token().Register([&] { calls.push_back(2); });
    }
    auto kept = source.Token().Register([&] { calls.push_back(3); });
    disposed.Dispose();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(CancellationTest, CallbackMayDisposeALaterRegistration) {
    CancellationTokenSource source;
    std::vector<int> calls;
    tasks::CancellationRegistration later;
    auto first = source.Token().Register([&] {
        calls.push_back(1);
        later.Dispose();
    });
    later = source.Token().Register([&] { calls.push_back(2); });
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(CancellationTest, RegisteringAfterCancelRunsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    bool ran = false;
    auto registration = source.Token().Register([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(CancellationTest, ThrowingCallbackDoesNotStopTheOthers) {
    CancellationTokenSource source;
    bool laterRan = false;
    auto throwing = source.Token().Register([] { throw std::runtime_error("callback"); });
    auto later = source.Token().Register([&] { laterRan = true; });
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTest, CopiesOfASourceShareOneState) {
    CancellationTokenSource source;
    const auto token = source.Token();
    const CancellationTokenSource copy = source;
    copy.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
