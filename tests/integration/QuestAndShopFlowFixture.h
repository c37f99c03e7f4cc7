#pragma once

#include "GameSessionFixture.h"

namespace kestrune::integration {

// A session opened and settled for the shop and quest flows: the new week has arrived and the
// session's first requests are answered, so no late answer of theirs merges the player over
// what a test does.
class QuestAndShopFlowFixture : public GameSessionFixture {
protected:
    void SetUp() override;

    // The server's player merged into the client's records, as "user.my" does.
    bool MergeStoredPlayer();
};

}  // namespace kestrune::integration
