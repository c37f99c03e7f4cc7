#pragma once

#include "content/library/LocaleLibData.h"
#include "core/library/BaseSingleDataLibrary.h"

namespace kestrune {

// The UI texts ("locale"). Readers take Locale() when they build or refresh a view and keep
// nothing across a document change.
class LocaleLibrary
    : public vornhald::library::BaseSingleDataLibrary<LocaleLibrary, LocaleLibData> {
public:
    LocaleLibrary();

    // The texts of the loaded document; null while the library is cleared.
    LocaleLibData* Locale() const { return locale_; }

protected:
    void OnLoaded() override;
    void OnClear() override;

private:
    LocaleLibData* locale_ = nullptr;
};

}  // namespace kestrune
