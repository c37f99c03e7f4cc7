/*
 * Declares the adapter through which the mutation windows open other windows. It holds no state
 * besides two raw pointers, set at construction, so calls do not depend on each other or on any
 * order.
 */
#pragma once

#include "ui/collection/IMutationWindows.h"

namespace kestrune::ui {

// Forward declarations suffice because the header holds pointers only; the .cpp includes the
// definitions to call through them.
class INotEnoughWindows;
class WindowsManager;

// The mutation windows' openers on the windows manager; the not-enough windows go to
// `notEnoughWindows` (nothing opens without them). Both must outlive it.
class MutationWindows final : public IMutationWindows {
public:
    // Either pointer may be null on its own: each method checks the one it uses.
    MutationWindows(WindowsManager* windowsManager, INotEnoughWindows* notEnoughWindows)
        : _windowsManager(windowsManager), _notEnoughWindows(notEnoughWindows) {}

    void ShowCharacterPreview(const std::string& imageUrl,
                              const CharactersData::Character& character,
                              Window::Action onClose) override;
    void ShowCharacterRollbackConfirm(CharactersController* charactersController,
                                      const CharactersData::Character& character,
                                      ScreensManager* screensManager, Window::Action onApply,
                                      Window::Action onClose) override;
    void ShowCharacterMutationCancel(CharactersController* charactersController,
                                     const CharactersData::Character& character,
                                     Window::Action onApply) override;
    void ShowNotEnoughDiamonds(ScreensManager* screensManager, Window::Action onShopClick) override;
    void ShowNotEnoughCoins(ScreensManager* screensManager, Window::Action onShopClick) override;

private:
    // Neither pointer is owned, and nothing here frees them.
    WindowsManager* _windowsManager;
    INotEnoughWindows* _notEnoughWindows;
};

}  // namespace kestrune::ui
