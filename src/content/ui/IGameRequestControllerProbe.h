#pragma once

namespace kestrune::ui {

// Whether the game's request controller exists yet. The loading sequence creates it; before
// that, bundles that need it for a download are taken from their shipped copies.
class IGameRequestControllerProbe {
public:
    virtual ~IGameRequestControllerProbe() = default;
    virtual bool IsGameRequestControllerCreated() const = 0;
};

}  // namespace kestrune::ui
