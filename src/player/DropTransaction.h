#pragma once

#include "server/game/EDropPlace.h"

#include <cstdint>
#include <memory>

namespace kestrune {

class Drops;

// One drop applied for real whose showing has not finished: its id, where it came from and the
// display model of what it gave. While any transaction is open the HUD shows the displayed
// values, which catch up as the reward icons land.
class DropTransaction {
public:
    DropTransaction(std::int32_t id, EDropPlace place, std::shared_ptr<kestrune::Drops> drops)
        : _id(id), _place(place), _drops(std::move(drops)) {}

    std::int32_t Id() const { return _id; }
    EDropPlace Place() const { return _place; }
    // May be null when the caller gave no display model.
    const std::shared_ptr<kestrune::Drops>& Drops() const { return _drops; }

private:
    std::int32_t _id;
    EDropPlace _place;
    std::shared_ptr<kestrune::Drops> _drops;
};

}  // namespace kestrune
