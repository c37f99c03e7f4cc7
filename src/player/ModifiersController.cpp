/*
 * Keeps modifier counts and parts directly in the server record's list, which Load points to.
 * Additions go through FindOrAdd, and AddParts hands completed sets to AddModifier, so logging and
 * change events for them happen in one place. Changes are written before events are raised, so
 * listeners read the new state. The list methods need Load to have run first, since they use the
 * pointer without a check.
 */
#include "player/ModifiersController.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/GetModifierEvent.h"
#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierLibrary.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrune {
namespace {

// Null when the library is not there, so callers need a fallback for a missing record.
const ModifierLibItem* LibItem(std::int32_t id) {
    auto* library = ModifierLibrary::Instance();
    return library ? library->GetItem(id) : nullptr;
}

// Clamps a 64-bit sum to the 32-bit range: 2147483647 + 5 stays 2147483647 instead of overflowing.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ModifiersController::ModifiersController(std::shared_ptr<kestrune::PlayerController> player,
                                         std::shared_ptr<AnalyticsService> analyticsService,
                                         std::shared_ptr<SettingsController> settingsController)
    : Controller(std::move(player)) {
    LoadFromPlayer();
    _analyticsService = std::move(analyticsService);
    _settingsController = std::move(settingsController);
}

void ModifiersController::Load(ServerData& serverData, LocalData& /*localData*/) {
    // Points into the record without copying or owning it, so serverData has to outlive this use.
    _data = &serverData.Modifiers;
}

void ModifiersController::Dispose() {
    OnModifierOnDataChanged.Clear();
    Clear();
}

std::vector<ModifiersData::Modifier>& ModifiersController::GetModifiers() {
    return _data->Modifiers;
}

ModifiersData::Modifier* ModifiersController::GetModifier(std::int32_t id) {
    for (auto& modifier : _data->Modifiers)
        if (modifier.Id == id) return &modifier;
    return nullptr;
}

// The reference is valid only until the list next grows or loses an entry.
ModifiersData::Modifier& ModifiersController::FindOrAdd(std::int32_t id) {
    if (auto* modifier = GetModifier(id)) return *modifier;
    ModifiersData::Modifier added;
    added.Id = id;
    return _data->Modifiers.emplace_back(added);
}

void ModifiersController::AddModifier(std::int32_t id, std::int32_t count) {
    auto& modifier = FindOrAdd(id);
    modifier.Count = Saturate(static_cast<std::int64_t>(modifier.Count) + count);
    modifier.IsNew = count > 0;
    if (count <= 0) return;

    // Analytics is optional; a modifier without a library record is logged with an empty title.
    if (_analyticsService) {
        const auto* item = LibItem(id);
        _analyticsService->LogEvent(GetModifierEvent(id, item ? item->title : std::string(),
                                                     &PlayerController(),
                                                     _settingsController.get()));
    }
    RaiseChanged(id);
}

void ModifiersController::AddParts(std::int32_t id, std::int32_t partsCount) {
    auto& modifier = FindOrAdd(id);
    modifier.PartsCount = Saturate(static_cast<std::int64_t>(modifier.PartsCount) + partsCount);

    // Without a library record (or with no parts per modifier) the parts are kept as they are.
    const auto* item = LibItem(id);
    const std::int32_t parts = item ? item->parts : 0;
    // The check on parts also prevents a division by zero.
    const std::int32_t full = parts > 0 ? modifier.PartsCount / parts : 0;
    if (full > 0) {
        // With 10 parts per modifier, 7 held and 25 added, 32 parts give 3 modifiers and leave 2.
        // The remainder is stored first because AddModifier raises the events, which is also why
        // this branch returns without raising them again.
        modifier.PartsCount %= parts;
        AddModifier(id, full);
        return;
    }
    if (partsCount != 0) RaiseChanged(id);
}

void ModifiersController::RemoveModifier(std::int32_t id, std::int32_t count) {
    auto found = std::find_if(_data->Modifiers.begin(), _data->Modifiers.end(),
                              [id](const auto& modifier) { return modifier.Id == id; });
    if (found == _data->Modifiers.end()) return;

    // Subtracts in 64 bits before limiting: removing 5 from 3 gives 0.
    found->Count =
        Saturate(std::max<std::int64_t>(0, static_cast<std::int64_t>(found->Count) - count));
    // Erasing invalidates the iterator, so the event below uses the id; listeners then no longer
    // find the entry.
    if (found->Count == 0 && found->PartsCount == 0) _data->Modifiers.erase(found);
    RaiseChanged(id);
}

void ModifiersController::DispatchDataChanged(std::int32_t id) {
    OnModifierOnDataChanged.Raise(id);
}

void ModifiersController::DispatchChange() { DispatchInternalDataChanged(); }

// Listeners for the single modifier run before those for the controller as a whole.
void ModifiersController::RaiseChanged(std::int32_t id) {
    DispatchDataChanged(id);
    DispatchInternalDataChanged();
}

}  // namespace kestrune
