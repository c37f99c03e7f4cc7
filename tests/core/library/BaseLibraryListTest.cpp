/*
 * Checks that a library list creates its libraries once and passes loading, clearing and
 * validation on to them in creation order. Three libraries read the members "a", "b" and "c" of
 * one document and append what they do to a shared journal, which the tests compare as a whole.
 * The list lives on between tests, so the fixture fetches it, empties the journal and resets the
 * validity flags before each one. Loaded records are not reset and may remain from an earlier
 * test.
 */
#include "core/library/BaseLibraryList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/library/LibraryTestDocument.h"

namespace vornhald::library::testing {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// What the libraries of the list did, in the order they did it.
std::vector<std::string>& Journal() {
    // Created on the first call and then shared by the whole process, so entries pile up until a
    // test or the fixture clears them.
    static std::vector<std::string> journal;
    return journal;
}

// A document whose three list members "a", "b" and "c" the list's libraries read.
class ListDocument : public BaseLibrariesData {
public:
    std::optional<std::vector<TestLibItem>> a;
    std::optional<std::vector<TestLibItem>> b;
    std::optional<std::vector<TestLibItem>> c;

    // A known name yields a member even when its optional is empty; only an unknown name yields
    // nullopt. That keeps "the list is absent" apart from "there is no such member".
    std::optional<LibraryMember> FindLibraryMember(std::string_view name) override {
        if (name == "a") return LibraryMember(a);
        if (name == "b") return LibraryMember(b);
        if (name == "c") return LibraryMember(c);
        return std::nullopt;
    }
};
JSON_FIELDS_DERIVED(ListDocument, BaseLibrariesData, a, b, c)

std::shared_ptr<ListDocument> ParseListDocument(std::string_view text) {
    return std::make_shared<ListDocument>(json::FromJson<ListDocument>(text));
}

// A list library that validates and notes what it is asked; the list owns one of each class
// for the whole process, so no other test creates these.
template <int N>
class JournalLibrary : public BaseItemListLibrary<JournalLibrary<N>, TestLibItem> {
public:
    // N has no effect on behaviour. It makes three distinct classes out of one template, so that
    // each has its own Instance() and all three can live side by side.
    explicit JournalLibrary(std::string name)
        : BaseItemListLibrary<JournalLibrary<N>, TestLibItem>(std::move(name), false) {}

    bool valid = true;

    // Overrides the test of the whole list, so each library writes one journal line however many
    // records it is given.
    bool TestItemsAreValid(std::vector<TestLibItem>& items) override {
        static_cast<void>(items);
        Journal().push_back("test " + this->Name());
        return valid;
    }

protected:
    void OnLoaded() override { Journal().push_back("load " + this->Name()); }
    void OnClear() override { Journal().push_back("clear " + this->Name()); }
    bool SupportsValidation() const override { return true; }
};

using FirstLibrary = JournalLibrary<1>;
using SecondLibrary = JournalLibrary<2>;
using ThirdLibrary = JournalLibrary<3>;

class TestLibraryList : public BaseLibraryList<TestLibraryList> {
protected:
    // The order of insertion is the order the tests expect for the filter, loading, clearing and
    // validation. The returned pointers hand ownership to the list.
    std::vector<std::unique_ptr<BaseLibrary>> CreateLibraries() override {
        std::vector<std::unique_ptr<BaseLibrary>> libraries;
        libraries.push_back(std::make_unique<FirstLibrary>("a"));
        libraries.push_back(std::make_unique<SecondLibrary>("b"));
        libraries.push_back(std::make_unique<ThirdLibrary>("c"));
        return libraries;
    }
};

class BaseLibraryListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must come first: it creates the libraries if the list does not exist yet, and until
        // then the Instance() pointers dereferenced below would be null.
        list_ = &TestLibraryList::Instance();
        Journal().clear();
        FirstLibrary::Instance()->valid = true;
        SecondLibrary::Instance()->valid = true;
        ThirdLibrary::Instance()->valid = true;
    }

    TestLibraryList* list_ = nullptr;
};

