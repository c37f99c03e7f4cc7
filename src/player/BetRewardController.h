#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/types/Event.h"
#include "player/Controller.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

class BetRewardLibItem;
class IChestRewardWindows;
class LocalData;
class PlayerController;
class ServerData;
struct BetRewardData;

// The player's place in the chain of bet-reward chests, as the server counts it: the
// programme, the task and the bets counted toward it. Opens the chest window when the server
// reports a reward.
class BetRewardController : public Controller {
public:
    BetRewardController(std::shared_ptr<kestrune::PlayerController> player,
                        std::shared_ptr<IChestRewardWindows> windows);

    // The progress changed.
    vornhald::Event<> OnDataChanged;

    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // The programme's library item, or null when the player has none.
    std::shared_ptr<const BetRewardLibItem> GetCurrentLib();
    std::int32_t GetCurrentProgress() const;
    std::int32_t GetCurrentIndex() const;
    // The bets that the current task needs; 0 without a programme or past its last task.
    std::int32_t GetCurrentMax();

    // Takes the server's record and raises OnDataChanged.
    void UpdateData(const ResponseUser::BetReward& betReward);
    // Opens the chest window with the reward of the task at `progress` (box type progress + 1).
    void GetCurrentReward(const std::vector<ResponseDrop>& drop, std::int32_t progress);

private:
    BetRewardData* _data = nullptr;
    // Shares its library document, so that a library switch cannot pull it away.
    std::shared_ptr<const BetRewardLibItem> _currentLibItem;
    std::shared_ptr<IChestRewardWindows> _windows;
};

}  // namespace kestrune
