#pragma once

#include "content/library/LibraryMode.h"
#include "core/types/Event.h"

namespace kestrune {

// The player model's side of the library mode, as the game library controller sees it.
class IPlayerLibraryMode {
public:
    virtual ~IPlayerLibraryMode() = default;

    // Hack when a hacked library version is stored, else Ab when the player is in an A/B test,
    // else Main. Reads only.
    virtual LibraryMode GetCurrentLibraryMode() const = 0;

    // Raised after every change of the library mode.
    virtual vornhald::Event<>& LibraryModeChangedEvent() = 0;
};

}  // namespace kestrune
