#pragma once

#include "app/analytics/IAnalytics.h"

#include <memory>
#include <string>

namespace kestrune {

class AttributionListener;
class PlayerController;
class SettingsController;

// Configures and starts the attribution SDK; it is handed no game events.
class AttributionAnalytics : public IAnalytics {
public:
    // The secrets-file key of the SDK's developer key.
    static constexpr const char* DEV_KEY_SECRET = "attributionDevKey";
    // The application's id in the store.
    static constexpr const char* APP_STORE_ID = "com.ravelmoor.kestrune";

    AttributionAnalytics(std::shared_ptr<PlayerController> playerController,
                         std::shared_ptr<SettingsController> settingsController);

    void Configure() override;
    void LogEvent(const std::string&, const json::Value&) override {}

private:
    static AttributionListener* CreateListener();

    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
};

}  // namespace kestrune
