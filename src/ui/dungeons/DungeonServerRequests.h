/*
 * Puts the game's server client behind IDungeonRequests, so that code holding the interface
 * doesn't depend on the client. The class has no fields, so its instances are interchangeable and
 * no call here prepares for another.
 */
#pragma once

#include "ui/dungeons/IDungeonRequests.h"

namespace kestrune::ui {

// The dungeon methods sent through the game's server client (GameRequestController::Instance());
// nothing is sent while there is none.
class DungeonServerRequests final : public IDungeonRequests {
public:
    void DungeonGet(std::int32_t dungeonId, Callback<DungeonGetResponse> callback) override;
    void DungeonStart(std::int32_t dungeonId, Callback<DungeonStartResponse> callback) override;
    // The index, not a boss id, names the boss. It and revives have the same type, so swapping
    // them would still compile.
    void DungeonProcessBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                            const std::vector<std::string>& cards, std::int32_t revives,
                            Callback<DungeonProcessBossResponse> callback,
                            Failed onFailed) override;
    void DungeonHackDefeatBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                               Callback<DungeonProcessBossResponse> callback,
                               Failed onFailed) override;
    void DungeonComplete(std::int32_t dungeonId, Callback<DungeonCompleteResponse> callback,
                         Failed onFailed) override;
    // Keyed by a character's string id, unlike the other methods, which take a dungeon id.
    void CharGetModificatorCount(const std::string& charId,
                                 Callback<CharGetModificatorCountResponse> callback) override;
};

}  // namespace kestrune::ui
