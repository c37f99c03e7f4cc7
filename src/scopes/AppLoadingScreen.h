#pragma once

#include "app/states/ILoadingScreen.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace kestrune::ui {
class UiFactory;
namespace loading {
class LoadingScreen;
}
}  // namespace kestrune::ui

namespace kestrune {

class AppContent;

// Start-up's loading view: the loading screen of the application's scene content (its
// LoadingScreen object), with the hints' label from the UI factory. Every change of the
// progress goes to the log as well.
class AppLoadingScreen final : public ILoadingScreen {
public:
    AppLoadingScreen(std::shared_ptr<AppContent> appContent,
                     std::shared_ptr<ui::UiFactory> uiFactory);
    ~AppLoadingScreen() override;

    void Load() override;
    void Show() override;
    void ShowPlayerId(std::uint32_t id) override;
    void ShowHints(const std::string& hints, float timeoutSeconds) override;
    void SetProgress(float progress) override;
    float Progress() const override { return _progress; }
    void Hide() override;

private:
    // Throws std::logic_error when the scene content has no loading screen.
    ui::loading::LoadingScreen& Screen();
    tasks::Task<void> ShowWhenActive();

    std::shared_ptr<AppContent> _appContent;
    std::shared_ptr<ui::UiFactory> _uiFactory;
    float _progress = 0.0f;
};

}  // namespace kestrune
