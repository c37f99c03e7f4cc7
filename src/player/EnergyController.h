#pragma once

#include "core/types/Event.h"
#include "player/Controller.h"
#include "player/EnergyData.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace kestrune {

class GameRequestController;
class UserLevelLibItem;

// The player's energy, which bets cost. It regenerates on the cached server clock, one step of
// the current level's count per period up to the level's maximum, and only when a caller polls
// TryRestoreEnergy; drops and purchases may lift it above the maximum. Like money it has a real
// count (the server record's) and a displayed count that catches up with reward animations.
// Level values are read at every use, so a level-up takes effect at once. Main thread only.
class EnergyController final : public Controller {
public:
    // The drop the server grants for an advert refill.
    static constexpr std::int32_t AdvRefillDropId = 17;

    EnergyController(std::shared_ptr<kestrune::PlayerController> player,
                     std::shared_ptr<kestrune::GameRequestController> gameRequestController);

    // Raised when the displayed count changed.
    vornhald::Event<> OnFakeChanged;

    void Load(ServerData& serverData, LocalData& localData) override;
    // Drops the displayed copy.
    void Clear() override;
    void Dispose() override;

    std::int32_t Count() const { return _data->Count; }
    // 0 without a displayed copy.
    std::int32_t FakeCount() const { return _fakeData ? _fakeData->Count : 0; }
    // The level's maximum; 0 when the level has no library record.
    std::int32_t Max() const;
    bool IsFull() const { return Count() >= Max(); }
    // Negative when above the maximum.
    std::int32_t CountToFull() const { return Max() - Count(); }

    // False for 0 and for a spend larger than the count; a gain is always allowed.
    bool CanChange(std::int32_t delta) const;
    // Refused (false, nothing changed) when CanChange says no, unless forced. Spending from a
    // full tank starts the regeneration clock now. The count stops at 0. True when it raised
    // OnInternalDataChanged (any delta but 0).
    bool ChangeCount(std::int32_t delta, bool forced);
    // Displayed count := real count; raises OnFakeChanged.
    void SyncData();
    // A gain of the displayed count (not capped); a loss is ignored.
    void ChangeFakeCount(std::int32_t delta);
    void DispatchFakeChanged();
    // Real count := count; raises OnInternalDataChanged.
    void SetCount(std::int32_t count);
    // To the level's maximum exactly, forced.
    void FillMax();

    // Seconds to the next regeneration step; 0 when full.
    std::int32_t GetTimeToAutoIncrement(bool allowNegative) const;
    // Seconds until full; 0 when full or when the level regenerates nothing.
    std::int32_t GetTimeToFull() const;
    // One regeneration check: every period that ran out adds its step, the clock keeping its
    // phase; never lifts energy above the maximum. True when energy was added (and shown).
    bool TryRestoreEnergy();
    // The cached server clock, in seconds.
    std::int32_t GetTimestamp() const;

    // While the refills taken stay below the client settings' limit.
    bool CanAdvRestore() const;
    // Asks the server for the refill drop, counts the refill and saves the local record.
    void AdvRestoreEnergy();

private:
    const UserLevelLibItem* LevelItem() const;

    std::shared_ptr<kestrune::GameRequestController> _gameRequestController;
    EnergyData* _data = nullptr;
    std::optional<EnergyData> _fakeData;
    LocalData* _localData = nullptr;
};

}  // namespace kestrune
