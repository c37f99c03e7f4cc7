#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/screens/IFirstChoiceHud.h"

#include <functional>

namespace kestrune::ui {
class PanelsManager;
namespace loading {
class LoadingScreen;
}
}  // namespace kestrune::ui

namespace kestrune {

// The session's HUD and the application's loading screen for the first-choice screens. A
// missing loading screen counts as hidden.
class FirstChoiceHud final : public IFirstChoiceHud {
public:
    // The panels manager outlives this (both live as long as the session).
    FirstChoiceHud(ui::PanelsManager& panelsManager, ui::loading::LoadingScreen* loadingScreen);

    void ShowSettings() override;
    void LockSettingsPanel() override;
    void UnlockSettingsPanel() override;
    bool IsLoadingHidden() const override;
    void OnLoadingHidden(std::function<void()> onHidden) override;

private:
    ui::PanelsManager& _panelsManager;
    engine::Ref<ui::loading::LoadingScreen> _loadingScreen;
    vornhald::Subscription _hidden;
};

}  // namespace kestrune
