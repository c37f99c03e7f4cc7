/*
 * Shows the rewards of a beaten boss and closes on a single tap. Bind must come before Preload,
 * which writes to the bound texts, and Preload before Load, which shows the drops it stored. The
 * listener handle in _click doubles as the sign that a tap is awaited: attaching sets it, the
 * first tap clears it, and the back key is ignored without it.
 */
#include "ui/dungeons/DungeonWinWindow.h"

#include "content/audio/GameAudioController.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {

void DungeonWinWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonWinWindow>("DungeonWinWindow");
}

void DungeonWinWindow::Preload(std::shared_ptr<UiFactory> uiFactory, Action onClose, Drops drops,
                               std::string) {
    _uiFactory = std::move(uiFactory);
    _onClose = std::move(onClose);
    _drops = std::move(drops);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Without a library or a locale the texts stay as they were.
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        _title->SetText(locale->dungeons.winWindow.title);
        _tapText->SetText(locale->windows.tapText);
    }
}

void DungeonWinWindow::Load() {
    Window::Load();
    ::haptics::Haptics::Haptic(::haptics::HapticTypes::LightImpact);
    _summary.ShowTitle(_titleRect.get(), nullptr);
    audio::GameAudioController::PlaySound(*this, "chest_open_final");
    _rows.Load(_drops, _summary, _uiFactory.get());
}

void DungeonWinWindow::OnClick() {
    // A second tap while the summary hides does nothing.
    DetachListeners();
    // The title's hiding ends later, perhaps after the window is gone, so the callback holds a Ref
    // and checks it instead of capturing this.
    const engine::Ref<Window> self(this);
    _summary.HideTitle(_titleRect.get(), [self] {
        auto* window = static_cast<DungeonWinWindow*>(self.get());
        if (window == nullptr) return;
        if (window->_onClose) window->_onClose();
        window->Hide(nullptr);
    });
    // Starts right after the title's hiding, without waiting for it; only the title's end closes
    // the window.
    _summary.HideSmallDrops(nullptr);
}

void DungeonWinWindow::GoBack() {
    // Going back during an animation, or after the tap was taken, must not run the closing a
    // second time.
    if (Animating() || !_click) return;
    OnClick();
}

void DungeonWinWindow::AttachListeners() {
    // The check keeps repeated calls from adding a second listener, whose handle would replace the
    // first.
    if (!_click) _click = _button->AddListener([this] { OnClick(); });
}

void DungeonWinWindow::DetachListeners() {
    if (_click && _button) _button->RemoveListener(*_click);
    // Cleared even when the button is gone, so a later attach can listen again.
    _click.reset();
}

void DungeonWinWindow::Dispose() {
    Window::Dispose();
    _summary.Dispose();
}

void DungeonWinWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_titleRect", _titleRect);
    binder.Reference("_tapText", _tapText);
    binder.Reference("_button", _button);
    _rows.Bind(binder);
}

}  // namespace kestrune::ui
