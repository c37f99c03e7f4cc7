#include "QuestAndShopFlowFixture.h"

#include "server/responses/ResponseUserMy.h"

namespace kestrune::integration {

void QuestAndShopFlowFixture::SetUp() {
    GameSessionFixture::SetUp();
    ASSERT_TRUE(StartSession()) << Diagnostics();
    // The session start asks for a week; a sync answered after it comes after the other
    // first requests too.
    ASSERT_TRUE(RunUntil([&] { return !dailyQuests->IsEmpty(); })) << Diagnostics();
    ASSERT_TRUE(SyncNow());
}

bool QuestAndShopFlowFixture::MergeStoredPlayer() {
    bool merged = false;
    controller->UserMyRequest([&](const ResponseUserMy&) { merged = true; });
    return RunUntil([&] { return merged; });
}

}  // namespace kestrune::integration
