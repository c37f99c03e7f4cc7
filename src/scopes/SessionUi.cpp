/*
 * Passes the session opening's HUD and page requests on to the panels and screens managers. Either
 * may be null: its commands then do nothing.
 */
#include "scopes/SessionUi.h"

#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/PanelsManager.h"

#include <utility>

namespace kestrune {

SessionUi::SessionUi(std::shared_ptr<ui::PanelsManager> panels,
                     std::shared_ptr<ui::ScreensManager> screens)
    : _panels(std::move(panels)), _screens(std::move(screens)) {}

void SessionUi::InitPanels() {
    if (_panels) _panels->Init();
}

void SessionUi::ShowAllPanels() {
    if (_panels) _panels->ShowAll();
}

void SessionUi::SwitchToCollections() {
    if (_screens)
        _screens->SwitchToCollections(ui::SlideDirection::None,
                                      ui::ICollectionsScreen::ECollectionTab::Characters);
}

// A missing manager and a missing current screen both answer false, so the caller needs no check
// of its own before asking.
bool SessionUi::CurrentScreenCanGoBack() {
    ui::Screen* screen = _screens ? _screens->CurrentScreen() : nullptr;
    return screen != nullptr && screen->CanGoBack();
}

}  // namespace kestrune
