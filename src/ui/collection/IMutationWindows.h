/*
 * Lets the mutation windows open previews, confirmations and shortage windows without knowing who
 * builds them. The openers return nothing, so a player's choice can reach the caller only through
 * the Window::Action it passed in.
 */
#pragma once

#include "player/CharactersData.h"
#include "ui/framework/Window.h"

#include <string>

namespace kestrune {
// A forward declaration is enough for a type passed by pointer; Character and Action are nested in
// their classes, so those two headers must be included.
class CharactersController;
}

namespace kestrune::ui {

class ScreensManager;

// The windows the mutation windows open: each opener behaves as the windows manager's of the
// same name.
class IMutationWindows {
public:
    virtual ~IMutationWindows() = default;

    virtual void ShowCharacterPreview(const std::string& imageUrl,
                                      const CharactersData::Character& character,
                                      Window::Action onClose) = 0;
    virtual void ShowCharacterRollbackConfirm(CharactersController* charactersController,
                                              const CharactersData::Character& character,
                                              ScreensManager* screensManager,
                                              Window::Action onApply, Window::Action onClose) = 0;
    // Takes no onClose, unlike the rollback confirmation, so the caller has no callback for a
    // plain close.
    virtual void ShowCharacterMutationCancel(CharactersController* charactersController,
                                             const CharactersData::Character& character,
                                             Window::Action onApply) = 0;
    virtual void ShowNotEnoughDiamonds(ScreensManager* screensManager,
                                       Window::Action onShopClick) = 0;
    virtual void ShowNotEnoughCoins(ScreensManager* screensManager, Window::Action onShopClick) = 0;
};

}  // namespace kestrune::ui
