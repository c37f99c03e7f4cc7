/*
 * Keeps currency counts by id in two lists: the real one, borrowed from the server record, and a
 * displayed one owned here. Load ties the first and copies it into the second, so it has to run
 * before a real count is read or changed. After that the two drift apart: ChangeData and SetData
 * touch the real list, ChangeFakeData the displayed one, and SyncData carries the real counts over
 * again. Both relative changes go through the same clamped helper.
 */
#include "player/MoneyController.h"

#include "content/drops/Price.h"
#include "player/ServerData.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrune {
namespace {

// The pointer goes into the vector, so it holds only until Counts grows or is replaced. With
// duplicate ids the first entry wins.
MoneyData::Currency* Find(MoneyData& data, const std::string& currencyId) {
    for (auto& currency : data.Counts)
        if (currency.Id == currencyId) return &currency;
    return nullptr;
}

// The const_cast only reuses the lookup above, which writes nothing; the result is const again.
const MoneyData::Currency* Find(const MoneyData& data, const std::string& currencyId) {
    return Find(const_cast<MoneyData&>(data), currencyId);
}

// count + delta, at least 0, without overflowing on the way.
std::int32_t ClampedSum(std::int32_t count, std::int32_t delta) {
    // The sum is taken in 64 bits: 2147483647 + 1 stays at 2147483647 instead of wrapping, and 5 -
    // 8 gives 0.
    const std::int64_t sum = static_cast<std::int64_t>(count) + delta;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

void Change(MoneyData& data, const std::string& currencyId, std::int32_t delta) {
    if (auto* currency = Find(data, currencyId)) {
        currency->Count = ClampedSum(currency->Count, delta);
        return;
    }
    // A first change below zero still creates the entry, with count 0.
    data.Counts.push_back({currencyId, ClampedSum(0, delta)});
}

}  // namespace

MoneyController::MoneyController(std::shared_ptr<kestrune::PlayerController> player)
    : Controller(std::move(player)) {
    LoadFromPlayer();
}

void MoneyController::Load(ServerData& serverData, LocalData& /*localData*/) {
    // Borrowed, not owned: when the player's server record is replaced, Load has to run again.
    _data = &serverData.Money;
    _fakeData.emplace();
    _fakeData->CopyFrom(*_data);
}

void MoneyController::Clear() { _fakeData.reset(); }

void MoneyController::Dispose() {
    OnFakeChanged.Clear();
    Clear();
}

std::int32_t MoneyController::GetCount(const std::string& currencyId) const {
    const auto* currency = Find(*_data, currencyId);
    return currency ? currency->Count : 0;
}

std::int32_t MoneyController::GetFakeCount(const std::string& currencyId) const {
    if (!_fakeData) return 0;
    const auto* currency = Find(*_fakeData, currencyId);
    return currency ? currency->Count : 0;
}

bool MoneyController::HasEnough(const Price& price, std::string& currencyId) const {
    if (GetCount(MoneyData::Currency1) < price.GetCurrency1Count()) {
        currencyId = MoneyData::Currency1;
        return false;
    }
    if (GetCount(MoneyData::Currency2) < price.GetCurrency2Count()) {
        currencyId = MoneyData::Currency2;
        return false;
    }
    currencyId = price.GetAdvCount() > 0 ? MoneyData::Adv : "";
    return true;
}

bool MoneyController::HasEnough(const std::string& currencyId, std::int32_t amount) const {
    return GetCount(currencyId) >= amount;
}

void MoneyController::ChangeData(const std::string& currencyId, std::int32_t delta) {
    Change(*_data, currencyId, delta);
    DispatchInternalDataChanged();
}

void MoneyController::SetData(const std::string& currencyId, std::int32_t count) {
    const std::int32_t value = std::max(0, count);
    if (auto* currency = Find(*_data, currencyId))
        currency->Count = value;
    else
        _data->Counts.push_back({currencyId, value});
    DispatchInternalDataChanged();
}

void MoneyController::ChangeFakeData(const std::string& currencyId, std::int32_t delta) {
    // Without a displayed copy (after Clear) there is nothing to show.
    if (!_fakeData) return;
    Change(*_fakeData, currencyId, delta);
    OnFakeChanged.Raise();
}

void MoneyController::SyncData() {
    if (_fakeData) {
        // Paired by id because entries are appended on first change, so positions in the two lists
        // can differ.
        for (const auto& real : _data->Counts) {
            if (auto* shown = Find(*_fakeData, real.Id)) shown->Count = real.Count;
        }
    }
    OnFakeChanged.Raise();
}

void MoneyController::DispatchFakeChanged() { OnFakeChanged.Raise(); }

}  // namespace kestrune
