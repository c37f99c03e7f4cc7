/*
 * Runs a table of texts through LogTextLimit::Cut, which takes UTF-8 but measures its limit in
 * UTF-16 units, so byte length and counted length differ.
 */
#include "core/logging/LogTextLimit.h"

#include <gtest/gtest.h>

#include <string>

namespace vornhald::debugging::logger {
namespace {

// A character is kept whole or dropped: "a" plus the smile is 1 + 2 = 3 units, so a limit of 2
// leaves "a" and one unit unused. Bytes that form no complete sequence count one each: "ab" and
// two such bytes make 4, and a limit of 3 keeps the first of the two.
TEST(LogTextLimitTest, CutsToUtf16UnitsWithoutSplittingACharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t maxLength;
        std::string expected;
    };
    const std::string e = "\xC3\xA9";              // é: one unit, two bytes
    const std::string yen = "\xE5\x86\x86";        // 円: one unit, three bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // 😀: two units, four bytes
    const Case cases[] = {
        {"shorter", "abc", 5, "abc"},
        {"exact", "abcde", 5, "abcde"},
        {"longer", "abcdef", 5, "abcde"},
        {"zero", "abc", 0, ""},
        {"two-byte characters count once", e + e + e, 2, e + e},
        {"three-byte characters count once", "a" + yen + yen, 2, "a" + yen},
        {"a pair counts twice", smile + smile, 2, smile},
        {"a pair that would be split is left out", "a" + smile, 2, "a"},
        {"stray bytes count once each", "\x80\x80\x80", 2, "\x80\x80"},
        {"a cut-off sequence counts byte by byte", "ab\xE5\x86", 3, "ab\xE5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogTextLimit::Cut(c.text, c.maxLength), c.expected);
    }
}

}  // namespace
}  // namespace vornhald::debugging::logger
