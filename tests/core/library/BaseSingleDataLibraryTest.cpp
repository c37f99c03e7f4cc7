/*
 * Covers the library that holds a single record instead of a list: loading, clearing, structural
 * errors and validation. The library's name selects the document member, and Data() points to the
 * loaded record or is null when there is none.
 */
#include "core/library/BaseSingleDataLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/library/LibraryTestDocument.h"
#include "core/library/NotImplementedError.h"

namespace vornhald::library::testing {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class SingleLibrary : public BaseSingleDataLibrary<SingleLibrary, TestSingleData> {
public:
    explicit SingleLibrary(std::string name = "single", bool validates = false)
        : BaseSingleDataLibrary(std::move(name)), validates_(validates) {}

protected:
    bool SupportsValidation() const override { return validates_; }

private:
    bool validates_;
};

TEST(BaseSingleDataLibrary, LoadTakesTheDocumentsRecordAndClearDropsIt) {
    SingleLibrary library;
    auto document = ParseDocument(R"({"single":{"value":"v"}})");
    library.Load(document);

    // The address must be that of the record inside the document, so no copy was made. ASSERT
    // stops the test here, because the next lines dereference the pointer.
    ASSERT_EQ(library.Data(), &*document->single);
    EXPECT_EQ(library.Data()->value, "v");
    EXPECT_TRUE(library.Data()->postLoaded);

    library.Clear();
    EXPECT_EQ(library.Data(), nullptr);
}

TEST(BaseSingleDataLibrary, StructuralErrorsLeaveTheLibraryCleared) {
    struct Case {
        const char* libraryName;
        const char* document;
        const char* error;
    };
    // An absent record, a null one and a member of another kind ("items" is a list) share one
    // message; only a name unknown to the document has its own.
    const Case cases[] = {
        {"single", R"({"items":[]})", "invalid data type!"},
        {"single", R"({"single":null})", "invalid data type!"},
        {"items", R"({"items":[]})", "invalid data type!"},
        {"missing", R"({"single":{}})", "field 'missing' is not found in data!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        SingleLibrary library(c.libraryName);
        EXPECT_THAT([&] { library.Load(ParseDocument(c.document)); },
                    ThrowsMessage<std::runtime_error>(StrEq(c.error)));
        EXPECT_EQ(library.Data(), nullptr);
    }
}

TEST(BaseSingleDataLibrary, ValidationNeedsTheHookOfTheConcreteLibrary) {
    SingleLibrary library("single", true);
    auto document = ParseDocument(R"({"single":{}})");
    // SingleLibrary switches validation on but overrides no hook that tests the record, so a
    // record that is present ends in the base class's NotImplementedError.
    EXPECT_THROW(library.TestDataValidity(*document), NotImplementedError);

    // Without a record the structural check fails first, and the hook is not reached.
    auto absent = ParseDocument("{}");
    EXPECT_THAT([&] { library.TestDataValidity(*absent); },
                ThrowsMessage<std::runtime_error>(StrEq("invalid data type!")));
}

}  // namespace
}  // namespace vornhald::library::testing
