/*
 * Routes each window request to one of two openers: previews and confirmations go to the windows
 * manager, shortages of diamonds or coins to the separate not-enough opener. Each pointer is
 * checked on its own, so one group still works when the other's opener is null. Callbacks are
 * moved on to the opener and none is kept here.
 */
#include "ui/collection/MutationWindows.h"

#include "ui/framework/WindowsManager.h"
#include "ui/windows/INotEnoughWindows.h"

#include <utility>

namespace kestrune::ui {

void MutationWindows::ShowCharacterPreview(const std::string& imageUrl,
                                           const CharactersData::Character& character,
                                           Window::Action onClose) {
    // With no manager onClose is not run, since no window was opened that could close.
    if (_windowsManager != nullptr) {
        _windowsManager->ShowCharacterPreview(imageUrl, character, std::move(onClose));
    }
}

void MutationWindows::ShowCharacterRollbackConfirm(CharactersController* charactersController,
                                                   const CharactersData::Character& character,
                                                   ScreensManager* screensManager,
                                                   Window::Action onApply, Window::Action onClose) {
    if (_windowsManager != nullptr) {
        // charactersController and screensManager are passed on unchecked, so a null reaches the
        // windows manager as it is.
        _windowsManager->ShowCharacterRollbackConfirm(charactersController, character,
                                                      screensManager, std::move(onApply),
                                                      std::move(onClose));
    }
}

void MutationWindows::ShowCharacterMutationCancel(CharactersController* charactersController,
                                                  const CharactersData::Character& character,
                                                  Window::Action onApply) {
    if (_windowsManager != nullptr) {
        _windowsManager->ShowCharacterMutationCancel(charactersController, character,
                                                     std::move(onApply));
    }
}

void MutationWindows::ShowNotEnoughDiamonds(ScreensManager* screensManager,
                                            Window::Action onShopClick) {
    // Without the opener the request ends here and onShopClick is destroyed without having run.
    if (_notEnoughWindows != nullptr) {
        _notEnoughWindows->ShowNotEnoughDiamonds(screensManager, std::move(onShopClick));
    }
}

void MutationWindows::ShowNotEnoughCoins(ScreensManager* screensManager,
                                         Window::Action onShopClick) {
    if (_notEnoughWindows != nullptr) {
        _notEnoughWindows->ShowNotEnoughCoins(screensManager, std::move(onShopClick));
    }
}

}  // namespace kestrune::ui
