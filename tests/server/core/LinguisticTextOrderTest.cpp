#include "server/core/LinguisticTextOrder.h"

#include <gtest/gtest.h>

namespace vornhald::server {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(LinguisticTextOrderTest, OrdersAsTheEnUsCollationIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"id=5", "ids=1", -1},
        {"Index=2", "type=1", -1},
        {"authvars={", "format={", -1},
        // Where an ordinal compare goes the other way.
        {"id=5", "id2=1", -1},
        {"Zeta", "alpha", 1},
        {"user_id", "userId", -1},
        {"a.b", "a-b", 1},
        {"9", "a", -1},
        {"$", "0", -1},
        // Case and control characters make no difference.
        {"ABC", "abc", 0},
        {"a\x01"
         "b",
         "ab", 0},
        // A text sorts after its own beginning.
        {"sid", "sid=", -1},
        {"", "", 0},
        // Accented letters sort with their base letter; the accent counts after the letters.
        {"\xc3\xa9", "z", -1},
        {"\xc3\xa9", "e", 1},
        {"\xc3\xa9", "\xc3\xb6", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " <> " + c.b);
        EXPECT_EQ(Sign(LinguisticTextOrder::Compare(c.a, c.b)), c.order);
        EXPECT_EQ(Sign(LinguisticTextOrder::Compare(c.b, c.a)), -c.order);
    }
}

TEST(LinguisticTextOrderTest, MalformedUtf8ComparesWithoutReadingPastTheText) {
    EXPECT_NE(LinguisticTextOrder::Compare("a\xc3", "a"), 0);
    EXPECT_EQ(LinguisticTextOrder::Compare("\xe2\x82", "\xe2\x82"), 0);
}

}  // namespace
}  // namespace vornhald::server
