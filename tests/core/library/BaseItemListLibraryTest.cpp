/*
 * Exercises a list library through a small subclass that records its hook calls: loading, lookup
 * by id, clearing, validation and the one-object rule. Except in the last test, JSON text is
 * parsed into a document, handed to Load or TestDataValidity, and the records, the recorded calls
 * or the exact exception text are checked. Only one object of the library class may live at a
 * time, so each library is a local variable that is gone before the next one is made.
 */
#include "core/library/BaseItemListLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/library/LibraryTestDocument.h"

namespace vornhald::library::testing {
namespace {

// Records every hook call, so that tests can check the order of the load steps.
class ItemsLibrary : public BaseItemListLibrary<ItemsLibrary, TestLibItem> {
public:
    // The name selects the document member that Load and the validation read, so passing "others"
    // or "missing" steers the library into the error paths.
    explicit ItemsLibrary(std::string name = "items", bool sorted = false, bool validates = false)
        : BaseItemListLibrary(std::move(name), sorted), validates_(validates) {}

    // Each entry holds the hook's name and the item count at the moment of the call, such as
    // "OnClear:3".
    std::vector<std::string> calls;
    std::vector<std::int32_t> tested;
    // Ids that TestItemIsValid rejects; while this is empty, every record passes.
    std::vector<std::int32_t> invalidIds;

