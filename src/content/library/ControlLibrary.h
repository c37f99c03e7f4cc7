#pragma once

#include "content/library/ControlLibData.h"
#include "core/library/BaseSingleDataLibrary.h"

namespace kestrune {

// The client settings ("control"). Readers take Client() at each use and keep nothing across a
// document change.
class ControlLibrary
    : public vornhald::library::BaseSingleDataLibrary<ControlLibrary, ControlLibData> {
public:
    ControlLibrary();

    // The settings of the loaded document; null while the library is cleared or when the
    // document's record has no client member.
    virtual ControlClient* Client() const { return client_; }

protected:
    void OnLoaded() override;
    void OnClear() override;

private:
    ControlClient* client_ = nullptr;
};

}  // namespace kestrune
