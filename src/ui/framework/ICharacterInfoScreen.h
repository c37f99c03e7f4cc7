#pragma once

#include <string>

namespace kestrune::ui {

// What the screens manager hands the page of one own card before it switches to it.
class ICharacterInfoScreen {
public:
    virtual ~ICharacterInfoScreen() = default;
    virtual void Preload(const std::string& characterId, bool isBurn) = 0;
};

}  // namespace kestrune::ui
