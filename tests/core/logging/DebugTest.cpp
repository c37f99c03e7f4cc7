// This source sees the facade with the log switch on, whatever the build says; the facade's
// own source follows the build, which LogSwitch.h (read before the switch is forced) tells.
#include "support/LogSwitch.h"
#ifndef VH_LOG_ENABLE
#define VH_LOG_ENABLE
#endif
#include "core/logging/Debug.h"

#include "core/logging/LogTag.h"
#include "platform/engine/core/Log.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vornhald::debugging::Debug;
using vornhald::debugging::LogTag;

struct Line {
    std::string text;
    engine::LogType type;
    bool operator==(const Line&) const = default;
};

class DebugTest : public testsupport::EngineTest {
protected:
    // The lines logged since the last call.
    std::vector<Line> TakeLines() {
        std::vector<Line> lines;
        for (; taken_ < logged().size(); ++taken_) {
            lines.push_back({logged()[taken_].text, logged()[taken_].type});
        }
        return lines;
    }
    // The clock starts at 0 with the engine.
    void AdvanceTo(double seconds) { clock().Advance(seconds - clock().Now()); }

    // The lines an informational call writes: none in a build without the switch, where even
    // a direct call writes nothing.
    static std::vector<Line> InThisBuild(std::vector<Line> lines) {
        return testsupport::kFacadeLogLines ? lines : std::vector<Line>{};
    }

private:
    std::size_t taken_ = 0;
};

TEST_F(DebugTest, ErrorsCarryTheSecondsSinceStartAndTheTag) {
    struct Case {
        double seconds;
        const char* tag;
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {0.0, LogTag::None, "", "[0.00s] [None] "},
        {3.456, nullptr, "m", "[3.46s] m"},
        {3.456, "", "m", "[3.46s] m"},
        {3.456, "[Drops]", "m", "[3.46s] [Drops] m"},
        {12.3456, LogTag::Network, "x", "[12.35s] [Network] x"},
        {125.0, nullptr, "", "[125.00s] "},
    };
    for (const auto& c : cases) {
        AdvanceTo(c.seconds);
        if (c.tag) {
            Debug::LogError(c.tag, c.message);
        } else {
            Debug::LogError(c.message);
        }
        EXPECT_THAT(TakeLines(), testing::ElementsAre(Line{c.line, engine::LogType::Error}));
    }
}

TEST_F(DebugTest, InformationAndWarningsGoOutAtTheirLevel) {
    AdvanceTo(1.5);
    int evaluated = 0;
    auto message = [&] {
        ++evaluated;
        return std::string("hello");
    };
    VH_LOG(message());
    VH_LOG(LogTag::Network, message());
    VH_LOG_WARNING(message());
    VH_LOG_WARNING("[Drops]", message());
    EXPECT_EQ(evaluated, 4);
    EXPECT_EQ(TakeLines(), InThisBuild({Line{"[1.50s] hello", engine::LogType::Log},
                                        Line{"[1.50s] [Network] hello", engine::LogType::Log},
                                        Line{"[1.50s] hello", engine::LogType::Warning},
                                        Line{"[1.50s] [Drops] hello", engine::LogType::Warning}}));
}

TEST_F(DebugTest, HighlightedLinesUseTheConsoleMarkupWithoutTimePrefix) {
    struct Case {
        std::optional<std::string_view> color;
        bool bold;
        std::optional<std::string_view> extra;
        const char* line;
    };
    const Case cases[] = {
        {Debug::GLT_COLOR, true, std::nullopt, "<color=#006666><b>#GLT > hi</b></color>"},
        {std::nullopt, false, std::nullopt, "#GLT > hi"},
        {"#ff0000", false, "more",
         "<color=#ff0000>#GLT > hi</color>\n<color=#ff0000>- - - - - - - - - -\nmore\n"
         "- - - - - - - - - -</color>"},
        {std::nullopt, true, "more",
         "<b>#GLT > hi</b>\n- - - - - - - - - -\nmore\n- - - - - - - - - -"},
    };
    for (const auto& c : cases) {
        VH_LOG_GLT("hi", c.color, c.bold, c.extra);
        EXPECT_EQ(TakeLines(), InThisBuild({Line{c.line, engine::LogType::Log}}));
    }
    VH_LOG_GLT("hi");
    EXPECT_EQ(TakeLines(),
              InThisBuild({Line{"<color=#006666><b>#GLT > hi</b></color>", engine::LogType::Log}}));
}

TEST_F(DebugTest, ExceptionsGoToTheEngineLogUnchanged) {
    AdvanceTo(2.0);
    Debug::LogException(std::runtime_error("broken"));
    Debug::LogException(std::make_exception_ptr(std::logic_error("wrong")));
    const auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.type, engine::LogType::Exception);
        EXPECT_EQ(line.text.find("[2.00s]"), std::string::npos) << line.text;
    }
    EXPECT_THAT(lines[0].text, testing::HasSubstr("broken"));
    EXPECT_THAT(lines[1].text, testing::HasSubstr("wrong"));
}

TEST(DebugBuildTest, ADevelopmentBuildIsOneWithoutOptimisedAsserts) {
#ifdef NDEBUG
    EXPECT_FALSE(Debug::isDebugBuild());
#else
    EXPECT_TRUE(Debug::isDebugBuild());
#endif
}

}  // namespace
