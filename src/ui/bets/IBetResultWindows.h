#pragma once

#include <string>

namespace kestrune {
struct ResponseChar;
}

namespace kestrune::ui {

// The window the battle result page opens that comes with the card collection: the card's
// information window, with the place it was opened from.
class IBetResultWindows {
public:
    virtual ~IBetResultWindows() = default;

    virtual void ShowCharacterInfo(const kestrune::ResponseChar& character,
                                   const std::string& openFrom) = 0;
};

}  // namespace kestrune::ui
