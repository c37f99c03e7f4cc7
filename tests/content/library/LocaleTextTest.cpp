/*
 * Pins down two text helpers with tables of inputs and expected results. Replace puts a value in
 * place of every occurrence of a token, and Variants cuts a message at its bars.
 */
#include "content/library/LocaleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::testing {
namespace {

TEST(LocaleText, ReplacesTokensLiterally) {
    struct Case {
        const char* text;
        std::string_view token;
        const char* value;
        const char* expected;
    };
    // A token disappears together with its braces, and case counts: COUNT replaces "{count}" but
    // leaves "{Count}" alone. An empty value simply removes the token.
    const Case cases[] = {
        {"Day {day}", LocaleText::DAY, "3", "Day 3"},
        {"{count} of {count}", LocaleText::COUNT, "2", "2 of 2"},
        {"No token here", LocaleText::TIME, "1h", "No token here"},
        // Whatever else the text holds stays as written: it is never a format string.
        {"{0} {time} %s {}", LocaleText::TIME, "5m", "{0} 5m %s {}"},
        // A value that holds the token is not searched again.
        {"{level}!", LocaleText::LEVEL, "{level}{level}", "{level}{level}!"},
        {"{CardName}", LocaleText::CARD_NAME, "", ""},
        {"{Count}", LocaleText::COUNT, "1", "{Count}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocaleText::Replace(c.text, c.token, c.value), c.expected) << c.text;
    }
}

TEST(LocaleText, SplitsShareMessagesIntoVariants) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // A text with n bars gives n + 1 pieces, empty ones included: "a||b|" has three bars and gives
    // four, and an empty text gives one empty piece.
    const Case cases[] = {
        {"Look!|Who wins?|Epic", {"Look!", "Who wins?", "Epic"}},
        {"Only one", {"Only one"}},
        {"", {""}},
        {"a||b|", {"a", "", "b", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(LocaleText::Variants(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace kestrune::testing
