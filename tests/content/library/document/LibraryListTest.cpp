/*
 * Checks how the list creates, validates, loads and clears all libraries as one group. Loading
 * goes library by library and stops with an exception at the first bad member, so validation has
 * to turn such documents away beforehand without touching what is loaded. The documents are either
 * the shipped sample with edits or a minimal tree built from the expected key order. The libraries
 * are shared by the process, so a test first clears them or loads a document of its own before it
 * relies on their content.
 */
#include "content/library/LibraryList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/library/ArenaLibrary.h"
#include "content/library/BankLibrary.h"
#include "content/library/CardOfferLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/DocumentTestSupport.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "content/library/TutorialStepLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "content/library/document/SampleDocument.h"
#include "core/library/BundleLibrary.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Value.h"

namespace kestrune::testing {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// These are the member names in the JSON document, in the order the libraries are created. The
// first test compares the whole sequence, so a new library must be entered here at its exact
// position. The minimal document below is built from the same keys.
const std::vector<std::string> kCreationOrder = {
    "arena",          "banner",
    "bank",           "bankType",
    "betRewards",     "boss",
    "bossType",       "bundle",
    "cardOffer",      "char",
    "charTier",       "charLevel",
    "charRarity",     "control",
    "currency",       "dungeon",
    "dungeonElement", "fixedQuest",
    "hackDrops",      "inGameEvent",
    "locale",         "modifier",
    "modifierRarity", "modifierTier",
    "news",           "notificationMobile",
    "quest",          "questWeek",
    "rateWindow",     "shop",
    "shopType",       "tutorialStep",
    "userLevel",
};

// Errors that the libraries write to the engine log while a test runs.
class LoggedErrors {
public:
    LoggedErrors() {
        engine::Log::SetDefaultSinkEnabled(false);
        // The listener captures this, so it has to be removed in the destructor before the object
        // goes away. The text arrives as a view and is copied, because the lines are read after
        // the call has ended.
        handle_ = engine::Log::AddListener(
            [this](std::string_view text, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Error) lines.emplace_back(text);
            });
    }
    ~LoggedErrors() { engine::Log::RemoveListener(handle_); }

    std::vector<std::string> lines;

private:
    engine::Log::Handle handle_;
};

TEST(LibraryList, CreatesTheLibrariesInTheirFixedOrder) {
    // The filter is a JSON object with one key for each library, so its key order reveals the
    // creation order.
    const json::Value filter = json::Parse(LibraryList::Instance().GetFilter());
    EXPECT_EQ(KeysOf(filter), kCreationOrder);
    EXPECT_EQ(ArenaLibrary::Instance()->Name(), "arena");
    EXPECT_EQ(UserLevelLibrary::Instance()->Name(), "userLevel");
    EXPECT_EQ(vornhald::library::BundleLibrary::Instance()->Name(), "bundle");
}

