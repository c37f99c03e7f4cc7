#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

// The player settings that the local game library reads and writes. The settings controller
// answers it (each setter of a different value raises its change notice and saves the
// settings); tests fix it.
class ILibrarySettings {
public:
    virtual ~ILibrarySettings() = default;

    // The application version code for which the stored library copy was made; 0 at first.
    virtual std::int32_t LibVersionCode() const = 0;
    virtual void SetLibVersionCode(std::int32_t value) = 0;
    // The player's locale code.
    virtual std::string Locale() const = 0;
    virtual void SetLocale(const std::string& value) = 0;
};

}  // namespace kestrune
