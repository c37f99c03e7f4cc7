/*
 * Checks the query string and signature that the game's URL builder makes for a request. The
 * builder combines account data from the shared AuthData with a library version it asks for
 * through a callback. The control library lists the methods that go out unsigned. It is never
 * passed to the builder, yet loading or clearing it changes the result.
 */
#include "server/game/RequestUrlBuilder.h"

#include "content/library/ContentTestDocument.h"
#include "content/library/ControlLibrary.h"
#include "platform/crypto/Digest.h"
#include "server/core/AuthData.h"
#include "server/core/RequestBase.h"
#include "server/core/logger/RequestLoggerFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kestrune {
namespace {

class MethodRequest : public vornhald::server::RequestBase {
public:
    explicit MethodRequest(std::string method) : RequestBase(std::move(method), false, false) {}
};

// Members are initialised in declaration order, so auth and libver must stay above builder, which
// receives the first and reads the second through a callback that captures this.
class GameRequestUrlBuilderTest : public ::testing::Test {
protected:
    GameRequestUrlBuilderTest()
        : auth(std::make_shared<vornhald::server::AuthData>("ravelmoor", "k3y", "12345", "ot",
                                                            "game.test", "")),
          builder(auth, vornhald::server::logger::RequestLoggerFactory::Create(),
                  [this] { return libver; }) {
        // Set after the builder was constructed and still expected in authvars, so the builder has
        // to read the shared object when it builds.
        auth->locale = "en";
        library.Load(testing::ParseContentDocument(
            R"({"control":{"client":{"notVerifiedRequests":["initV3"]}}})"));
    }

    std::string libver = "1.2";
    std::shared_ptr<vornhald::server::AuthData> auth;
    ControlLibrary library;
    RequestUrlBuilder builder;
};

TEST_F(GameRequestUrlBuilderTest, AuthvarsCarryTheLoadedLibraryVersion) {
    EXPECT_EQ(builder.GetAuthvars(),
              R"(authvars={"platformId":"12345","locale":"en","libver":"1.2"})");
    const std::string url = builder.BuildURL(MethodRequest("user.my"));
    EXPECT_NE(url.find("&authvars%3D%7B%22platformId%22%3A%2212345%22%2C%22locale%22%3A%22en%22"
                       "%2C%22libver%22%3A%221.2%22%7D&sig="),
              std::string::npos)
        << url;
    // The callback is asked again for each URL, so a new version changes the next result without a
    // new builder.
    libver = "1.3";
    EXPECT_NE(builder.BuildURL(MethodRequest("user.my")), url);
}

TEST_F(GameRequestUrlBuilderTest, NotVerifiedMethodsGoWithAnEmptySignature) {
    const std::string url = builder.BuildURL(MethodRequest("initV3"));
    EXPECT_TRUE(url.ends_with("&sig=")) << url;

    const std::string signature = builder.GetSignature(MethodRequest("user.my"));
    // The signed text is authvars, the format block and the secret "k3y" joined by "&", in raw
    // form, although the URL carries authvars percent-encoded.
    EXPECT_EQ(signature, ::crypto::Md5Hex(std::string_view(
                             R"(authvars={"platformId":"12345","locale":"en","libver":"1.2"}&)"
                             R"(format={"serialize":"json"}&k3y)")));
}

TEST_F(GameRequestUrlBuilderTest, WithoutClientSettingsEveryMethodIsSigned) {
    library.Clear();
    // An MD5 digest is 16 bytes, hence 32 hex digits. A skipped signature would have size 0.
    EXPECT_EQ(builder.GetSignature(MethodRequest("initV3")).size(), 32u);
}

}  // namespace
}  // namespace kestrune
