/*
 * Support for coroutine tests: a marker object whose destructor sets a caller's flag, and a
 * fixture that searches the captured engine log for exceptions by text.
 */
#pragma once

#include "platform/engine/core/Log.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <string>

namespace taskstest {

// Flags its own destruction: shows whether a coroutine frame holding it was destroyed.
class Sentinel {
public:
    explicit Sentinel(bool& destroyed) : destroyed_(destroyed) {}
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { destroyed_ = true; }

private:
    // A reference, so the flag must outlive the coroutine frame that holds the marker.
    bool& destroyed_;
};

class TasksTest : public testsupport::EngineTest {
protected:
    bool LoggedException(const std::string& fragment) const {
        const auto& lines = logged();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            // Both conditions must hold: matching text logged under another type does not count.
            return line.type == engine::LogType::Exception &&
                   line.text.find(fragment) != std::string::npos;
        });
    }

    bool LoggedAnyException() const { return LoggedException(""); }
};

}  // namespace taskstest
