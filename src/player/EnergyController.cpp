/*
 * Keeps the energy count of the server record and a displayed copy beside it. Load points at the
 * record and makes the copy, so it must run before the count is read. ChangeCount and SetCount
 * write the record and dispatch the data change, while ChangeFakeCount moves the copy and SyncData
 * brings it level again. Regeneration has no timer: TryRestoreEnergy works out from the record's
 * stamp how many periods have run out.
 */
#include "player/EnergyController.h"

#include "content/library/ControlLibrary.h"
#include "content/library/UserLevelLibItem.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrune {
namespace {

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

EnergyController::EnergyController(
    std::shared_ptr<kestrune::PlayerController> player,
    std::shared_ptr<kestrune::GameRequestController> gameRequestController)
    : Controller(std::move(player)) {
    LoadFromPlayer();
    _gameRequestController = std::move(gameRequestController);
}

void EnergyController::Load(ServerData& serverData, LocalData& localData) {
    _data = &serverData.Energy;
    _fakeData.emplace();
    _fakeData->CopyFrom(*_data);
    _localData = &localData;
}

void EnergyController::Clear() { _fakeData.reset(); }

void EnergyController::Dispose() {
    OnFakeChanged.Clear();
    Clear();
}

const UserLevelLibItem* EnergyController::LevelItem() const {
    return PlayerController().GetCurrentLevelLibItem();
}

std::int32_t EnergyController::Max() const {
    const auto* level = LevelItem();
    return level ? level->maxEnergy : 0;
}

bool EnergyController::CanChange(std::int32_t delta) const {
    if (delta == 0) return false;
    // The negation is done in 64 bits because the lowest 32-bit value has no positive counterpart.
    // With 3 left, -3 passes and -4 does not.
    if (delta < 0 && -static_cast<std::int64_t>(delta) > Count()) return false;
    return true;
}

bool EnergyController::ChangeCount(std::int32_t delta, bool forced) {
    if (!CanChange(delta) && !forced) return false;
    // While full the clock stands still; spending from full starts it now.
    if (delta < 0 && IsFull()) _data->LastAutoIncrementStamp = GetTimestamp();
    _data->Count =
        Saturate(std::max<std::int64_t>(static_cast<std::int64_t>(_data->Count) + delta, 0));
    if (delta == 0) return false;
    DispatchInternalDataChanged();
    return true;
}

void EnergyController::SyncData() {
    if (_fakeData) _fakeData->Count = _data->Count;
    OnFakeChanged.Raise();
}

void EnergyController::ChangeFakeCount(std::int32_t delta) {
    if (delta <= 0 || !_fakeData) return;
    _fakeData->Count = Saturate(static_cast<std::int64_t>(_fakeData->Count) + delta);
    OnFakeChanged.Raise();
}

void EnergyController::DispatchFakeChanged() { OnFakeChanged.Raise(); }

void EnergyController::SetCount(std::int32_t count) {
    _data->Count = count;
    DispatchInternalDataChanged();
}

// Above the maximum CountToFull is negative, so this takes energy away: 12 of 10 gives -2 and ends
// at 10.
void EnergyController::FillMax() { ChangeCount(CountToFull(), true); }

std::int32_t EnergyController::GetTimeToAutoIncrement(bool allowNegative) const {
    if (IsFull()) return 0;
    const auto* level = LevelItem();
    const std::int32_t period = level ? level->energyAutoIncrementPeriod : 0;
    // Stamp plus period is the moment of the next step: stamp 1000, period 300 and now 1120 give
    // 180. A negative result tells TryRestoreEnergy how late the poll is.
    const std::int32_t t = Saturate(static_cast<std::int64_t>(period) +
                                    _data->LastAutoIncrementStamp - GetTimestamp());
    return allowNegative ? t : std::max(0, t);
}

std::int32_t EnergyController::GetTimeToFull() const {
    if (IsFull()) return 0;
    const auto* level = LevelItem();
    // A level that regenerates nothing never fills by itself.
    if (!level || level->energyAutoIncrementPeriod <= 0 || level->energyAutoIncrementCount <= 0)
        return 0;
    // Whole steps needed after the next one, hence the minus 1: 5 missing at 2 a step gives 4 / 2
    // = 2, so with 40 s to the next step and a period of 300 the answer is 640.
    const std::int64_t steps = (CountToFull() - 1) / level->energyAutoIncrementCount;
    return Saturate(GetTimeToAutoIncrement(false) + steps * level->energyAutoIncrementPeriod);
}

bool EnergyController::TryRestoreEnergy() {
    const auto* level = LevelItem();
    if (!level) return false;
    const std::int32_t period = level->energyAutoIncrementPeriod;
    const std::int32_t step = level->energyAutoIncrementCount;
    // A level without a positive period or step regenerates nothing.
    if (period <= 0 || step <= 0) return false;

    const std::int32_t t = GetTimeToAutoIncrement(true);
    if (t > 0) return false;
    // The step that is due counts as well as each full period after it: period 300 and t = -350
    // give 1 + 1 = 2 ticks, and a stamp of 1000 moves to 1600, not to the present 1650.
    const std::int64_t ticks = -static_cast<std::int64_t>(t) / period + 1;
    const std::int64_t amount = step * ticks;
    if (amount <= 0) return false;

    // The clock keeps its phase: the next step falls on the next period boundary.
    _data->LastAutoIncrementStamp = Saturate(_data->LastAutoIncrementStamp + ticks * period);
    // The inner maximum makes the room 0 rather than negative when energy is above the level's
    // limit, so a surplus is kept; ChangeCount then refuses the 0 and the poll returns false.
    const std::int64_t room = std::max(Max(), Count()) - static_cast<std::int64_t>(Count());
    const auto added = static_cast<std::int32_t>(std::min(amount, room));
    if (!ChangeCount(added, false)) return false;
    SyncData();
    return true;
}

std::int32_t EnergyController::GetTimestamp() const { return TimeUtil::GetCachedServerTime(); }

bool EnergyController::CanAdvRestore() const {
    const auto* control = ControlLibrary::Instance();
    const auto* client = control ? control->Client() : nullptr;
    const std::int32_t limit = client ? client->adsEnergyRefillCount : 0;
    return _localData->EnergyAdvRefillCount < limit;
}

void EnergyController::AdvRestoreEnergy() {
    // Without the server client there is no refill to count.
    if (!_gameRequestController) return;
    // The limit is not tested here, so CanAdvRestore has to be asked beforehand.
    _gameRequestController->UserHackDropsRequest(AdvRefillDropId);
    ++_localData->EnergyAdvRefillCount;
    PlayerController().SaveData();
}

}  // namespace kestrune
