/*
 * Drives LocaleLibrary through loading, clearing and a failed load, and reads texts back through
 * the pointer that Locale() returns. That pointer is null before the first load and again after
 * Clear or a failed load, so it may be followed only after a load that succeeded.
 */
#include "content/library/LocaleLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/library/LibrariesData.h"

namespace kestrune::testing {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(LocaleLibrary, FollowsTheLoadedDocument) {
    LocaleLibrary library;
    EXPECT_EQ(library.Locale(), nullptr);

    library.Load(LibrariesData::Parse(R"({"locale":{"shared":{"age":"Age"}}})"));
    ASSERT_NE(library.Locale(), nullptr);
    EXPECT_EQ(library.Locale()->shared.age, "Age");

    library.Clear();
    EXPECT_EQ(library.Locale(), nullptr);
}

TEST(LocaleLibrary, AnAbsentMemberFailsTheLoadAndLeavesNoTexts) {
    LocaleLibrary library;
    // This load succeeds, so the null at the end shows that the failed second load also dropped
    // what was there before.
    library.Load(LibrariesData::Parse(R"({"locale":{}})"));
    EXPECT_THAT([&] { library.Load(LibrariesData::Parse("{}")); },
                ThrowsMessage<std::runtime_error>(StrEq("invalid data type!")));
    EXPECT_EQ(library.Locale(), nullptr);
}

TEST(LocaleLibrary, AGroupTheDocumentOmitsHasEmptyTexts) {
    LocaleLibrary library;
    library.Load(LibrariesData::Parse(R"({"locale":{"windows":{"tapText":"Tap"}}})"));
    const auto& locale = *library.Locale();
    EXPECT_EQ(locale.windows.tapText, "Tap");
    // A group missing inside "windows" and the wholly missing "dungeons" both read as empty
    // strings, so single texts need no presence check.
    EXPECT_EQ(locale.windows.characterBurnInfo.description, "");
    EXPECT_EQ(locale.dungeons.battle.fightBtn, "");
}

// The keys that break the pattern of their neighbours read under their own names.
TEST(LocaleLibrary, ReadsTheIrregularKeys) {
    LocaleLibrary library;
    library.Load(LibrariesData::Parse(R"({"locale":{"windows":{
        "rateUs":{"title4":"t","description4":"d","rateBtn4":"r","feedbackBtn4":"f"},
        "shareOneCharacter":{"title":"one","share":{"title":"s","message":"a|b"}},
        "showMeHowNotEnough":{"notEnoughEnergy":{"title":"no energy"}}
    }}})"));
    const auto& windows = library.Locale()->windows;
    // Each key has its own letter, so one comparison shows that no two fields are swapped.
    EXPECT_EQ(windows.rateUs.title4 + windows.rateUs.description4 + windows.rateUs.rateBtn4 +
                  windows.rateUs.feedbackBtn4,
              "tdrf");
    // Loading keeps the bar as it is; cutting a message into variants is the work of
    // LocaleText::Variants.
    EXPECT_EQ(windows.shareOneCharacter.share.message, "a|b");
    EXPECT_EQ(windows.showMeHowNotEnough.notEnoughEnergy.title, "no energy");
}

}  // namespace
}  // namespace kestrune::testing
