/*
 * Fills the window's five texts from the current locale when it loads; Bind must have connected
 * the text references before that, since Load writes through them without a check.
 */
#include "ui/bets/ArenaInfoWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void ArenaInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ArenaInfoWindow>("ArenaInfoWindow");
}

void ArenaInfoWindow::Load() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    // Without a library or a locale the method returns before the first SetText, so the texts stay
    // as they were and are not left half filled.
    if (locale == nullptr) return;
    const auto& texts = locale->windows.arenaInfo;
    _title->SetText(texts.title);
    _descriptionArena->SetText(texts.arenaDesc);
    _descriptionLike->SetText(texts.likeDesc);
    _descriptionWin->SetText(texts.winDesc);
    _tapText->SetText(locale->windows.tapText);
}

void ArenaInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_descriptionArena", _descriptionArena);
    binder.Reference("_descriptionLike", _descriptionLike);
    binder.Reference("_descriptionWin", _descriptionWin);
    binder.Reference("_tapText", _tapText);
}

}  // namespace kestrune::ui
