#include "core/library/BundleLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/BaseLibrariesData.h"
#include "platform/engine/core/Log.h"
#include "platform/json/FieldSerializer.h"

namespace vornhald::library {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class BundleDocument : public BaseLibrariesData {
public:
    std::optional<std::vector<BundleLibItem>> bundle;

    std::optional<LibraryMember> FindLibraryMember(std::string_view name) override {
        if (name == "bundle") return LibraryMember(bundle);
        return std::nullopt;
    }
};
JSON_FIELDS_DERIVED(BundleDocument, BaseLibrariesData, bundle)

std::shared_ptr<BundleDocument> ParseBundles(std::string_view text) {
    return std::make_shared<BundleDocument>(json::FromJson<BundleDocument>(text));
}

// Own errors go through the log facade, which puts the time in front: "[0.00s] message".
std::string WithoutTimePrefix(const std::string& line) {
    const auto end = line.find("s] ");
    if (!line.starts_with('[') || end == std::string::npos) return line;
    return line.substr(end + 3);
}

class BundleLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetDefaultSinkEnabled(false);
        listener_ = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors_.push_back(WithoutTimePrefix(text));
            });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        BundleLibItem::PREFERRED_ASSET_VARIANT.clear();
    }

    BundleLibrary library_;
    std::vector<std::string> errors_;
    engine::Log::Handle listener_ = 0;
};

constexpr const char* kBundles = R"({"bundle":[
    {"id":1,"title":"GameUi","file":{"crc":"a1","binary":"game_ui.bundle"}},
    {"id":2,"title":"Fonts","file":{"crc":"b2","binary":"fonts.bundle"}},
    {"id":3,"title":"gameui","file":{"crc":"c3","binary":"game_ui_2.bundle"}}
]})";

TEST_F(BundleLibraryTest, IsTheBundleMemberOfTheDocument) {
    library_.Load(ParseBundles(kBundles));
    EXPECT_EQ(library_.Name(), "bundle");
    EXPECT_EQ(BundleLibrary::Instance(), &library_);
    EXPECT_EQ(library_.GetItem(2)->crc, 0xB2u);
}

TEST_F(BundleLibraryTest, FindsABundleByNameIgnoringCaseAndTheLaterOfEqualTitles) {
    library_.Load(ParseBundles(kBundles));

    EXPECT_EQ(library_.GetBundleByName("FONTS", false), library_.GetItem(2));
    EXPECT_EQ(library_.GetBundleByName("GameUI", false), library_.GetItem(3));
    EXPECT_EQ(library_.GetBundleByName("audio", true), nullptr);
    EXPECT_THAT(
        [&] { library_.GetBundleByName("audio", false); },
        ThrowsMessage<std::runtime_error>(StrEq("Bundle lib item with name 'audio' not found!")));
    EXPECT_THAT([&] { library_.GetBundleByName("", true); },
                ThrowsMessage<std::runtime_error>(StrEq("bundleName is not defined")));
}

TEST_F(BundleLibraryTest, NamesAreIndexedAgainAfterANewDocument) {
    library_.Load(ParseBundles(kBundles));
    ASSERT_NE(library_.GetBundleByName("fonts", true), nullptr);

    library_.Load(ParseBundles(R"({"bundle":[{"id":5,"title":"Audio"}]})"));
    EXPECT_EQ(library_.GetBundleByName("fonts", true), nullptr);
    EXPECT_EQ(library_.GetBundleByName("audio", true), library_.GetItem(5));
}

TEST_F(BundleLibraryTest, BundleProblemsAreLoggedButNeverInvalidateTheDocument) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"good file", R"({"crc":"a1","binary":"x.bundle"})", {}},
        {"no binary", R"({"crc":"a1"})", {"Бандл id: 9 - нет файла!"}},
        {"no crc", R"({"binary":"x.bundle"})", {"Бандл id: 9 - неверный CRC!"}},
        {"undefined crc",
         R"({"crc":"undefined","binary":"x.bundle"})",
         {"Бандл id: 9 - нет файла!", "Бандл id: 9 - неверный CRC!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        auto document = ParseBundles(std::string(R"({"bundle":[{"id":9,"file":)") + c.file + "}]}");
        EXPECT_TRUE(library_.TestDataValidity(*document));
        EXPECT_EQ(errors_, c.errors);
    }
}

TEST_F(BundleLibraryTest, BundleWithoutAMatchingVariantIsReportedTwiceAndPasses) {
    BundleLibItem::PREFERRED_ASSET_VARIANT = "astc";
    auto document = ParseBundles(R"({"bundle":[{"id":9,"file":{"crc":"a1","binary":"x"},
        "variant":[{"crc":"b2","binary":"y","type":"etc"}]}]})");

    EXPECT_TRUE(library_.TestDataValidity(*document));
    EXPECT_EQ(errors_, (std::vector<std::string>{"Бандл id: 9 - нет файла!",
                                                 "Бандл id: 9 - неверный CRC!"}));
}

TEST_F(BundleLibraryTest, AbsentMemberFailsValidation) {
    auto document = ParseBundles("{}");
    EXPECT_THAT([&] { library_.TestDataValidity(*document); },
                ThrowsMessage<std::runtime_error>(StrEq("data is not List of LibItem!!")));
}

TEST_F(BundleLibraryTest, BadCrcFailsTheLoadButKeepsTheNewList) {
    EXPECT_THROW(library_.Load(ParseBundles(R"({"bundle":[{"id":1,"file":{"crc":"zz"}}]})")),
                 std::runtime_error);
    EXPECT_EQ(library_.ItemCount(), 1);
}

}  // namespace
}  // namespace vornhald::library
