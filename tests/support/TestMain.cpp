#include "support/ClassWideStateReset.h"

#include <gtest/gtest.h>

#include <memory>

// The main of every test binary: GoogleTest with the class-wide state reset around each test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership.
    ::testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<testsupport::ClassWideStateReset>().release());
    return RUN_ALL_TESTS();
}
