/*
 * Holds the settings record in memory and writes it to storage after each real change. The setters
 * go through Change, which compares, assigns, notifies and saves in that order; Load replaces the
 * record without either effect.
 */
#include "player/SettingsController.h"

#include <map>
#include <utility>

#include "core/device/EngineSystemInfo.h"
#include "platform/json/FieldSerializer.h"
#include "player/storage/GameStorageController.h"

namespace kestrune {

SettingsController::SettingsController(std::shared_ptr<GameStorageController> storage)
    : _storage(std::move(storage)) {}

void SettingsController::Load(SettingsData data) {
    _data = std::move(data);
    // The filled-in language reaches storage with the next changed setting, since Save writes the
    // whole record.
    if (_data.Locale.empty()) _data.Locale = GetSystemLanguage();
}

// The field is assigned before the notification, so listeners already read the new value, and the
// save comes last.
template <class T>
void SettingsController::Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    CallOnChanged();
    Save();
}

void SettingsController::SetIsMusicEnabled(bool value) { Change(_data.isMusicEnabled, value); }
void SettingsController::SetIsSoundsEnabled(bool value) { Change(_data.isSoundsEnabled, value); }
void SettingsController::SetIsVibrationsEnabled(bool value) {
    Change(_data.isVibrationsEnabled, value);
}
void SettingsController::SetIsParallaxEnabled(bool value) {
    Change(_data.isParallaxEnabled, value);
}
void SettingsController::SetId(std::uint32_t value) { Change(_data.Id, value); }
// Unlike the mobile id, an empty value is accepted here; it makes PlayerId fall back to PId.
void SettingsController::SetSocialId(const std::string& value) { Change(_data.SId, value); }

void SettingsController::SetMobileId(const std::string& value) {
    if (value.empty()) return;
    Change(_data.PId, value);
}

void SettingsController::SetLibVersionCode(std::int32_t value) {
    Change(_data.LibVersionCode, value);
}

void SettingsController::SetLocale(const std::string& value) { Change(_data.Locale, value); }

// The reference points into the record, so a later id change or Load shows through it; copy it to
// keep the old value.
const std::string& SettingsController::PlayerId() const {
    return _data.SId.empty() ? _data.PId : _data.SId;
}

std::string SettingsController::GetSystemLanguage() {
    return LanguageCode(vornhald::device::EngineSystemInfo::SystemLanguage());
}

std::string SettingsController::LanguageCode(const std::string& systemLanguage) {
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"Russian", "ru"},
        {"Belarusian", "ru"},
        {"Ukrainian", "ru"},
        {"Chinese", "ch"},
        {"ChineseSimplified", "ch"},
        {"ChineseTraditional", "ch"},
        {"French", "fr"},
        {"German", "de"},
        {"Italian", "it"},
        {"Japanese", "jp"},
        {"Korean", "kr"},
        {"Portuguese", "pt"},
        {"Spanish", "es"},
    };
    // The match is exact and case-sensitive. "English" has no entry and reaches "en" through the
    // fallback, as does an unknown or empty name.
    const auto found = codes.find(systemLanguage);
    return found != codes.end() ? found->second : "en";
}

// Without a storage, changes last only as long as this object.
void SettingsController::Save() {
    if (_storage) _storage->SaveSettings(json::ToJson(_data));
}

}  // namespace kestrune
