#pragma once

#include "platform/engine/core/Log.h"
#include "support/EngineFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace vornhald::storage::tests {

struct Line {
    engine::LogType type;
    std::string text;
    bool operator==(const Line&) const = default;
};

// The engine fixture, with the log lines as (type, text) pairs for comparing whole sequences.
class StorageTest : public testsupport::EngineTest {
protected:
    // The lines logged since the last call.
    std::vector<Line> TakeLines() {
        std::vector<Line> lines;
        for (; taken_ < logged().size(); ++taken_) {
            lines.push_back({logged()[taken_].type, logged()[taken_].text});
        }
        return lines;
    }

    std::string PathOf(const std::string& name) const { return (persistentPath() / name).string(); }

private:
    std::size_t taken_ = 0;
};

}  // namespace vornhald::storage::tests
