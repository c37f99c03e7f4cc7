#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/settings/BaseSettingsController.h"
#include "player/SettingsData.h"

namespace kestrune {

class GameStorageController;

// The device's settings: the player's identities, the game language, the cached library's
// version code and the sound, music, vibration and parallax switches. Every change raises
// OnChanged and saves the whole record; setting a value it already has does neither.
class SettingsController : public vornhald::settings::BaseSettingsController {
public:
    explicit SettingsController(std::shared_ptr<GameStorageController> storage);

    // Keeps the record; an empty language becomes the system's (not saved).
    void Load(SettingsData data);

    bool IsMusicEnabled() const override { return _data.isMusicEnabled; }
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundsEnabled() const override { return _data.isSoundsEnabled; }
    void SetIsSoundsEnabled(bool value) override;
    bool IsVibrationsEnabled() const override { return _data.isVibrationsEnabled; }
    void SetIsVibrationsEnabled(bool value) override;
    bool IsParallaxEnabled() const override { return _data.isParallaxEnabled; }
    void SetIsParallaxEnabled(bool value) override;

    std::uint32_t Id() const { return _data.Id; }
    void SetId(std::uint32_t value);
    const std::string& SocialId() const { return _data.SId; }
    void SetSocialId(const std::string& value);
    const std::string& MobileId() const { return _data.PId; }
    // An empty id is ignored.
    void SetMobileId(const std::string& value);
    std::int32_t LibVersionCode() const { return _data.LibVersionCode; }
    void SetLibVersionCode(std::int32_t value);
    const std::string& Locale() const { return _data.Locale; }
    void SetLocale(const std::string& value);
    // The country the server located; not stored.
    const std::string& Country() const { return _country; }
    void SetCountry(const std::string& value) { _country = value; }

    // The social profile id once known, else the platform id.
    const std::string& PlayerId() const;

    // The game language code of the device's language.
    static std::string GetSystemLanguage();
    // The code of a language by its English name ("Ukrainian" -> "ru"); "en" for others.
    static std::string LanguageCode(const std::string& systemLanguage);

    const SettingsData& Data() const { return _data; }

private:
    template <class T>
    void Change(T& field, const T& value);
    void Save();

    SettingsData _data;
    std::shared_ptr<GameStorageController> _storage;
    std::string _country;
};

}  // namespace kestrune
