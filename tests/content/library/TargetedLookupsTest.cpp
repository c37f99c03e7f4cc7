/*
 * Tests lookups by type, with and without a targeting service, on the bank and the shop, followed
 * by checks that belong to one of the two. With targeting, records are first chosen by type and
 * then put to the service, so a mock decides which remain and shows which were asked about. The
 * validation tests listen to the log, because that is where TestDataValidity names the records
 * without an identifier.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/library/BankLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/MockTargetingService.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "platform/engine/core/Log.h"

namespace kestrune::testing {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Ref;
using ::testing::Return;

// Records of types 1 and 4 with and without rules; the same list serves the bank and the shop.
constexpr const char* kRecords = R"([
    {"id":1,"type":4,"identificator":"a","targeting":[{"id":1,"data":{"all":true}}]},
    {"id":2,"type":1,"identificator":"b","targeting":[{"id":2}]},
    {"id":3,"type":4,"identificator":"a","targeting":[]},
    {"id":4,"type":4,"identificator":"c","targeting":[{"id":9},{"id":10}]}
])";

// Keeps the order of the list, so one comparison checks both which records were found and their
// order.
template <class TItem>
std::vector<std::int32_t> IdsOf(const std::vector<TItem*>& items) {
    std::vector<std::int32_t> ids;
    for (const auto* item : items) ids.push_back(item->id);
    return ids;
}

// The bank and the shop answer the typed lookups alike.
template <class TLibrary>
class TargetedLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The library supplies its own key, so the same records load as "bank" for one type and as
        // "shop" for the other.
        const std::string key = library_.Name();
        library_.Load(ParseContentDocument("{\"" + key + "\":" + kRecords + "}"));
    }

    TLibrary library_;
    // NiceMock stays silent about calls without an expectation, so a test may set just a default
    // answer.
    NiceMock<MockTargetingService> targeting_;
};

using TypedLibraries = ::testing::Types<BankLibrary, ShopLibrary>;
TYPED_TEST_SUITE(TargetedLookupsTest, TypedLibraries);

TYPED_TEST(TargetedLookupsTest, ByTypeIgnoresTargeting) {
    // The base class depends on the type parameter, so fixture members are found only through
    // this->.
    EXPECT_EQ(IdsOf(this->library_.GetItemsByType(4)), (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_TRUE(this->library_.GetItemsByType(2).empty());
}

TYPED_TEST(TargetedLookupsTest, HandsEachRecordsOwnListToTheServiceOnlyForTheRightType) {
    auto* first = this->library_.GetItem(1);
    auto* empty = this->library_.GetItem(3);
    auto* other = this->library_.GetItem(4);
    // Ref compares addresses: a copy with equal contents would not match. The empty list of record
    // 3 goes to the service as well, so it is the service that decides what an empty list means.
    EXPECT_CALL(this->targeting_, IsPassed(Ref(first->targeting))).WillOnce(Return(true));
    EXPECT_CALL(this->targeting_, IsPassed(Ref(empty->targeting))).WillOnce(Return(false));
    EXPECT_CALL(this->targeting_, IsPassed(Ref(other->targeting))).WillOnce(Return(true));
    // Record 2 has type 1. A call for it would mean that the service was asked before the type was
    // checked.
    EXPECT_CALL(this->targeting_, IsPassed(Ref(this->library_.GetItem(2)->targeting))).Times(0);

    EXPECT_EQ(IdsOf(this->library_.GetItemsByTypeWithTargeting(4, this->targeting_)),
              (std::vector<std::int32_t>{1, 4}));
    // Both rules are still there, so the lookup has not changed the record's list.
    EXPECT_EQ(other->targeting->size(), 2u);
}

TYPED_TEST(TargetedLookupsTest, NothingPassesWhenTheServiceSaysNo) {
    ON_CALL(this->targeting_, IsPassed(_)).WillByDefault(Return(false));
    EXPECT_TRUE(this->library_.GetItemsByTypeWithTargeting(4, this->targeting_).empty());
}

TEST(BankLibrary, FindsTheFirstRecordOfAStoreIdExactly) {
    BankLibrary library;
    library.Load(ParseContentDocument(std::string(R"({"bank":)") + kRecords + "}"));

    // Records 1 and 3 both hold "a", and the earlier one is returned.
    EXPECT_EQ(library.GetItemByStoreId("a"), library.GetItem(1));
    EXPECT_EQ(library.GetItemByStoreId("c"), library.GetItem(4));
    EXPECT_EQ(library.GetItemByStoreId("A"), nullptr);
    EXPECT_EQ(library.GetItemByStoreId(""), nullptr);
}

// Own errors go through the log facade, which puts the time in front: "[0.00s] message".
std::string WithoutTimePrefix(const std::string& line) {
    // The mark "s] " is three characters long, hence the + 3: in "[0.00s] text" it starts at 5 and
    // the message at 8. A line without the prefix is returned unchanged.
    const auto end = line.find("s] ");
    if (!line.starts_with('[') || end == std::string::npos) return line;
    return line.substr(end + 3);
}

class BankValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetDefaultSinkEnabled(false);
        listener_ = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                // Other log types are left out, so errors_ holds just the errors, in the order
                // they were logged.
                if (type == engine::LogType::Error) errors_.push_back(WithoutTimePrefix(text));
            });
    }
    // The listener captures this, so it has to be removed before the fixture is destroyed.
    void TearDown() override { engine::Log::RemoveListener(listener_); }

    BankLibrary library_;
    std::vector<std::string> errors_;
    engine::Log::Handle listener_ = 0;
};

TEST_F(BankValidationTest, EveryRecordWithoutAStoreIdentifierIsLoggedAndFailsTheDocument) {
    auto document = ParseContentDocument(R"({"bank":[{"id":1,"identificator":"a"},{"id":2},
        {"id":3,"identificator":""},{"id":4,"identificator":"d"}]})");

    // Checking goes on after the first bad record: record 2 lacks the field, record 3 has it
    // empty, and both are logged in document order.
    EXPECT_FALSE(library_.TestDataValidity(*document));
    EXPECT_EQ(errors_, (std::vector<std::string>{"Банк id: 2. Идентификатор не заполнен!",
                                                 "Банк id: 3. Идентификатор не заполнен!"}));
    // Validation only looks at the document; it loads nothing into the library.
    EXPECT_EQ(library_.ItemCount(), 0);
}

TEST_F(BankValidationTest, DocumentWhoseProductsAllHaveIdentifiersPasses) {
    EXPECT_TRUE(library_.TestDataValidity(*ParseContentDocument(R"({"bank":[{"id":1,
        "identificator":"a"}]})")));
    // An empty list has no record that could fail, so it passes, unlike a document without the
    // member.
    EXPECT_TRUE(library_.TestDataValidity(*ParseContentDocument(R"({"bank":[]})")));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(BankValidationTest, AbsentBankMemberIsAStructuralError) {
    // A missing member throws instead of returning false, so a caller has to handle both outcomes.
    EXPECT_THROW(library_.TestDataValidity(*ParseContentDocument("{}")), std::runtime_error);
}

TEST(ShopLibrary, FullEnergyItemIsTheFirstRecordOfThatType) {
    ShopLibrary library;
    library.Load(ParseContentDocument(std::string(R"({"shop":)") + kRecords + "}"));
    EXPECT_EQ(&library.GetFullEnergyItem(), library.GetItem(1));
    EXPECT_EQ(ShopTypeLibrary::EnergyFull, 4);

    // The second load replaces the first records, leaving none of type 4. The method returns a
    // reference and cannot answer with null, so it throws.
    library.Load(ParseContentDocument(R"({"shop":[{"id":1,"type":2}]})"));
    EXPECT_THROW(library.GetFullEnergyItem(), std::runtime_error);
}

}  // namespace
}  // namespace kestrune::testing