// Loading stops at the first library whose member is missing: the ones created before it hold
// the new document, the ones after it are untouched. Where creation and declaration order
// differ, this shows which one the list follows.
TEST(LibraryList, LoadsTheLibrariesInCreationOrder) {
    struct Case {
        const char* missing;
        std::function<bool()> earlierLoaded;
        std::function<bool()> laterUntouched;
    };
    // Each case checks the direct neighbours of the missing library: "bundle" comes right before
    // "cardOffer" and "char" right after it, as "shopType" and "userLevel" do around
    // "tutorialStep".
    const Case cases[] = {
        {"cardOffer", [] { return vornhald::library::BundleLibrary::Instance()->ItemCount() > 0; },
         [] { return CharacterLibrary::Instance()->ItemCount() == 0; }},
        {"tutorialStep", [] { return ShopTypeLibrary::Instance()->ItemCount() > 0; },
         [] { return UserLevelLibrary::Instance()->ItemCount() == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Items from an earlier case or test would make an untouched library look loaded.
        LibraryList::Instance().ClearData();
        const auto document =
            EditedSampleDocument([&](json::Value& tree) { tree.erase(c.missing); });
        EXPECT_THAT([&] { LibraryList::Instance().LoadData(document); },
                    ThrowsMessage<std::runtime_error>(StrEq("data is not List of LibItem!")));
        EXPECT_TRUE(c.earlierLoaded());
        EXPECT_TRUE(c.laterUntouched());
    }
}

// The smallest document that holds every library: empty lists and empty records.
json::Value EveryLibraryEmpty() {
    json::Value tree = json::Value::object();
    for (const auto& key : kCreationOrder) {
        // Control and locale are single records, the other members are lists.
        tree[key] =
            key == "control" || key == "locale" ? json::Value::object() : json::Value::array();
    }
    return tree;
}

// A document that lacks any library's member is turned away before it reaches LoadData, where
// it would fail half-way. The two libraries that test their records raise the structural error
// for their own member instead.
TEST(LibraryList, RejectsEveryDocumentThatLacksALibrary) {
    LoggedErrors errors;
    auto& list = LibraryList::Instance();
    // The complete tree has to pass first. Then each rejection below can come from nothing but the
    // one erased key.
    ASSERT_TRUE(list.IsDataValid(*LibrariesData::Parse(json::Dump(EveryLibraryEmpty())), true));
    for (const auto& key : kCreationOrder) {
        SCOPED_TRACE(key);
        json::Value tree = EveryLibraryEmpty();
        tree.erase(key);
        const auto document = LibrariesData::Parse(json::Dump(tree));
        // Validation ends its message with two exclamation marks and LoadData with one, so the
        // exact match also tells which of them threw.
        if (key == "bank" || key == "bundle") {
            EXPECT_THAT([&] { list.IsDataValid(*document, true); },
                        ThrowsMessage<std::runtime_error>(StrEq("data is not List of LibItem!!")));
            continue;
        }
        EXPECT_FALSE(list.IsDataValid(*document, true));
        ASSERT_FALSE(errors.lines.empty());
        // Errors pile up over the loop, so the last line belongs to this key. The quotes matter:
        // 'quest' does not match a message about 'questWeek'.
        EXPECT_THAT(errors.lines.back(), ::testing::HasSubstr("'" + key + "'"));
    }
}

// A bundle whose CRC text is no number would fail the load of the bundle library, after the
// libraries before it had taken the new document.
TEST(LibraryList, RejectsADocumentWhoseBundleCannotLoad) {
    LoggedErrors errors;
    json::Value tree = EveryLibraryEmpty();
    tree["bundle"] = json::Parse(R"([{"id":4,"file":{"crc":"zz","binary":"a.bundle"}}])");
    const auto document = LibrariesData::Parse(json::Dump(tree));

    EXPECT_FALSE(LibraryList::Instance().IsDataValid(*document, true));
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_THAT(errors.lines.back(), ::testing::HasSubstr("library 'bundle' cannot load"));
    // The document still holds 0 as the CRC after the failed check.
    EXPECT_EQ(document->bundle->front().crc, 0u);
    // Loading the same document without validating it throws, which is the failure that the check
    // above forestalls.
    EXPECT_THROW(LibraryList::Instance().LoadData(document), std::runtime_error);
}

TEST(LibraryList, ValidationLeavesTheLoadedLibrariesAsTheyWere) {
    LoggedErrors errors;
    auto& list = LibraryList::Instance();
    list.LoadData(LibrariesData::Parse(SampleDocumentText()));
    // The address is kept rather than a value, since reloading an equal document would leave the
    // values the same.
    const auto* firstArena = &ArenaLibrary::Instance()->EnumerateItems().front();

    const auto unnamedProduct = EditedSampleDocument([](json::Value& tree) {
        // Index 1 is the product with id 2 that the message below names. Emptying the arenas as
        // well makes it visible if validation loads anything.
        tree["bank"][1]["identificator"] = "";
        tree["arena"] = json::Value::array();
    });
    EXPECT_FALSE(list.IsDataValid(*unnamedProduct, true));
    EXPECT_TRUE(list.IsDataValid(*LibrariesData::Parse(SampleDocumentText()), false));

    EXPECT_EQ(&ArenaLibrary::Instance()->EnumerateItems().front(), firstArena);
    // One line in total: the unnamed product is reported, while the valid document and the empty
    // arena list add nothing.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_THAT(errors.lines.front(),
                ::testing::HasSubstr("Банк id: 2. Идентификатор не заполнен!"));
}

TEST(LibraryList, ClearingEmptiesEveryLibrary) {
    auto& list = LibraryList::Instance();
    list.LoadData(LibrariesData::Parse(SampleDocumentText()));
    list.ClearData();

    EXPECT_EQ(LocaleLibrary::Instance()->Locale(), nullptr);
    EXPECT_EQ(ControlLibrary::Instance()->Client(), nullptr);
    EXPECT_EQ(ArenaLibrary::Instance()->ItemCount(), 0);
    EXPECT_EQ(TutorialStepLibrary::Instance()->ItemCount(), 0);
    // A lookup by id must find nothing either, so clearing has to cover the lookup as well as the
    // list of items.
    EXPECT_EQ(BankLibrary::Instance()->GetItem(1), nullptr);
}

}  // namespace
}  // namespace kestrune::testing