TEST_F(BaseLibraryListTest, CreatesEveryLibraryOnceOnFirstAccess) {
    EXPECT_EQ(&TestLibraryList::Instance(), list_);
    EXPECT_NE(FirstLibrary::Instance(), nullptr);
    EXPECT_NE(SecondLibrary::Instance(), nullptr);
    EXPECT_NE(ThirdLibrary::Instance(), nullptr);
}

TEST_F(BaseLibraryListTest, FilterNamesEveryLibraryInCreationOrder) {
    EXPECT_EQ(list_->GetFilter(), R"({"a":{},"b":{},"c":{}})");
}

TEST_F(BaseLibraryListTest, LoadDataAndClearDataVisitTheLibrariesInCreationOrder) {
    list_->LoadData(ParseListDocument(R"({"a":[],"b":[],"c":[]})"));
    list_->ClearData();

    // Each library finishes its own clear and load before the next one is touched; there is no
    // first pass that clears them all.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"clear a", "load a", "clear b", "load b", "clear c",
                                        "load c", "clear a", "clear b", "clear c"}));
}

TEST_F(BaseLibraryListTest, FailedLoadLeavesTheLaterLibrariesAsTheyWere) {
    list_->LoadData(ParseListDocument(R"({"a":[],"b":[],"c":[{"id":1},{"id":2}]})"));
    Journal().clear();

    // The document lacks "b". Library a has already taken its new record, b is cleared and then
    // throws, and c is never reached, so it keeps its two old records. Nothing is rolled back: the
    // list now holds data from two documents.
    EXPECT_THAT([&] { list_->LoadData(ParseListDocument(R"({"a":[{"id":1}],"c":[]})")); },
                ThrowsMessage<std::runtime_error>(StrEq("data is not List of LibItem!")));

    EXPECT_EQ(FirstLibrary::Instance()->ItemCount(), 1);
    EXPECT_EQ(SecondLibrary::Instance()->ItemCount(), 0);
    EXPECT_EQ(ThirdLibrary::Instance()->ItemCount(), 2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"clear a", "load a", "clear b"}));
}

TEST_F(BaseLibraryListTest, IsDataValidStopsAtTheFirstFailingLibrary) {
    auto document = ParseListDocument(R"({"a":[],"b":[],"c":[]})");
    SecondLibrary::Instance()->valid = false;

    EXPECT_FALSE(list_->IsDataValid(*document, true));
    // "test c" is absent because the false result from b ends the pass.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"test a", "test b"}));
}

TEST_F(BaseLibraryListTest, IsDataValidPassesWhenEveryLibraryPassesWithoutLoading) {
    auto document = ParseListDocument(R"({"a":[{"id":4}],"b":[],"c":[]})");

    EXPECT_TRUE(list_->IsDataValid(*document, false));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"test a", "test b", "test c"}));
    // Id 4 is in the tested document, but validation only inspects it, so the lookup finds
    // nothing.
    EXPECT_EQ(FirstLibrary::Instance()->GetItem(4), nullptr);
}

TEST_F(BaseLibraryListTest, ResetDestroysTheListSoThatItsLibrariesMayBeMadeApart) {
    list_->LoadData(ParseListDocument(R"({"a":[],"b":[],"c":[{"id":1}]})"));

    // Destroys the list together with the libraries it owns. From here on list_ points to a dead
    // object and must not be used; the next SetUp fetches a new one.
    TestLibraryList::ResetClassState();
    EXPECT_EQ(FirstLibrary::Instance(), nullptr);
    EXPECT_EQ(ThirdLibrary::Instance(), nullptr);
    {
        // While the list lived, this constructor would have thrown. The inner scope also has to
        // end before the list is made again, since the list creates a FirstLibrary of its own.
        FirstLibrary apart("a");
        EXPECT_EQ(FirstLibrary::Instance(), &apart);
    }

    TestLibraryList::Instance();
    ASSERT_NE(ThirdLibrary::Instance(), nullptr);
    // The record loaded at the start is gone, which shows that this is a newly made library and
    // not the old one.
    EXPECT_EQ(ThirdLibrary::Instance()->ItemCount(), 0);
}

}  // namespace
}  // namespace vornhald::library::testing
