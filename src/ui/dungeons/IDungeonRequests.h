#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrune {
struct CharGetModificatorCountResponse;
struct DungeonCompleteResponse;
struct DungeonGetResponse;
struct DungeonProcessBossResponse;
struct DungeonStartResponse;
}  // namespace kestrune

namespace kestrune::ui {

// The server methods of the dungeon mode. A callback runs only on a successful answer; where a
// method takes `onFailed`, that runs instead on a failed or refused one.
class IDungeonRequests {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;
    using Failed = std::function<void()>;

    virtual ~IDungeonRequests() = default;

    // "dungeon.get"; -1 asks for every dungeon.
    virtual void DungeonGet(std::int32_t dungeonId, Callback<DungeonGetResponse> callback) = 0;
    // "dungeon.start".
    virtual void DungeonStart(std::int32_t dungeonId, Callback<DungeonStartResponse> callback) = 0;
    // "dungeon.processBoss": a won fight with the deck's card ids in deck order.
    virtual void DungeonProcessBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                                    const std::vector<std::string>& cards, std::int32_t revives,
                                    Callback<DungeonProcessBossResponse> callback,
                                    Failed onFailed) = 0;
    // "dungeon.hackDefeatBoss": the debug win.
    virtual void DungeonHackDefeatBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                                       Callback<DungeonProcessBossResponse> callback,
                                       Failed onFailed) = 0;
    // "dungeon.complete": the dungeon's final reward.
    virtual void DungeonComplete(std::int32_t dungeonId, Callback<DungeonCompleteResponse> callback,
                                 Failed onFailed) = 0;
    // "char.getModificatorsCount".
    virtual void CharGetModificatorCount(const std::string& charId,
                                         Callback<CharGetModificatorCountResponse> callback) = 0;
};

}  // namespace kestrune::ui
