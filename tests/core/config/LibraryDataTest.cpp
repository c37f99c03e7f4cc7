/*
 * Pins down how LibraryData treats version names: when two count as equal, how one is written for
 * display and for data, and which kind it is. A missing version is an error for comparison and
 * data but has a text of its own for display.
 */
#include "core/config/LibraryData.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using vornhald::config::LibraryData;
using Libver = std::optional<std::string>;

// A call that throws nothing yields "no failure", which then differs from the expected message.
// Exceptions other than runtime_error pass through and fail the test.
std::string FailureOf(auto&& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(LibraryDataTest, ProductionAndTheEmptyVersionAreEqual) {
    struct Case {
        const char* first;
        const char* second;
        bool equal;
    };
    // Pairs with "production" are tried in both orders, as equality must not depend on the side.
    // Case counts: "Production" is an ordinary name and not the production version.
    const Case cases[] = {
        {"production", "", true},  {"", "production", true}, {"production", "production", true},
        {"1.2", "1.2", true},      {"1.2", "1.3", false},    {"try", "", false},
        {"Production", "", false}, {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LibraryData::AreLibversEqual(std::string(c.first), std::string(c.second)),
                  c.equal)
            << '"' << c.first << "\" vs \"" << c.second << '"';
    }
}

// One missing side is enough to fail, whichever it is.
TEST(LibraryDataTest, MissingVersionsAreInvalid) {
    EXPECT_EQ(FailureOf([] { LibraryData::AreLibversEqual(std::nullopt, std::string("")); }),
              "invalid libver");
    EXPECT_EQ(FailureOf([] { LibraryData::AreLibversEqual(std::string(""), std::nullopt); }),
              "invalid libver");
    EXPECT_EQ(FailureOf([] { LibraryData::GetLibverForData(std::nullopt); }), "invalid libver");
}

TEST(LibraryDataTest, VersionsForShowAndForData) {
    struct Case {
        Libver libver;
        std::string forShow;
    };
    const Case show[] = {
        {std::nullopt, "null"}, {"", "production"}, {"try", "try"}, {"production", "production"}};
    // Display accepts a missing version and writes "null", where the data form throws.
    for (const auto& c : show) EXPECT_EQ(LibraryData::GetLibverForShow(c.libver), c.forShow);

    // Data goes the opposite way from display: "production" is turned into the empty version, and
    // other names such as "preprod" stay as they are.
    EXPECT_EQ(LibraryData::GetLibverForData(std::string("production")), "");
    EXPECT_EQ(LibraryData::GetLibverForData(std::string("")), "");
    EXPECT_EQ(LibraryData::GetLibverForData(std::string("preprod")), "preprod");
}

TEST(LibraryDataTest, KindsOfVersion) {
    EXPECT_TRUE(LibraryData::IsProductionLibver(""));
    // Unlike AreLibversEqual, this check knows only the data form, so the display name has to go
    // through GetLibverForData first.
    EXPECT_FALSE(LibraryData::IsProductionLibver("production"));
    EXPECT_TRUE(LibraryData::IsTryLibver("try"));
    EXPECT_FALSE(LibraryData::IsTryLibver("preprod"));
}

}  // namespace
