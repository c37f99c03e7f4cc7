#include "server/core/RequestUrlBuilder.h"

#include "platform/crypto/Digest.h"
#include "server/core/AuthData.h"
#include "server/core/RequestBase.h"
#include "server/core/logger/RequestLoggerFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::server {
namespace {

constexpr const char* kKey = "k3y";
constexpr const char* kFormat = "format%3D%7B%22serialize%22%3A%22json%22%7D";
constexpr const char* kAuthvars = R"(authvars={"platformId":"12345","locale":"en"})";
constexpr const char* kFormatText = R"(format={"serialize":"json"})";

class PlainRequest : public RequestBase {
public:
    explicit PlainRequest(std::string method) : RequestBase(std::move(method), false, false) {}
    using RequestBase::AddBinaryData;
    using RequestBase::AddWWWArgument;
};

class RequestUrlBuilderTest : public ::testing::Test {
protected:
    RequestUrlBuilderTest()
        : auth(std::make_shared<AuthData>("ravelmoor", kKey, "12345", "ot", "game.test", "")),
          builder(auth, logger::RequestLoggerFactory::Create()) {
        auth->locale = "en";
    }

    static std::shared_ptr<PlainRequest> Make(
        std::vector<std::pair<std::string, std::string>> args) {
        auto request = std::make_shared<PlainRequest>("user.my");
        for (auto& [name, value] : args) request->AddArgument(name, value);
        return request;
    }

    // The signature of parts already in their signed order.
    static std::string SignatureOf(const std::vector<std::string>& sortedParts) {
        std::string text;
        for (const auto& part : sortedParts) text += part + "&";
        return crypto::Md5Hex(std::string_view(text + kKey));
    }

    std::shared_ptr<AuthData> auth;
    RequestUrlBuilder builder;
};

TEST_F(RequestUrlBuilderTest, UrlJoinsPathFormatArgumentsOriginAuthvarsAndSignature) {
    auth->pid = "77";
    const auto request = Make({{"charId", "a b"}, {"ids", R"(["a","b"])"}});

    const std::string signature =
        SignatureOf({kAuthvars, "charId=a b", kFormatText, R"(ids=["a","b"])"});
    EXPECT_EQ(builder.BuildURL(*request),
              std::string("https://game.test/ravelmoor-ot/77/user.my?") + kFormat +
                  "&charId=a+b&ids=%5b%22a%22%2c%22b%22%5d&origin=" +
                  "&authvars%3D%7B%22platformId%22%3A%2212345%22%2C%22locale%22%3A%22en%22%7D" +
                  "&sig=" + signature);
}

TEST_F(RequestUrlBuilderTest, WithoutArgumentsTheFormatIsFollowedByTheOrigin) {
    auth->origin = "web";
    const std::string url = builder.BuildURL(*Make({}));
    EXPECT_NE(url.find(std::string(kFormat) + "&origin=web&authvars%3D"), std::string::npos) << url;
}

TEST_F(RequestUrlBuilderTest, MethodPathDependsOnWhatIsKnownOfTheHost) {
    struct Case {
        std::optional<std::string> apiUrl;
        std::optional<std::string> pid;
        const char* path;
    };
    const Case cases[] = {
        {"", "77", "ravelmoor.api.vornhald.invalid/ravelmoor-ot/user.my/?"},
        {"game.test", "", "game.test/ravelmoor-ot/user.my?"},
        {"game.test", "77", "game.test/ravelmoor-ot/77/user.my?"},
        // Only the empty text counts as empty; a missing part goes in empty.
        {std::nullopt, "", "/ravelmoor-ot/user.my?"},
        {"game.test", std::nullopt, "game.test/ravelmoor-ot//user.my?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auth->apiUrl = c.apiUrl;
        auth->pid = c.pid;
        EXPECT_EQ(builder.GetMethodString("user.my"), c.path);
    }
}

TEST(RequestUrlEscapingTest, ValuesAndDataAreEscapedTheirOwnWays) {
    struct Case {
        const char* text;
        const char* value;
        const char* data;
    };
    const Case cases[] = {
        {"a b", "a+b", "a%20b"},
        {"()*-._~", "()*-._~", "%28%29%2A-._~"},
        {"!\"#$%&'+,/:;<=>?@", "%21%22%23%24%25%26%27%2b%2c%2f%3a%3b%3c%3d%3e%3f%40",
         "%21%22%23%24%25%26%27%2B%2C%2F%3A%3B%3C%3D%3E%3F%40"},
        {"[\\]^`{|}", "%5b%5c%5d%5e%60%7b%7c%7d", "%5B%5C%5D%5E%60%7B%7C%7D"},
        {"\t\x7f\xc3\xa9", "%09%7f%c3%a9", "%09%7F%C3%A9"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RequestUrlBuilder::EscapeValue(c.text), c.value);
        EXPECT_EQ(RequestUrlBuilder::EscapeData(c.text), c.data);
    }
}

TEST_F(RequestUrlBuilderTest, SignatureSortsThePartsLinguisticallyIgnoringCase) {
    // Ordinal order would put "Index" first and "id2" before "id=".
    const auto request =
        Make({{"type", "1"}, {"ids", "1"}, {"Index", "2"}, {"id2", "3"}, {"id", "5"}});
    EXPECT_EQ(builder.GetSignature(*request),
              SignatureOf({kAuthvars, kFormatText, "id=5", "id2=3", "ids=1", "Index=2", "type=1"}));
}

TEST_F(RequestUrlBuilderTest, SignatureDoesNotDependOnTheOrderOfAdding) {
    const auto first = Make({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    const auto second = Make({{"c", "3"}, {"a", "1"}, {"b", "2"}});
    EXPECT_EQ(builder.GetSignature(*first), builder.GetSignature(*second));
    EXPECT_NE(builder.BuildURL(*first), builder.BuildURL(*second));
}

TEST_F(RequestUrlBuilderTest, FormFieldsAreSignedOnceWithTheirFirstValueAndBinaryPartsNever) {
    const auto request = Make({{"index", "p"}});
    request->AddWWWArgument("doc", "first");
    request->AddWWWArgument("doc", "second");
    request->AddBinaryData("picture", "\x89PNG", "p.png", "image/png");

    EXPECT_EQ(request->WwwFormData().fields().size(), 3u);
    EXPECT_EQ(builder.GetSignature(*request),
              SignatureOf({kAuthvars, "doc=first", kFormatText, "index=p"}));
    // Form fields travel in the body only.
    EXPECT_EQ(builder.BuildURL(*request).find("doc"), std::string::npos);
}

TEST_F(RequestUrlBuilderTest, AuthvarsTakeValuesAsTheyAreWithQuotesForEscapedOnes) {
    auth->platformId = "a%22b";
    auth->locale = "de";
    EXPECT_EQ(builder.GetAuthvars(), R"(authvars={"platformId":"a"b","locale":"de"})");
}

TEST_F(RequestUrlBuilderTest, SecretIsSignedButNeverPartOfTheUrl) {
    const std::string url = builder.BuildURL(*Make({{"a", "1"}}));
    EXPECT_EQ(url.find(kKey), std::string::npos);
    auth->serverKey = "other";
    EXPECT_NE(builder.BuildURL(*Make({{"a", "1"}})), url);
}

TEST_F(RequestUrlBuilderTest, AddingAnArgumentTwiceIsRefused) {
    const auto request = Make({{"sid", "1"}});
    EXPECT_THROW(request->AddArgument("sid", "2"), std::invalid_argument);
    EXPECT_EQ(request->Args().size(), 1u);
}

}  // namespace
}  // namespace vornhald::server
