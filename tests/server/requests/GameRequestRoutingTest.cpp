#include "server/requests/GameRequestRouting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

class GameRequestRoutingTest : public ::testing::Test {
protected:
    void TearDown() override { GameRequestRouting::Reset(); }
};

TEST_F(GameRequestRoutingTest, WithoutAControllerErrorsAreIgnoredAndTheTimeOutIsTen) {
    EXPECT_NO_THROW(GameRequestRouting::GetOnServerErrorAction()("6"));
    EXPECT_EQ(GameRequestRouting::GetRequestTimeout(), 10);
}

TEST_F(GameRequestRoutingTest, HandlersReachTheControllerInstalledWhenTheErrorArrives) {
    std::vector<std::string> routed;
    const auto handler = GameRequestRouting::GetOnServerErrorAction();
    GameRequestRouting::Install([&](const std::string& code) { routed.push_back(code); },
                                [] { return 25; });

    handler("HttpError");
    GameRequestRouting::IgnoreError()("6");

    EXPECT_EQ(routed, std::vector<std::string>{"HttpError"});
    EXPECT_EQ(GameRequestRouting::GetRequestTimeout(), 25);
}

}  // namespace
}  // namespace kestrune
