/*
 * Passes the game's settings, player data and privacy value to one shared GamePrefsStorage. Player
 * data goes through the secure calls in both directions and the other two through the plain ones,
 * so a change to one side of a Save and Load pair needs the same change on the other.
 */
#include "player/storage/GameStorageController.h"

#include <utility>

#include "player/storage/GamePrefsStorage.h"

namespace kestrune {

using vornhald::storage::ReadResult;

GameStorageController::GameStorageController()
    : GameStorageController(std::make_shared<GamePrefsStorage>()) {}

// The load and save methods use the pointer unchecked, so `storage` must not be null.
GameStorageController::GameStorageController(std::shared_ptr<GamePrefsStorage> storage)
    : _localStorage(std::move(storage)) {}

tasks::Task<ReadResult> GameStorageController::LoadSettingsAsync() {
    return _localStorage->LoadAsync(PlayerSettingsField);
}

tasks::Task<ReadResult> GameStorageController::LoadPlayerDataAsync() {
    return _localStorage->LoadSecureAsync(PlayerDataField);
}

tasks::Task<ReadResult> GameStorageController::LoadPrivacyPolicyAsync() {
    return _localStorage->LoadAsync(PrivacyPolicy);
}

void GameStorageController::SaveSettings(std::string_view json) {
    _localStorage->Save(PlayerSettingsField, json);
}

void GameStorageController::SavePlayerData(std::string_view json) {
    _localStorage->SaveSecure(PlayerDataField, json);
}

void GameStorageController::SavePrivacyPolicyView(std::string_view data) {
    _localStorage->Save(PrivacyPolicy, data);
}

}  // namespace kestrune
