#pragma once

#include "core/types/Event.h"

namespace kestrune::ui {

// What the collections page's dungeon button asks of the session's dungeon model.
class ICollectionDungeons {
public:
    virtual ~ICollectionDungeons() = default;

    // The player's dungeon progress list has arrived in this game activation.
    virtual bool DungeonsInfoGetDone() const = 0;
    // Raised when that list arrives.
    virtual vornhald::Event<>& OnDungeonsInfoGet() = 0;
};

}  // namespace kestrune::ui
