#pragma once

#include "core/types/Event.h"
#include "player/Controller.h"
#include "player/ModifiersData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kestrune {

class AnalyticsService;
class SettingsController;

// The modifiers the player owns and the parts collected toward more: a full set of parts turns
// into one modifier at once. Changes the server record's own list (the server applies the same
// changes on its side and its next user record replaces the list); saves and sends nothing.
// Main thread only.
class ModifiersController final : public Controller {
public:
    ModifiersController(std::shared_ptr<kestrune::PlayerController> player,
                        std::shared_ptr<AnalyticsService> analyticsService,
                        std::shared_ptr<SettingsController> settingsController);

    // A modifier's count or parts changed (its library id).
    vornhald::Event<std::int32_t> OnModifierOnDataChanged;

    void Load(ServerData& serverData, LocalData& localData) override;
    // Nothing is kept for the session only.
    void Clear() override {}
    void Dispose() override;

    // The live list.
    std::vector<ModifiersData::Modifier>& GetModifiers();
    // The entry, or null; valid until the list changes.
    ModifiersData::Modifier* GetModifier(std::int32_t id);

    // Count += count; the entry is marked new when count > 0 (an addition of 0 clears the
    // mark). Only a positive count logs and raises the change events.
    void AddModifier(std::int32_t id, std::int32_t count);
    // Parts += partsCount; each full set of the library's parts becomes one modifier.
    void AddParts(std::int32_t id, std::int32_t partsCount);
    // Count -= count, stopping at 0; an entry left without modifiers and parts goes. Nothing
    // for a modifier without an entry.
    void RemoveModifier(std::int32_t id, std::int32_t count);

    void DispatchDataChanged(std::int32_t id);
    void DispatchChange();

private:
    ModifiersData::Modifier& FindOrAdd(std::int32_t id);
    void RaiseChanged(std::int32_t id);

    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<SettingsController> _settingsController;
    ModifiersData* _data = nullptr;
};

}  // namespace kestrune
