#pragma once

#include <memory>
#include <string_view>

#include "core/storage/ReadResult.h"
#include "platform/tasks/Task.h"

namespace kestrune {

class GamePrefsStorage;

// The game's values on the device: the settings, the encrypted copy of the player's server
// record and the privacy-notice flag, all under bare keys (no user id).
class GameStorageController {
public:
    static constexpr const char* PlayerSettingsField = "PlayerSettings";
    static constexpr const char* PlayerDataField = "PlayerData";
    // Spelled so: it is the stored key.
    static constexpr const char* PrivacyPolicy = "PrivacyPilicy";

    // Storage with the encryption settings of the process's secrets.
    GameStorageController();
    explicit GameStorageController(std::shared_ptr<GamePrefsStorage> storage);

    tasks::Task<vornhald::storage::ReadResult> LoadSettingsAsync();
    tasks::Task<vornhald::storage::ReadResult> LoadPlayerDataAsync();
    tasks::Task<vornhald::storage::ReadResult> LoadPrivacyPolicyAsync();

    void SaveSettings(std::string_view json);
    void SavePlayerData(std::string_view json);
    void SavePrivacyPolicyView(std::string_view data);

    // For services with keys of their own.
    GamePrefsStorage& LocalStorage() { return *_localStorage; }

private:
    std::shared_ptr<GamePrefsStorage> _localStorage;
};

}  // namespace kestrune
