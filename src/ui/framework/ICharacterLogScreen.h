#pragma once

#include <string>

namespace kestrune::ui {

// What the screens manager hands the page of a card's generation history before it switches
// to it.
class ICharacterLogScreen {
public:
    virtual ~ICharacterLogScreen() = default;
    virtual void Preload(const std::string& characterId) = 0;
};

}  // namespace kestrune::ui
