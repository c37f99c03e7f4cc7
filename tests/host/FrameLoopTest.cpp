#include "host/FrameLoop.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"
#include "support/HttpsTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using kestrune::host::FrameLoop;
using kestrune::host::Pacing;

TEST(FrameLoopTest, FixedFramesEachLastOnePeriodOfGameTime) {
    struct Case {
        int frameRate;
        int frames;
    };
    for (const Case c : {Case{60, 121}, Case{30, 31}}) {
        SCOPED_TRACE(c.frameRate);
        FrameLoop loop(Pacing::Fixed);
        engine::Application application(loop.engineClock());
        engine::Time::SetTargetFrameRate(c.frameRate);
        for (int frame = 0; frame < c.frames; ++frame) loop.Frame(application);
        // The first frame has no time before it.
        const double expected = (c.frames - 1) / static_cast<double>(c.frameRate);
        EXPECT_NEAR(engine::Time::unscaledTime(), expected, 1e-4);
        EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / c.frameRate);
        // The engine's real time is that game time too.
        EXPECT_NEAR(engine::Time::realtimeSinceStartup(), expected, 1e-9);
        EXPECT_EQ(engine::Time::frameCount(), c.frames);
    }
}

TEST(FrameLoopTest, RunsTheAfterFrameStepAfterEachFrame) {
    for (const Pacing pacing : {Pacing::Wall, Pacing::Fixed}) {
        std::vector<int> seen;
        FrameLoop loop(pacing, [&] { seen.push_back(engine::Time::frameCount()); });
        engine::Application application(loop.engineClock());
        engine::Time::SetTargetFrameRate(1000);
        for (int frame = 0; frame < 3; ++frame) loop.Frame(application);
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    }
}

// While an answer is on its way, game time keeps to the wall clock, so that a time-out counted
// in game time is never shorter than it says; once it arrived, frames are back to back again.
TEST(FrameLoopTest, GameTimeNeverRunsAheadOfTheWallClockWhileAnAnswerIsOnItsWay) {
    testsupport::HttpsTestServer server;
    server.Handle("/late", testsupport::Reply("late").Delay(std::chrono::milliseconds(300)));
    engine::WebRequest::SetDefaultCaBundle(server.caFile());
    FrameLoop loop(Pacing::Fixed);
    engine::Application application(loop.engineClock());
    loop.Frame(application);

    auto request = engine::WebRequest::Get(server.Url("/late"));
    request->SendWebRequest();
    EXPECT_TRUE(FrameLoop::NetworkAwaited());
    const double wallStart = loop.wallClock()->Now();
    const double gameStart = engine::Time::unscaledTime();
    int frames = 0;
    while (!request->isDone() && frames < 100000) {
        loop.Frame(application);
        ++frames;
    }
    const double wall = loop.wallClock()->Now() - wallStart;
    const double game = engine::Time::unscaledTime() - gameStart;

    ASSERT_EQ(request->result(), engine::WebRequest::Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler()->text(), "late");
    EXPECT_FALSE(FrameLoop::NetworkAwaited());
    EXPECT_LE(game, wall + 1e-6);
    // It was waited for on the sockets, not spun through in frames of no time.
    EXPECT_GT(game, 0.0);
    EXPECT_LT(frames, 1000);
    engine::WebRequest::SetDefaultCaBundle({});
}

}  // namespace
