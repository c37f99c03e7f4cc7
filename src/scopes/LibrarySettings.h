/*
 * Passes each library setting straight through to the shared SettingsController and keeps no copy,
 * so a value written here is at once what other users of that controller read. The controller must
 * not be null, as the accessors use it unchecked.
 */
#pragma once

#include "content/library/ILibrarySettings.h"
#include "player/SettingsController.h"

#include <memory>
#include <string>
#include <utility>

namespace kestrune {

// The device settings as the game library reads and writes them.
class LibrarySettings final : public ILibrarySettings {
public:
    explicit LibrarySettings(std::shared_ptr<SettingsController> settings)
        : _settings(std::move(settings)) {}
    std::int32_t LibVersionCode() const override { return _settings->LibVersionCode(); }
    void SetLibVersionCode(std::int32_t value) override { _settings->SetLibVersionCode(value); }
    std::string Locale() const override { return _settings->Locale(); }
    void SetLocale(const std::string& value) override { _settings->SetLocale(value); }

private:
    std::shared_ptr<SettingsController> _settings;
};

}  // namespace kestrune
