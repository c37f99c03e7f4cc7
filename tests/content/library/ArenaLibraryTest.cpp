/*
 * Loads small arena documents and checks which records a lookup by type returns and how a record's
 * type text becomes an enum value. The lookup converts the text of enabled arenas, so bad text in
 * a disabled arena does no harm, while in an enabled one the exception leaves the lookup.
 */
#include "content/library/ArenaLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/library/ContentTestDocument.h"

namespace kestrune::testing {
namespace {

std::vector<std::int32_t> IdsOf(const std::vector<ArenaLibItem*>& items) {
    std::vector<std::int32_t> ids;
    for (const auto* item : items) ids.push_back(item->id);
    return ids;
}

TEST(ArenaLibrary, GetItemsByTypeGivesEnabledArenasOfTheTypeInDocumentOrder) {
    ArenaLibrary library;
    // Arena 4 matches Power but is disabled. Arena 5 would throw if its text were converted. Arena
    // 6 gives its type as a number with spaces around it, which reads as 3, Fear.
    library.Load(ParseContentDocument(R"({"arena":[
        {"id":1,"type":"Power","enabled":true},
        {"id":2,"type":"beauty","enabled":true},
        {"id":3,"type":"pOWER","enabled":true},
        {"id":4,"type":"Power","enabled":false},
        {"id":5,"type":"no such type","enabled":false},
        {"id":6,"type":" 3 ","enabled":true},
        {"id":7,"type":"POWER","enabled":true}]})"));

    EXPECT_EQ(IdsOf(library.GetItemsByType(EArenaType::Power)),
              (std::vector<std::int32_t>{1, 3, 7}));
    EXPECT_EQ(IdsOf(library.GetItemsByType(EArenaType::Beauty)), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(IdsOf(library.GetItemsByType(EArenaType::Fear)), (std::vector<std::int32_t>{6}));
    EXPECT_TRUE(library.GetItemsByType(EArenaType::Laughs).empty());
}

TEST(ArenaLibrary, EnabledArenaWithAnUnknownTypeFailsTheLookup) {
    ArenaLibrary library;
    library.Load(ParseContentDocument(R"({"arena":[{"id":1,"type":"Speed","enabled":true}]})"));
    // The unknown name is not treated as a mere mismatch, even though another type was asked for.
    EXPECT_THROW(library.GetItemsByType(EArenaType::Power), std::invalid_argument);
}

TEST(ArenaLibItem, TypeReadsNamesIgnoringCaseAndDecimalNumbers) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"Power", 0}, {"LAUGHS", 2}, {"fear", 3}, {"1", 1}, {"+2", 2}, {"7", 7}, {"-1", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ArenaLibItem item;
        item.type = c.text;
        EXPECT_EQ(static_cast<std::int32_t>(item.Type()), c.value);
    }
    // An empty text, part of a name, a comma list, trailing characters and a number too large for
    // 32 bits are all refused.
    for (const char* text : {"", "Pow", "Power,Fear", "1x", "99999999999"}) {
        SCOPED_TRACE(text);
        ArenaLibItem item;
        item.type = text;
        EXPECT_THROW(item.Type(), std::invalid_argument);
    }
}

}  // namespace
}  // namespace kestrune::testing
