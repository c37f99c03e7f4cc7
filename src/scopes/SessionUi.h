#pragma once

#include "app/presenter/ISessionUi.h"

#include <memory>

namespace kestrune::ui {
class PanelsManager;
class ScreensManager;
}  // namespace kestrune::ui

namespace kestrune {

// The HUD and the screens as the session's opening drives them: the panels manager's panels and
// the screens manager's pages.
class SessionUi final : public ISessionUi {
public:
    SessionUi(std::shared_ptr<ui::PanelsManager> panels,
              std::shared_ptr<ui::ScreensManager> screens);

    void InitPanels() override;
    void ShowAllPanels() override;
    void SwitchToCollections() override;
    bool CurrentScreenCanGoBack() override;

private:
    std::shared_ptr<ui::PanelsManager> _panels;
    std::shared_ptr<ui::ScreensManager> _screens;
};

}  // namespace kestrune
