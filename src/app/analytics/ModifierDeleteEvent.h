/*
 * Logs type mod_window with the status delete, the modifier's id and the drop received for it.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/library/ModifierLibItem.h"

#include <cstdint>
#include <string>

namespace kestrune {

// Modifiers were destroyed for a reward.
class ModifierDeleteEvent : public MetaEvent {
public:
    ModifierDeleteEvent(const ModifierLibItem& modifier, const Drops* drops,
                        const PlayerController* playerController,
                        const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "mod_window");
        // ModifierEvent logs the same type without a status, so this key marks the deletion.
        Set("status", "delete");
        Set("mod_id", modifier.id);
        // With a null drop the event ends at mod_id.
        LogDrop(drops);
    }
    std::string Name() const override { return "ModifierDeleteEvent"; }
};

}  // namespace kestrune