    // The id is noted before the verdict, so rejected records show up in the list too.
    bool TestItemIsValid(TestLibItem& item) override {
        tested.push_back(item.id);
        return std::find(invalidIds.begin(), invalidIds.end(), item.id) == invalidIds.end();
    }

protected:
    void OnLoaded() override { calls.push_back("OnLoaded:" + std::to_string(ItemCount())); }
    void OnClear() override { calls.push_back("OnClear:" + std::to_string(ItemCount())); }
    bool SupportsValidation() const override { return validates_; }

private:
    bool validates_;
};

// Collects the ids in enumeration order, which is what tells a sorted library from an unsorted
// one.
std::vector<std::int32_t> IdsOf(ItemsLibrary& library) {
    std::vector<std::int32_t> ids;
    for (const auto& item : library.EnumerateItems()) ids.push_back(item.id);
    return ids;
}

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The ids run 3, 1, 2, so document order and sorted order give different results.
constexpr const char* kThreeItems =
    R"({"items":[{"id":3,"name":"c"},{"id":1,"name":"a"},{"id":2,"name":"b"}]})";

TEST(BaseItemListLibrary, LoadKeepsTheDocumentsOwnRecordsInDocumentOrder) {
    ItemsLibrary library;
    auto document = ParseDocument(kThreeItems);
    library.Load(document);

    EXPECT_EQ(IdsOf(library), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(library.ItemCount(), 3);
    // Compares addresses, not contents: id 1 sits at index 1, and the library must hand out that
    // very element instead of a copy.
    EXPECT_EQ(library.GetItem(1), &(*document->items)[1]);
    EXPECT_EQ(library.GetItem(1)->name, "a");
    EXPECT_EQ(library.GetItem(4), nullptr);
    for (const auto& item : library.EnumerateItems()) EXPECT_TRUE(item.postLoaded);
}

TEST(BaseItemListLibrary, SortedLibrarySortsTheDocumentListInPlaceBeforePostLoad) {
    ItemsLibrary library("items", true);
    auto document = ParseDocument(kThreeItems);
    library.Load(document);

    EXPECT_EQ(IdsOf(library), (std::vector<std::int32_t>{1, 2, 3}));
    // The caller's document is reordered as well: index 0 held id 3 before the load and holds id 1
    // after it.
    EXPECT_EQ((*document->items)[0].id, 1);
    EXPECT_EQ(library.GetItem(3)->name, "c");
}

TEST(BaseItemListLibrary, LoadClearsFirstAndRunsOnLoadedLast) {
    ItemsLibrary library;
    library.Load(ParseDocument(kThreeItems));
    library.Load(ParseDocument(R"({"items":[{"id":9}]})"));
    library.Clear();

    // The first load clears a library that is still empty, hence "OnClear:0". The second load and
    // the final Clear report 3 and 1, which shows that OnClear runs while the old records can
    // still be counted.
    EXPECT_EQ(library.calls, (std::vector<std::string>{"OnClear:0", "OnLoaded:3", "OnClear:3",
                                                       "OnLoaded:1", "OnClear:1"}));
    EXPECT_EQ(library.ItemCount(), 0);
    EXPECT_EQ(library.GetItem(9), nullptr);
    EXPECT_TRUE(library.EnumerateItems().empty());
}

TEST(BaseItemListLibrary, EmptyListLoadsWithoutRecords) {
    ItemsLibrary library;
    library.Load(ParseDocument(R"({"items":[]})"));

    EXPECT_EQ(library.ItemCount(), 0);
    EXPECT_EQ(library.GetItem(0), nullptr);
}

TEST(BaseItemListLibrary, SharesTheDocumentUntilCleared) {
    ItemsLibrary library;
    auto document = ParseDocument(kThreeItems);
    // A weak pointer does not keep the document alive. Once the local shared pointer is reset,
    // expired() therefore tells whether the library still holds a share.
    std::weak_ptr<TestDocument> watched = document;
    library.Load(document);
    document.reset();

    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(library.GetItem(2)->name, "b");
    library.Clear();
    EXPECT_TRUE(watched.expired());
}

TEST(BaseItemListLibrary, StructuralErrorsLeaveTheLibraryCleared) {
    struct Case {
        const char* name;
        const char* libraryName;
        const char* document;
        const char* error;
    };
    // The first three cases name a member the document knows but that holds no list of the right
    // records; the last names one it does not know, which gives a different message.
    const Case cases[] = {
        {"absent member", "items", R"({"others":[]})", "data is not List of LibItem!"},
        {"null member", "items", R"({"items":null})", "data is not List of LibItem!"},
        {"member of other records", "others", R"({"others":[{"id":1}]})",
         "data is not List of LibItem!"},
        {"member the document lacks", "missing", R"({"items":[]})",
         "field 'missing' is not found in data!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemsLibrary library(c.libraryName);
        // Only a library named "items" can load the three records first. For those cases the zero
        // count below proves that the failed load dropped the earlier records; the others start
        // out empty.
        if (library.Name() == "items") {
            library.Load(ParseDocument(kThreeItems));
            ASSERT_EQ(library.ItemCount(), 3);
        }

        EXPECT_THAT([&] { library.Load(ParseDocument(c.document)); },
                    ThrowsMessage<std::runtime_error>(StrEq(c.error)));
        EXPECT_EQ(library.ItemCount(), 0);
        EXPECT_EQ(library.GetItem(1), nullptr);
    }
}

TEST(BaseItemListLibrary, DuplicateIdFailsTheFirstLookupOnlyThenAnswersWithTheLaterRecord) {
    ItemsLibrary library;
    // Load accepts the duplicate without complaint; it surfaces at the first GetItem.
    library.Load(ParseDocument(R"({"items":[{"id":7,"name":"first"},{"id":7,"name":"later"}]})"));

    EXPECT_THAT(
        [&] { library.GetItem(7); },
        ThrowsMessage<std::runtime_error>(StrEq("Duplicate item id detected in library 'items'")));
    // The failed lookup does not leave the library unusable: the next call for id 7 answers, and
    // the second of the two records has won.
    ASSERT_NE(library.GetItem(7), nullptr);
    EXPECT_EQ(library.GetItem(7)->name, "later");

    // A new load indexes again and finds the duplicate again.
    library.Load(ParseDocument(R"({"items":[{"id":7},{"id":7}]})"));
    // Id 1 is not in the list, yet the lookup throws. The error belongs to indexing the whole
    // list, not to the id that was asked for.
    EXPECT_THAT(
        [&] { library.GetItem(1); },
        ThrowsMessage<std::runtime_error>(StrEq("Duplicate item id detected in library 'items'")));
}

TEST(BaseItemListLibrary, LibraryWithoutValidationPassesAnyDocument) {
    // No document has a member "missing", so looking it up would throw. A true result shows that
    // validation is skipped before the member is sought.
    ItemsLibrary library("missing");
    auto document = ParseDocument("{}");

    EXPECT_TRUE(library.TestDataValidity(*document));
    EXPECT_TRUE(library.tested.empty());
}

TEST(BaseItemListLibrary, ValidationTestsEveryRecordWithoutLoading) {
    ItemsLibrary library("items", false, true);
    library.Load(ParseDocument(R"({"items":[{"id":5}]})"));
    library.invalidIds = {1, 2};
    auto tested = ParseDocument(kThreeItems);

    EXPECT_FALSE(library.TestDataValidity(*tested));
    // Record 3 passes, 1 and 2 are rejected, and all three were tested: the first failure does not
    // end the pass.
    EXPECT_EQ(library.tested, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(IdsOf(library), (std::vector<std::int32_t>{5}));

    library.invalidIds.clear();
    EXPECT_TRUE(library.TestDataValidity(*tested));
}

TEST(BaseItemListLibrary, ValidationRaisesTheStructuralErrors) {
    struct Case {
        const char* libraryName;
        const char* document;
        const char* error;
    };
    // A missing or unsuitable member raises an exception here too; it is not reported as false.
    // The list message ends in two exclamation marks where Load's ends in one, and StrEq compares
    // the whole text.
    const Case cases[] = {
        {"items", R"({"others":[]})", "data is not List of LibItem!!"},
        {"others", R"({"others":[]})", "data is not List of LibItem!!"},
        {"missing", R"({"items":[]})", "field 'missing' is not found in data!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        ItemsLibrary library(c.libraryName, false, true);
        auto document = ParseDocument(c.document);
        EXPECT_THAT([&] { library.TestDataValidity(*document); },
                    ThrowsMessage<std::runtime_error>(StrEq(c.error)));
    }
}

TEST(BaseLibraryInstance, IsTheOneObjectOfItsClassWhileItLives) {
    EXPECT_EQ(ItemsLibrary::Instance(), nullptr);
    {
        ItemsLibrary library;
        EXPECT_EQ(ItemsLibrary::Instance(), &library);
        // The second constructor throws while the first object lives. The check after it makes
        // sure that the failed attempt did not unregister the first object.
        EXPECT_THAT([] { ItemsLibrary second; },
                    ThrowsMessage<std::runtime_error>(StrEq("already instantiated!")));
        EXPECT_EQ(ItemsLibrary::Instance(), &library);
    }
    EXPECT_EQ(ItemsLibrary::Instance(), nullptr);
}

}  // namespace
}  // namespace vornhald::library::testing
