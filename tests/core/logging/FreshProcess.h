#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace testsupport_core {

// Runs `body` in a fresh run of this test binary that executes only the current test, so that
// class-wide state (logs, facades, cached assets) starts as at application start, however the
// tests are run. Failed expectations inside are reported on the child's standard error, which
// the parent shows.
template <class F>
void RunInFreshProcess(F&& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::testing::TestPartResultArray results;
            {
                ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
                std::forward<F>(body)();
            }
            bool failed = false;
            for (int i = 0; i < results.size(); ++i) {
                const auto& result = results.GetTestPartResult(i);
                if (!result.failed()) continue;
                failed = true;
                std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "",
                             result.line_number(), result.message());
            }
            std::exit(failed ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace testsupport_core
