#pragma once

#include "player/CharactersData.h"

#include <functional>

namespace kestrune {
class CharactersController;
}

namespace kestrune::ui {

class ScreensManager;

// The windows the modification window opens that other parts of the client build: the
// not-enough-coins window and the mutation progress window (also its show-me-how variant).
class IModificationWindows {
public:
    virtual ~IModificationWindows() = default;

    // onShopClick runs when the player goes to the shop from it.
    virtual void ShowNotEnoughCoins(ScreensManager* screensManager,
                                    std::function<void()> onShopClick) = 0;
    virtual void ShowCharacterMutationProgress(ScreensManager* screensManager,
                                               kestrune::CharactersController* charactersController,
                                               const kestrune::CharactersData::Character& character) = 0;
    virtual void ShowCharacterMutationProgressTutorialShowMeHow(
        ScreensManager* screensManager, kestrune::CharactersController* charactersController,
        const kestrune::CharactersData::Character& character) = 0;
};

}  // namespace kestrune::ui
