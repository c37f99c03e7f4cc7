// This source sees the facade as a build without the log switch does.
#undef VH_LOG_ENABLE
#include "core/logging/Debug.h"

#include "platform/engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vornhald::debugging::Debug;

TEST(DebugWithoutLogSwitchTest, InformationalCallsVanishWithTheirArguments) {
    engine::Log::SetDefaultSinkEnabled(false);
    std::vector<std::string> lines;
    engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogType) {
        lines.push_back(text);
    });
    int evaluated = 0;
    // Counts its own runs, so the test can tell a macro that drops its argument from one that
    // builds the text and then discards it.
    auto message = [&] {
        ++evaluated;
        return std::string("costly");
    };
    VH_LOG(message());
    VH_LOG("[Network]", message());
    VH_LOG_WARNING(message());
    VH_LOG_WARNING("[Drops]", message());
    VH_LOG_GLT(message());
    VH_BREAK();
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(lines.empty());

    // Errors stay in without the switch: the argument is evaluated once, and the listener gets one
    // line. That line also proves the listener was working while the calls above left it empty.
    Debug::LogError(message());
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("costly"), std::string::npos);
    engine::Log::Reset();
}

}  // namespace
