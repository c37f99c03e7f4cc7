#pragma once

#include "support/EngineFixture.h"

#include <chrono>
#include <functional>

namespace testsupport {

// The engine fixture for tests whose transfers run against a real socket (a loopback server or
// a server process): frames go on while the answers travel. Between two frames the test waits
// for socket activity of the running transfers, at most one frame step of real time, so that
// no frame is spent in a fixed sleep.
class NetworkTest : public EngineTest {
protected:
    // Runs frames until `done` holds; false when `maxFrames` frames or `maxTime` of real time
    // passed first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000,
                  std::chrono::milliseconds maxTime = std::chrono::seconds(30));
    // Runs frames for `seconds` of game time, waiting for socket activity between them.
    void RunForReal(double seconds);
};

}  // namespace testsupport
